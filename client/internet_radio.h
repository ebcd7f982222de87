// The internet radio of the menu screen: whether it can be used (the radio library "ZibRadio02.dll"
// and a station list are at hand), the current station and its state read from and written to
// "ZibRadio.ini", the one stream that plays, and the commands of the radio picture, the menu and
// the radio window (switch on and off, choose a station, change the volume). The station list is
// "ZibRadio.ser" fetched from the service when the settings say so (on a thread of its own: the
// window never waits for it), otherwise "ZibRadio.rad" from the current folder or the shared one.
//
// In the window:
//   first paint          PrepareRadio(from server?, fetch)
//   intro ends           StartAtLaunch() (emits startedAtLaunch: background music off)
//   ImRadio left click   ToggleRadio() (false: show RefusalMessage())
//   right click, "Radio" the radio window (windows/radio/radio_window.h)
//   closing              SaveState()
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/audio_stream.h"
#include "wire/radio_list.h"

namespace falbrin::net {

/// The station list files and the settings file.
inline constexpr std::string_view kShippedStationList = "ZibRadio.rad";
inline constexpr std::string_view kServerStationList = "ZibRadio.ser";
inline constexpr std::string_view kRadioSettingsFile = "ZibRadio.ini";

struct RadioFolders {
    /// Where the radio library is looked for (then its parent).
    QString programFolder;
    /// The folder above the program's: the settings file and both lists.
    std::filesystem::path sharedFolder;
    /// Tried first for the shipped list.
    std::filesystem::path currentFolder;
    /// Tried last for the shipped list: beside the libraries of an installed copy.
    std::filesystem::path deliveredSharedFolder;
};

class InternetRadio : public QObject {
    Q_OBJECT
  public:
    /// Fetches the service's station list; nothing when it cannot be had. Runs on a thread of
    /// its own.
    using ListFetch = std::function<std::optional<std::string>()>;
    /// Whether the system has a sound output to play a station on.
    using OutputCheck = std::function<bool()>;

    explicit InternetRadio(RadioFolders folders, QObject* parent = nullptr);
    ~InternetRadio() override;

    /// Checks the library, finds or fetches the list and reads the settings file (without one,
    /// the default station is the list's first station of the first country). With a fetch
    /// the radio becomes ready when the list has arrived (ready() is emitted either way).
    void PrepareRadio(bool listFromServer, const ListFetch& fetch);
    /// The list source changed in the options: stop, and prepare again.
    void ReloadRadioList(bool listFromServer, const ListFetch& fetch);
    /// True once PrepareRadio has finished (the list fetched or not).
    bool Prepared() const { return prepared_; }
    /// `CanUse`: the library and the list are present.
    bool CanUse() const { return prepared_ && canUse_; }

    /// The intro ended: a radio left on plays again (now, or as soon as it is prepared), and
    /// startedAtLaunch tells the window to switch the background music off.
    void StartAtLaunch();
    /// Switches the radio on or off; false (nothing changes) when it cannot be used or, to switch
    /// it on, there is no sound output (a station would seem to play and be heard nowhere).
    bool ToggleRadio();
    /// How the system is asked for a sound output (AudioOutputAvailable unless replaced).
    void SetOutputCheck(OutputCheck check) { outputCheck_ = std::move(check); }
    /// Makes the station of this key the current one and plays it when the radio is on.
    void SelectStation(const std::string& key);
    /// The volume (0 to 100), applied at once.
    void SetVolume(int volume);
    /// The country filter of the window.
    void SetFilter(int filter);
    /// Writes the settings file (when the radio could be used in this run).
    void SaveState() const;

    const RadioState& state() const { return state_; }
    /// The stations of the list file in use.
    std::vector<RadioStationLine> Stations() const;
    /// The stream that plays, or null.
    AudioStream* stream() const { return stream_.get(); }
    /// The picture of ImRadio: "GRadioB" unusable, "GRadioR" off, "GRadioG" on.
    QString PictureName() const;
    /// The hint of ImRadio and of the window's station list.
    QString Hint() const;
    /// "Can`t find ZibRadio.rad + ZibRadio02.dll".
    static QString MissingMessage();
    /// Why ToggleRadio refused: the missing files, or that there is no sound output.
    QString RefusalMessage() const;
    /// Station texts of the list (8-bit) as shown.
    static QString Shown(const std::string& bytes);

  signals:
    /// The state changed (on, off, station, volume, usable): redraw the pictures.
    void changed();
    /// PrepareRadio has finished.
    void ready();
    /// The radio began to play at launch: the background music goes off.
    void startedAtLaunch();

  private:
    void Finish(bool listFound);
    void Play();

    RadioFolders folders_;
    RadioState state_ = DefaultRadioState();
    std::filesystem::path listFile_;
    bool canUse_ = false;
    bool prepared_ = false;
    bool startPending_ = false;
    bool stateRead_ = false;
    int generation_ = 0;  // a fetch that comes back after a reload is ignored
    OutputCheck outputCheck_ = AudioOutputAvailable;
    std::unique_ptr<AudioStream> stream_;
};

}  // namespace falbrin::net
