// The stores the store tests run against: a fresh SQLite file always, and a fresh schema on the
// PostgreSQL server named by FALBRIN_TEST_POSTGRES when the test script has started one.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "service/store.h"

namespace falbrin::service {

struct StoreFactory {
    std::string name;
    std::function<std::unique_ptr<Store>()> open;  // empty result: not available here
};

/// Test names and failure messages show the store's name rather than the object's bytes.
inline void PrintTo(const StoreFactory& factory, std::ostream* out) {
    *out << factory.name;
}

std::vector<StoreFactory> StoreFactories();

}  // namespace falbrin::service
