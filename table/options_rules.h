// The rules behind the controls of the options window that do not depend on how it is drawn:
// which window sizes the screen can hold, what the card-back modification group offers for a
// back style, when the GIF recording controls can be used, when the background lists can, which
// design choices need the graphics library and where they go back to when it is missing, and the
// order of the auxiliary designs in their list. Pure; the window and the tests share it.
#pragma once

#include <string>
#include <vector>

namespace falbrin::table {

/// Extra height a window needs on the screen beyond its client area (title bar and frame).
inline constexpr int kWindowFrameHeight = 20;

/// The window sizes (1..5) the size list offers on a screen of this size, in list order: the
/// small window and full screen always, each fixed size only when the screen holds its client
/// area and the frame.
std::vector<int> WindowSizesThatFit(int screenWidth, int screenHeight);

/// The hint of a window size: its client size ("760 x 500"); empty for full screen.
std::string WindowSizeHint(int windowSize);

/// The three choices of the back modification group, in list order.
enum class BackModification : int { ToChangeDecks = 0, AlwaysOne = 1, Random = 2 };

/// What the modification group offers for a back style.
struct BackModificationState {
    bool toChangeAvailable = true;
    bool alwaysOneAvailable = true;
    bool randomAvailable = false;
    BackModification choice = BackModification::ToChangeDecks;
    friend bool operator==(const BackModificationState&, const BackModificationState&) = default;
};

/// The group for a back style and the choice it held: the random styles force "Random" and
/// offer nothing else; the others offer the two fixed choices and turn "Random" into
/// "To change decks".
BackModificationState BackModificationFor(int backStyle, BackModification current);

/// The choice the settings hold: "Always one" when oneBack, otherwise "Random" for the random
/// styles and "To change decks" for the others.
BackModification BackModificationOf(int backStyle, bool oneBack);

/// Which GIF recording controls can be used.
struct GifControlsState {
    bool saveAvailable = false;     ///< "Save games as GIFs"
    bool detailsAvailable = false;  ///< the capture area and the frame delay
    friend bool operator==(const GifControlsState&, const GifControlsState&) = default;
};
/// Recording is possible only in the small window; its details only while it is on.
GifControlsState GifControlsFor(int windowSize, bool saveGamesAsGif);

/// The background lists are unavailable while both the menu and the table wear the purple design.
bool BackgroundListsAvailable(int menuDesign, int tableDesign);
/// A font scale the options accept (50..150 percent).
bool AcceptedFontScale(int percent);
/// A frame delay the options accept (10..5000 milliseconds).
bool AcceptedFrameDelay(int milliseconds);

/// The three design choices of the design page.
struct DesignChoices {
    int menuDesign = 0;
    int tableDesign = 0;
    bool auxDesignPurple = false;
    int auxDesign = 2;
    friend bool operator==(const DesignChoices&, const DesignChoices&) = default;
};
/// Where the design choices return when the graphics library is missing: the first entry of
/// each list (customizable menu and table, grey aristocratic windows).
DesignChoices FirstDesignChoices();

/// The design lists of the design page.
enum class DesignList : int { MainMenu, GameTable, AuxiliaryWindow };
/// True when choosing `position` in a design list first checks the graphics library: every
/// table design, and every auxiliary design but "Gray aristocratic".
bool ChoiceNeedsGraphicsLibrary(DesignList list, int position);

/// Positions of the auxiliary design list: "Gray aristocratic", "Gray concise", "Gray with red
/// ribbons", "Purple".
inline constexpr int kAuxDesignPositions = 4;
/// The list position of the auxiliary design settings.
int AuxDesignPosition(bool auxDesignPurple, int auxDesign);
/// The settings of an auxiliary design position: purple, and the grey design number. The purple
/// position keeps the grey design that was chosen before.
void ApplyAuxDesignPosition(int position, bool& auxDesignPurple, int& auxDesign);

}  // namespace falbrin::table
