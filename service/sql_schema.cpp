/*
 * Holds the store's whole schema as one SQL text with type placeholders, and renders it for a
 * dialect by substituting the given SchemaTypes. Each statement can be rerun on an existing
 * database. Tables and indexes use IF NOT EXISTS, and the fixed board_levels rows ignore
 * conflicts. board_counts is filled from board_records only while it has no rows.
 */
#include "service/sql_schema.h"

#include <string_view>

namespace falbrin::service::sql {

namespace {

// The board_counts fill turns each (board, score) group into 16 rows, one per step, keyed by score
// >> step. For a score of 300 the prefixes are 300 at step 0, 18 at step 4, 1 at step 8 and 0 from
// step 12 on. Groups that share a prefix add up through SUM. The WHERE NOT EXISTS guard lets the
// fill run only when board_counts is empty, so a rerun never counts twice. The CHECK on zibs makes
// the database reject any write that leaves a balance below zero.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    nick {bytes} PRIMARY KEY, password_hash {bytes} NOT NULL,
    city {bytes} NOT NULL, country1 {bytes} NOT NULL, country2 {bytes} NOT NULL, sex {bytes} NOT NULL,
    email {bytes} NOT NULL, dater {bytes} NOT NULL, r01 {bytes} NOT NULL, r02 {bytes} NOT NULL,
    r03 {bytes} NOT NULL, zibs {int} NOT NULL DEFAULT 0 CHECK (zibs >= 0),
    r05 {int} NOT NULL DEFAULT 0, r06 {int} NOT NULL DEFAULT 0,
    i1 {bytes} NOT NULL DEFAULT '', i2 {bytes} NOT NULL DEFAULT '', i3 {bytes} NOT NULL DEFAULT '',
    i4 {bytes} NOT NULL DEFAULT '', i5 {bytes} NOT NULL DEFAULT '', i6 {bytes} NOT NULL DEFAULT '',
    i7 {bytes} NOT NULL DEFAULT '', i8 {bytes} NOT NULL DEFAULT '', i9 {bytes} NOT NULL DEFAULT '',
    i10 {bytes} NOT NULL DEFAULT '', i11 {bytes} NOT NULL DEFAULT '', i12 {bytes} NOT NULL DEFAULT '',
    i13 {bytes} NOT NULL DEFAULT '', i14 {bytes} NOT NULL DEFAULT '',
    kon {int} NOT NULL DEFAULT 0, best {int} NOT NULL DEFAULT 0,
    rating {real} NOT NULL DEFAULT 0, sessions {int} NOT NULL DEFAULT 0,
    konl {int} NOT NULL DEFAULT 0, score {int} NOT NULL DEFAULT 0,
    gr1 {int} NOT NULL DEFAULT 0, gr2 {bytes} NOT NULL DEFAULT '#'
);
CREATE INDEX IF NOT EXISTS accounts_rating ON accounts (rating DESC);
CREATE TABLE IF NOT EXISTS held_credits (
    id {id}, nick {bytes} NOT NULL, amount {int} NOT NULL,
    address {bytes} NOT NULL, created {int} NOT NULL
);
CREATE TABLE IF NOT EXISTS prizes (
    id {id}, nick {bytes} NOT NULL, amount {int} NOT NULL
);
CREATE TABLE IF NOT EXISTS board_records (
    id {serial}, board {int} NOT NULL, score {int} NOT NULL,
    nick {bytes} NOT NULL, country {bytes} NOT NULL, city {bytes} NOT NULL, r07 {bytes} NOT NULL,
    r08 {bytes} NOT NULL, r09 {bytes} NOT NULL, r10 {bytes} NOT NULL
);
CREATE INDEX IF NOT EXISTS board_rank ON board_records (board, score DESC, id);
DROP INDEX IF EXISTS board_player;
CREATE INDEX IF NOT EXISTS board_player_records ON board_records (board, nick, city, score DESC, id);
-- The records of each board counted by score prefix, 4 bits a level (score >> 0, 4, ..., 60, the
-- steps of board_levels): the place of a score is found from at most 16 short ranges, however
-- large the board. Filled once from the records of a database that had none.
CREATE TABLE IF NOT EXISTS board_levels (step {int} PRIMARY KEY);
INSERT INTO board_levels (step) VALUES (0), (4), (8), (12), (16), (20), (24), (28), (32), (36),
    (40), (44), (48), (52), (56), (60) ON CONFLICT (step) DO NOTHING;
CREATE TABLE IF NOT EXISTS board_counts (
    board {int} NOT NULL, level {int} NOT NULL, prefix {int} NOT NULL, records {int} NOT NULL,
    PRIMARY KEY (board, level, prefix)
);
WITH scores AS (SELECT board, score, COUNT(*) AS records FROM board_records
                WHERE NOT EXISTS (SELECT 1 FROM board_counts) GROUP BY board, score)
INSERT INTO board_counts (board, level, prefix, records)
SELECT s.board, l.step, s.score >> CAST(l.step AS INTEGER), SUM(s.records) FROM scores s, board_levels l
GROUP BY s.board, l.step, s.score >> CAST(l.step AS INTEGER);
CREATE TABLE IF NOT EXISTS seats (
    gid {int} NOT NULL, table_no {int} NOT NULL, seat {int} NOT NULL,
    nick {bytes} NOT NULL, score {int} NOT NULL, kon {int} NOT NULL, rating {int} NOT NULL,
    country {bytes} NOT NULL, city {bytes} NOT NULL, sex {bytes} NOT NULL, ip {bytes} NOT NULL,
    PRIMARY KEY (gid, table_no, seat)
);
CREATE TABLE IF NOT EXISTS table_servers (
    gid {int} NOT NULL, table_no {int} NOT NULL, host TEXT NOT NULL, base_port {int} NOT NULL,
    PRIMARY KEY (gid, table_no)
);
CREATE TABLE IF NOT EXISTS tour_players (
    gid {int} NOT NULL, nick {bytes} NOT NULL, score {int} NOT NULL, kon {int} NOT NULL,
    rating {int} NOT NULL, country {bytes} NOT NULL, city {bytes} NOT NULL, sex {bytes} NOT NULL,
    PRIMARY KEY (gid, nick)
);
CREATE TABLE IF NOT EXISTS usage (
    gid {int} PRIMARY KEY, starts {int} NOT NULL DEFAULT 0,
    first_starts {int} NOT NULL DEFAULT 0, likes {int} NOT NULL DEFAULT 0,
    last_like {bytes} NOT NULL DEFAULT '#',
    c1 {int} NOT NULL DEFAULT 0, c2 {int} NOT NULL DEFAULT 0, c3 {int} NOT NULL DEFAULT 0,
    c4 {int} NOT NULL DEFAULT 0, c5 {int} NOT NULL DEFAULT 0, c6 {int} NOT NULL DEFAULT 0,
    c7 {int} NOT NULL DEFAULT 0, c8 {int} NOT NULL DEFAULT 0, c9 {int} NOT NULL DEFAULT 0,
    c10 {int} NOT NULL DEFAULT 0, c11 {int} NOT NULL DEFAULT 0, c12 {int} NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS deal_counters (
    gid {int} NOT NULL, idx {int} NOT NULL, value {int} NOT NULL,
    PRIMARY KEY (gid, idx)
);
CREATE TABLE IF NOT EXISTS nick_looks (look {bytes} PRIMARY KEY, nick {bytes} NOT NULL);
CREATE TABLE IF NOT EXISTS proofs (
    nick {bytes} NOT NULL, address {bytes} NOT NULL, expires {int} NOT NULL,
    PRIMARY KEY (nick, address)
);
CREATE TABLE IF NOT EXISTS attempts (
    key {bytes} PRIMARY KEY, window_start {int} NOT NULL, count {int} NOT NULL
);
CREATE TABLE IF NOT EXISTS completed_series (nick {bytes} PRIMARY KEY, score {int} NOT NULL);
CREATE TABLE IF NOT EXISTS news (number {int} PRIMARY KEY, date TEXT NOT NULL, text {bytes} NOT NULL);
CREATE TABLE IF NOT EXISTS switches (name TEXT PRIMARY KEY, value {int} NOT NULL);
)sql";

}  // namespace

// The type strings are pasted in verbatim, so none may be null: appending a null const char* is
// undefined.
std::string Schema(const SchemaTypes& types) {
    // Pairs each placeholder with its dialect type. No placeholder is a prefix of another, so the
    // first match at a position is the only one.
    const std::pair<std::string_view, const char*> names[] = {
        {"{bytes}", types.bytes}, {"{int}", types.integer},   {"{real}", types.real},
        {"{id}", types.id},       {"{serial}", types.serial},
    };
    std::string schema;
    // Walks the template one position at a time. A placeholder found here is replaced and skipped
    // whole; otherwise one character is copied. Braces that start no placeholder therefore pass
    // through unchanged.
    for (std::size_t i = 0; i < kSchema.size();) {
        bool replaced = false;
        for (const auto& [name, type] : names) {
            // substr clips at the end of the text, so a tail shorter than the placeholder simply
            // fails to match.
            if (kSchema.substr(i, name.size()) == name) {
                schema += type;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            schema += kSchema[i++];
        }
    }
    // Nothing is cached; each call rebuilds the text from the template.
    return schema;
}

}  // namespace falbrin::service::sql
