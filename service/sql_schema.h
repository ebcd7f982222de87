// The store's tables, written once for both databases: the column types are the dialect's
// (Windows-1251 texts as bytes, 64-bit integers, reals, generated ids).
#pragma once

#include <string>

namespace falbrin::service::sql {

struct SchemaTypes {
    const char* bytes;
    const char* integer;
    const char* real;
    const char* id;      // a generated key
    const char* serial;  // a generated key never given twice
};

/// The CREATE statements (each IF NOT EXISTS) with the dialect's types.
std::string Schema(const SchemaTypes& types);

}  // namespace falbrin::service::sql
