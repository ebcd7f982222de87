#include "test_postgres.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>

namespace falbrin::service {

std::optional<std::string> TestPostgresDatabase(const std::string& name) {
    const char* server = std::getenv("FALBRIN_TEST_POSTGRES");
    if (server == nullptr || *server == '\0') {
        return std::nullopt;
    }
    PGconn* admin = PQconnectdb((std::string(server) + "/postgres").c_str());
    if (PQstatus(admin) != CONNECTION_OK) {
        // The script named a server: a test must not quietly fall back to SQLite.
        std::fprintf(stderr, "cannot reach the test PostgreSQL server: %s\n",
                     PQerrorMessage(admin));
        std::abort();
    }
    // The name is the test's own (letters, digits, "_"), never outside input.
    PQclear(PQexec(admin, ("CREATE DATABASE " + name).c_str()));
    PQfinish(admin);
    return std::string(server) + "/" + name;
}

}  // namespace falbrin::service
