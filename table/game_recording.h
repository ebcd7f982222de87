// The recording of deals as animated GIF pictures in the main window. While the setting asks for
// it, the deal is played on the plain recording felt "GIFBackGr"; TimerGIF looks at the window
// ten times a second, and every picture that differs from the last stored one becomes a frame
// (250 at most, each shown for the chosen frame delay). At the end of the deal, or when the
// player leaves it, the notice "Creating a GIF..." stands on the window while the file is written
// to the folder "GIFGame", named by the date and time, its last frame shown for five seconds.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "common/program_folder.h"
#include "common/settings.h"
#include "table/recorded_frames.h"
#include "table/table_background.h"
#include "table/table_paint.h"

namespace falbrin::table {

/// What the recording asks of the main window.
struct RecordingHost {
    QWidget* window = nullptr;
    const Settings* settings = nullptr;
    const TablePaint* paint = nullptr;
    std::function<void()> hideMenuAnimation;     ///< hides the menu screen's left animation
    std::function<void()> repaintTrickArea;      ///< repaints the trick area
    std::function<void(const QString&)> report;  ///< reports a file that cannot be written
};

/// Makes the recording felt "GIFBackGr" the table background of a recorded deal.
void PrepareRecordingBackground(TableBackground& background, const Scaling& scaling);

class GameRecording : public QObject {
  public:
    explicit GameRecording(RecordingHost host, QObject* parent = nullptr);

    /// Starts the recording of a deal with its first frame.
    void StartGameRecording();
    /// Looks at the window and stores the picture as a frame when it has changed.
    void CaptureRecordingFrame();
    /// Writes the recorded frames to a file of "GIFGame" (when the setting is still on) and ends
    /// the recording.
    void FinishGameRecording();

    /// True from the start of a recording to its end.
    bool Running() const { return running_; }
    /// The frames stored so far.
    int FrameCount() const { return frames_.Count(); }
    /// The bytes the recording holds now.
    std::size_t MemoryUsed() const { return frames_.MemoryUsed(); }
    QTimer& TimerGIF() { return timerGif_; }
    /// The file written by the last finished recording (empty when none).
    const QString& LastFile() const { return lastFile_; }
    /// The folder the folder "GIFGame" is made in (the program folder unless set).
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

  private:
    QImage Capture() const;
    void Save();

    RecordingHost host_;
    QTimer timerGif_;
    RecordedFrames frames_;
    bool running_ = false;
    QString programFolder_ = ProgramFolder();
    QString lastFile_;
};

}  // namespace falbrin::table
