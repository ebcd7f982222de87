// The rules of recording a deal as an animated GIF picture: how often the window is looked at,
// how many frames a deal keeps, how long the last frame stays, where the file goes and what it
// is called, and where the notice "Creating a GIF..." stands while the file is written. Pure.
#pragma once

#include <string>

#include "common/calendar_dates.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// TimerGIF's interval: the window is looked at ten times a second.
inline constexpr int kRecordingIntervalMs = 100;
/// A deal keeps at most this many frames; later changes are not recorded.
inline constexpr int kMaxRecordedFrames = 250;
/// The final table stays this long when the file is played.
inline constexpr int kLastFrameDelayMs = 5000;
/// The folder of the recordings in the program folder.
inline constexpr char kRecordingFolder[] = "GIFGame";
/// The notice shown while the file is written, and its text's place and nominal height.
inline constexpr int kRecordingNoticeWidth = 175;
inline constexpr int kRecordingNoticeHeight = 40;
inline constexpr int kRecordingNoticeTextTop = 10;
inline constexpr int kRecordingNoticeTextHeight = 20;

/// A moment of the local clock.
struct RecordingTime {
    calendar::Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The file name of a recording finished at a moment: "yyyy.mm.dd-hh.nn.ss.gif", e.g.
/// "2025.04.20-14.05.09.gif". A second recording finished in the same second (`copy` 2, 3, ...)
/// gets "-2", "-3", ... before ".gif" so that it does not replace the first.
std::string RecordingFileName(const RecordingTime& at, int copy = 1);

/// The notice's rectangle, centred in the client area.
Rect RecordingNoticeRect(int clientWidth, int clientHeight);

}  // namespace falbrin::table
