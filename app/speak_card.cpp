/*
 * Builds a card's voice resource name from its face suit and rank parts, "Voice" and the interface
 * language's suffix; SpeakCard opens the voice library on every call and plays the wave stored
 * under that name.
 */
#include "app/speak_card.h"

#include "common/library_files.h"
#include "common/resource_library.h"
#include "common/sound_player.h"
#include "common/word_table.h"
#include "table/face_slots.h"
#include "table/picture_names.h"

namespace falbrin::app {

namespace {

constexpr std::string_view kVoicePart = "Voice";

}  // namespace

std::string VoiceName(game::CardCode card) {
    // The suit and rank parts of the built-in face names ("Ch2J"); an unknown code has none.
    std::string parts;
    if (const int slot = table::FaceSlot(card); slot != 0) {
        parts = std::string(table::SuitPart(table::SlotSuit(slot))) +
                std::string(table::RankPart(table::SlotRank(slot)));
    }
    return parts + std::string(kVoicePart) + std::string(LanguageSuffix());
}

bool SpeakCard(game::CardCode card, bool wait) {
    const auto library = ResourceLibrary::Open(
        QString::fromLatin1(kVoiceLibrary.data(), static_cast<int>(kVoiceLibrary.size())));
    if (!library) {
        return false;
    }
    // A name the library lacks plays nothing, yet the result stays true, since only a missing
    // library counts as failure.
    if (const auto wave = library->read(QString::fromStdString(VoiceName(card)), kTypeRawData)) {
        PlayWaveSound(*wave, wait);
    }
    return true;
}

}  // namespace falbrin::app
