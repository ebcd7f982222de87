/*
 * Names a recording file from its capture time and copy number, and centres the recording notice
 * in the client area.
 */
#include "table/recording_rules.h"

#include <cstdio>

#include "table/scaling.h"

namespace falbrin::table {

std::string RecordingFileName(const RecordingTime& at, int copy) {
    // The date as yyyy.mm.dd, the time as hh.nn.ss, joined by a hyphen.
    char name[96];
    std::snprintf(name, sizeof name, "%04d.%02d.%02d-%02d.%02d.%02d", at.date.year, at.date.month,
                  at.date.day, at.hour, at.minute, at.second);
    std::string file(name);
    // Copy 0 or 1 gets no suffix; copy 3 adds "-3" before ".gif".
    if (copy > 1) {
        file += "-" + std::to_string(copy);
    }
    return file + ".gif";
}

Rect RecordingNoticeRect(int clientWidth, int clientHeight) {
    const int left = Nearest(clientWidth / 2.0 - kRecordingNoticeWidth / 2.0);
    const int top = Nearest(clientHeight / 2.0 - kRecordingNoticeHeight / 2.0);
    // Right and bottom add the fixed size to the rounded corner, so the notice keeps its exact
    // size.
    return {left, top, left + kRecordingNoticeWidth, top + kRecordingNoticeHeight};
}

}  // namespace falbrin::table
