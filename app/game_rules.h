// The rules a game against the computer is played by, taken from the player's settings in one
// place: the two game rules of the options. The screen's switches stay in the settings, where
// the table reads them.
#pragma once

#include "common/settings.h"
#include "game/rules_settings.h"

namespace falbrin::app {

/// The rules of a game against the computer under these settings.
inline game::RulesSettings RulesOf(const Settings& s) {
    game::RulesSettings rules;
    rules.sevenExchangeBonus = s.sevenExchangeBonus;
    rules.shortGame = s.shortGame;
    rules.kind = game::GameKind::AgainstComputer;
    return rules;
}

}  // namespace falbrin::app
