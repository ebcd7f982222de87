// The settings file "Falbrin.ini" as bytes: 35 lines of Windows-1251 text in which marker lines
// alternate with value lines and most on/off choices are packed into the 20-character flags line
// (line 2). The reader takes each value from its line number, never from the markers, and keeps
// the default of every value it cannot use; from line 10 on it follows a chain of line tests and
// stops at the first line that fails its test.
#pragma once

#include <string>
#include <string_view>

#include "common/settings.h"

namespace falbrin::records {

inline constexpr int kSettingsLines = 35;
inline constexpr int kFlagsLength = 20;
/// Line 33: the byte of "save games as GIF" on and off (Windows-1251 letters "и" and "л").
inline constexpr char kGifOnByte = '\xE8';
inline constexpr char kGifOffByte = '\xEB';

/// The settings that the bytes of a settings file give: defaults first, then every value the
/// file holds in a usable form. A file of fewer than 35 lines gives the defaults.
Settings ParseSettings(std::string_view bytes);

/// The 35 lines of a settings file for these settings, each ended by CR LF.
std::string FormatSettings(const Settings& settings);

/// The flags line (line 2) alone.
std::string FormatFlagsLine(const Settings& settings);

/// True when a passport country ("continent-number") names a country of the continent lists.
bool IsKnownCountry(std::string_view country);

}  // namespace falbrin::records
