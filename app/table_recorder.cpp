/*
 * Keeps the two hand texts for later reading and drives the table's game recording, starting it
 * only when saving games as GIF is set; paints are flushed first so the recording sees the table
 * as drawn.
 */
#include "app/table_recorder.h"

namespace falbrin::app {

void TableRecorder::RecordHandDump(std::string_view player1, std::string_view player2) {
    player1_ = player1;
    player2_ = player2;
}

void TableRecorder::StartGameRecording() {
    if (settings_.saveGamesAsGif) {
        view_.FlushPaints();
        view_.Recording().StartGameRecording();
    }
}

void TableRecorder::FinishGameRecording() {
    // The final table is the last frame.
    view_.FlushPaints();
    view_.Recording().CaptureRecordingFrame();
    view_.Recording().FinishGameRecording();
}

}  // namespace falbrin::app
