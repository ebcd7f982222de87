// The file names of the resource libraries beside the program, and what each one holds. They are
// opened by name from the program folder or its parent (common/resource_library.h).
#pragma once

#include <string_view>

namespace falbrin {

/// Card faces and suit symbols of deck styles 1 to 31 (PNG).
inline constexpr std::string_view kCardsLibraryA = "ZibCards06A.dll";
/// Card faces of deck styles 32 to 39, the back styles other than 0, the narrow backs (PNG).
inline constexpr std::string_view kCardsLibraryB = "ZibCards06B.dll";
/// Card faces of deck styles 40 to 47 (PNG).
inline constexpr std::string_view kCardsLibraryC = "ZibCards06C.dll";
/// Table backgrounds other than the built-in one (JPEG).
inline constexpr std::string_view kBackgroundLibrary = "ZibBackG03.dll";
/// Design, menu-screen and window pictures (JPEG, PNG).
inline constexpr std::string_view kGraphicsLibrary = "ZibCGraph1.dll";
/// Calendar pages and holiday pictures (PNG).
inline constexpr std::string_view kCalendarLibrary = "ZibCalendar01.dll";
/// Spoken card names (WAVE).
inline constexpr std::string_view kVoiceLibrary = "ZibCVoice3.dll";
/// Radio station logos and the radio window's pictures (PNG).
inline constexpr std::string_view kRadioLibrary = "ZibRadio02.dll";

}  // namespace falbrin
