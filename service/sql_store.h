// The store's rules, written once over the thin SQL interface (service/sql.h): every method is
// one transaction of the database behind it, SQLite or PostgreSQL. The methods are split by
// concern: sql_store_accounts.cpp, sql_store_trust.cpp, sql_store_boards.cpp,
// sql_store_tournament.cpp and sql_store_operation.cpp.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "service/sql.h"
#include "service/store.h"

namespace falbrin::service {

// Implements Store by running each operation as transactions of the owned sql::Database, so the
// same code serves whichever dialect adapter it is given. The account operations use Begin for
// writes of several statements, Single for one-statement writes and Read for queries.
class SqlStore : public Store {
  public:
    // Takes ownership of the database. The account methods use db_ without checking it, so it must
    // not be null.
    explicit SqlStore(std::unique_ptr<sql::Database> db) : db_(std::move(db)) {}
    // Copying is deleted: db_ is a sole owner, and the atomic counters cannot be copied.
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    // Returns false when the nick, or its look, is already taken; nothing is then written.
    bool CreateAccount(const Account& account) override;
    std::optional<Account> FindAccount(std::string_view nick) override;
    bool SaveInfo(std::string_view nick, const std::array<std::string, kInfoFields>&) override;
    bool SetPasswordHash(std::string_view nick, std::string_view hash) override;
    // Refuses any change that would drive the balance below zero.
    ZibsChange AddZibs(std::string_view nick, long long amount) override;
    void HoldCredit(std::string_view nick, long long amount, std::string_view address,
                    std::int64_t nowSeconds) override;
    // Besides debiting, pays the oldest held credit of the same amount and address to its holder.
    // Credits older than holdSeconds are dropped first.
    ZibsChange Debit(std::string_view nick, long long amount, std::string_view address,
                     std::int64_t nowSeconds, std::int64_t holdSeconds) override;
    void GrantPrize(std::string_view nick, long long amount) override;
    // Returns true only when a matching prize existed; it is then removed and paid in one
    // transaction.
    bool ClaimPrize(std::string_view nick, long long amount) override;
    std::optional<GameRecord> ReadGameRecord(std::string_view nick) override;
    bool SaveGameRecord(std::string_view nick, const GameRecord& record) override;
    std::vector<TopEntry> TopTenByRating() override;
    // Gives the place a rating would take among the accounts whose kon is above zero.
    long long RatingPlace(double rating) override;
    long long AccountCount() override;
    std::vector<std::string> AccountNicks() override;

    void RecordProof(std::string_view nick, std::string_view address,
                     std::int64_t untilSeconds) override;
    std::int64_t ProofExpiry(std::string_view nick, std::string_view address) override;
    bool TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) override;
    void ReturnAttempts(const std::vector<AttemptLimit>& keys) override;
    void ForgetExpired(std::int64_t nowSeconds, std::int64_t attemptsBefore) override;
    void SetCompletedSeries(std::string_view nick, std::optional<long long> score) override;
    bool TakeCompletedSeries(std::string_view nick, long long score) override;

    std::vector<BoardRecord> BoardTop(int board) override;
    std::vector<BoardRecord> PlayerBoard(int board, std::string_view nick,
                                         std::string_view city) override;
    long long BoardSize(int board) override;
    long long PostBoard(BoardRecord record, bool numberedByService) override;
    std::optional<std::uint64_t> BoardVersion(int board) override;

    SeatChange SetSeat(int gid, int table, int seat, const std::optional<TourPlayer>&) override;
    SeatChange FreeSeat(int gid, int table, int seat, std::string_view occupant) override;
    std::array<TableSeats, kTournamentTables> Tables(int gid) override;
    void SetTableServer(int gid, int table, std::string_view host, int basePort) override;
    TourPlayer TourStanding(int gid, std::string_view nick) override;
    void RecordTourGame(int gid, const TourPlayer& one, long long resultOne, const TourPlayer& two,
                        long long resultTwo, long long newRatingOne,
                        long long newRatingTwo) override;
    std::vector<TourPlayer> TourTopTen(int gid, char kind) override;
    long long TourPlace(int gid, char kind, long long value) override;

    void CountStart(int gid, bool first) override;
    void CountLike(int gid, std::string_view nick) override;
    void AddGameCounters(int gid, const std::array<long long, kGameCounters>&) override;
    UsageCounters ReadUsage(int gid) override;
    void AddDealCounters(int gid, const std::array<long long, kDealCounters>&) override;
    std::array<long long, kDealCounters> ReadDealCounters(int gid) override;

    std::optional<long long> PublishNews(std::string_view date, std::string_view text,
                                         long long maxNumber) override;
    std::vector<NewsItem> News() override;
    void SetSwitch(std::string_view name, bool on) override;
    bool Switch(std::string_view name) override;
    bool Backup(const std::string& destination) override;

  private:
    // The store owns this database for its whole life, and every transaction comes from it.
    std::unique_ptr<sql::Database> db_;
    /// Posts made through this store, by board (0 to 999).
    std::array<std::atomic<std::uint64_t>, 1000> boardPosts_{};
};

}  // namespace falbrin::service
