// The pictures of the calendar library that the day calendar asks for, and where its pages draw
// them. Shared by the page builder, the drawing and the generator of the library.
#pragma once

#include <array>
#include <string_view>

namespace falbrin::calendar {

/// The resource library of the calendar pictures (PNG, raw-data type "10").
inline constexpr std::string_view kCalendarLibrary = "ZibCalendar01.dll";

/// Every page is a 60 x 100 picture at every window size.
inline constexpr int kPageWidth = 60;
inline constexpr int kPageHeight = 100;

/// The blank calendar page, drawn first on every page.
inline constexpr std::string_view kPageBasePicture = "R_BASE";

/// Western zodiac pictures, Aries (0) to Pisces (11).
inline constexpr std::array<std::string_view, 12> kZodiacPictures{
    "R_01", "R_02", "R_03", "R_04", "R_05", "R_06", "R_07", "R_08", "R_09", "R_10", "R_11", "R_12"};

/// Eastern year pictures, Rat (0) to Pig (11).
inline constexpr std::array<std::string_view, 12> kEasternPictures{
    "R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK",
    "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};

struct PicturePlace {
    int x = 0;
    int y = 0;
};

/// The zodiac sign on the day page, and the picture of the eastern year and of a holiday.
inline constexpr PicturePlace kZodiacPlace{17, 65};
inline constexpr PicturePlace kHolidayPlace{3, 27};
/// The sizes the library's pictures are made at, to fit those places.
inline constexpr int kZodiacPictureSize = 26;
inline constexpr int kHolidayPictureSize = 54;

}  // namespace falbrin::calendar
