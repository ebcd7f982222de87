// Speaking a card's name on a right click. The voices live in the voice library "ZibCVoice3.dll"
// beside the program; without it nothing is heard and nothing is reported, which is what the
// table does until the voice library is built.
#pragma once

#include "game/card.h"

namespace falbrin::app {

/// The voice's resource name of a card in the interface language ("Ch2JVoiceEng").
std::string VoiceName(game::CardCode card);

/// Plays the card's name from the voice library; false when the library is missing.
bool SpeakCard(game::CardCode card, bool wait);

}  // namespace falbrin::app
