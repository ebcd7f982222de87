#include "common/speak_card.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "common/sound_player.h"
#include "common/word_table.h"
#include "tests/common/library_builder.h"
#include "tests/common/wave_builder.h"

namespace falbrin {
namespace {

using game::MakeCard;
using game::Rank;
using game::Suit;

// <root>/Program/ is the program folder; the voice library may lie in <root>/.
struct Folders {
    Folders() {
        EXPECT_TRUE(root.isValid());
        EXPECT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Program")));
        program = root.filePath(QStringLiteral("Program")) + QDir::separator();
    }
    QTemporaryDir root;
    QString program;
};

class SpeakCardTest : public ::testing::Test {
  protected:
    void SetUp() override { SetLanguageIndex(kEnglish); }
    void TearDown() override {
        StopSound();
        SetLanguageIndex(kEnglish);
    }
};

TEST_F(SpeakCardTest, WithoutTheLibraryNothingIsSaid) {
    const Folders folders;
    EXPECT_FALSE(SpeakCard(MakeCard(Rank::Jack, Suit::Hearts), false, folders.program));
    EXPECT_FALSE(SpeakCard(MakeCard(Rank::Ace, Suit::Spades), true, folders.program));
    EXPECT_FALSE(SoundPlaying());
}

// A library in the parent folder with one good recording, one that is no sound and no
// recording for the other cards: every call finds the library, none plays anything harmful,
// a waited call returns with the sound over.
TEST_F(SpeakCardTest, SpeaksFromTheLibraryInTheParentFolder) {
    const Folders folders;
    const std::string jack = wave_builder::MakeWave(120, 22050);
    PackLibrary(folders.root.filePath(QStringLiteral("ZibCVoice3.dll")),
                {{"10/Ch2JVoiceEng", QByteArray(jack.data(), static_cast<qsizetype>(jack.size()))},
                 {"10/Pi5AVoiceEng", "RIFF but no sound"},
                 {"10/VoiceRus", "RIFF asked for by codes that name no card"}});
    struct Case {
        std::string_view what;
        game::CardCode card;
        int language;
    };
    const Case cases[] = {
        {"recorded card", MakeCard(Rank::Jack, Suit::Hearts), kEnglish},
        {"broken recording", MakeCard(Rank::Ace, Suit::Spades), kEnglish},
        {"card without a recording", MakeCard(Rank::Seven, Suit::Clubs), kEnglish},
        {"language without recordings", MakeCard(Rank::Jack, Suit::Hearts), kKorean},
        {"empty slot", game::kNoCard, kRussian},
    };
    for (const Case& c : cases) {
        SetLanguageIndex(c.language);
        EXPECT_TRUE(SpeakCard(c.card, true, folders.program)) << c.what;
        EXPECT_FALSE(SoundPlaying()) << c.what;
    }
    SetLanguageIndex(kEnglish);
    EXPECT_TRUE(SpeakCard(MakeCard(Rank::Jack, Suit::Hearts), false, folders.program));
}

}  // namespace
}  // namespace falbrin
