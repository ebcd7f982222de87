// The main window's internet radio and music player: the radio picture `ImRadio` at the right
// edge of the menu screen (left click switches the radio, right click opens its window), the
// menu's "Radio", the radio's start at the end of the intro (the background music then goes
// off) and its state written when the window closes; the music player of the service's playlist
// with its three pictures on the menu screen. Both fetch their lists from the run's web service
// off the window's thread and play on while a deal is on.
#pragma once

#include <memory>

#include "app/form1.h"
#include "client/internet_radio.h"
#include "widgets/image_control.h"
#include "windows/radio/media_player.h"

namespace falbrin {

/// The radio picture's place: the right edge, below the account picture.
inline constexpr int kRadioPictureTop = 217;

class TForm1::Radio {
  public:
    Radio(TForm1& form, widgets::DesignHost& host);

    net::InternetRadio& Internet() { return *radio_; }
    net::TMyMediaPL& Player() { return *player_; }
    widgets::TImage* ImRadio = nullptr;

    /// At the first paint: PrepareRadio with the list source of the settings, LoadPlaylist.
    void Prepare();
    /// The options changed the list source.
    void ReloadRadioList();
    /// The intro has ended.
    void StartAtLaunch();
    /// The menu's "Radio" and a right click on ImRadio.
    void OpenWindow();
    /// A left click on ImRadio.
    void ToggleRadio();
    /// The menu screen shows (true) or makes way for a deal (false): ImRadio and the player's
    /// pictures.
    void ShowPictures(bool shown);
    /// The window closes: the player stops, the radio's state is written.
    void Close();

  private:
    void DrawImRadio();
    std::string ServiceBase() const;

    TForm1& form_;
    widgets::DesignHost& host_;
    std::unique_ptr<net::InternetRadio> radio_;
    std::unique_ptr<net::TMyMediaPL> player_;
};

}  // namespace falbrin
