/*
 * Chooses what the end of a game shows from the finishing place: a best, good or bad case, each
 * with its own sound, animation name and message lines. It also builds the picture name for a
 * place. DescribeEndOfGame classifies the place with CaseOfPlace first and derives every other
 * field of the view from that case and the account flag.
 */
#include "records/end_game.h"

#include <cstdio>

#include "common/word_table.h"
#include "game/sound_names.h"

namespace falbrin::records {

EndGameCase CaseOfPlace(int place) {
    if (place == kFirstPlace) {
        return EndGameCase::kBest;
    }
    // Place 0, any negative place and any place beyond kLastMedalPlace all count as bad.
    return place > kFirstPlace && place <= kLastMedalPlace ? EndGameCase::kGood : EndGameCase::kBad;
}

EndGameView DescribeEndOfGame(const SeriesEnd& end, bool account) {
    EndGameView view;
    view.kind = CaseOfPlace(end.place);
    const std::string result = Text("Result:") + " " + std::to_string(end.score);
    switch (view.kind) {
        case EndGameCase::kBest:
            view.sound = game::sound::kTopTenBest;
            view.animation = "GEndBest";
            view.lines = {Text("CONGRATULATIONS!!!"), Text("Your result - the best!"), result};
            break;
        case EndGameCase::kGood:
            view.sound = game::sound::kTopTenGood;
            view.animation = "GEndGood";
            view.lines = {Text("CONGRATULATIONS!!!"), Text("Good result!"), result,
                          Text("You have hitted in top ten players!")};
            break;
        case EndGameCase::kBad:
            view.sound = game::sound::kTopTenBad;
            view.animation = "GEndBads";
            view.lines = {Text("Our regrets..."), Text("Your result keeps to wish best"),
                          account
                              ? result + " ; " + Text("Place:") + " " + std::to_string(end.place)
                              : result,
                          Text("You have not hitted in ten best players...")};
            break;
    }
    // playOnce is false, and medalPlace is 0, only in the bad case.
    view.playOnce = view.kind != EndGameCase::kBad;
    view.medalPlace = view.kind != EndGameCase::kBad ? end.place : 0;
    // The bonus line stays empty without an account, or when the Zibs bonus is zero or negative.
    if (account && end.bonusZibs > 0) {
        view.bonusLine =
            Text("You get") + " " + std::to_string(end.bonusZibs) + " " + Text("Zibs") + "!!!";
    }
    return view;
}

std::string PlacePictureName(int place) {
    char name[16];
    // "%02d" pads the place to two digits: place 3 gives "GPlace03" and place 12 gives "GPlace12".
    std::snprintf(name, sizeof name, "GPlace%02d", place);
    return name;
}

}  // namespace falbrin::records
