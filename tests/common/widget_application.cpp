// The application object of the tests that open widgets (offscreen), with the program's common
// services (built-in resources, delivered fonts) started as the program starts them.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "common/start_up.h"

namespace {

class WidgetApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "falbrin_widget_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        falbrin::StartCommonServices();
    }
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new WidgetApplication);

}  // namespace
