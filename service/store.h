// What the companion service keeps: accounts, the game records of the accounts, the boards, the
// tournament's seats and standings, the usage and deal counters, and what the service trusts
// (proofs of accounts, sign-in counts). One interface, implemented once over SQL (SqlStore) for
// SQLite and PostgreSQL; every method is one transaction, so a reply is sent only for a write that
// is already durable. Texts are Windows-1251 bytes as they
// arrived. The methods may be called from several threads at once.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::service {

inline constexpr std::size_t kInfoFields = 14;
inline constexpr std::size_t kGameCounters = 12;
inline constexpr std::size_t kDealCounters = 40;
inline constexpr int kTournamentTables = 10;

struct Account {
    std::string nick;
    /// The nick as a reader sees it (service/nick_look.h): unique among the accounts, so that two
    /// nicks that look the same on a board cannot both be registered. Empty: the nick itself.
    std::string look;
    std::string passwordHash;  // Argon2id, in libsodium's text form
    std::string city, country1, country2, sex, email, dater, r01, r02, r03;
    long long zibs = 0;
    long long r05 = 0, r06 = 0;
    std::array<std::string, kInfoFields> info;  // TInfo14, in the order the client reads it
};

/// The account's record of this game.
struct GameRecord {
    long long kon = 0;
    long long best = 0;
    double rating = 0;
    long long sessions = 0;
    long long konL = 0;
    long long score = 0;
    long long r1 = 0;
    std::string r2 = "#";
};

struct TopEntry {
    std::string nick, city, country, sex;
    double rating = 0;
};

struct BoardRecord {
    long long id = 0;
    int board = 0;
    long long score = 0;
    std::string nick, country, city, r07, r08, r09, r10;
    long long place = 0;
};

/// A player in a tournament seat, and a player's tournament standing.
struct TourPlayer {
    std::string nick;
    long long score = 0;
    long long kon = 0;
    long long rating = 0;
    std::string country, city, sex, ip;
};

struct TableSeats {
    std::optional<TourPlayer> seat[2];
    /// The game server that plays the table (its address and base port); empty: none recorded,
    /// the service's own.
    std::string host;
    int basePort = 0;
};

/// An item of the service's news, numbered by the service.
struct NewsItem {
    long long number = 0;
    std::string date;  // YYYY-MM-DD
    std::string text;  // UTF-8
};

/// A key whose attempts are counted (an address, a nick at an address) and its limit.
struct AttemptLimit {
    std::string key;
    unsigned limit = 1;  // per window
    std::int64_t windowSeconds = 600;
};

enum class ZibsChange { Done, NoAccount, Refused };
enum class SeatChange { Done, Taken, Refused };

/// Usage counters of a game: start, first start, likes and the twelve game counters.
struct UsageCounters {
    long long starts = 0, firstStarts = 0, likes = 0;
    std::string lastLike = "#";
    std::array<long long, kGameCounters> game{};
};

class Store {
  public:
    virtual ~Store() = default;

    // ---- accounts ----
    /// False when the nick is taken (nicks compare byte for byte) or another account's nick
    /// has the same look.
    virtual bool CreateAccount(const Account& account) = 0;
    virtual std::optional<Account> FindAccount(std::string_view nick) = 0;
    virtual bool SaveInfo(std::string_view nick, const std::array<std::string, kInfoFields>&) = 0;
    virtual bool SetPasswordHash(std::string_view nick, std::string_view hash) = 0;
    /// Adds to the balance in one statement; Refused when the balance would fall below zero.
    virtual ZibsChange AddZibs(std::string_view nick, long long amount) = 0;
    /// A credit kept aside until a matching debit settles it (see the service's transfer rule).
    virtual void HoldCredit(std::string_view nick, long long amount, std::string_view address,
                            std::int64_t nowSeconds) = 0;
    /// Takes `amount` (> 0) from `nick` and, in the same transaction, pays out the oldest
    /// unexpired held credit of that amount from the same address. Refused when the balance is
    /// short; then nothing changes.
    virtual ZibsChange Debit(std::string_view nick, long long amount, std::string_view address,
                             std::int64_t nowSeconds, std::int64_t holdSeconds) = 0;
    /// Records that the account has won `amount` Zibs, to be paid when its client asks.
    virtual void GrantPrize(std::string_view nick, long long amount) = 0;
    /// Pays a granted prize of exactly this amount; false when none is open.
    virtual bool ClaimPrize(std::string_view nick, long long amount) = 0;
    virtual std::optional<GameRecord> ReadGameRecord(std::string_view nick) = 0;
    virtual bool SaveGameRecord(std::string_view nick, const GameRecord& record) = 0;
    virtual std::vector<TopEntry> TopTenByRating() = 0;
    /// 1 + the number of accounts with a higher rating in this game.
    virtual long long RatingPlace(double rating) = 0;
    virtual long long AccountCount() = 0;
    virtual std::vector<std::string> AccountNicks() = 0;

    // ---- trust ----
    /// Records that the nick's password came from the address; the proof holds until `until`
    /// (a later proof extends it).
    virtual void RecordProof(std::string_view nick, std::string_view address,
                             std::int64_t untilSeconds) = 0;
    /// When the proof that the nick's password came from the address runs out (seconds since
    /// the epoch); 0 when there is none.
    virtual std::int64_t ProofExpiry(std::string_view nick, std::string_view address) = 0;
    /// Whether the nick's password came from the address and the proof still holds.
    bool Proven(std::string_view nick, std::string_view address, std::int64_t nowSeconds) {
        return ProofExpiry(nick, address) > nowSeconds;
    }
    /// Reserves one attempt of each key in the key's current window (a window starts with the
    /// key's first attempt), all or none: false, with nothing counted, when a key has already
    /// taken its `limit` (at least 1) attempts of the window. Each reservation checks and counts
    /// in one statement, so concurrent attempts never pass a limit.
    virtual bool TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) = 0;
    /// Gives back attempts that turned out not to count (a right password).
    virtual void ReturnAttempts(const std::vector<AttemptLimit>& keys) = 0;
    /// Drops the proofs that have run out and the attempts whose window started before
    /// `attemptsBefore`, so that the tables stay as small as their live rows.
    virtual void ForgetExpired(std::int64_t nowSeconds, std::int64_t attemptsBefore) = 0;
    /// The series the account's last game result completed, with its score; nothing when the
    /// last result completed none. Replaces what was there.
    virtual void SetCompletedSeries(std::string_view nick, std::optional<long long> score) = 0;
    /// Takes the account's completed series when its score is `score`; false when there is none
    /// (never taken, or taken before).
    virtual bool TakeCompletedSeries(std::string_view nick, long long score) = 0;

    // ---- boards ----
    /// The ten records with the highest score, highest first (ties: older first), with places.
    virtual std::vector<BoardRecord> BoardTop(int board) = 0;
    /// The player's own records (nick and city), highest first, at most ten, with places.
    virtual std::vector<BoardRecord> PlayerBoard(int board, std::string_view nick,
                                                 std::string_view city) = 0;
    virtual long long BoardSize(int board) = 0;
    /// Stores the record; returns its place on the board. With numberedByService the score is
    /// replaced by one more than the board's highest score (the chat's message numbers), and the
    /// number is returned instead of the place.
    virtual long long PostBoard(BoardRecord record, bool numberedByService) = 0;
    /// A number that changes with every post to the board when every post to it goes through
    /// this store object (and before the post returns); nothing when others may post too (other
    /// processes on a shared database).
    virtual std::optional<std::uint64_t> BoardVersion(int board) = 0;

    // ---- tournament ----
    /// Seats a player (take) or frees the seat (player empty). Taking a seat that someone else
    /// holds gives Taken.
    virtual SeatChange SetSeat(int gid, int table, int seat, const std::optional<TourPlayer>&) = 0;
    /// Frees the seat when `occupant` sits there; Done also when the seat is already free,
    /// Refused when someone else sits there.
    virtual SeatChange FreeSeat(int gid, int table, int seat, std::string_view occupant) = 0;
    virtual std::array<TableSeats, kTournamentTables> Tables(int gid) = 0;
    /// Records the game server that plays the table, for every service process to list.
    virtual void SetTableServer(int gid, int table, std::string_view host, int basePort) = 0;
    /// The player's standing: score, games, rating (a new player has 0, 0 and the start rating).
    virtual TourPlayer TourStanding(int gid, std::string_view nick) = 0;
    /// Adds one finished game to both players' standings in one transaction.
    virtual void RecordTourGame(int gid, const TourPlayer& one, long long resultOne,
                                const TourPlayer& two, long long resultTwo, long long newRatingOne,
                                long long newRatingTwo) = 0;
    /// The ten best by 's' score, 'r' rating or 'k' games.
    virtual std::vector<TourPlayer> TourTopTen(int gid, char kind) = 0;
    /// 1 + the number of players with a higher value of that kind.
    virtual long long TourPlace(int gid, char kind, long long value) = 0;

    // ---- counters ----
    virtual void CountStart(int gid, bool first) = 0;
    virtual void CountLike(int gid, std::string_view nick) = 0;
    virtual void AddGameCounters(int gid, const std::array<long long, kGameCounters>&) = 0;
    virtual UsageCounters ReadUsage(int gid) = 0;
    virtual void AddDealCounters(int gid, const std::array<long long, kDealCounters>&) = 0;
    virtual std::array<long long, kDealCounters> ReadDealCounters(int gid) = 0;

    // ---- operation ----
    /// Publishes a news item numbered one more than the newest, in one transaction, so that
    /// concurrent publishers get distinct numbers; nothing when `maxNumber` items are out.
    virtual std::optional<long long> PublishNews(std::string_view date, std::string_view text,
                                                 long long maxNumber) = 0;
    /// The news items, oldest first.
    virtual std::vector<NewsItem> News() = 0;
    /// The operator's switches (the chat's and the boards' pauses), seen by every process that
    /// shares the store.
    virtual void SetSwitch(std::string_view name, bool on) = 0;
    virtual bool Switch(std::string_view name) = 0;
    /// A consistent copy of the whole store into a file (SQLite) or nothing (PostgreSQL, which
    /// has its own tools); false when it failed.
    virtual bool Backup(const std::string& destination) = 0;
};

/// The tournament's start rating of a new player.
inline constexpr long long kTourStartRating = 1500;

}  // namespace falbrin::service
