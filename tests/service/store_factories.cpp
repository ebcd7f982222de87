/*
 * Supplies the two store factories that the parameterized store tests run over. Each call opens a
 * store on fresh storage: a SQLite file in its own temporary folder, or a new PostgreSQL database.
 * The PostgreSQL factory returns null when no server is configured, and the SQLite folders are
 * removed when the program exits.
 */
#include "store_factories.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "service/postgres_store.h"
#include "service/sqlite_store.h"
#include "test_postgres.h"

namespace falbrin::service {

namespace {

// The folders of this run's databases, removed when the test program ends.
std::vector<std::filesystem::path>& Folders() {
    static std::vector<std::filesystem::path> folders;
    // The atexit handler is registered once, on the first call, so every folder pushed later is
    // removed at exit.
    static const bool cleanup = [] {
        return std::atexit([] {
                   for (const auto& f : Folders()) {
                       std::error_code ignored;
                       std::filesystem::remove_all(f, ignored);
                   }
               }) == 0;
    }();
    (void)cleanup;
    return folders;
}

std::unique_ptr<Store> FreshSqlite() {
    static std::atomic<int> counter{0};
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("falbrin-sqlite-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Folders().push_back(dir);
    return std::make_unique<SqliteStore>((dir / "service.db").string());
}

std::unique_ptr<Store> FreshPostgres() {
    static int counter = 0;
    // The pid and the counter give each call its own database name, within one run and across
    // runs.
    const auto url = TestPostgresDatabase("store_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(counter++));
    if (!url) {
        return nullptr;
    }
    return std::make_unique<PostgresStore>(*url, 2);
}

}  // namespace

std::vector<StoreFactory> StoreFactories() {
    return {{"Sqlite", FreshSqlite}, {"Postgres", FreshPostgres}};
}

}  // namespace falbrin::service
