#include "common/speak_card.h"

#include "common/library_files.h"
#include "common/resource_library.h"
#include "common/sound_player.h"
#include "common/voice_names.h"
#include "common/word_table.h"

namespace falbrin {

bool SpeakCard(game::CardCode card, bool wait, const QString& programFolder) {
    // 1. Open the library; without it there is nothing to say.
    const auto library = ResourceLibrary::Open(
        QString::fromLatin1(kVoiceLibrary.data(), static_cast<qsizetype>(kVoiceLibrary.size())),
        programFolder);
    if (!library) {
        return false;
    }
    // 2. Read the recording by name and hand it to the sound channel; the library closes when
    //    this returns, the channel keeps its own copy of the samples.
    const QString name = QString::fromStdString(VoiceResourceName(card, LanguageIndex()));
    if (const auto wave = library->read(name, kTypeRawData)) {
        PlayWaveSound(*wave, wait);
    }
    return true;
}

}  // namespace falbrin
