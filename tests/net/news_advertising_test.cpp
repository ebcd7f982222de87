// The news notice's and the advertising document's plain rules: the newest number on a news page,
// the notice file, the tick count between two looks; the advertising document's count and
// entries, four different entries for every draw, and the addresses that may be fetched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "client/mobile_edition.h"
#include "tests/records/temp_folder.h"
#include "wire/advertising.h"
#include "wire/news.h"

namespace falbrin::net {
namespace {

TEST(News, NewestNumberOfThePage) {
    struct Case {
        std::string_view page;
        long long number;
    };
    const Case kCases[] = {
        {"<!-- ZibNews00042 -->", 42},
        {"ZibNews99999", 99999},
        {"ZibNews00000", 0},
        {"ZibNews0004", 0},    // four characters only
        {"ZibNews00A42", 0},   // not a number
        {"ZibNews -0042", 0},  // signs and blanks are no digits
        {"no marker at all", 0},
        {"ZibNews00007 ZibNews00009", 7},  // the first word counts
        {"", 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(NewsNumber(c.page), c.number) << c.page;
    }
}

TEST(News, NoticeFileReadsBackAndCountsJunkAsNothingSeen) {
    for (const long long seen : {0LL, 1LL, 42LL, 99999LL}) {
        EXPECT_EQ(ReadNewsNotice(WriteNewsNotice(seen)), seen);
    }
    EXPECT_EQ(WriteNewsNotice(12), "12\r\n");
    EXPECT_EQ(ReadNewsNotice("17"), 17);
    EXPECT_EQ(ReadNewsNotice("17\n99\n"), 17);
    for (const std::string_view junk : {"", "abc", "12a", " 12", "\r\n"}) {
        EXPECT_EQ(ReadNewsNotice(junk), 0) << junk;
    }
}

TEST(News, LooksEveryThirdTickOnTheMenuWhileNothingIsPending) {
    NewsCheckCounter counter;
    std::vector<int> looks;
    for (int tick = 1; tick <= 9; ++tick) {
        if (counter.Tick(false, true)) {
            looks.push_back(tick);
        }
    }
    EXPECT_EQ(looks, (std::vector<int>{3, 6, 9}));
    // Pending news or a table instead of the menu: no look, and the next one comes at once
    // after that.
    NewsCheckCounter held;
    EXPECT_FALSE(held.Tick(true, true));
    EXPECT_FALSE(held.Tick(false, false));
    EXPECT_FALSE(held.Tick(true, true));
    EXPECT_TRUE(held.Tick(false, true));
    EXPECT_FALSE(held.Tick(false, true));
}

using NewsFile = records::TempFolderTest;

TEST_F(NewsFile, CheckAndOpenKeepTheSeenNumberInTheNoticeFile) {
    const std::filesystem::path& folder = this->folder();
    std::optional<std::string> page = "<!-- ZibNews00003 -->";
    std::vector<std::string> asked;
    const PageFetch fetch = [&](const std::string& address) {
        asked.push_back(address);
        return page;
    };
    NewsState state;
    // No notice file yet: everything published counts as new.
    EXPECT_TRUE(CheckNews(fetch, "http://h:1", folder, state));
    EXPECT_EQ(asked, (std::vector<std::string>{"http://h:1/news"}));
    EXPECT_EQ(state.newest, 3);
    state.newNews = true;
    EXPECT_EQ(OpenNews("http://h:1", folder, state), "http://h:1/news");
    EXPECT_FALSE(state.newNews);
    EXPECT_EQ(LoadNewsNotice(folder), 3);
    // Seen: nothing new until a newer item comes.
    EXPECT_FALSE(CheckNews(fetch, "http://h:1", folder, state));
    page = "ZibNews00004";
    EXPECT_TRUE(CheckNews(fetch, "http://h:1", folder, state));
    // A page that cannot be read, or whose number is no number, is no news.
    page.reset();
    EXPECT_FALSE(CheckNews(fetch, "http://h:1", folder, state));
    EXPECT_EQ(state.newest, 0);
    page = "ZibNewsABCDE";
    EXPECT_FALSE(CheckNews(fetch, "http://h:1", folder, state));
    // A damaged notice file counts as nothing seen.
    std::ofstream(folder / std::string(kNewsNoticeFile)) << "junk";
    page = "ZibNews00001";
    EXPECT_TRUE(CheckNews(fetch, "http://h:1", folder, state));
    // A folder that is not there is not written, and nothing fails.
    EXPECT_FALSE(SaveNewsNotice(folder / "missing", 5));
}

const std::string_view kDocument =
    "SecAdv0000=005\r\n"
    "SecAdv001I=http://127.0.0.1:1/pictures/a.jpg\r\n"
    "SecAdv001N=Card_Game_One\r\n"
    "SecAdv001L=https://one.example/\r\n"
    "SecAdv002I=http://127.0.0.1:1/pictures/b.jpg\n"
    "SecAdv002N=Two\n"
    "SecAdv002L=https://two.example/\n"
    "SecAdv003N=Three\n"
    "SecAdv004I=x\nSecAdv004N=Four\nSecAdv004L=y\n"
    "SecAdv005N=Five";

TEST(Advertising, CountAndEntries) {
    EXPECT_EQ(AdvCount(kDocument), 5);
    struct Case {
        std::string_view document;
        std::optional<int> count;
    };
    const Case kCases[] = {
        {"SecAdv0000=004", 4},
        {"SecAdv0000=003", std::nullopt},
        {"SecAdv0000=04", std::nullopt},
        {"SecAdv0000=0x4", std::nullopt},
        {"", std::nullopt},
        {"SecAdv0000=999\n", 999},
        {"<html>404</html>", std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(AdvCount(c.document), c.count) << c.document;
    }
    EXPECT_EQ(AdvEntryOf(kDocument, 1), (AdvEntry{"http://127.0.0.1:1/pictures/a.jpg",
                                                  "Card_Game_One", "https://one.example/"}));
    // Entry 3 lacks its picture and link; entry 5 ends the document without a line end.
    EXPECT_EQ(AdvEntryOf(kDocument, 3), (AdvEntry{"", "Three", ""}));
    EXPECT_EQ(AdvEntryOf(kDocument, 5).name, "Five");
    EXPECT_EQ(AdvEntryOf(kDocument, 0), AdvEntry{});
    EXPECT_EQ(AdvEntryOf(kDocument, 1000), AdvEntry{});
    // A value is cut at its length limit.
    const std::string longName = "SecAdv001N=" + std::string(5000, 'n');
    EXPECT_EQ(AdvEntryOf(longName, 1).name.size(), kMaxAdvValueBytes);
}

TEST(Advertising, FourDifferentEntriesForEveryDraw) {
    for (const int count : {4, 5, 9, 999}) {
        std::set<int> seen;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            game::SeededRandom random(seed);
            const auto chosen = ChooseAdvEntries(count, random);
            const std::set<int> distinct(chosen.begin(), chosen.end());
            ASSERT_EQ(distinct.size(), 4u) << count << " " << seed;
            for (const int k : chosen) {
                ASSERT_GE(k, 1);
                ASSERT_LE(k, count);
                seen.insert(k);
            }
        }
        // Every entry of a short document comes up.
        if (count <= 9) {
            EXPECT_EQ(static_cast<int>(seen.size()), count);
        }
    }
    game::SeededRandom random(7);
    const auto shown = ReadAdvertising(kDocument, random);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(ReadAdvertising("SecAdv0000=003", random));
}

TEST(Advertising, OnlyWebAddressesAreFetchedOrOpened) {
    for (const std::string_view good :
         {"http://127.0.0.1:25680/pictures/a.jpg", "https://pysolfc.sourceforge.io/"}) {
        EXPECT_TRUE(IsWebAddress(good)) << good;
    }
    for (const std::string_view bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "http://", "https:///x", "http://a b",
          "http://a\tb", "ftp://host/x", "HTTP://x"}) {
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
    }
    EXPECT_EQ(AdvertisingAddress("http://h:1"), "http://h:1/adv");
    EXPECT_EQ(NewsPageAddress("http://h:1"), "http://h:1/news");
}

TEST(MobileEdition, FileNameAndFilterOfTheAddress) {
    struct Case {
        std::string_view address;
        std::string_view name;
        std::string_view filter;
    };
    const Case kCases[] = {
        {"http://h:1/download/Falbrin-1.2.apk", "Falbrin-1.2.apk", "*.apk"},
        {"https://h/get/game.zip?x=1", "game.zip", "*.zip"},
        {"https://h/get/README", "README", "*"},
        {"https://h/", "Falbrin.apk", "*.apk"},    // no name after the last "/"
        {"https://h/..", "Falbrin.apk", "*.apk"},  // no way out of the chosen folder
        {"https://h/a%2F..%2Fb.apk", "Falbrin.apk", "*.apk"},
    };
    for (const Case& c : kCases) {
        const std::string name = MobileFileName(c.address);
        EXPECT_EQ(name, c.name) << c.address;
        EXPECT_EQ(MobileFileFilter(name), c.filter) << c.address;
    }
}

}  // namespace
}  // namespace falbrin::net
