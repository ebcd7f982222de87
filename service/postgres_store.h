// The store for several service processes sharing one database: PostgreSQL through libpq. A small
// pool of connections serves the threads; every statement is prepared once per connection and
// run with its values as parameters; every method is one transaction. Texts are stored as bytea,
// since they are Windows-1251 bytes and not the database's encoding.
#pragma once

#include <memory>
#include <string>

#include "service/store.h"

namespace falbrin::service {

class PostgresStore : public Store {
  public:
    /// Connects (a libpq connection string or postgresql:// URL) and creates the schema when it
    /// is missing; throws std::runtime_error with the server's message when that fails.
    explicit PostgresStore(const std::string& connection, unsigned connections = 8);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    bool CreateAccount(const Account& account) override;
    std::optional<Account> FindAccount(std::string_view nick) override;
    bool SaveInfo(std::string_view nick, const std::array<std::string, kInfoFields>&) override;
    bool SetPasswordHash(std::string_view nick, std::string_view hash) override;
    ZibsChange AddZibs(std::string_view nick, long long amount) override;
    void HoldCredit(std::string_view nick, long long amount, std::string_view address,
                    std::int64_t nowSeconds) override;
    ZibsChange Debit(std::string_view nick, long long amount, std::string_view address,
                     std::int64_t nowSeconds, std::int64_t holdSeconds) override;
    void GrantPrize(std::string_view nick, long long amount) override;
    bool ClaimPrize(std::string_view nick, long long amount) override;
    std::optional<GameRecord> ReadGameRecord(std::string_view nick) override;
    bool SaveGameRecord(std::string_view nick, const GameRecord& record) override;
    std::vector<TopEntry> TopTenByRating() override;
    long long RatingPlace(double rating) override;
    long long AccountCount() override;
    std::vector<std::string> AccountNicks() override;

    void RecordProof(std::string_view nick, std::string_view address,
                     std::int64_t untilSeconds) override;
    bool Proven(std::string_view nick, std::string_view address, std::int64_t nowSeconds) override;
    bool TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) override;
    void ReturnAttempts(const std::vector<AttemptLimit>& keys) override;
    void SetCompletedSeries(std::string_view nick, std::optional<long long> score) override;
    bool TakeCompletedSeries(std::string_view nick, long long score) override;

    std::vector<BoardRecord> BoardTop(int board) override;
    std::vector<BoardRecord> PlayerBoard(int board, std::string_view nick,
                                         std::string_view city) override;
    long long BoardSize(int board) override;
    long long PostBoard(BoardRecord record, bool numberedByService) override;

    SeatChange SetSeat(int gid, int table, int seat, const std::optional<TourPlayer>&) override;
    SeatChange FreeSeat(int gid, int table, int seat, std::string_view occupant) override;
    std::array<TableSeats, kTournamentTables> Tables(int gid) override;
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

    /// PostgreSQL is backed up with its own tools (pg_dump); always false here.
    bool Backup(const std::string& destination) override;

    class Pool;

  private:
    std::unique_ptr<Pool> pool_;
};

}  // namespace falbrin::service
