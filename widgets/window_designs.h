// The looks of the secondary windows. Every window other than the main one is decorated in one of
// four looks that two settings choose: the purple look (black window, a background picture, a
// title overlay and a small animated 48 x 48 icon, all from the graphics library) or one of three
// grey looks, each with its own title band across the top: 1 "concise" (a title picture of the
// graphics library), 2 "aristocratic" (a band of the program's own with the title written on it)
// and 3 "with red ribbons" (a ribbon of the program's own with a title picture over it). This
// module is the one table of what each window shows in each look (picture names, heights,
// offsets, icon place and timing) and the arithmetic derived from it; the windows name their row.
// Pure data and arithmetic, shared by the windows, the artwork generators and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/colour_value.h"
#include "common/geometry.h"
#include "widgets/button_colours.h"

namespace falbrin::widgets {

/// The windows that are decorated, by their class names.
enum class DesignedWindow : std::uint8_t {
    TFormPassword,
    TFormSpeed,
    TFormServerInfo,
    TFormEndGame,
    TFHistory,
    TFormOptions,
    TFormCount,
    TFormAdv,
    TFormThank,
    TFAcc1,
    TFAcc2,
    TFormServerWrite,
    TFormServerRead,
    TFormRadio,
    TFormChat,
    TFStat,
    TFormTourTop10,
    TFTour,
    TFormWait,    ///< the waiting window: purple background only
    TFormAbout,   ///< the about window: purple background only
    TFormStat,    ///< the local statistics window: purple background only
    TFormTopTen,  ///< the local top-ten window: grey bands, no purple look
    TFormNotice,  ///< the notice window: the colours of the looks, no pictures
};
inline constexpr int kDesignedWindowCount = 23;

/// The four looks. The grey ones carry the number of the auxDesign setting.
enum class Look : std::uint8_t { Purple = 0, Concise = 1, Aristocratic = 2, RedRibbons = 3 };
/// The grey look that needs only the program's own pictures; every fallback goes there.
inline constexpr int kFallbackDesign = 2;

/// Heights of the title band (`Image0`) in the concise and aristocratic looks.
inline constexpr int kConciseBandHeight = 48;
inline constexpr int kAristocraticBandHeight = 64;
/// Side of the purple look's animated icon, and of each frame of its strip.
inline constexpr int kIconSize = 48;

/// Fixed colours of the looks.
inline constexpr ColourValue kPurpleTextColour = 3321800;
inline constexpr ColourValue kPurpleFieldColour = 14811272;
inline constexpr ColourValue kTitleYellow = 65535;
inline constexpr ColourValue kGreyButtonText = kColourWhite;
inline constexpr ColourValue kGreyButtonMouseText = 65535;
/// Mouse-over text of the purple buttons.
inline constexpr ColourValue kPurpleButtonMouseText = kColourWhite;
/// Text typed into the purple input boxes.
inline constexpr ColourValue kPurpleFieldText = kColourWhite;
/// Links of the grey looks (the purple look writes them in its text colour).
inline constexpr ColourValue kGreyLinkColour = 16711680;

/// Nominal heights of the aristocratic title text in the small font, and where each is written.
inline constexpr int kTitleHeightLarge = 40;
inline constexpr int kTitleHeightMedium = 36;
inline constexpr int kTitleHeightSmall = 30;
/// The title of the radio and online top-ten bands keeps the band's own font (not the small
/// font of the settings).
inline constexpr int kBandOwnFont = 0;

/// A title picture of the graphics library: its name, whether the language suffix follows it,
/// and where it is drawn in the band.
struct TitlePicture {
    std::string_view name;
    bool suffix = false;
    Point at{};
};

/// The purple set of a window: background (JPEG), title overlay (the background's name + suffix,
/// a PNG) and the icon strip with its place, frame count and tick.
struct PurpleSet {
    std::string_view background;  ///< empty: the purple look has no pictures (colours only)
    bool overlay = false;
    std::string_view iconStrip;  ///< empty: no icon
    Point iconAt{};
    int iconFrames = 0;
    int iconTickMs = 0;
};

/// One row of the table: what a window shows in each look.
struct WindowDesignRow {
    DesignedWindow window;
    std::string_view className;
    int clientWidth = 0;
    /// Client heights in the concise, aristocratic and ribbon looks.
    std::array<int, 3> clientHeights{};

    // Look 1: a picture of the graphics library in a band of kConciseBandHeight.
    TitlePicture concise;

    // Look 2: a band of the program's own, and a title written across the band's width.
    std::string_view band;  ///< "GCap<width>"
    Point bandAt{};
    std::string_view titleKey;            ///< word-table key of the title
    bool titleCapitals = false;           ///< the caption word turned into capitals
    int titleHeight = kTitleHeightLarge;  ///< nominal height, or kBandOwnFont
    int titleTop = 10;

    // Look 3: a ribbon of the program's own and a title picture of the graphics library over it.
    std::string_view ribbon;  ///< "GLenta<w>x<h>"
    int ribbonBandHeight = 0;
    Point ribbonAt{};
    TitlePicture ribbonTitle;

    // Purple look.
    bool purpleLook = false;
    int purpleHeight = 0;
    int purpleContentTop = 0;
    PurpleSet purple;
};

/// The row of a window.
const WindowDesignRow& DesignRow(DesignedWindow window);
/// Every row, in the order of DesignedWindow.
std::span<const WindowDesignRow> DesignRows();

/// The look a window shows for the settings: purple when it is on and the window has a purple
/// look, otherwise the grey design (values outside 1..3 count as the fallback design).
Look LookFor(const WindowDesignRow& row, bool auxDesignPurple, int auxDesign);

/// True when a row has no title band in the grey looks (its height is the same in all three).
bool HasNoBands(const WindowDesignRow& row);

/// Where the parts of a window lie in a look.
struct DesignGeometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int bandHeight = 0;  ///< height of `Image0`; 0 when it is hidden
    int contentTop = 0;  ///< the window's controls lie below this line
    friend bool operator==(const DesignGeometry&, const DesignGeometry&) = default;
};
DesignGeometry GeometryFor(const WindowDesignRow& row, Look look);

/// The resource name of a title picture, with the suffix when it carries one.
std::string PictureName(const TitlePicture& picture, std::string_view suffix);
/// The name of the purple title overlay (background + suffix); empty when the row has none.
std::string OverlayName(const WindowDesignRow& row, std::string_view suffix);

/// Width and height of a band or ribbon from its name ("GCap300" 300 x 64, "GLenta280x090"
/// 280 x 90); zero for other names.
struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
PictureSize BandSize(std::string_view name);

/// The button colour style of a look.
TColorSB ButtonStyleFor(Look look);

/// The frame the icon shows after a tick: one more, and back to 1 after the last.
int NextIconFrame(int counter, int frames);
/// Where the strip is drawn in the 48 x 48 icon so that frame `counter` covers it.
int IconStripX(int counter);

}  // namespace falbrin::widgets
