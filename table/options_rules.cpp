/*
 * Maps the options window's settings to what its controls offer, without drawing anything. Window
 * sizes are checked against the screen through FixedClientSize, and a back style decides what the
 * card-back modification group offers. The auxiliary design list is translated both ways between
 * list positions and the pair of purple flag and grey design number. AuxDesignPosition and
 * ApplyAuxDesignPosition share one position table and undo each other for positions 0..3.
 */
#include "table/options_rules.h"

#include <array>

#include "table/deck_styles.h"
#include "table/scaling.h"

namespace falbrin::table {

namespace {

constexpr int kSmallWindow = 1;
constexpr int kMinFontScale = 50;
constexpr int kMaxFontScale = 150;
constexpr int kMinFrameDelay = 10;
constexpr int kMaxFrameDelay = 5000;
/// The grey design of each list position before the purple one.
constexpr std::array<int, kAuxDesignPositions - 1> kGreyDesignOfPosition{2, 1, 3};
// The purple entry is the list's last position, 3; positions 0..2 are the grey designs.
constexpr int kPurplePosition = kAuxDesignPositions - 1;
/// The first entry of the auxiliary list needs only the program's own pictures.
constexpr int kAristocraticPosition = 0;

}  // namespace

std::vector<int> WindowSizesThatFit(int screenWidth, int screenHeight) {
    std::vector<int> sizes;
    for (int size = 1; size <= kWindowSizeCount; ++size) {
        // Size 1 and full screen are added on any screen; only the other sizes go through the fit
        // check below.
        if (size == kSmallWindow || size == kFillScreenWindowSize) {
            sizes.push_back(size);
            continue;
        }
        const ClientSize client = FixedClientSize(size);
        // The screen must hold the client area plus the frame height; with a client of 760 x 500,
        // a 760 x 519 screen fails and a 760 x 520 screen passes.
        if (screenWidth >= client.width && screenHeight >= client.height + kWindowFrameHeight) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

std::string WindowSizeHint(int windowSize) {
    // Full screen and any number outside 1..kWindowSizeCount give an empty hint.
    if (windowSize == kFillScreenWindowSize || windowSize < 1 || windowSize > kWindowSizeCount) {
        return {};
    }
    const ClientSize client = FixedClientSize(windowSize);
    return std::to_string(client.width) + " x " + std::to_string(client.height);
}

BackModificationState BackModificationFor(int backStyle, BackModification current) {
    BackModificationState state;
    // A random style offers only Random and forces it, whatever the current choice was.
    if (IsRandomBackStyle(backStyle)) {
        state.toChangeAvailable = false;
        state.alwaysOneAvailable = false;
        state.randomAvailable = true;
        state.choice = BackModification::Random;
        return state;
    }
    // Other styles keep the two fixed choices available by the struct's defaults; a current
    // Random, unavailable here, falls back to ToChangeDecks.
    state.choice = current == BackModification::Random ? BackModification::ToChangeDecks : current;
    return state;
}

BackModification BackModificationOf(int backStyle, bool oneBack) {
    // oneBack takes precedence over the style, so a random style with oneBack yields AlwaysOne.
    if (oneBack) {
        return BackModification::AlwaysOne;
    }
    return IsRandomBackStyle(backStyle) ? BackModification::Random
                                        : BackModification::ToChangeDecks;
}

GifControlsState GifControlsFor(int windowSize, bool saveGamesAsGif) {
    GifControlsState state;
    // In any window but size 1 both stay off, even when saving as GIF is set.
    state.saveAvailable = windowSize == kSmallWindow;
    state.detailsAvailable = state.saveAvailable && saveGamesAsGif;
    return state;
}

bool BackgroundListsAvailable(int menuDesign, int tableDesign) {
    // Only the one combination with both designs purple disables the lists.
    return !(menuDesign == kPurpleDesign && tableDesign == kPurpleDesign);
}

bool AcceptedFontScale(int percent) {
    return percent >= kMinFontScale && percent <= kMaxFontScale;
}

bool AcceptedFrameDelay(int milliseconds) {
    return milliseconds >= kMinFrameDelay && milliseconds <= kMaxFrameDelay;
}

DesignChoices FirstDesignChoices() {
    return DesignChoices{};
}

bool ChoiceNeedsGraphicsLibrary(DesignList list, int position) {
    switch (list) {
        case DesignList::MainMenu:
            return false;
        case DesignList::GameTable:
            return true;
        case DesignList::AuxiliaryWindow:
            // Only position 0 of the auxiliary list skips the check, and the main menu list never
            // needs it.
            return position != kAristocraticPosition;
    }
    return false;
}

int AuxDesignPosition(bool auxDesignPurple, int auxDesign) {
    if (auxDesignPurple) {
        return kPurplePosition;
    }
    // Searches grey positions 0..2 for the design number: design 2 is position 0, design 1
    // position 1, design 3 position 2.
    for (int position = 0; position < kPurplePosition; ++position) {
        if (kGreyDesignOfPosition[static_cast<std::size_t>(position)] == auxDesign) {
            return position;
        }
    }
    // A grey design number missing from the table falls back to position 0.
    return kAristocraticPosition;
}

void ApplyAuxDesignPosition(int position, bool& auxDesignPurple, int& auxDesign) {
    if (position == kPurplePosition) {
        auxDesignPurple = true;
        // auxDesign is left untouched, so the grey design chosen before stays in the settings.
        return;
    }
    // Positions outside 0..3 change nothing.
    if (position < 0 || position > kPurplePosition) {
        return;
    }
    auxDesignPurple = false;
    auxDesign = kGreyDesignOfPosition[static_cast<std::size_t>(position)];
}

}  // namespace falbrin::table
