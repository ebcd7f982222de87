// The background tune of the main window: the program's own MIDI tune "MidiSong", written once
// to the user's temporary folder and played by the MIDI synthesiser while no deal is on. The
// window prepares it at start-up, starts and stops it as its screens change, and restarts it
// from its once-a-second timer when it has ended (the tune repeats). Without an audio output the
// player stays silent: every call then does nothing.
//
// In the window:
//   creation                MusicPlayer(net::kGameNumber, show an error box with the message)
//   first paint             PrepareMusic(); if music is on, PlayMusic()
//   Timer2 (every second)   if music is on, MusicStopped() and the intro or menu shows: PlayMusic()
//   intro ends, StartDeal   StopMusic()
//   menu shown again        if music is on, PlayMusic()
//   music option on / off   PlayMusic() / StopMusic()
//   closing                 CloseMusic()
//   writing the settings    RemoveMusicFile()
#pragma once

#include <QDir>
#include <QString>
#include <functional>
#include <memory>

#include "common/midi_synth.h"

namespace falbrin {

/// The built-in resource that holds the tune.
inline constexpr QLatin1String kMusicResource("MidiSong");

/// The temporary file's name: "temp" + game number + "_" + "25" + ".mid".
QString MusicFileName(int gameNumber);

class MusicPlayer {
  public:
    /// Shows a failure to the user (an error box with an OK button).
    using ReportError = std::function<void(const QString& message)>;

    /// A player for the game of this number; the temporary folder is the one the system gave at
    /// start-up.
    MusicPlayer(int gameNumber, ReportError reportError, QString temporaryFolder = QDir::tempPath(),
                MidiOutput output = {});
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    /// Writes the tune to the temporary folder unless it is there already ("Can`t create music
    /// file!" when that fails) and opens the synthesiser on the audio output. Once is enough;
    /// later calls do nothing.
    void PrepareMusic();
    /// PrepareMusic off the window's thread (loading the soundfont and opening the audio output
    /// take long): the player stays silent until `prepared` runs on the thread of `context`,
    /// unless `context` has gone by then. The player must live as long as `context`.
    void PrepareMusicAside(QObject* context, std::function<void()> prepared);
    /// Starts the tune from its beginning unless it is playing. False when nothing plays: no
    /// file, no audio output.
    bool PlayMusic();
    /// Stops the tune.
    void StopMusic();
    /// True when the tune could play but does not (it ended or was stopped): the timer's cue to
    /// start it again.
    bool MusicStopped() const;
    /// Stops the tune and closes the audio output (the window is closing).
    void CloseMusic();
    /// Deletes the temporary file, so that the next start writes it anew.
    void RemoveMusicFile();

    /// The temporary file's full path.
    const QString& musicFile() const { return file_; }

  private:
    bool ready() const;
    /// Writes the tune file unless it is there; false when that fails.
    static bool WriteTune(const QString& file);

    ReportError reportError_;
    QString file_;
    MidiOutput output_;
    std::unique_ptr<MidiSynth> synth_;
    bool prepared_ = false;
};

}  // namespace falbrin
