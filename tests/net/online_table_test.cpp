// The online table without sockets: the move clock on its own, two seats (each an
// OnlineTableDriver over its own deal flow) at an in-memory game server that deals, relays and
// ends games as the real one does, and one seat against a scripted server for odd input, the
// ends of a game and the clock running out on either side.
#include "client/online_table_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/word_table.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "tests/net/protocol_test_pack.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_relay.h"
#include "wire/table_record.h"

namespace falbrin::net {
namespace {

using game::TurnState;
using Totals = std::tuple<int, int, int>;  // number, own, other

TEST(MoveClock, CountsDownTicksAndRunsOutOnlyOnTheOwnSide) {
    MoveClock clock;
    EXPECT_EQ(clock.Tick(), ClockTick{});  // not running: nothing
    clock.Restart(ClockSide::Own);
    EXPECT_EQ(clock.Shown(ClockSide::Own), kMoveSeconds);
    EXPECT_EQ(clock.Shown(ClockSide::Opponent), std::nullopt);
    for (int left = kMoveSeconds - 1; left >= 1; --left) {
        const ClockTick tick = clock.Tick();
        EXPECT_EQ(tick.redrawn, ClockSide::Own);
        EXPECT_EQ(tick.seconds, left);
        EXPECT_EQ(tick.sound, left > kLastSeconds ? "STimerA" : "STimerB") << left;
        EXPECT_FALSE(tick.ownTimeUp);
    }
    const ClockTick last = clock.Tick();
    EXPECT_TRUE(last.ownTimeUp);
    EXPECT_EQ(last.seconds, 0);
    EXPECT_TRUE(last.sound.empty());
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.Tick(), ClockTick{});

    // The opponent's clock is silent, stops at 0 and waits for the server's word.
    clock.Restart(ClockSide::Opponent);
    EXPECT_EQ(clock.Shown(ClockSide::Own), std::nullopt);
    for (int i = 0; i < kMoveSeconds + 5; ++i) {
        const ClockTick tick = clock.Tick();
        EXPECT_TRUE(tick.sound.empty());
        EXPECT_FALSE(tick.ownTimeUp);
        EXPECT_EQ(tick.redrawn, ClockSide::Opponent);
    }
    EXPECT_EQ(clock.Shown(ClockSide::Opponent), 0);
    EXPECT_TRUE(clock.running());
    // A restart in the middle gives the full time again; Stop clears both.
    clock.Restart(ClockSide::Own);
    clock.Tick();
    clock.Restart(ClockSide::Own);
    EXPECT_EQ(clock.Shown(ClockSide::Own), kMoveSeconds);
    clock.Stop();
    EXPECT_EQ(clock.Shown(ClockSide::Own), std::nullopt);
    EXPECT_FALSE(clock.running());
}

TEST(OnlineTable, EndNoticesInTheWordTable) {
    struct Case {
        OnlineEnd end;
        int language;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {OnlineEnd::OpponentLeft, kEnglish, {"Player Boris interrupted the game!", "You won!"}},
        {OnlineEnd::OpponentTimeUp, kEnglish, {"Player Boris time is up!", "You won!"}},
        {OnlineEnd::OpponentTimeUp, kRussian, {"У игрока Boris время истекло!", "Вы выиграли!"}},
        {OnlineEnd::OpponentLeft, kRussian, {"Игрок Boris прервал игру!", "Вы выиграли!"}},
        {OnlineEnd::OwnTimeUp, kEnglish, {"Your time is up!", "You lose!"}},
        {OnlineEnd::ConnectionLost, kEnglish, {"Lost connection with the server!"}},
    };
    for (const Case& c : cases) {
        const std::optional<EndNotice> notice = NoticeFor(c.end, "Boris");
        ASSERT_TRUE(notice);
        EXPECT_EQ(NoticeLines(*notice, Words(), c.language), c.lines);
    }
    EXPECT_FALSE(NoticeFor(OnlineEnd::Finished, "Boris"));
}

// One seat: its table, driver and what the driver told it.
struct Seat : OnlineTableOwner {
    game::PresentationRecorder view{false};
    game::GameRecordsRecorder records;
    game::SeededRandom random{1};
    game::RandomPolicy unused{1};
    OnlineTableDriver driver;
    game::DealFlow flow{view, driver, view, records, random, unused};

    std::string outbox;  // records written, not yet delivered
    std::vector<std::string> written;
    bool closed = false;
    bool clockTimer = false;
    std::optional<int> ownClock, opponentClock;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, int>> chats;
    std::vector<std::string> applied;
    int ignored = 0;
    int starts = 0;
    std::vector<Totals> deals, games;
    std::vector<std::pair<OnlineEnd, std::optional<EndNotice>>> overs;
    DropReason dropped = DropReason::None;

    Seat(int seat, const char* name, PeerStream::Limits limits = {})
        : driver(seat, name, *this, limits) {
        driver.Attach(flow);
        view.switches.flyingCards = false;
    }
    void Write(std::string_view bytes) override {
        outbox.append(bytes);
        written.emplace_back(bytes);
    }
    void CloseConnection() override { closed = true; }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void ShowMoveClocks(std::optional<int> own, std::optional<int> opponent) override {
        ownClock = own;
        opponentClock = opponent;
    }
    void ClockTimer(bool running) override { clockTimer = running; }
    void ChatLine(const std::string& text, int seat) override { chats.emplace_back(text, seat); }
    void GameStarting() override { ++starts; }
    void Applying(const Action& action) override {
        applied.push_back(action.kind == ActionKind::Deal ? "deal" : Describe(action));
    }
    void Ignored(const Action&, ReceivedVerdict) override { ++ignored; }
    void DealEnded(int n, int own, int other) override { deals.emplace_back(n, own, other); }
    void GameEnded(int n, int own, int other) override { games.emplace_back(n, own, other); }
    void GameOver(OnlineEnd end, const std::optional<EndNotice>& notice) override {
        overs.emplace_back(end, notice);
    }
    void Dropped(DropReason reason) override { dropped = reason; }

    const game::DealState& s() const { return flow.deal(); }
    game::GameContext& g() { return flow.table(); }
    // Joins: the connection is up and the join record went out.
    void Join() {
        driver.Open();
        driver.SocketConnected();
    }
    std::optional<OnlineEnd> lastOver() const {
        return overs.empty() ? std::nullopt : std::optional(overs.back().first);
    }
};

// The game server of one table in memory, as service/game_server does it: deals to both seats
// once both joined, relays every record to the other seat, deals again on seat 1's "bnext",
// answers "TOut" with "T" and "disA" with "a", and ends the game on seat 1's result. Deliveries
// are cut into reads at random places, as TCP may. With dropAfter, the connection of dropSeat
// goes after that many records were sent to it: the other seat gets "a".
struct Server {
    Seat& one;
    Seat& two;
    std::mt19937 rng;
    std::uint64_t dealSeed = 7;
    std::optional<TableResult> result;
    int dropSeat = 2;
    int dropAfter = 0;  // 0: no drop
    int sentToDropSeat = 0;
    bool dropped = false;

    Seat& SeatNumber(int n) { return n == 1 ? one : two; }
    bool Gone(const Seat& seat) { return dropped && &seat == &SeatNumber(dropSeat); }

    void Deal() {
        const std::string deal = DealRecord(testing::ShuffledPack(++dealSeed));
        Send(one, deal);
        Send(two, deal);
    }
    void Send(Seat& to, const std::string& bytes) {
        if (Gone(to)) {
            return;
        }
        // Cut into one to three reads.
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t size =
                rng() % 3 == 0 ? 1 + rng() % (bytes.size() - at) : bytes.size() - at;
            to.driver.Receive(std::string_view(bytes).substr(at, size));
            at += size;
        }
        if (&to == &SeatNumber(dropSeat) && ++sentToDropSeat == dropAfter) {
            // The game is over: the other seat hears "a", then its connection closes too.
            dropped = true;
            to.driver.ConnectionClosed();
            Seat& other = SeatNumber(3 - dropSeat);
            Send(other, FrameTableRecord("a", dropSeat));
            other.driver.ConnectionClosed();
        }
    }
    // Handles what one seat wrote.
    void From(Seat& seat) {
        Seat& other = &seat == &one ? two : one;
        std::string bytes;
        bytes.swap(seat.outbox);
        if (Gone(seat)) {
            return;
        }
        for (std::size_t at = 0; at + kTableRecordLength <= bytes.size();
             at += kTableRecordLength) {
            const std::string record = bytes.substr(at, kTableRecordLength);
            const std::string_view text = RecordText(record);
            if (text.starts_with("connect")) {
                continue;
            }
            if (text == "bnext") {
                Deal();
            } else if (text == "TOut") {
                Send(other, FrameTableRecord("T", RecordSeat(record)));
            } else if (text == "disA") {
                Send(other, FrameTableRecord("a", RecordSeat(record)));
            } else if (text.starts_with("o")) {
                result = ReadResultRecord(text);
            } else {
                Send(other, record);
            }
        }
    }
};

std::vector<int> Choices(Seat& seat) {
    std::vector<int> choices;
    if (seat.g().mainButton.enabled) {
        choices.push_back(-1);
    }
    // "Exit to menu" is left for the end.
    if (seat.g().secondButton.enabled && !seat.s().gameIsOver) {
        choices.push_back(-2);
    }
    for (int p = 1; p <= game::kHandSlots; ++p) {
        if (seat.flow.CardIsClickable(p)) {
            choices.push_back(p);
        }
    }
    return choices;
}

void Act(Seat& seat, int choice) {
    if (choice == -1) {
        seat.flow.MainButton();
    } else if (choice == -2) {
        seat.flow.SecondButton();
    } else {
        seat.flow.ClickOwnCard(choice);
    }
    seat.driver.AfterOwnAction();
}

std::vector<Totals> Swapped(const std::vector<Totals>& lines) {
    std::vector<Totals> swapped;
    for (const auto& [n, own, other] : lines) {
        swapped.emplace_back(n, other, own);
    }
    return swapped;
}

TEST(OnlineTable, WholeGamesEndWithTheSameTotalsAtBothSeatsAndTheResultAtTheServer) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seat one(1, "Anna");
        Seat two(2, "Boris");
        one.driver.SetOpponentName("Boris");
        two.driver.SetOpponentName("Anna");
        Server server{one, two, std::mt19937(seed), 7, std::nullopt};
        one.Join();
        two.Join();
        EXPECT_EQ(one.written, std::vector<std::string>{"connect1###########1"});
        EXPECT_EQ(two.written, std::vector<std::string>{"connect2###########2"});
        server.From(one);
        server.From(two);
        server.Deal();
        EXPECT_EQ(one.starts, 1);
        EXPECT_EQ(two.starts, 1);
        // Seat 1's clock runs at the start of a deal, on both tables.
        EXPECT_EQ(one.ownClock, kMoveSeconds);
        EXPECT_EQ(two.opponentClock, kMoveSeconds);
        EXPECT_TRUE(one.g().settings.shortGame && one.g().settings.sevenExchangeBonus);
        std::mt19937 rng(seed);
        for (int step = 0; step < 20000 && !server.result; ++step) {
            std::vector<std::pair<Seat*, int>> all;
            for (Seat* seat : {&one, &two}) {
                for (int choice : Choices(*seat)) {
                    all.emplace_back(seat, choice);
                }
            }
            ASSERT_FALSE(all.empty()) << "stuck at step " << step;
            const auto [seat, choice] = all[rng() % all.size()];
            Act(*seat, choice);
            // "Next Round" asks for one deal: the button waits for it.
            if (seat->written.back().starts_with("bnext")) {
                EXPECT_FALSE(seat->g().mainButton.enabled);
            }
            // While a card is due, both tables show the clock of the seat that is to play it.
            server.From(*seat);
            for (Seat* at : {&one, &two}) {
                Seat& other = at == &one ? two : one;
                // (Before "To Begin" seat 1's clock runs, whoever leads.)
                if (at->s().TurnState == TurnState::OwnMove && at->s().PlayStarted == 2) {
                    EXPECT_EQ(at->ownClock, kMoveSeconds);
                    EXPECT_EQ(at->opponentClock, std::nullopt);
                    EXPECT_EQ(other.opponentClock, kMoveSeconds);
                    EXPECT_EQ(other.ownClock, std::nullopt);
                }
            }
        }
        ASSERT_TRUE(server.result);
        EXPECT_EQ(one.driver.state(), RelayState::Finished);
        EXPECT_EQ(two.driver.state(), RelayState::Finished);
        EXPECT_EQ(one.lastOver(), OnlineEnd::Finished);
        EXPECT_EQ(two.lastOver(), OnlineEnd::Finished);
        EXPECT_EQ(one.deals, Swapped(two.deals));
        EXPECT_EQ(one.games, Swapped(two.games));
        ASSERT_EQ(one.games.size(), 1u);
        const auto [n, own, other] = one.games[0];
        EXPECT_EQ(server.result->seat1, own - other);
        EXPECT_EQ(server.result->seat2, other - own);
        EXPECT_TRUE(std::max(own, other) >= 500);
        EXPECT_EQ(one.ignored + two.ignored, 0);
        EXPECT_FALSE(one.clockTimer || two.clockTimer);
        // The server closing afterwards is a quiet end; "Exit to menu" leaves the table.
        one.driver.ConnectionClosed();
        two.driver.ConnectionClosed();
        EXPECT_EQ(one.overs.size(), 1u);
        EXPECT_EQ(two.overs.size(), 1u);
        Act(one, -2);
        Act(two, -2);
        EXPECT_FALSE(one.s().DealActive);
        EXPECT_FALSE(two.s().DealActive);
    }
}

// Plays the game of a seed until the result or until neither seat can act.
void PlayOut(Server& server, std::uint32_t seed) {
    server.one.Join();
    server.two.Join();
    server.From(server.one);
    server.From(server.two);
    server.Deal();
    std::mt19937 rng(seed);
    for (int step = 0; step < 20000 && !server.result; ++step) {
        std::vector<std::pair<Seat*, int>> all;
        for (Seat* seat : {&server.one, &server.two}) {
            for (int choice : Choices(*seat)) {
                all.emplace_back(seat, choice);
            }
        }
        if (all.empty()) {
            return;
        }
        const auto [seat, choice] = all[rng() % all.size()];
        Act(*seat, choice);
        server.From(*seat);
    }
}

TEST(OnlineTable, ASeatDroppedAfterAnyRecordLeavesTheOtherTheWinner) {
    constexpr std::uint32_t kSeed = 3;
    int total = 0;
    {
        Seat one(1, "Anna");
        Seat two(2, "Boris");
        Server server{one, two, std::mt19937(kSeed), 7, std::nullopt};
        PlayOut(server, kSeed);
        ASSERT_TRUE(server.result);
        total = server.sentToDropSeat;
    }
    ASSERT_GT(total, 50);
    for (int dropSeat : {1, 2}) {
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE("seat " + std::to_string(dropSeat) + " dropped after record " +
                         std::to_string(n));
            Seat one(1, "Anna");
            Seat two(2, "Boris");
            one.driver.SetOpponentName("Boris");
            two.driver.SetOpponentName("Anna");
            Server server{one, two, std::mt19937(kSeed), 7, std::nullopt, dropSeat, n};
            PlayOut(server, kSeed);
            Seat& gone = dropSeat == 1 ? one : two;
            Seat& stays = dropSeat == 1 ? two : one;
            ASSERT_EQ(gone.overs.size(), 1u);
            ASSERT_EQ(stays.overs.size(), 1u);
            const OnlineEnd goneEnd = gone.overs[0].first;
            const OnlineEnd staysEnd = stays.overs[0].first;
            EXPECT_TRUE(goneEnd == OnlineEnd::ConnectionLost || goneEnd == OnlineEnd::Finished);
            // Before the first deal reached it there was no game: the seat is only lost.
            const bool noGame = staysEnd == OnlineEnd::ConnectionLost && !stays.overs[0].second;
            EXPECT_TRUE(staysEnd == OnlineEnd::OpponentLeft || staysEnd == OnlineEnd::Finished ||
                        noGame);
            if (staysEnd == OnlineEnd::OpponentLeft) {
                EXPECT_EQ(
                    NoticeLines(*stays.overs[0].second, Words(), kEnglish),
                    (std::vector<std::string>{
                        "Player " + gone.driver.ownName() + " interrupted the game!", "You won!"}));
                EXPECT_EQ(stays.s().TurnState, TurnState::GameOver);
                EXPECT_TRUE(stays.g().secondButton.enabled);
                EXPECT_FALSE(stays.g().mainButton.enabled);
            }
            EXPECT_FALSE(stays.clockTimer || gone.clockTimer);
            EXPECT_EQ(one.ignored + two.ignored, 0);
        }
    }
}

const std::string kDeal = DealRecord(testing::ShuffledPack(3));

std::string R(std::string_view message, int seat = 1) {
    return FrameTableRecord(message, seat);
}

// Seat 2 against a scripted server: joined, and the first deal taken when dealt.
void Dealt(Seat& seat) {
    seat.driver.SetOpponentName("Anna");
    seat.Join();
    seat.driver.Receive(kDeal);
    ASSERT_EQ(seat.applied, std::vector<std::string>{"deal"});
    seat.applied.clear();
}

TEST(OnlineTable, ReadsRecordsAsTheServerCutsThem) {
    struct Case {
        std::string_view name;
        std::vector<std::string> reads;
        std::vector<std::string> applied;
        int ignored = 0;
    };
    const std::string open = R("h000");
    const Case cases[] = {
        {"a record split across reads",
         {open.substr(0, 3), open.substr(3, 10), open.substr(13)},
         {"open own-first"}},
        {"two records and a half in one read",
         {open + R("hh30") + R("hc00").substr(0, 5), R("hc00").substr(5)},
         {"open own-first", "play 3", "no declaration"}},
        {"a seat digit out of range is ignored",
         {"h000###############3", "h000###############0"},
         {}},
        {"positions outside the hand",
         {open, R("hh90"), R("hh00"), R("hs90")},
         {"open own-first"},
         3},
        {"chat lines with their seat", {R("shello", 1), R("sa#b", 2)}, {}},
        {"a deal's next deal", {open, kDeal}, {"open own-first", "deal"}},
        {"records behind a deal in the same read are read",
         {kDeal.substr(0, 100), kDeal.substr(100) + open},
         {"deal", "open own-first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Seat seat(2, "Boris");
        Dealt(seat);
        for (const std::string& read : c.reads) {
            seat.driver.Receive(read);
        }
        EXPECT_EQ(seat.applied, c.applied);
        EXPECT_EQ(seat.ignored, c.ignored);
        EXPECT_EQ(seat.driver.state(), RelayState::Joined);
        EXPECT_FALSE(seat.closed);
    }
    Seat chat(2, "Boris");
    Dealt(chat);
    chat.driver.Receive(R("shello", 1) + R("sa#b", 2));
    EXPECT_EQ(chat.chats, (std::vector<std::pair<std::string, int>>{{"hello", 1}, {"a", 2}}));
    EXPECT_EQ(chat.sounds, (std::vector<std::string>{"WToMenK", "WToMenK"}));
    // A chat line longer than a record holds is cut to fit.
    chat.written.clear();
    chat.driver.SendChat("a chat line of more than twenty characters");
    EXPECT_EQ(chat.written, std::vector<std::string>{"sa chat line of mor2"});
}

TEST(OnlineTable, EndsOfAGameBeforeItsTarget) {
    struct Case {
        std::string_view name;
        int seat;
        std::string read;   // what the server sends (empty: see below)
        bool lost = false;  // the connection closes instead
        int ticks = 0;      // clock ticks instead
        OnlineEnd end;
        std::string sound;    // the first sound of the end
        bool closes;          // the driver closes the connection
        std::string written;  // the last record written
    };
    const Case cases[] = {
        {"the opponent left", 2, R("a", 1), false, 0, OnlineEnd::OpponentLeft, "WWrongs", true,
         "connect2###########2"},
        {"the opponent's time ran out", 1, R("T", 2), false, 0, OnlineEnd::OpponentTimeUp,
         "WKoGutX", true, "connect1###########1"},
        {"the server went away", 2, "", true, 0, OnlineEnd::ConnectionLost, "", false,
         "connect2###########2"},
        // Seat 1's clock runs first: its own time runs out after 26 ticks.
        {"the own time ran out", 1, "", false, kMoveSeconds, OnlineEnd::OwnTimeUp, "WWrongs", true,
         "TOut###############1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Seat seat(c.seat, "Boris");
        Dealt(seat);
        seat.sounds.clear();
        if (!c.read.empty()) {
            seat.driver.Receive(c.read);
        }
        if (c.lost) {
            seat.driver.ConnectionClosed();
        }
        for (int t = 0; t < c.ticks; ++t) {
            seat.driver.Tick();
        }
        ASSERT_EQ(seat.overs.size(), 1u);
        EXPECT_EQ(seat.overs[0].first, c.end);
        EXPECT_EQ(seat.overs[0].second, NoticeFor(c.end, "Anna"));
        EXPECT_EQ(seat.driver.state(), RelayState::Finished);
        EXPECT_EQ(seat.closed, c.closes);
        EXPECT_EQ(seat.written.back(), c.written);
        std::erase_if(seat.sounds, [](const std::string& s) { return s.starts_with("STimer"); });
        EXPECT_EQ(seat.sounds.empty() ? "" : seat.sounds.front(), c.sound);
        // The table offers only "Exit to menu"; both clocks are cleared and stopped.
        EXPECT_EQ(seat.s().TurnState, TurnState::GameOver);
        EXPECT_TRUE(seat.s().gameIsOver);
        EXPECT_FALSE(seat.g().mainButton.enabled);
        EXPECT_TRUE(seat.g().secondButton.enabled);
        EXPECT_FALSE(seat.clockTimer);
        EXPECT_EQ(seat.ownClock, std::nullopt);
        EXPECT_EQ(seat.opponentClock, std::nullopt);
        EXPECT_TRUE(seat.deals.empty());
        // Nothing later changes the end: another "a" or "T", a lost connection, more ticks.
        seat.driver.Receive(R("a", 1) + R("T", 1));
        seat.driver.ConnectionClosed();
        seat.driver.Tick();
        EXPECT_EQ(seat.overs.size(), 1u);
    }
}

TEST(OnlineTable, TheOpponentsClockRunsOutWithoutEndingTheGame) {
    Seat seat(2, "Boris");
    Dealt(seat);
    for (int t = 0; t < 3 * kMoveSeconds; ++t) {
        seat.driver.Tick();
    }
    EXPECT_EQ(seat.opponentClock, 0);
    EXPECT_TRUE(seat.overs.empty());
    EXPECT_EQ(seat.driver.state(), RelayState::Joined);
    // The server says so: "T".
    seat.driver.Receive(R("T", 1));
    EXPECT_EQ(seat.lastOver(), OnlineEnd::OpponentTimeUp);
}

TEST(OnlineTable, TicksWhileTheTableIsHeldAreLost) {
    Seat seat(1, "Anna");
    Dealt(seat);
    seat.driver.Hold();  // a card flies, a pause runs: the program waits
    for (int t = 0; t < 2 * kMoveSeconds; ++t) {
        seat.driver.Tick();
    }
    EXPECT_EQ(seat.ownClock, kMoveSeconds);
    EXPECT_TRUE(seat.overs.empty());
    seat.driver.Resume();
    seat.driver.Tick();
    EXPECT_EQ(seat.ownClock, kMoveSeconds - 1);
}

TEST(OnlineTable, AServerThatFloodsOrSendsNoDealIsDropped) {
    PeerStream::Limits limits;
    limits.maxWaiting = 8;
    struct Case {
        std::string_view name;
        std::string read;
        DropReason reason;
    };
    const Case cases[] = {
        {"too many records at once",
         [] {
             std::string flood;
             for (int i = 0; i < 20; ++i) {
                 flood += R("sflood", 1);
             }
             return flood;
         }(),
         DropReason::TooManyWaiting},
        {"a read beyond the cap", std::string(limits.maxRead + 1, 's'), DropReason::ReadTooLarge},
        {"a deal that is not the double pack", "b" + std::string(322, '7'), DropReason::BadDeal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Seat seat(2, "Boris", limits);
        Dealt(seat);
        seat.driver.Receive(c.read);
        EXPECT_EQ(seat.dropped, c.reason);
        EXPECT_TRUE(seat.closed);
        EXPECT_EQ(seat.lastOver(), OnlineEnd::ConnectionLost);
        // Nothing more is read.
        seat.applied.clear();
        seat.driver.Receive(R("h000"));
        EXPECT_TRUE(seat.applied.empty());
    }
}

TEST(OnlineTable, ConnectionLostWhileWaitingForTheOpponentIsNoGame) {
    Seat seat(1, "Anna");
    seat.Join();
    seat.driver.ConnectionClosed();
    ASSERT_EQ(seat.overs.size(), 1u);
    EXPECT_EQ(seat.overs[0].first, OnlineEnd::ConnectionLost);
    EXPECT_FALSE(seat.overs[0].second);  // no notice: the lobby reports its own error
    EXPECT_EQ(seat.driver.state(), RelayState::Idle);
    EXPECT_FALSE(seat.s().DealActive);
}

TEST(OnlineTable, LeavingTheSeatSendsDisAAndClosesTheConnection) {
    Seat seat(1, "Anna");
    seat.Join();
    seat.driver.LeaveSeat();
    EXPECT_EQ(seat.written.back(), "disA###############1");
    EXPECT_TRUE(seat.closed);
    seat.written.clear();
    seat.driver.Receive(kDeal);
    EXPECT_TRUE(seat.applied.empty());
    EXPECT_TRUE(seat.written.empty());
}

}  // namespace
}  // namespace falbrin::net
