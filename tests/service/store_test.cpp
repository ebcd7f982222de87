// The store's rules, run against every store the build has (SQLite always; PostgreSQL when the
// test script has started a server and named it in FALBRIN_TEST_POSTGRES).
#include "service/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "service/sqlite_store.h"
#include "store_factories.h"

namespace falbrin::service {
namespace {

class StoreTest : public ::testing::TestWithParam<StoreFactory> {
  protected:
    // Each test gets fresh storage from the factory. A null store skips the test instead of
    // failing it.
    void SetUp() override {
        store_ = GetParam().open();
        if (!store_) {
            GTEST_SKIP() << GetParam().name << " is not available";
        }
    }
    // Every profile field is filled so that a round trip through the store can be compared. The
    // hash is only a marker text.
    Account MakeAccount(const std::string& nick, long long zibs = 0) {
        Account a;
        a.nick = nick;
        a.passwordHash = "hash-" + nick;
        a.city = "Riga";
        a.country1 = "1-026";
        a.country2 = "Latvia";
        a.sex = "W";
        a.email = "a@b.c";
        a.dater = "01.02.2026";
        a.r01 = a.r02 = a.r03 = "#";
        a.zibs = zibs;
        return a;
    }
    std::unique_ptr<Store> store_;
};

// An exact duplicate nick is refused, while a nick that differs in its first byte makes a second
// account, for a count of 2.
TEST_P(StoreTest, AccountsAreUniqueByTheirExactNick) {
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("\xC8\xE2\xE0\xED")));  // Иван
    EXPECT_FALSE(store_->CreateAccount(MakeAccount("\xC8\xE2\xE0\xED")));
    EXPECT_TRUE(store_->CreateAccount(MakeAccount("\xE8\xE2\xE0\xED")));  // иван
    const auto found = store_->FindAccount("\xC8\xE2\xE0\xED");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->city, "Riga");
    EXPECT_EQ(found->passwordHash, "hash-\xC8\xE2\xE0\xED");
    EXPECT_FALSE(store_->FindAccount("nobody"));
    EXPECT_EQ(store_->AccountCount(), 2);

    // SaveInfo stores all kInfoFields entries together and fails for an unknown nick.
    std::array<std::string, kInfoFields> info;
    for (std::size_t i = 0; i < info.size(); ++i) {
        info[i] = "field " + std::to_string(i);
    }
    EXPECT_TRUE(store_->SaveInfo("\xC8\xE2\xE0\xED", info));
    EXPECT_EQ(store_->FindAccount("\xC8\xE2\xE0\xED")->info, info);
    EXPECT_FALSE(store_->SaveInfo("nobody", info));
}

TEST_P(StoreTest, ZibsNeverGoBelowZero) {
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("ann", 10)));
    // Adding 5 to 10 gives 15. Taking 16 would reach -1, so it is refused with the balance
    // unchanged, while taking exactly 15 reaches 0 and is allowed.
    EXPECT_EQ(store_->AddZibs("ann", 5), ZibsChange::Done);
    EXPECT_EQ(store_->AddZibs("ann", -16), ZibsChange::Refused);
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 15);
    EXPECT_EQ(store_->AddZibs("ann", -15), ZibsChange::Done);
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 0);
    EXPECT_EQ(store_->AddZibs("nobody", 1), ZibsChange::NoAccount);
}

TEST_P(StoreTest, TransferPaysTheHeldCreditOnlyWithItsDebit) {
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("ann", 10)));
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("bob", 0)));
    constexpr std::int64_t kHold = 600;
    // The client credits bob, then debits ann: bob is paid with the debit.
    store_->HoldCredit("bob", 4, "10.0.0.1", 1000);
    EXPECT_EQ(store_->FindAccount("bob")->zibs, 0);
    EXPECT_EQ(store_->Debit("ann", 4, "10.0.0.1", 1001, kHold), ZibsChange::Done);
    EXPECT_EQ(store_->FindAccount("bob")->zibs, 4);
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 6);
    // A debit the balance cannot cover pays nothing out.
    store_->HoldCredit("bob", 7, "10.0.0.1", 1002);
    // A refused debit (7 > 6) also leaves the held credit unpaid, so bob stays at 4.
    EXPECT_EQ(store_->Debit("ann", 7, "10.0.0.1", 1003, kHold), ZibsChange::Refused);
    EXPECT_EQ(store_->FindAccount("bob")->zibs, 4);
    // A client that died after the credit: the credit expires, no Zibs are made.
    store_->HoldCredit("bob", 2, "10.0.0.1", 2000);
    // This debit comes 601 seconds after its credit, which is past kHold. ann pays 2, but bob gets
    // nothing.
    EXPECT_EQ(store_->Debit("ann", 2, "10.0.0.1", 2000 + kHold + 1, kHold), ZibsChange::Done);
    EXPECT_EQ(store_->FindAccount("bob")->zibs, 4);
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 4);
    // A credit from another address is not paid by this debit.
    store_->HoldCredit("bob", 1, "10.0.0.2", 3000);
    // The debit succeeds, but the credit was held for another address, so bob stays at 4.
    EXPECT_EQ(store_->Debit("ann", 1, "10.0.0.1", 3001, kHold), ZibsChange::Done);
    EXPECT_EQ(store_->FindAccount("bob")->zibs, 4);
}

TEST_P(StoreTest, PrizesArePaidOnce) {
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("ann")));
    // A claim succeeds only against a granted prize of the same amount, and only once. Nothing can
    // be claimed before GrantPrize, and a different amount or a second claim is refused. The one
    // good claim adds 25.
    EXPECT_FALSE(store_->ClaimPrize("ann", 25));
    store_->GrantPrize("ann", 25);
    EXPECT_FALSE(store_->ClaimPrize("ann", 10));
    EXPECT_TRUE(store_->ClaimPrize("ann", 25));
    EXPECT_FALSE(store_->ClaimPrize("ann", 25));
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 25);
}

TEST_P(StoreTest, GameRecordsAndTheRatingTopTen) {
    // Player pi gets kon = i and rating 1.5 * i, so ratings run from 1.5 to 18 and the top ten run
    // from p12 down to p3.
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(store_->CreateAccount(MakeAccount("p" + std::to_string(i))));
        GameRecord r;
        r.kon = i;
        r.rating = i * 1.5;
        r.r2 = "x";
        ASSERT_TRUE(store_->SaveGameRecord("p" + std::to_string(i), r));
    }
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("idle")));  // no game yet: not ranked
    const auto r = store_->ReadGameRecord("p3");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kon, 3);
    EXPECT_DOUBLE_EQ(r->rating, 4.5);
    EXPECT_EQ(r->r2, "x");
    // An account that never saved a record still reads back a record whose r2 is "#". An unknown
    // nick reads back nothing.
    EXPECT_EQ(store_->ReadGameRecord("idle")->r2, "#");
    EXPECT_FALSE(store_->ReadGameRecord("nobody"));
    EXPECT_FALSE(store_->SaveGameRecord("nobody", GameRecord{}));

    const auto top = store_->TopTenByRating();
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front().nick, "p12");
    EXPECT_EQ(top.back().nick, "p3");
    EXPECT_EQ(top.front().country, "1-026");
    // 100 beats all twelve and takes place 1. 4.5 equals p3's rating and comes after the nine
    // higher ones at 10. 0 comes after all twelve at 13.
    EXPECT_EQ(store_->RatingPlace(100), 1);
    EXPECT_EQ(store_->RatingPlace(4.5), 10);
    EXPECT_EQ(store_->RatingPlace(0), 13);
}

TEST_P(StoreTest, BoardsRankByScoreAndNumberTheChat) {
    // Each record here shares country and the extra fields, so only board, score, nick and city
    // vary.
    auto post = [&](int board, long long score, const std::string& nick, const char* city) {
        BoardRecord r;
        r.board = board;
        r.score = score;
        r.nick = nick;
        r.city = city;
        r.country = "1-001";
        r.r07 = "M";
        r.r08 = "5.7f";
        r.r09 = r.r10 = "#";
        return store_->PostBoard(r, false);
    };
    // PostBoard returns the new record's place. ann's 500 is 1st, bob's 700 then takes 1st, cid's
    // 500 comes 3rd, and ann's 100 is 4th.
    EXPECT_EQ(post(38, 500, "ann", "Riga"), 1);
    EXPECT_EQ(post(38, 700, "bob", "Oslo"), 1);
    EXPECT_EQ(post(38, 500, "cid", "Rome"), 3);  // a tie ranks after the older record
    EXPECT_EQ(post(38, 100, "ann", "Riga"), 4);
    EXPECT_EQ(post(138, 900, "ann", "Riga"), 1);  // boards are apart
    // Ten more records of 50 bring board 38 to 14 records, so BoardTop must cut the list at 10.
    for (int i = 0; i < 10; ++i) {
        post(38, 50, "zed", "Kyiv");
    }
    const auto top = store_->BoardTop(38);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0].nick, "bob");
    EXPECT_EQ(top[1].nick, "ann");
    EXPECT_EQ(top[2].nick, "cid");
    EXPECT_EQ(top[9].place, 10);
    EXPECT_EQ(store_->BoardSize(38), 14);
    // PlayerBoard matches both nick and city. ann's two Riga records keep their board places 2 and
    // 4, and ann in Oslo has none.
    const auto own = store_->PlayerBoard(38, "ann", "Riga");
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].place, 2);
    EXPECT_EQ(own[1].place, 4);
    EXPECT_TRUE(store_->PlayerBoard(38, "ann", "Oslo").empty());

    BoardRecord chat;
    chat.board = 100;
    chat.score = 999;  // the client's guess; the service numbers the messages itself
    chat.nick = "ann";
    chat.r10 = "hello";
    // Chat posts ignore the given score and get the next number on the board, 1 and then 2, and
    // that number is kept as the record's score.
    EXPECT_EQ(store_->PostBoard(chat, true), 1);
    EXPECT_EQ(store_->PostBoard(chat, true), 2);
    EXPECT_EQ(store_->BoardTop(100).front().score, 2);
}

// The places of scores across the whole range (negative, zero, near the limits, many ties)
// against a count over every record posted so far, on the post and on the player's board.
TEST_P(StoreTest, BoardPlacesHoldOverTheWholeScoreRange) {
    // The scores include both long long limits, values around powers of two, signs on both sides
    // of zero, and repeats, so ties meet the extreme values.
    const long long big = std::numeric_limits<long long>::max();
    const long long small = std::numeric_limits<long long>::min();
    const std::vector<long long> scores = {0,
                                           5,
                                           -5,
                                           15,
                                           16,
                                           17,
                                           255,
                                           256,
                                           -16,
                                           -17,
                                           -1,
                                           1,
                                           big,
                                           small,
                                           big - 1,
                                           small + 1,
                                           1LL << 60,
                                           -(1LL << 60),
                                           (1LL << 60) - 1,
                                           15,
                                           16,
                                           0,
                                           -1,
                                           big,
                                           small,
                                           4096,
                                           4095,
                                           65536,
                                           -65536,
                                           17};
    struct Posted {
        long long score;
        std::string nick;
    };
    std::vector<Posted> posted;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        BoardRecord r;
        r.board = 301;
        r.score = scores[i];
        // Seven nicks cycle over 30 posts, so each player has several records, and p0 posts 0
        // twice.
        r.nick = "p" + std::to_string(i % 7);
        r.city = "Riga";
        r.country = "1-001";
        r.r07 = r.r08 = r.r09 = r.r10 = "#";
        // The expected place is one plus every earlier record with a score at least as high. For
        // example, the second big at index 23 follows only the first big, giving place 2.
        long long higher = 0;
        for (const Posted& p : posted) {
            higher += p.score >= r.score ? 1 : 0;  // ties posted earlier rank first
        }
        EXPECT_EQ(store_->PostBoard(r, false), higher + 1) << "score " << r.score;
        posted.push_back({r.score, r.nick});
    }
    // Board 302 received no posts, so its size is 0.
    EXPECT_EQ(store_->BoardSize(301), static_cast<long long>(scores.size()));
    EXPECT_EQ(store_->BoardSize(302), 0);
    for (int player = 0; player < 7; ++player) {
        const std::string nick = "p" + std::to_string(player);
        const auto own = store_->PlayerBoard(301, nick, "Riga");
        ASSERT_FALSE(own.empty());
        // used marks posts that are already matched, so one player's records with equal scores map
        // to distinct posts, oldest first.
        std::vector<bool> used(posted.size());
        for (const BoardRecord& r : own) {
            // The record's index among the posts is its order among ties (the player's own ties
            // come oldest first).
            long long index = -1;
            for (std::size_t i = 0; i < posted.size(); ++i) {
                if (posted[i].nick == nick && posted[i].score == r.score && !used[i]) {
                    used[i] = true;
                    index = static_cast<long long>(i);
                    break;
                }
            }
            ASSERT_GE(index, 0);
            // The place is recounted from scratch: one plus each higher score plus each tie that
            // was posted earlier.
            long long place = 1;
            for (std::size_t i = 0; i < posted.size(); ++i) {
                place += posted[i].score > r.score ||
                                 (posted[i].score == r.score && static_cast<long long>(i) < index)
                             ? 1
                             : 0;
            }
            EXPECT_EQ(r.place, place) << nick << " score " << r.score;
        }
    }
    const auto top = store_->BoardTop(301);
    ASSERT_EQ(top.size(), 10u);
    // The two records at the maximum come first, followed by big - 1.
    EXPECT_EQ(top[0].score, big);
    EXPECT_EQ(top[1].score, big);
    EXPECT_EQ(top[2].score, big - 1);
}

TEST_P(StoreTest, SeatsAreTakenOnceAndFreed) {
    TourPlayer ann{"ann", 10, 2, 1510, "1-001", "Riga", "W", "10.0.0.1"};
    TourPlayer bob{"bob", 0, 0, 1500, "1-002", "Oslo", "M", "10.0.0.2"};
    // ann takes seat 1 at table 3. bob is refused that seat and takes seat 2. Tables answers with
    // 0-based arrays, so table 3 seat 1 is tables[2].seat[0].
    EXPECT_EQ(store_->SetSeat(38, 3, 1, ann), SeatChange::Done);
    EXPECT_EQ(store_->SetSeat(38, 3, 1, bob), SeatChange::Taken);
    EXPECT_EQ(store_->SetSeat(38, 3, 2, bob), SeatChange::Done);
    auto tables = store_->Tables(38);
    ASSERT_TRUE(tables[2].seat[0]);
    EXPECT_EQ(tables[2].seat[0]->ip, "10.0.0.1");
    EXPECT_EQ(tables[2].seat[1]->nick, "bob");
    EXPECT_FALSE(tables[0].seat[0]);
    // Sitting down elsewhere leaves the old seat.
    EXPECT_EQ(store_->SetSeat(38, 5, 1, ann), SeatChange::Done);
    tables = store_->Tables(38);
    EXPECT_FALSE(tables[2].seat[0]);
    EXPECT_TRUE(tables[4].seat[0]);
    // nullopt empties the seat without naming an occupant. A first argument of 39 sees none of the
    // seats set under 38.
    EXPECT_EQ(store_->SetSeat(38, 5, 1, std::nullopt), SeatChange::Done);
    EXPECT_FALSE(store_->Tables(38)[4].seat[0]);
    EXPECT_FALSE(store_->Tables(39)[2].seat[1]);
}

TEST_P(StoreTest, ASeatIsFreedOnlyForItsOccupant) {
    TourPlayer ann{"ann", 0, 0, 1500, "1-001", "Riga", "W", ""};
    EXPECT_EQ(store_->FreeSeat(38, 2, 1, "ann"), SeatChange::Done);  // already free
    ASSERT_EQ(store_->SetSeat(38, 2, 1, ann), SeatChange::Done);
    // Only the named occupant frees a seat: bob is refused, and ann stays seated until she frees
    // it herself.
    EXPECT_EQ(store_->FreeSeat(38, 2, 1, "bob"), SeatChange::Refused);
    EXPECT_TRUE(store_->Tables(38)[1].seat[0]);
    EXPECT_EQ(store_->FreeSeat(38, 2, 1, "ann"), SeatChange::Done);
    EXPECT_FALSE(store_->Tables(38)[1].seat[0]);
}

TEST_P(StoreTest, NicksThatLookAlikeAreOneAccount) {
    // A second account with the same look is refused even though its nick differs, and its nick is
    // not found afterwards.
    Account lee = MakeAccount("Ann Lee");
    lee.look = "ann_lee";
    Account twin = MakeAccount("Ann_Lee");
    twin.look = "ann_lee";
    ASSERT_TRUE(store_->CreateAccount(lee));
    EXPECT_FALSE(store_->CreateAccount(twin));
    EXPECT_FALSE(store_->FindAccount("Ann_Lee"));
    EXPECT_EQ(store_->AccountCount(), 1);
}

TEST_P(StoreTest, ProofsHoldForTheirAddressUntilTheyRunOut) {
    // A proof recorded with 2000 holds strictly before that time: 1999 is proven and 2000 is not.
    // It holds only for that nick and address.
    store_->RecordProof("ann", "10.0.0.1", 2000);
    EXPECT_TRUE(store_->Proven("ann", "10.0.0.1", 1999));
    EXPECT_FALSE(store_->Proven("ann", "10.0.0.1", 2000));
    EXPECT_FALSE(store_->Proven("ann", "10.0.0.2", 1000));
    EXPECT_FALSE(store_->Proven("bob", "10.0.0.1", 1000));
    // A later proof extends it; an earlier one never shortens it.
    store_->RecordProof("ann", "10.0.0.1", 3000);
    // The earlier 1500 does not shorten the 3000, so 2999 is still proven.
    store_->RecordProof("ann", "10.0.0.1", 1500);
    EXPECT_TRUE(store_->Proven("ann", "10.0.0.1", 2999));
    // Run-out proofs and old attempts are dropped, live ones kept.
    store_->RecordProof("bob", "10.0.0.1", 2500);
    ASSERT_TRUE(store_->TakeAttempts({{"old", 1, 600}}, 1000));
    ASSERT_TRUE(store_->TakeAttempts({{"new", 1, 600}}, 2000));
    // After ForgetExpired(2600, 1500), ann's proof to 3000 remains and bob's to 2500 is gone. The
    // attempt counted at 1000 is dropped, and the one counted at 2000 is kept.
    store_->ForgetExpired(2600, 1500);
    EXPECT_TRUE(store_->Proven("ann", "10.0.0.1", 2600));
    EXPECT_FALSE(store_->Proven("bob", "10.0.0.1", 2000));
    EXPECT_TRUE(store_->TakeAttempts({{"old", 1, 600}}, 2000));   // forgotten: counted afresh
    EXPECT_FALSE(store_->TakeAttempts({{"new", 1, 600}}, 2000));  // kept
}

TEST_P(StoreTest, AttemptsStopAtTheLimitOfTheirWindowAllOrNone) {
    // The third value acts as the window. At 1600, 600 seconds after the first take at 1000,
    // counting starts over.
    const AttemptLimit address{"address 10.0.0.1", 3, 600};
    const AttemptLimit nick{"nick ann at 10.0.0.1", 2, 600};
    EXPECT_TRUE(store_->TakeAttempts({address, nick}, 1000));
    EXPECT_TRUE(store_->TakeAttempts({address, nick}, 1001));
    // The nick's limit is reached: nothing is counted, not even for the address.
    EXPECT_FALSE(store_->TakeAttempts({address, nick}, 1002));
    // The address has used 2 of its 3 attempts, so one more passes and the next is refused.
    EXPECT_TRUE(store_->TakeAttempts({address}, 1003));
    EXPECT_FALSE(store_->TakeAttempts({address}, 1004));
    // A right password gives its attempt back.
    store_->ReturnAttempts({address});
    EXPECT_TRUE(store_->TakeAttempts({address}, 1005));
    // A new window starts afresh.
    EXPECT_TRUE(store_->TakeAttempts({address, nick}, 1600));
    // The same key listed twice with a limit of 1 asks for two attempts at once, so the whole take
    // is refused.
    EXPECT_FALSE(store_->TakeAttempts({{"other", 1, 600}, {"other", 1, 600}}, 1600));
}

TEST_P(StoreTest, ConcurrentAttemptsNeverPassTheLimit) {
    constexpr int kAttempts = 48;
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kAttempts; ++i) {
        threads.emplace_back([&] {
            // 48 threads take from one key with a limit of 10 at the same moment. Exactly 10 may
            // succeed, so the store's check and count must happen as one step.
            if (store_->TakeAttempts({{"nick ann at 10.0.0.9", 10, 600}}, 1000)) {
                ++taken;
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(taken.load(), 10);
}

// Writers that come together (and share commits) each get their own number and keep their
// write, and a failed one among them (a debit beyond the Zibs) takes nothing else with it.
TEST_P(StoreTest, ConcurrentWritersEachKeepTheirWrite) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 30;
    ASSERT_TRUE(store_->CreateAccount(MakeAccount("ann", 5)));
    // Each thread writes only its own vector, so the threads need no lock here.
    std::vector<std::vector<long long>> numbers(kThreads);
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            BoardRecord chat;
            chat.board = 100;
            chat.nick = "n" + std::to_string(i);
            for (int k = 0; k < kPosts; ++k) {
                numbers[i].push_back(store_->PostBoard(chat, true));
                // At k = 0, 10 and 20, each thread tries to take 100 from ann's 5, which can never
                // succeed. That makes 8 × 3 = 24 refusals, with the balance still 5.
                if (k % 10 == 0 && store_->AddZibs("ann", -100) == ZibsChange::Refused) {
                    ++refused;
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    std::vector<long long> all;
    for (const auto& n : numbers) {
        all.insert(all.end(), n.begin(), n.end());
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPosts));
    // The sorted numbers must be exactly 1 to 240, with no gap and no repeat.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i], static_cast<long long>(i) + 1);
    }
    EXPECT_EQ(store_->BoardSize(100), kThreads * kPosts);
    EXPECT_EQ(refused.load(), kThreads * 3);
    EXPECT_EQ(store_->FindAccount("ann")->zibs, 5);
}

TEST_P(StoreTest, ACompletedSeriesIsTakenOnceWithItsScore) {
    // A take needs a stored completed series for that nick with the same score, and it succeeds
    // once.
    EXPECT_FALSE(store_->TakeCompletedSeries("ann", 0));
    store_->SetCompletedSeries("ann", 740);
    EXPECT_FALSE(store_->TakeCompletedSeries("ann", 741));
    EXPECT_FALSE(store_->TakeCompletedSeries("bob", 740));
    EXPECT_TRUE(store_->TakeCompletedSeries("ann", 740));
    EXPECT_FALSE(store_->TakeCompletedSeries("ann", 740));
    // A later result that completes nothing closes the series.
    store_->SetCompletedSeries("ann", 500);
    // nullopt clears the stored 500, so it can no longer be taken.
    store_->SetCompletedSeries("ann", std::nullopt);
    EXPECT_FALSE(store_->TakeCompletedSeries("ann", 500));
}

TEST_P(StoreTest, NewsAreNumberedInOrderAndSwitchesKept) {
    EXPECT_TRUE(store_->News().empty());
    // With 2 as the third argument, the first two items are numbered 1 and 2 and the third is
    // refused with nullopt.
    EXPECT_EQ(store_->PublishNews("2026-12-14", "First", 2), 1);
    EXPECT_EQ(store_->PublishNews("2026-12-14", "\xD0\x9F\xD1\x80\xD0\xB8", 2), 2);  // UTF-8
    EXPECT_EQ(store_->PublishNews("2026-12-15", "Third", 2), std::nullopt);
    const auto news = store_->News();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[1].number, 2);
    EXPECT_EQ(news[1].date, "2026-12-14");
    EXPECT_EQ(news[1].text, "\xD0\x9F\xD1\x80\xD0\xB8");

    // A switch that was never set reads false, and each name is kept apart.
    EXPECT_FALSE(store_->Switch("pause-chat"));
    store_->SetSwitch("pause-chat", true);
    EXPECT_TRUE(store_->Switch("pause-chat"));
    EXPECT_FALSE(store_->Switch("pause-boards"));
    store_->SetSwitch("pause-chat", false);
    EXPECT_FALSE(store_->Switch("pause-chat"));
}

TEST_P(StoreTest, TournamentStandings) {
    TourPlayer ann{"ann", 0, 0, 0, "1-001", "Riga", "W", ""};
    TourPlayer bob{"bob", 0, 0, 0, "1-002", "Oslo", "M", ""};
    // A player without tournament games reads kTourStartRating.
    EXPECT_EQ(store_->TourStanding(38, "ann").rating, kTourStartRating);
    // Scores add up (120 - 20 = 100) and kon counts the games, while the rating is replaced by the
    // last value passed, 1500, not summed.
    store_->RecordTourGame(38, ann, 120, bob, -120, 1516, 1484);
    store_->RecordTourGame(38, ann, -20, bob, 20, 1500, 1500);
    const TourPlayer a = store_->TourStanding(38, "ann");
    EXPECT_EQ(a.score, 100);
    EXPECT_EQ(a.kon, 2);
    EXPECT_EQ(a.rating, 1500);
    EXPECT_EQ(a.city, "Riga");
    // Under 's', ann (100) precedes bob (-100) and -100 takes place 2. Under 'k', a value of 2
    // takes place 1. An empty first argument gives an empty list.
    EXPECT_EQ(store_->TourTopTen(38, 's').front().nick, "ann");
    EXPECT_EQ(store_->TourTopTen(38, 's').back().nick, "bob");
    EXPECT_EQ(store_->TourPlace(38, 's', -100), 2);
    EXPECT_EQ(store_->TourPlace(38, 'k', 2), 1);
    EXPECT_TRUE(store_->TourTopTen(39, 'r').empty());
}

TEST_P(StoreTest, CountersAddUp) {
    // Two starts, one flagged true, give 2 starts and 1 first start. Game counters add element by
    // element, so 150 twice gives 300.
    store_->CountStart(38, true);
    store_->CountStart(38, false);
    store_->CountLike(38, "ann");
    std::array<long long, kGameCounters> game{};
    game[0] = 1;
    game[2] = 150;
    store_->AddGameCounters(38, game);
    store_->AddGameCounters(38, game);
    const UsageCounters u = store_->ReadUsage(38);
    EXPECT_EQ(u.starts, 2);
    EXPECT_EQ(u.firstStarts, 1);
    EXPECT_EQ(u.likes, 1);
    EXPECT_EQ(u.lastLike, "ann");
    EXPECT_EQ(u.game[2], 300);
    EXPECT_EQ(store_->ReadUsage(39).starts, 0);

    std::array<long long, kDealCounters> deal{};
    // Deal counters also add element by element: index 39 goes 4 + 4 = 8, and untouched entries
    // stay 0.
    deal[39] = 4;
    store_->AddDealCounters(38, deal);
    store_->AddDealCounters(38, deal);
    EXPECT_EQ(store_->ReadDealCounters(38)[39], 8);
    EXPECT_EQ(store_->ReadDealCounters(38)[0], 0);
}

// Test names end with the factory's name, for example Stores/StoreTest.PrizesArePaidOnce/Sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::ValuesIn(StoreFactories()),
                         [](const auto& store) { return store.param.name; });

TEST(SqliteStore, KeepsItsDataAcrossReopeningAndBacksUp) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("falbrin-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        SqliteStore store((dir / "service.db").string());
        Account a;
        a.nick = "ann";
        a.passwordHash = "h";
        ASSERT_TRUE(store.CreateAccount(a));
        // A backup into a folder that does not exist fails instead of creating the folder.
        ASSERT_TRUE(store.Backup((dir / "copy.db").string()));
        EXPECT_FALSE(store.Backup((dir / "missing" / "copy.db").string()));
    }
    // Reopening after the first store is destroyed shows that the account reached the file, and
    // the copy opens with ann in it as well.
    SqliteStore reopened((dir / "service.db").string());
    EXPECT_TRUE(reopened.FindAccount("ann"));
    SqliteStore copy((dir / "copy.db").string());
    EXPECT_TRUE(copy.FindAccount("ann"));
    std::filesystem::remove_all(dir);
}

// A database whose board records have no counts yet (as one written before the counts were kept)
// gets them when it is opened: places and sizes come out as before.
TEST(SqliteStore, CountsTheBoardsOfADatabaseThatHasNone) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("falbrin-store-counts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "service.db").string();
    {
        SqliteStore store(path);
        BoardRecord r;
        r.board = 38;
        r.nick = "ann";
        r.city = "Riga";
        for (long long score : {300, 900, 300, -40}) {
            r.score = score;
            store.PostBoard(r, false);
        }
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Deleting every row of board_counts leaves the records but no counts, as in a database
    // written before counts were kept.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM board_counts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.BoardSize(38), 4);
    const auto own = reopened.PlayerBoard(38, "ann", "Riga");
    ASSERT_EQ(own.size(), 4u);
    // ann posted 300, 900, 300 and -40. Her records after the first read back at places 2, 3 and
    // 4.
    EXPECT_EQ(own[1].place, 2);
    EXPECT_EQ(own[2].place, 3);
    EXPECT_EQ(own[3].place, 4);
    BoardRecord next;
    next.board = 38;
    next.nick = "bob";
    next.score = 300;
    // bob's 300 comes after 900 and the two older 300s, so it takes place 4. The counts rebuilt on
    // opening give the same place as before.
    EXPECT_EQ(reopened.PostBoard(next, false), 4);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace falbrin::service
