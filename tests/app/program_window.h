// The real main window for the online tests: a fresh program folder, quiet settings with a short
// game and the given passport, the web service at a loopback port (the start-up reads its status
// page), the intro ended, and the notices it shows collected.
#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin::test {

inline std::string LoopbackBase(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

struct ProgramWindow {
    /// `adjust` changes the settings further (the passport, the club view).
    explicit ProgramWindow(int port, std::function<void(Settings&)> adjust = {})
        : form(
              [adjust] {
                  Settings s = QuietSettings();
                  s.flyingCards = false;
                  s.shortGame = true;
                  if (adjust) {
                      adjust(s);
                  }
                  return s;
              },
              (qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(LoopbackBase(port))),
               folder.Path())),
          driver(form, 11) {
        form.SetNotice([this](const QString& text) { notices << text; });
        form.show();
        driver.EndIntro();
    }
    FreshProgramFolder folder;
    TForm1 form;
    TableDriver driver;
    QStringList notices;
};

}  // namespace falbrin::test
