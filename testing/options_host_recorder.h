// An options host for tests and the review program: it keeps its own settings, records the
// calls the options window makes to the main window, and finds the libraries in a program folder
// of its choosing. The loaders it stands in for report a missing library the way the main
// window's do: the missing-file line through showNotice, and the setting reset.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "widgets/design_cursors.h"
#include "windows/options/options_host.h"

namespace falbrin::records {

class OptionsHostRecorder : public OptionsHost {
  public:
    explicit OptionsHostRecorder(QString programFolder) : folder_(std::move(programFolder)) {}

    Settings& settings() override { return settings_; }
    QCursor cursor(widgets::CursorRole role) override { return widgets::SystemCursor(role); }
    void showNotice(const QString& first, const QString&, const QString&) override {
        notices << first;
    }
    void playSound(const QString& name) override { sounds << name; }
    QString programFolder() override { return folder_; }
    bool openUrl(const QUrl& url) override {
        calls << QStringLiteral("openUrl ") + url.toString();
        return true;
    }

    void ApplyWindowSize() override {
        calls << "ApplyWindowSize";
        if (settings_.windowSize != kSmallestWindowSize) {
            settings_.saveGamesAsGif = false;
        }
    }
    bool ReloadDeckStyle() override { return Record("ReloadDeckStyle"); }
    bool ReloadCardBacks() override { return Record("ReloadCardBacks"); }
    bool ReloadBackground() override {
        calls << "ReloadBackground";
        if (!backgroundLoads) {
            settings_.background = 2;
            settings_.backgroundColour = 0;
        }
        return backgroundLoads;
    }
    bool ReloadMenuDesign() override { return Record("ReloadMenuDesign"); }
    void ApplyTableDesign() override { calls << "ApplyTableDesign"; }
    void ApplyCursors() override { calls << "ApplyCursors"; }
    void ApplyButtonLook() override { calls << "ApplyButtonLook"; }
    void ReloadClubList() override { calls << "ReloadClubList"; }
    void SetMusicPlaying(bool on) override { calls << (on ? "MusicOn" : "MusicOff"); }
    bool MenuShowing() override { return menuShowing; }
    void ApplyMenuAnimations() override { calls << "ApplyMenuAnimations"; }
    void ApplyMainWindowLanguage() override { calls << "ApplyMainWindowLanguage"; }
    void ApplyFonts() override { calls << "ApplyFonts"; }
    void ReloadRadioList() override { calls << "ReloadRadioList"; }
    void OpenSpeedWindow(QWidget*) override {
        calls << "OpenSpeedWindow";
        if (speedWindow) {
            speedWindow(settings_);
        }
    }
    void OpenPassportWindow(QWidget*) override { calls << "OpenPassportWindow"; }
    void SaveSettings() override { calls << "SaveSettings"; }

    /// What the calls did.
    QStringList calls;
    QStringList notices;
    QStringList sounds;
    /// What the stand-ins answer.
    bool menuShowing = true;
    bool backgroundLoads = true;
    std::function<void(Settings&)> speedWindow;

  private:
    bool Record(const char* call) {
        calls << QString::fromLatin1(call);
        return true;
    }

    QString folder_;
    Settings settings_;
};

}  // namespace falbrin::records
