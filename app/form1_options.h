// What the options window (and every secondary window) asks of the main window: its settings,
// cursors, notices, sounds and folder, and each option applied at once to the window, its cards,
// backgrounds, buttons, club list, music, animations, language and fonts. The window owns one;
// the work is the window's own (form1_options.cpp), this class hands each request to it.
#pragma once

#include <QDesktopServices>

#include "app/form1.h"
#include "windows/options/options_host.h"

namespace falbrin {

class TForm1::WindowOptions : public records::OptionsHost {
  public:
    explicit WindowOptions(TForm1& form) : form_(form) {}

    Settings& settings() override { return form_.settings_; }
    QCursor cursor(widgets::CursorRole role) override { return form_.cursor(role); }
    void showNotice(const QString& first, const QString& second, const QString& link) override {
        form_.ShowNotice(first, second, link);
    }
    void playSound(const QString& name) override { form_.PlaySound(name); }
    QString programFolder() override { return form_.programFolder_; }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    void ApplyWindowSize() override { form_.ApplyWindowSize(); }
    bool ReloadDeckStyle() override { return form_.ReloadDeckStyle(); }
    bool ReloadCardBacks() override { return form_.ReloadCardBacks(); }
    bool ReloadBackground() override { return form_.ReloadBackground(); }
    bool ReloadMenuDesign() override { return form_.ReloadBackground(); }
    // The table wears its design from the next deal on; the menu keeps its own.
    void ApplyTableDesign() override {}
    void ApplyCursors() override { form_.ApplyCursors(); }
    void ApplyButtonLook() override { form_.ApplyButtonLook(); }
    void ReloadClubList() override { form_.ReloadClubList(); }
    void SetMusicPlaying(bool on) override { form_.SetMusicPlaying(on); }
    bool MenuShowing() override { return form_.menuShown_; }
    void ApplyMenuAnimations() override { form_.ApplyMenuAnimations(); }
    void ApplyMainWindowLanguage() override { form_.ApplyMainWindowLanguage(); }
    void ApplyFonts() override { form_.ApplyFonts(); }
    void ReloadRadioList() override;
    void OpenSpeedWindow(QWidget* parent) override { form_.OpenSpeedWindow(parent); }
    void OpenPassportWindow(QWidget* parent) override { form_.OpenPassportWindow(parent); }
    void SaveSettings() override { form_.SaveSettings(); }

  private:
    TForm1& form_;
};

}  // namespace falbrin
