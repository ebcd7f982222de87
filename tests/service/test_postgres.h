// The PostgreSQL server of a test run: the test script starts one and names it in
// FALBRIN_TEST_POSTGRES (a postgresql:// address without a database); each store under test gets
// a database of its own there.
#pragma once

#include <optional>
#include <string>

namespace falbrin::service {

/// The address of a new, empty database on the test server (made when missing), or nothing when
/// no server runs for this test.
std::optional<std::string> TestPostgresDatabase(const std::string& name);

}  // namespace falbrin::service
