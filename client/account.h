// The player's account on the web service, as the program holds it while it runs: the account
// (`TZibUser`), its personal details (`TInfo14`), its record for this game (`TZibGame`), its
// Zibs, and whether it is signed in or playing. Every step is a few calls of the web client in
// order (sign-in, registration, the details, the Zibs transfer); a call that fails leaves the
// account as it was and says so. The calls block: windows run them off their own thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/web_client.h"

namespace falbrin::net {

/// The personal details other club members may see, in the order of the records.
struct TInfo14 {
    static constexpr std::size_t kFieldCount = 14;
    /// Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK, Telegram, FaceBook,
    /// Twitter, Instagramm, YouTube (Windows-1251).
    std::array<std::string, kFieldCount> fields;

    friend bool operator==(const TInfo14&, const TInfo14&) = default;
};

struct TZibUser {
    std::string Nick, Pw, City, Country1, Country2;
    char Sex = 'M';
    std::string EMail;
    std::string DateR = "00.00.0000";
    std::string R01 = "#", R02 = "#", R03 = "#";
    int R04 = 0;  // the account's Zibs
    int R05 = 0, R06 = 0;
    TInfo14 Info;
};

/// The account's record for this game (the fields the requests exchange).
struct TZibGame {
    int Kon = 0;   // games played
    int Best = 0;  // best series score
    double Rating = 0;
    int Sessions = 0;  // completed series
    int KonL = 0;      // games of the current series
    int Score = 0;     // series score so far
    int R1 = 0;
    std::string R2 = "#";
    char PlayNow = 'N';
};

/// An entry of the account top ten.
struct TZibTop10 {
    std::string Nick, City, Country;
    char Sex = 'M';
    double Rating = 0;
};

/// The club's president: the leader of the account top ten, with the personal details. An empty
/// club has none (an empty nick).
struct ClubPresident {
    TZibTop10 leader;
    TInfo14 info;
};

enum class AccountStatus { SignedOut, SignedIn, Playing };
/// A sign-in's outcome: an unreachable service (no connection, no answer in time, an error
/// status) is not a wrong nick or password.
enum class SignInOutcome { SignedIn, Refused, NoConnect };
enum class RegisterOutcome { Created, NickTaken, Failed };
enum class TransferOutcome { Empty, NotEnough, Done, NoSuchMember, NoConnect };

/// The details field names of the requests, in record order.
extern const std::array<std::string_view, TInfo14::kFieldCount> kInfoFieldNames;

class Account {
  public:
    explicit Account(WebClient& client);
    /// A copy that works through `client` (a request off the window's thread works on one).
    Account(const Account& other, WebClient& client);
    /// Takes the state of `other` (status, account, record, balance), keeping its own client.
    void TakeStateOf(const Account& other);

    AccountStatus Status() const { return status_; }
    const TZibUser& User() const { return user_; }
    const TZibGame& Game() const { return game_; }
    /// The balance of the last read; nothing while signed out or when the read failed.
    std::optional<int> Zibs() const { return zibs_; }

    /// SignIn, then the game record, the Zibs and the details.
    SignInOutcome SignInAs(std::string_view nick, std::string_view password);
    /// SignInAs; false when the sign-in failed for whatever reason.
    bool SignIn(std::string_view nick, std::string_view password) {
        return SignInAs(nick, password) == SignInOutcome::SignedIn;
    }
    /// Registers the account (the registration date as given) and signs in when it was created.
    RegisterOutcome Register(const TZibUser& user);
    /// Forgets the account, its record, balance and details.
    void SignOut();
    /// The playing state (the account game) on or off; only while signed in.
    void SetPlaying(bool playing);

    /// Reads the game record again; false when the read failed (the record stays).
    bool ReadGame();
    /// The game record as the service holds it now, without keeping it.
    std::optional<TZibGame> ReadGameRecord();
    /// Posts a game record for the account.
    bool PostGame(const TZibGame& record);
    /// The client the account's requests go through.
    WebClient& Client() { return *client_; }
    /// Goes on through `client` (the addresses of the run have moved).
    void UseClient(WebClient& client) { client_ = &client; }
    /// Reads the balance again; false when the read failed (the balance is then unknown).
    bool ReadZibs();
    /// Reads the details again.
    bool ReadInfo();
    /// The details of any account; nothing when the read failed.
    std::optional<TInfo14> ReadInfoOf(std::string_view nick);
    /// Saves the details ("$" and "~" become blanks) and reads them back.
    bool SaveInfo(TInfo14 info);

    /// Whether a transfer may be asked for at all (an empty one or one above the balance not).
    TransferOutcome CheckTransfer(int amount) const;
    /// The transfer after the question: the balance read again, the amount added to the other
    /// account, then taken from this one, and the balance read once more.
    TransferOutcome Transfer(std::string_view toNick, int amount);

    /// The number of accounts; nothing when the read failed.
    std::optional<int> ReadClubMembers();
    /// The account top ten by rating, the filled entries only; nothing when the read failed.
    std::optional<std::vector<TZibTop10>> ReadTopTen();
    /// The club's president (the first of the top ten) and the details; nothing when a read
    /// failed.
    std::optional<ClubPresident> ReadPresident();

  private:
    WebCallResult Call(WebCallInput input);

    WebClient* client_;
    AccountStatus status_ = AccountStatus::SignedOut;
    TZibUser user_;
    TZibGame game_;
    std::optional<int> zibs_;
};

}  // namespace falbrin::net
