// The keys of the locks that order the store's concurrent writers (sql::Transaction::Lock).
#pragma once

namespace falbrin::service {

constexpr long long kBoardLock = 1'000'000;   // + the board: its numbers and places
constexpr long long kSeatLock = 2'000'000;    // + the game: its seats
constexpr long long kNewsLock = 3'000'000;    // the news numbers
constexpr long long kCreditLock = 4'000'000;  // the held credits that debits pay
constexpr long long kPrizeLock = 5'000'000;   // the granted prizes that claims pay

}  // namespace falbrin::service
