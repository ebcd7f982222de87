// The tournament lobby's rules: the seat buttons in every state of a refresh, the lobby's own
// buttons, the welcome text's size, the same-address rule, the seat requests as the service reads
// them, and the players' picture files (a nick from the service never leaves the folder).
#include <gtest/gtest.h>

#include "windows/tournament/tournament_lobby.h"
#include "wire/web_reply.h"

namespace falbrin::net {
namespace {

// A ReadTables reply of ten tables with the given seat-a and seat-b nicks on table 3 (others
// free), read the way the program reads it.
WebCallResult TablesReply(const std::string& a3, const std::string& b3) {
    // Each record has 22 fields: the table number, then host and port as the second and third,
    // seat a's nick, score and address as the seventh, eighth and fourteenth, and seat b's as the
    // fifteenth, sixteenth and twenty-second; "X" as a nick marks a free seat, so only table 3 can
    // hold anyone.
    std::string reply;
    for (int t = 1; t <= kTournamentTableCount; ++t) {
        const std::string a = t == 3 ? a3 : "X";
        const std::string b = t == 3 ? b3 : "X";
        reply += RecordReply({std::to_string(t),
                              "10.0.0.9",
                              "25690",
                              "2",
                              "#",
                              "#",
                              a,
                              "120",
                              "3",
                              "1500",
                              "1-026",
                              "Riga",
                              "M",
                              "1.2.3.4",
                              b,
                              "80",
                              "2",
                              "1400",
                              "1-026",
                              "Oslo",
                              "W",
                              "5.6.7.8"});
    }
    // The raw text is read against a real ReadTables request, so it goes through that operation's
    // multi-record reading exactly as a live reply would.
    const WebCallMaking making = MakeWebCall(TablesRequest());
    return ReadWebCallReply(*making.request, reply);
}

// A server state under which the seat buttons are live; the next tests treat a state with the
// second flag false as off and a default-constructed one as unanswered.
ServerState On() {
    return {true, true, "Welcome"};
}

// Table 3 sits at index 2, the port text "25690" becomes a number, seat b's "X" reads as free, and
// a failed call gives received == false.
TEST(TournamentLobby, ReadsTheTablesOfTheService) {
    const LobbyTables lobby = ReadLobbyTables(TablesReply("ann", "X"));
    ASSERT_TRUE(lobby.received);
    const TableState& t3 = lobby.tables[2];
    EXPECT_EQ(t3.host, "10.0.0.9");
    EXPECT_EQ(t3.port, 25690);
    EXPECT_EQ(t3.seats[0].nick, "ann");
    EXPECT_EQ(t3.seats[0].score, 120);
    EXPECT_EQ(t3.seats[0].ip, "1.2.3.4");
    EXPECT_TRUE(t3.seats[1].Free());
    EXPECT_TRUE(lobby.tables[0].seats[0].Free());
    EXPECT_FALSE(ReadLobbyTables(FailedWebCall(*MakeWebCall(TablesRequest()).request)).received);
}

// MySeat is the user's table and seat, seat 1 being a and 2 being b. The rows show the rules: seat
// b stays a disabled Free while a is free; a seated user gets an enabled LogOff on their own seat
// while every other seat they could take, table 1's included, is disabled; seats held by others
// show a disabled Occupant.
TEST(TournamentLobby, SeatButtonsInEveryStateOfARefresh) {
    using C = SeatCaption;
    struct Case {
        const char* what;
        std::string a3, b3;
        MySeat mine;
        // table 3's two buttons, then table 1's (both free)
        C a3Caption;
        bool a3Enabled;
        C b3Caption;
        bool b3Enabled;
        bool freeTableEnabled;
    };
    const Case cases[] = {
        {"all free, seated nowhere", "X", "X", {}, C::TakeThePlace, true, C::Free, false, true},
        {"someone waits on a", "bob", "X", {}, C::Occupant, false, C::TakeThePlace, true, true},
        {"user waits on a", "ann", "X", {3, 1}, C::LogOff, true, C::TakeThePlace, false, false},
        {"both taken", "bob", "eve", {}, C::Occupant, false, C::Occupant, false, true},
        {"user on b", "bob", "ann", {3, 2}, C::Occupant, false, C::LogOff, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LobbyButtons buttons =
            SeatButtons(ReadLobbyTables(TablesReply(c.a3, c.b3)), On(), c.mine);
        EXPECT_EQ(buttons[2][0].caption, c.a3Caption);
        EXPECT_EQ(buttons[2][0].enabled, c.a3Enabled);
        EXPECT_EQ(buttons[2][1].caption, c.b3Caption);
        EXPECT_EQ(buttons[2][1].enabled, c.b3Enabled);
        EXPECT_EQ(buttons[0][0].caption, C::TakeThePlace);
        EXPECT_EQ(buttons[0][0].enabled, c.freeTableEnabled);
        EXPECT_EQ(buttons[0][1].caption, C::Free);
        EXPECT_FALSE(buttons[0][1].enabled);
    }
    // An occupied button also carries the occupant's nick and score from the record.
    const LobbyButtons occupied = SeatButtons(ReadLobbyTables(TablesReply("bob", "X")), On(), {});
    EXPECT_EQ(occupied[2][0].nick, "bob");
    EXPECT_EQ(occupied[2][0].score, 120);
}

// A server that is off, one that never answered and a lobby never received each turn every button
// into a disabled ServerOff and cost a seated user the seat; an unseated user loses nothing, and
// with tables and a server on the seat is kept.
TEST(TournamentLobby, ServerOffOrNoAnswerTurnsEverySeatOffAndGivesTheSeatUp) {
    const LobbyTables tables = ReadLobbyTables(TablesReply("ann", "X"));
    const LobbyTables none{};
    const ServerState off{true, false, "Closed"};
    const ServerState unanswered{};
    for (const auto& [lobby, server] :
         {std::pair{tables, off}, std::pair{tables, unanswered}, std::pair{none, On()}}) {
        for (const auto& pair : SeatButtons(lobby, server, {3, 1})) {
            for (const SeatButtonState& b : pair) {
                EXPECT_EQ(b.caption, SeatCaption::ServerOff);
                EXPECT_FALSE(b.enabled);
            }
        }
        EXPECT_TRUE(SeatLostWithServer(lobby, server, {3, 1}));
        EXPECT_FALSE(SeatLostWithServer(lobby, server, {}));
    }
    EXPECT_FALSE(SeatLostWithServer(tables, On(), {3, 1}));
}

// Being seated on either seat withholds the lobby commands while the second argument is true; with
// it false they are offered even to a seated user.
TEST(TournamentLobby, LobbyCommandsOnlyWhileNotSeatedOrWithTheServerOff) {
    EXPECT_TRUE(LobbyCommandsAvailable({}, true));
    EXPECT_FALSE(LobbyCommandsAvailable({3, 1}, true));
    EXPECT_FALSE(LobbyCommandsAvailable({3, 2}, true));
    EXPECT_TRUE(LobbyCommandsAvailable({3, 1}, false));
}

// Thresholds by length: under 40 characters gives 28 points, 40 to 54 gives 24, and 55 or more
// gives 20.
TEST(TournamentLobby, WelcomeTextSize) {
    const std::pair<std::size_t, int> cases[] = {{0, 28},  {39, 28}, {40, 24},
                                                 {54, 24}, {55, 20}, {300, 20}};
    for (const auto& [length, points] : cases) {
        EXPECT_EQ(WelcomeFontPoints(std::string(length, 'w')), points) << length;
    }
}

TEST(TournamentLobby, SameAddressRule) {
    EXPECT_TRUE(SameAddressRefused("5.6.7.8", "5.6.7.8", "10.0.0.9"));
    EXPECT_TRUE(SameAddressRefused("127.0.0.1", "127.0.0.1", "localhost"));
    EXPECT_FALSE(SameAddressRefused("5.6.7.8", "5.6.7.8", "127.0.0.1"));
    EXPECT_FALSE(SameAddressRefused("5.6.7.8", "1.2.3.4", "10.0.0.9"));
    // An address the service could not tell is nobody's.
    EXPECT_FALSE(SameAddressRefused("", "", "10.0.0.9"));
}

// A table's port is the base plus the table number minus one: 25690 + 3 - 1 = 25692, and table 10
// gives 25699.
TEST(TournamentLobby, GameServerPortOfATable) {
    EXPECT_EQ(GameServerPort(25690, 1), 25690);
    EXPECT_EQ(GameServerPort(25690, 3), 25692);
    EXPECT_EQ(GameServerPort(25690, 10), 25699);
}

// The player's first four values reach nick, score, rating and kon; take-seat field names carry
// the "{s}" placeholder and can is 1.
TEST(TournamentLobby, SeatRequestsAsTheServiceReadsThem) {
    TournamentPlayer ann{"ann", 120, 1500, 3, true, 4, "1-026", "Riga", 'W', "1.2.3.4"};
    const WebCallMaking take = MakeWebCall(TakeSeatRequest(3, 2, ann));
    ASSERT_TRUE(take.request) << take.error;
    const WebRequest& t = *take.request;
    EXPECT_EQ(t.seat, 2);
    const std::pair<const char*, const char*> taken[] = {
        {"clienton{s}", "0"}, {"num", "3"},    {"can", "1"},          {"nick{s}", "ann"},
        {"score{s}", "120"},  {"kon{s}", "3"}, {"rating{s}", "1500"}, {"country{s}", "1-026"},
        {"city{s}", "Riga"},  {"sex{s}", "W"}, {"ip{s}", "1.2.3.4"}};
    for (const auto& [name, value] : taken) {
        EXPECT_EQ(t.Value(name), value) << name;
    }
    // Written and read back as the service reads it.
    const auto body = WriteWebRequest(t);
    ASSERT_TRUE(body);
    const WebRequestReading read = ReadWebRequest(WebRoute::Tournament, *body);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(*read.request, t);

    // Leaving writes can = 2, the free marker "X" over nick, city and address, and a score of 0.
    const WebCallMaking leave = MakeWebCall(LeaveSeatRequest(3, 1));
    ASSERT_TRUE(leave.request) << leave.error;
    const WebRequest& l = *leave.request;
    EXPECT_EQ(l.seat, 1);
    const std::pair<const char*, const char*> left[] = {
        {"can", "2"}, {"nick{s}", "X"}, {"score{s}", "0"}, {"city{s}", "X"}, {"ip{s}", "X"}};
    for (const auto& [name, value] : left) {
        EXPECT_EQ(l.Value(name), value) << name;
    }
}

// Each builder's values pass MakeWebCall's field check, and SeatPlayerRequest keeps the seat it
// was given.
TEST(TournamentLobby, EveryTournamentRequestCanBeMade) {
    for (const WebCallInput& input :
         {TablesRequest(), ServerInfoRequest(), SeatPlayerRequest(3, 2), LeaveSeatRequest(10, 2)}) {
        const WebCallMaking making = MakeWebCall(input);
        EXPECT_TRUE(making.request) << making.error;
    }
    EXPECT_EQ(MakeWebCall(SeatPlayerRequest(3, 2)).request->seat, 2);
}

// A nick maps to folder/History/nick.bmp, its Windows-1251 bytes becoming the UTF-8 file name;
// empty, ".", "..", the free marker "X", either kind of separator, a drive colon and a tab all
// give no path.
TEST(TournamentLobby, PlayerPicturesStayInTheHistoryFolder) {
    const std::filesystem::path folder = "/prog";
    EXPECT_EQ(PlayerPicturePath(folder, "ann"), folder / "History" / "ann.bmp");
    EXPECT_EQ(PlayerPicturePath(folder, "\xC0\xED\xED\xE0"),  // "Анна" in Windows-1251
              folder / "History" / std::filesystem::path(u8"Анна.bmp"));
    for (const char* bad : {"", ".", "..", "X", "../evil", "a/b", "a\\b", "c:x", "tab\there"}) {
        EXPECT_FALSE(PlayerPicturePath(folder, bad)) << bad;
    }
    // 'M' gives GAcNoM, and every other letter shown, '?' included, gives GAcNoF.
    EXPECT_EQ(NoPictureName('M'), "GAcNoM");
    EXPECT_EQ(NoPictureName('W'), "GAcNoF");
    EXPECT_EQ(NoPictureName('?'), "GAcNoF");
}

}  // namespace
}  // namespace falbrin::net
