/*
 * Holds the constant design table of the secondary windows and derives from it what drawing a
 * window needs. DesignRow indexes the table by a DesignedWindow's value, so the rows must stay in
 * the enum's order. LookFor picks a look from the two design settings, and GeometryFor turns a row
 * and that look into client size, band height and content top. PictureName and OverlayName build
 * picture names from a row and a suffix, and BandSize reads a picture's size back out of its name.
 * The icon helpers step a 1-based counter through a horizontal strip of frames; nothing here keeps
 * state between calls.
 */
#include "widgets/window_designs.h"

#include <charconv>

namespace falbrin::widgets {

namespace {

using W = DesignedWindow;

/// Prefixes of the program's own band and ribbon pictures.
constexpr std::string_view kBandPrefix = "GCap";
// BandSize recognises a picture only by one of these two prefixes; any other name gets an empty
// size.
constexpr std::string_view kRibbonPrefix = "GLenta";

// The rows name only the fields they use; every other field keeps its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Where a ribbon lies: chosen so that a title picture that doubles as the purple overlay puts
// its lettering near the middle of the purple window as well as on the ribbon (the lettering is
// drawn at the ribbon's middle in the ribbon look and at the same place, less the title offset,
// in the purple look). Ribbons whose title picture is only theirs are centred.
constexpr std::array<WindowDesignRow, kDesignedWindowCount> kRows{{
    {.window = W::TFormPassword,
     .className = "TFormPassword",
     .clientWidth = 300,
     .clientHeights = {300, 315, 342},
     .concise = {"Pw"},
     .band = "GCap300",
     .titleKey = "WELCOME",
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {10, 0},
     .ribbonTitle = {"GFormPwL", false, {-10, -5}},
     .purpleLook = true,
     .purpleHeight = 342,
     .purpleContentTop = 90,
     .purple = {"GFormPw", true}},
    {.window = W::TFormSpeed,
     .className = "TFormSpeed",
     .clientWidth = 300,
     .clientHeights = {260, 275, 295},
     .concise = {"Speed", true},
     .band = "GCap300",
     .titleKey = "Speed",
     .titleCapitals = true,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormSpeed", true, {-20, -5}},
     .purpleLook = true,
     .purpleHeight = 295,
     .purpleContentTop = 90,
     .purple = {"GFormSpeed", true, "GIcon48Speed", {55, 138}, 10, 100}},
    {.window = W::TFormServerInfo,
     .className = "TFormServerInfo",
     .clientWidth = 320,
     .clientHeights = {330, 345, 372},
     .concise = {"Passport", true},
     .band = "GCap150",
     .bandAt = {85, 0},
     .titleKey = "Passport",
     .titleCapitals = true,
     .titleHeight = kTitleHeightSmall,
     .titleTop = 15,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormPass", true, {-30, -5}},
     .purpleLook = true,
     .purpleHeight = 372,
     .purpleContentTop = 90,
     .purple = {"GFormPass", true, "GIcon48Pass", {127, 123}, 31, 75}},
    {.window = W::TFormEndGame,
     .className = "TFormEndGame",
     .clientWidth = 550,
     .clientHeights = {690, 705, 760},
     .concise = {"EndGame", true},
     .band = "GCap550",
     .titleKey = "The completion of game",
     .titleCapitals = true,
     .titleHeight = kTitleHeightMedium,
     .titleTop = 12,
     .ribbon = "GLenta380x120",
     .ribbonBandHeight = 120,
     .ribbonAt = {50, 0},
     .ribbonTitle = {"GFormEndG", true, {-35, -9}},
     .purpleLook = true,
     .purpleHeight = 760,
     .purpleContentTop = 120,
     .purple = {"GFormEndG", true, "GIcon48WT", {34, 49}, 20, 60}},
    {.window = W::TFHistory,
     .className = "TFHistory",
     .clientWidth = 780,
     .clientHeights = {560, 575, 628},
     .concise = {"History", true},
     .band = "GCap610",
     .bandAt = {85, 0},
     .titleKey = "History of games",
     .titleCapitals = true,
     .ribbon = "GLenta590x116",
     .ribbonBandHeight = 116,
     .ribbonAt = {65, 0},
     .ribbonTitle = {"GFormHistory", true, {-30, -8}},
     .purpleLook = true,
     .purpleHeight = 628,
     .purpleContentTop = 116,
     .purple = {"GFormHistory", true, "GIcon48History", {30, 34}, 20, 100}},
    {.window = W::TFormOptions,
     .className = "TFormOptions",
     .clientWidth = 560,
     .clientHeights = {360, 375, 410},
     .concise = {"Options", true},
     .band = "GCap300",
     .bandAt = {130, 0},
     .titleKey = "Options",
     .titleCapitals = true,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {105, 0},
     .ribbonTitle = {"GFormOpt", true, {-20, -5}},
     .purpleLook = true,
     .purpleHeight = 410,
     .purpleContentTop = 90,
     .purple = {"GFormOpt", true, "GIcon48Opt", {35, 22}, 10, 60}},
    {.window = W::TFormCount,
     .className = "TFormCount",
     .clientWidth = 300,
     .clientHeights = {360, 375, 412},
     .concise = {"CountInfo"},
     .band = "GCap300",
     .titleKey = "INFO",
     .ribbon = "GLenta200x100",
     .ribbonBandHeight = 100,
     .ribbonAt = {50, 0},
     .ribbonTitle = {"GFormCountL", false, {-10, -5}},
     .purpleLook = true,
     .purpleHeight = 412,
     .purpleContentTop = 100,
     .purple = {"GFormCount", true, "GIcon48COunt", {9, 22}, 60, 50}},
    {.window = W::TFormAdv,
     .className = "TFormAdv",
     .clientWidth = 560,
     .clientHeights = {330, 345, 372},
     .concise = {"OurGames", true},
     .band = "GCap280",
     .bandAt = {140, 0},
     .titleKey = "Our games",
     .titleCapitals = true,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {105, 0},
     .ribbonTitle = {"GFormAdv", true, {-20, -5}},
     .purpleLook = true,
     .purpleHeight = 372,
     .purpleContentTop = 90,
     .purple = {"GFormAdv", true, "GIcon48Adv", {10, 32}, 15, 60}},
    {.window = W::TFormThank,
     .className = "TFormThank",
     .clientWidth = 430,
     .clientHeights = {380, 395, 432},
     .concise = {"SupportUs", true},
     .band = "GCap430",
     .titleKey = "Support us!",
     .titleCapitals = true,
     .titleHeight = kTitleHeightMedium,
     .titleTop = 12,
     .ribbon = "GLenta300x100",
     .ribbonBandHeight = 100,
     .ribbonAt = {45, 0},
     .ribbonTitle = {"GFormThank", true, {-20, -5}},
     .purpleLook = true,
     .purpleHeight = 432,
     .purpleContentTop = 100,
     .purple = {"GFormThank", true, "GIcon48Thank", {20, 39}, 30, 60}},
    {.window = W::TFAcc1,
     .className = "TFAcc1",
     .clientWidth = 760,
     .clientHeights = {560, 575, 628},
     .concise = {"MyAccount", true},
     .band = "GCap610",
     .bandAt = {75, 0},
     .titleKey = "My account",
     .titleCapitals = true,
     .ribbon = "GLenta590x116",
     .ribbonBandHeight = 116,
     .ribbonAt = {55, 0},
     .ribbonTitle = {"GFormAcc1", true, {-30, -8}},
     .purpleLook = true,
     .purpleHeight = 628,
     .purpleContentTop = 116,
     .purple = {"GFormAcc1", true, "GIcon48Acc", {697, 24}, 15, 100}},
    {.window = W::TFAcc2,
     .className = "TFAcc2",
     .clientWidth = 760,
     .clientHeights = {560, 575, 628},
     .concise = {"MyAccountR", true},
     .band = "GCap610",
     .bandAt = {75, 0},
     .titleKey = "My account",
     .titleCapitals = true,
     .ribbon = "GLenta590x116",
     .ribbonBandHeight = 116,
     .ribbonAt = {55, 0},
     .ribbonTitle = {"GFormAcc1", true, {-30, -8}},
     .purpleLook = true,
     .purpleHeight = 628,
     .purpleContentTop = 116,
     .purple = {"GFormAcc1", true, "GIcon48Acc", {697, 24}, 15, 100}},
    {.window = W::TFormServerWrite,
     .className = "TFormServerWrite",
     .clientWidth = 380,
     .clientHeights = {400, 415, 472},
     .concise = {"WorldTopTen2"},
     .band = "GCap280",
     .bandAt = {50, 0},
     .titleKey = "World Top Ten",
     .titleCapitals = true,
     .titleHeight = kTitleHeightMedium,
     .titleTop = 12,
     .ribbon = "GLenta380x120",
     .ribbonBandHeight = 120,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormServerWL", false, {-35, -9}},
     .purpleLook = true,
     .purpleHeight = 472,
     .purpleContentTop = 120,
     .purple = {"GFormServerW", true, "GIcon48WT", {32, 28}, 20, 80}},
    {.window = W::TFormServerRead,
     .className = "TFormServerRead",
     .clientWidth = 640,
     .clientHeights = {600, 615, 672},
     .concise = {"WorldTopTen1"},
     .band = "GCap430",
     .bandAt = {105, 0},
     .titleKey = "World Top Ten",
     .titleCapitals = true,
     .ribbon = "GLenta380x120",
     .ribbonBandHeight = 120,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormServerWL", false, {-35, -9}},
     .purpleLook = true,
     .purpleHeight = 672,
     .purpleContentTop = 120,
     .purple = {"GFormTopTen", true, "GIcon48WT", {45, 32}, 20, 60}},
    {.window = W::TFormRadio,
     .className = "TFormRadio",
     .clientWidth = 300,
     .clientHeights = {420, 435, 462},
     .concise = {"Radio"},
     .band = "GCap300",
     .titleKey = "RADIO",
     .titleHeight = kBandOwnFont,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {10, 0},
     .ribbonTitle = {"GFormRadioL", false, {-10, -5}},
     .purpleLook = true,
     .purpleHeight = 462,
     .purpleContentTop = 90,
     .purple = {"GFormRadio", true}},
    {.window = W::TFormChat,
     .className = "TFormChat",
     .clientWidth = 600,
     .clientHeights = {520, 535, 592},
     .concise = {"ZibGamesChat", true},
     .band = "GCap550",
     .bandAt = {25, 0},
     .titleKey = "Zib Games Chat",
     .titleCapitals = true,
     .ribbon = "GLenta380x120",
     .ribbonBandHeight = 120,
     .ribbonAt = {105, 0},
     .ribbonTitle = {"GFormChatL", false, {-35, -9}},
     .purpleLook = true,
     .purpleHeight = 592,
     .purpleContentTop = 120,
     .purple = {"GFormChat", true, "GIcon48Chat", {75, 27}, 10, 100}},
    {.window = W::TFStat,
     .className = "TFStat",
     .clientWidth = 360,
     .clientHeights = {420, 435, 472},
     .concise = {"WorldStats"},
     .band = "GCap300",
     .bandAt = {30, 0},
     .titleKey = "WORLD STATS",
     .ribbon = "GLenta360x100",
     .ribbonBandHeight = 100,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormStatL", false, {-20, -5}},
     .purpleLook = true,
     .purpleHeight = 472,
     .purpleContentTop = 100,
     .purple = {"GFormStat", true, "GIcon48Stat", {78, 30}, 19, 100}},
    {.window = W::TFormTourTop10,
     .className = "TFormTourTop10",
     .clientWidth = 590,
     .clientHeights = {500, 515, 568},
     .concise = {"OnlineTopTen"},
     .band = "GCap550",
     .bandAt = {20, 0},
     .titleKey = "ONLINE TOP TEN",
     .ribbon = "GLenta590x116",
     .ribbonBandHeight = 116,
     .ribbonAt = {0, 0},
     .ribbonTitle = {"GFormTopTenL", false, {-30, -8}}},
    {.window = W::TFTour,
     .className = "TFTour",
     .clientWidth = 780,
     .clientHeights = {600, 615, 668},
     .concise = {"WorldOnlineTournament"},
     .band = "GCap610",
     .bandAt = {85, 0},
     .titleKey = "World Online Tournament",
     .titleCapitals = true,
     .ribbon = "GLenta590x116",
     .ribbonBandHeight = 116,
     .ribbonAt = {95, 0},
     .ribbonTitle = {"GFormTourL", false, {-30, -8}},
     .purpleLook = true,
     .purpleHeight = 668,
     .purpleContentTop = 116,
     .purple = {"GFormTour", true, "GIcon48Tour", {63, 39}, 20, 100}},
    {.window = W::TFormWait,
     .className = "TFormWait",
     .clientWidth = 360,
     .clientHeights = {220, 220, 220},
     .purpleLook = true,
     .purpleHeight = 220,
     .purple = {"GFormWait"}},
    {.window = W::TFormAbout,
     .className = "TFormAbout",
     .clientWidth = 420,
     .clientHeights = {380, 380, 380},
     .purpleLook = true,
     .purpleHeight = 380,
     .purple = {"GFormAbout"}},
    {.window = W::TFormStat,
     .className = "TFormStat",
     .clientWidth = 520,
     .clientHeights = {560, 560, 560},
     .purpleLook = true,
     .purpleHeight = 560,
     .purple = {"GFormLStat"}},
    {.window = W::TFormTopTen,
     .className = "TFormTopTen",
     .clientWidth = 380,
     .clientHeights = {490, 505, 532},
     .concise = {"TopTen", true},
     .band = "GCap300",
     .bandAt = {40, 0},
     .titleKey = "Top Ten",
     .titleCapitals = true,
     .ribbon = "GLenta280x090",
     .ribbonBandHeight = 90,
     .ribbonAt = {30, 0},
     .ribbonTitle = {"GFormLTop", true, {-20, -5}}},
    {.window = W::TFormNotice,
     .className = "TFormNotice",
     .clientWidth = 400,
     .clientHeights = {150, 150, 150},
     .purpleLook = true,
     .purpleHeight = 150},
}};
#pragma GCC diagnostic pop

/// The whole number written in name[from, to), or 0.
int NumberIn(std::string_view name, std::size_t from, std::size_t to) {
    int value = 0;
    // An empty or reversed range, or one reaching past the name, gives 0 instead of reading
    // outside the view.
    if (from >= to || to > name.size()) {
        return 0;
    }
    // from_chars parses base 10, accepts leading zeros and a leading minus, and rejects a plus
    // sign or spaces. Callers therefore test the result for > 0.
    const auto [end, error] = std::from_chars(name.data() + from, name.data() + to, value);
    // The whole range must be the number. For "090" the result is 90; for "28a" parsing stops at
    // 'a', end falls short of `to` and the result is 0. A number too large for int sets an error
    // and also gives 0.
    return error == std::errc() && end == name.data() + to ? value : 0;
}

}  // namespace

const WindowDesignRow& DesignRow(DesignedWindow window) {
    // No range check is made, so `window` must be a valid DesignedWindow below
    // kDesignedWindowCount.
    return kRows[static_cast<std::size_t>(window)];
}

std::span<const WindowDesignRow> DesignRows() {
    // The whole table as a read-only view, in the same order that DesignRow indexes.
    return kRows;
}

Look LookFor(const WindowDesignRow& row, bool auxDesignPurple, int auxDesign) {
    // Purple wins only when the setting asks for it and the row allows it. For a row without
    // purpleLook, the purple setting is ignored and the numeric design decides.
    if (auxDesignPurple && row.purpleLook) {
        return Look::Purple;
    }
    // Every integer from Concise's value to RedRibbons' value counts as a grey look. This matches
    // exactly those looks only while they are numbered consecutively.
    const bool grey = auxDesign >= static_cast<int>(Look::Concise) &&
                      auxDesign <= static_cast<int>(Look::RedRibbons);
    // An out-of-range design number, such as one left from other settings, falls back to
    // kFallbackDesign rather than becoming an invalid Look.
    return static_cast<Look>(grey ? auxDesign : kFallbackDesign);
}

bool HasNoBands(const WindowDesignRow& row) {
    // True when the row names no band picture; GeometryFor then gives the grey looks no band
    // height.
    return row.band.empty();
}

DesignGeometry GeometryFor(const WindowDesignRow& row, Look look) {
    DesignGeometry g;
    g.clientWidth = row.clientWidth;
    switch (look) {
        // The purple look takes its own height and content top from the row and returns early, so
        // bandHeight keeps DesignGeometry's default and clientHeights is not read.
        case Look::Purple:
            g.clientHeight = row.purpleHeight;
            g.contentTop = row.purpleContentTop;
            return g;
        case Look::Concise:
            g.bandHeight = kConciseBandHeight;
            break;
        case Look::Aristocratic:
            g.bandHeight = kAristocraticBandHeight;
            break;
        case Look::RedRibbons:
            // Ribbons differ in height per window, so this band height comes from the row. For
            // example, 116 for TFHistory and 90 for TFormPassword, against the fixed heights of
            // the other two looks.
            g.bandHeight = row.ribbonBandHeight;
            break;
    }
    // clientHeights is indexed by the look's value minus one, so the three grey looks must be
    // numbered 1 to 3. For example, TFormSpeed with {260, 275, 295} gets 260 in the look numbered
    // 1 and 295 in the look numbered 3.
    g.clientHeight = row.clientHeights[static_cast<std::size_t>(look) - 1];
    // A bandless row keeps the grey look's client height but draws no band, so its content starts
    // at the very top.
    if (HasNoBands(row)) {
        g.bandHeight = 0;
    }
    // In the grey looks content begins right below the band. For example, TFormServerInfo in
    // RedRibbons gets band height 90 and content top 90.
    g.contentTop = g.bandHeight;
    return g;
}

std::string PictureName(const TitlePicture& picture, std::string_view suffix) {
    std::string name(picture.name);
    // The suffix is appended only when the picture asks for it. {"GFormSpeed", true} becomes
    // GFormSpeed followed by the suffix, while {"GFormPwL", false} stays unchanged.
    if (picture.suffix) {
        name += suffix;
    }
    return name;
}

std::string OverlayName(const WindowDesignRow& row, std::string_view suffix) {
    // No overlay name unless the purple picture is marked as an overlay and names a background. An
    // empty string means there is no overlay to load.
    if (!row.purple.overlay || row.purple.background.empty()) {
        return {};
    }
    // Unlike PictureName, the suffix is always added here once an overlay exists.
    return std::string(row.purple.background) + std::string(suffix);
}

// Reads a band or ribbon picture's size from its name. For example, "GCap300" gives width 300 with
// the aristocratic band height, and "GLenta280x090" gives 280 by 90.
PictureSize BandSize(std::string_view name) {
    if (name.starts_with(kBandPrefix)) {
        // Band pictures are named by width only; everything after the prefix must be the number.
        const int width = NumberIn(name, kBandPrefix.size(), name.size());
        // A name with no usable number after the prefix, such as the bare prefix, gives an empty
        // size because NumberIn returns 0.
        return width > 0 ? PictureSize{width, kAristocraticBandHeight} : PictureSize{};
    }
    if (name.starts_with(kRibbonPrefix)) {
        // The search starts after the prefix, so the first 'x' in the size part splits width from
        // height. A ribbon name without an 'x' gives an empty size.
        const std::size_t x = name.find('x', kRibbonPrefix.size());
        if (x == std::string_view::npos) {
            return {};
        }
        const int width = NumberIn(name, kRibbonPrefix.size(), x);
        const int height = NumberIn(name, x + 1, name.size());
        // Both numbers must be positive; "GLenta280x" has an empty height range and so yields
        // nothing.
        return width > 0 && height > 0 ? PictureSize{width, height} : PictureSize{};
    }
    return {};
}

TColorSB ButtonStyleFor(Look look) {
    // Purple windows use the DCards button style, and every other look uses DRed.
    return look == Look::Purple ? TColorSB::DCards : TColorSB::DRed;
}

int NextIconFrame(int counter, int frames) {
    // 1. One frame on; 2. past the last frame, back to the first.
    const int next = counter + 1;
    // The counter runs from 1 to frames. With 4 frames, 3 goes to 4 and 4 wraps to 1; a counter of
    // 0 goes to 1.
    return next > frames ? 1 : next;
}

int IconStripX(int counter) {
    // The frames lie side by side in one strip, shifted left by one icon width per frame after the
    // first. Frame 1 sits at x 0 and frame 3 at −2 × kIconSize.
    return -kIconSize * (counter - 1);
}

}  // namespace falbrin::widgets
