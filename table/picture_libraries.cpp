/*
 * Maps deck, back and background settings to the library file that holds their pictures, or to an
 * empty name for the built-in container; each function is a pure lookup on fixed style ranges.
 */
#include "table/picture_libraries.h"

#include "common/library_files.h"
#include "table/picture_names.h"

namespace falbrin::table {

namespace {

constexpr int kLastStyleOfA = 31;
constexpr int kLastStyleOfB = 39;
constexpr int kLastStyleOfC = 47;

}  // namespace

std::string_view FaceLibrary(int faceStyle) {
    // Style 0 and any style above 47 get an empty name.
    if (faceStyle < 1 || faceStyle > kLastStyleOfC) {
        return {};
    }
    if (faceStyle <= kLastStyleOfA) {
        return kCardsLibraryA;
    }
    return faceStyle <= kLastStyleOfB ? kCardsLibraryB : kCardsLibraryC;
}

bool NeedsBackLibrary(int backStyle, bool wideFaces, CardSizeClass sizeClass) {
    // Back style 0 still needs the library for large cards with narrow faces; built-in backs stay
    // built-in only when small or wide-faced.
    return backStyle != 0 || (!wideFaces && sizeClass != CardSizeClass::Small);
}

std::string_view BackLibrary() {
    return kCardsLibraryB;
}

BackgroundSource BackgroundSourceFor(bool designOne, int background, int colour) {
    // The second design takes precedence over the background setting, even over background 0.
    if (designOne) {
        return BackgroundSource::GraphicsLibrary;
    }
    if (background == 0) {
        return BackgroundSource::None;
    }
    if (background == kBuiltinBackground && colour == kBuiltinBackgroundColour) {
        return BackgroundSource::Builtin;
    }
    return BackgroundSource::BackgroundLibrary;
}

std::string_view BackgroundLibrary(BackgroundSource source) {
    switch (source) {
        case BackgroundSource::BackgroundLibrary:
            return kBackgroundLibrary;
        case BackgroundSource::GraphicsLibrary:
            return kGraphicsLibrary;
        default:
            return {};
    }
}

}  // namespace falbrin::table
