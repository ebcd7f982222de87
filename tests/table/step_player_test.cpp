#include "table/step_player.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace falbrin::table {
namespace {

// A player whose timed steps end when the test ends them; what ran is written down in order.
struct Played {
    StepPlayer player;
    std::vector<std::string> log;
    std::deque<StepPlayer::Done> running;

    void Show(const std::string& name) {
        player.Show([this, name] { log.push_back(name); });
    }
    void Play(const std::string& name) {
        player.Play([this, name](StepPlayer::Done done) {
            log.push_back(name + " starts");
            running.push_back(std::move(done));
        });
    }
    bool Post(const std::string& name) {
        return player.Post([this, name] { log.push_back(name); });
    }
    void EndRunning() {
        ASSERT_FALSE(running.empty());
        StepPlayer::Done done = std::move(running.front());
        running.pop_front();
        done();
    }
};

using Log = std::vector<std::string>;

TEST(StepPlayer, StepsPlayInOrderEachWaitingForTheEndOfTheOneBefore) {
    Played p;
    EXPECT_TRUE(p.player.idle());
    p.Show("draw hand");
    p.Play("flight");
    p.Show("draw trick");
    p.Play("pause");
    p.Show("buttons");
    EXPECT_EQ(p.log, (Log{"draw hand", "flight starts"}));
    EXPECT_TRUE(p.player.playing());
    EXPECT_FALSE(p.player.idle());
    p.EndRunning();
    EXPECT_EQ(p.log, (Log{"draw hand", "flight starts", "draw trick", "pause starts"}));
    p.EndRunning();
    EXPECT_EQ(p.log.back(), "buttons");
    EXPECT_TRUE(p.player.idle());
}

TEST(StepPlayer, AStepThatEndsAtOnceLetsTheNextOneRunAtOnce) {
    // Zero-length steps (a pause of 0 ms, a flight that does not move) end inside their start.
    Played p;
    for (int i = 0; i < 3; ++i) {
        p.player.Play([&p, i](StepPlayer::Done done) {
            p.log.push_back("step " + std::to_string(i));
            done();
            done();  // a second call changes nothing
        });
    }
    p.Show("after");
    EXPECT_EQ(p.log, (Log{"step 0", "step 1", "step 2", "after"}));
    EXPECT_TRUE(p.player.idle());
}

TEST(StepPlayer, InputsWaitForTheStepsAndForEachOtherInArrivalOrder) {
    Played p;
    // Idle: an input is handled at once, and the steps it shows start at once.
    EXPECT_TRUE(p.player.Post([&p] {
        EXPECT_TRUE(p.player.handlingInput());
        p.log.push_back("click");
        p.Play("flight");
        EXPECT_FALSE(p.player.handlingInput());  // its flight plays
    }));
    EXPECT_EQ(p.log, (Log{"click", "flight starts"}));
    // While the flight plays, inputs wait in order; so do the steps behind the flight.
    EXPECT_FALSE(p.Post("key"));
    EXPECT_FALSE(p.player.Post([&p] {
        p.log.push_back("peer move");
        p.Play("peer flight");
    }));
    EXPECT_FALSE(p.Post("tick"));
    EXPECT_EQ(p.log.size(), 2U);
    p.EndRunning();
    // The first two inputs run; the second's flight holds the third.
    EXPECT_EQ(p.log, (Log{"click", "flight starts", "key", "peer move", "peer flight starts"}));
    p.EndRunning();
    EXPECT_EQ(p.log.back(), "tick");
    EXPECT_TRUE(p.player.idle());
}

TEST(StepPlayer, AnInputPostedWhileAnotherIsHandledWaitsForItsEnd) {
    // An input whose handling lets the event loop turn (a modal window) sees the next one only
    // after it has returned.
    Played p;
    p.player.Post([&p] {
        p.log.push_back("change name: asks");
        EXPECT_FALSE(p.Post("click meanwhile"));
        EXPECT_FALSE(p.player.idle());
        p.log.push_back("change name: done");
    });
    EXPECT_EQ(p.log, (Log{"change name: asks", "change name: done", "click meanwhile"}));
    EXPECT_TRUE(p.player.idle());
}

TEST(StepPlayer, AShowStepThatHoldsTheEventLoopKeepsThePlayerBusy) {
    // The end of a game files it as a step; a click meanwhile waits for the step to return.
    Played p;
    p.player.Show([&p] {
        EXPECT_FALSE(p.player.idle());
        EXPECT_FALSE(p.Post("click during the window"));
        p.log.push_back("filed");
    });
    EXPECT_EQ(p.log, (Log{"filed", "click during the window"}));
}

TEST(StepPlayer, ClearDropsWhatWaitsAndTheRunningStepStillEnds) {
    Played p;
    p.Play("flight");
    p.Show("draw");
    p.Post("click");
    p.player.Clear();
    EXPECT_FALSE(p.player.idle());  // the flight is in the air
    p.EndRunning();
    EXPECT_EQ(p.log, (Log{"flight starts"}));
    EXPECT_TRUE(p.player.idle());
}

TEST(StepPlayer, TheObserverHearsEachTimeThePlayerBecomesIdle) {
    Played p;
    int idle = 0;
    p.player.SetIdleObserver([&] { ++idle; });
    p.Play("flight");
    p.Post("click");
    EXPECT_EQ(idle, 0);
    p.EndRunning();
    EXPECT_EQ(idle, 1);
    p.Post("key");
    EXPECT_EQ(idle, 2);
}

}  // namespace
}  // namespace falbrin::table
