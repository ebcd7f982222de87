// Speaking a card's name aloud in the interface language, when the human right-clicks a card
// (the window's answer to the rules' request to speak a card calls SpeakCard(card, false)). The
// recordings live in the voice library beside the program; without it nothing is said.
#pragma once

#include <QString>

#include "common/program_folder.h"
#include "game/card.h"

namespace falbrin {

/// Says the card's name in the interface language from the voice library (program folder, then
/// its parent), as a named sound is played: with wait the call returns when it has been said.
/// False when the library opens in neither folder; a code that names no card says nothing.
bool SpeakCard(game::CardCode card, bool wait, const QString& programFolder = ProgramFolder());

}  // namespace falbrin
