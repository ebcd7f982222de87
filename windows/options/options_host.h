// What the options window asks of the main window. Every option acts at once, and many act on
// the main window: its size, cards, backgrounds, cursors, buttons, club list, music, menu screen
// and language. The main window implements this interface (besides the DesignHost part that
// every secondary window uses: settings, cursors, notices, sounds, program folder) and hands
// itself to ShowOptions; the tests implement it with a recorder.
//
// For the integrator: each call is made after the window has stored the new value in
// settings(); a call that loads something returns false when a library was missing, after the
// main window has reported the missing file (showNotice with the missing-file line) and reset
// the setting it could not serve, as its loaders do anyway. The window then reads the setting
// back into its list.
#pragma once

#include <QWidget>

#include "widgets/design_host.h"

namespace falbrin::records {

class OptionsHost : public widgets::DesignHost {
  public:
    /// `windowSize` changed: resize and rescale the main window (ApplyWindowSize), which also
    /// switches the recording of deals off for sizes other than the small window.
    virtual void ApplyWindowSize() = 0;
    /// `faceStyle` changed: reload the card faces (LoadDeckStyle, which also reloads the backs).
    virtual bool ReloadDeckStyle() = 0;
    /// `backStyle` or `oneBack` changed: reload the backs (LoadCardBacks).
    virtual bool ReloadCardBacks() = 0;
    /// `background` or `backgroundColour` changed: reload the table background, set the window
    /// colour and redraw every element of the menu screen (LoadBackground, ApplyWindowColour).
    /// False when the background could not be loaded; the settings then hold background 2 with
    /// colour 0.
    virtual bool ReloadBackground() = 0;
    /// `menuDesign` changed: reload the menu background. False when it could not be loaded; the
    /// main window then has set `menuDesign` back to 0.
    virtual bool ReloadMenuDesign() = 0;
    /// `tableDesign` changed (after the graphics library check passed).
    virtual void ApplyTableDesign() = 0;
    /// `ownCursor` changed: set the cursors of the main window.
    virtual void ApplyCursors() = 0;
    /// `newButtons` changed: repaint the buttons of the main window and the waiting window.
    virtual void ApplyButtonLook() = 0;
    /// `networkGame` changed: reload the menu's club list from "Falbrin.net" or "Falbrin.clb".
    virtual void ReloadClubList() = 0;
    /// Start (when not already playing) or stop the background music.
    virtual void SetMusicPlaying(bool on) = 0;
    /// True while the main window shows its menu screen.
    virtual bool MenuShowing() = 0;
    /// `gifAnimation` changed while the menu shows: start the menu's two animations from their
    /// first frames, or stop them on their resting frames.
    virtual void ApplyMenuAnimations() = 0;
    /// The language changed: the main window's title, buttons, club heading, caption pictures
    /// and pop-up menu (step 2 of ApplyLanguage), and the calendar when the menu shows.
    virtual void ApplyMainWindowLanguage() = 0;
    /// A font name or scale changed: lay out and redraw every text of the main window.
    virtual void ApplyFonts() = 0;
    /// `radioListFromServer` changed: reload the radio station list.
    virtual void ReloadRadioList() = 0;
    /// Opens the speed window modally over parent; `speed` holds the choice when it returns.
    virtual void OpenSpeedWindow(QWidget* parent) = 0;
    /// Opens the passport window (nickname, country, city, sex) modally over parent.
    virtual void OpenPassportWindow(QWidget* parent) = 0;
    /// The window closed with OK: the settings file is written now (in one step, as every data
    /// file), so that the choices survive a crash before the normal exit writes it again.
    virtual void SaveSettings() = 0;
};

}  // namespace falbrin::records
