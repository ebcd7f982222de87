// The addresses of a run: the chosen base, the settings' stored board and usage addresses, and
// the status page read at start-up.
#include <gtest/gtest.h>

#include "client/service_addresses.h"
#include "wire/web_status.h"

namespace falbrin::net {
namespace {

// The base every expectation falls back to: an address the status page does not move is this base
// plus its route's path, as in kBase + "/usage".
constexpr std::string_view kBase = "http://127.0.0.1:25680";

// With the third argument false, the usable stored board address replaces the board route while
// the unusable stored usage address is dropped for kBase + "/usage"; with it true, both stored
// addresses are ignored and each route, the status page included, derives from the chosen base.
TEST(ServiceAddresses, StoredAddressesCountOnlyWithoutAChosenService) {
    const auto builtIn =
        StartingAddresses(std::string(kBase), false, "https://club.example/b", "not an address");
    EXPECT_EQ(builtIn.Address(WebRoute::Board), "https://club.example/b");
    EXPECT_EQ(builtIn.Address(WebRoute::Usage), "http://127.0.0.1:25680/usage");  // unusable
    EXPECT_EQ(builtIn.Address(WebRoute::Account), "http://127.0.0.1:25680/account");
    const auto chosen =
        StartingAddresses("https://club.example", true, "https://other.example/b", "");
    EXPECT_EQ(chosen.Address(WebRoute::Board), "https://club.example/board");
    EXPECT_EQ(chosen.Address(WebRoute::Tournament), "https://club.example/tournament");
    EXPECT_EQ(chosen.StatusPageAddress(), "https://club.example/status");
}

TEST(ServiceAddresses, TheStatusPageMovesPausesOrKeeps) {
    struct Case {
        const char* name;
        std::optional<std::string> page;
        StatusOutcome outcome;
        std::string board, account, stat;
        // The pause flags each case expects after the page; Usage and the mobile address are
        // checked against fixed values instead, since no case moves them.
        bool chatPaused, boardsPaused;
    };
    const std::string b(kBase);
    const std::string moved = WriteStatusPage("https://new.example", false, false);
    // Outcome Old keeps every address, even when the page pauses the chat; New moves only the
    // addresses the page names, and a key with junk before it and ":" as its separator is still
    // read up to "#"; Pause leaves the board at the base while Account and Stat move.
    const Case cases[] = {
        {"no page", std::nullopt, StatusOutcome::Old, b + "/board", b + "/account", b + "/stat",
         false, false},
        {"the service's own page", moved, StatusOutcome::New, "https://new.example/board",
         "https://new.example/account", "https://new.example/stat", false, false},
        {"one separator, an address and #", "xxWTGamesPath:http://h.example/wt#rest",
         StatusOutcome::New, "http://h.example/wt", b + "/account", b + "/stat", false, false},
        {"only the second board", "WTGamesPatt=http://second.example/b#", StatusOutcome::New,
         "http://second.example/b", b + "/account", b + "/stat", false, false},
        {"chat paused", "CTGamesPause", StatusOutcome::Old, b + "/board", b + "/account",
         b + "/stat", true, false},
        {"boards paused", WriteStatusPage("https://new.example", true, true), StatusOutcome::Pause,
         b + "/board", "https://new.example/account", "https://new.example/stat", true, true},
        // Whatever comes from the network is checked: no scheme, blanks, no "#".
        {"unusable addresses", "WTGamesPath=ftp://x/#AccPath=http://a b/#StatPath=http://s",
         StatusOutcome::Old, b + "/board", b + "/account", b + "/stat", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case, so no address or pause carries over from the previous page.
        ServiceAddresses addresses{std::string(kBase)};
        EXPECT_EQ(addresses.ApplyStatusPage(c.page), c.outcome);
        EXPECT_EQ(addresses.Address(WebRoute::Board), c.board);
        EXPECT_EQ(addresses.Address(WebRoute::Account), c.account);
        EXPECT_EQ(addresses.Address(WebRoute::Stat), c.stat);
        EXPECT_EQ(addresses.Address(WebRoute::Usage), b + "/usage");
        EXPECT_EQ(addresses.ChatPaused(), c.chatPaused);
        EXPECT_EQ(addresses.BoardsPaused(), c.boardsPaused);
        EXPECT_EQ(addresses.MobileAddress(), "");
    }
}

// A page written with a mobile and a store address sets both; a file: address and an address
// holding a blank leave both empty.
TEST(ServiceAddresses, TheMobileEditionOnlyAtAWebAddress) {
    ServiceAddresses offered{std::string(kBase)};
    offered.ApplyStatusPage(WriteStatusPage(
        kBase, false, false, {"https://h.example/f.apk", "https://store.example/?id=1"}));
    EXPECT_EQ(offered.MobileAddress(), "https://h.example/f.apk");
    EXPECT_EQ(offered.StoreAddress(), "https://store.example/?id=1");
    ServiceAddresses refused{std::string(kBase)};
    refused.ApplyStatusPage("MobilePath=file:///etc/passwd#StorePath=http://a b#");
    EXPECT_EQ(refused.MobileAddress(), "");
    EXPECT_EQ(refused.StoreAddress(), "");
}

}  // namespace
}  // namespace falbrin::net
