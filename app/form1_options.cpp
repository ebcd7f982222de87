// What the options window (and every secondary window) asks of the main window: its settings,
// cursors, notices, sounds and folder, and each option applied at once to the window, its cards,
// backgrounds, buttons, club list, music, animations, language and fonts.
#include "app/form1_options.h"
#include "app/form1.h"
#include "app/form1_club.h"
#include "app/form1_radio.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "widgets/design_cursors.h"
#include "windows/online/passport_window.h"
#include "windows/options/speed_window.h"
#include "windows/shared/notice_window.h"

namespace falbrin {

QCursor TForm1::cursor(widgets::CursorRole role) {
    return host_->cursor(role);
}

records::OptionsHost& TForm1::Options() {
    return *options_;
}

void TForm1::ShowNotice(const QString& first, const QString& second, const QString& link) {
    if (notice_) {
        QString text = first;
        for (const QString& line : {second, link}) {
            if (!line.isEmpty()) {
                text += QLatin1Char('\n') + line;
            }
        }
        notice_(text);
        return;
    }
    records::ShowNotice(*host_, first, second, link, this);
}

void TForm1::PlaySound(const QString& name) {
    PlayNamedSound(name, false, settings_.soundOn);
}

bool TForm1::ReloadDeckStyle() {
    table::DeckChoice deck = Deck();
    const bool loaded = cards_.LoadDeckStyle(
        deck, scaling_, [this](const QString& line) { ShowNotice(line); }, programFolder_);
    StoreDeck(deck);
    return loaded;
}

bool TForm1::ReloadCardBacks() {
    table::DeckChoice deck = Deck();
    const bool loaded = cards_.LoadCardBacks(
        deck, scaling_, [this](const QString& line) { ShowNotice(line); }, programFolder_);
    StoreDeck(deck);
    return loaded;
}

bool TForm1::ReloadBackground() {
    table::BackgroundChoice choice = BackgroundOf();
    const bool loaded = background_.LoadBackground(
        settings_.menuDesign == kPurpleDesign, choice, scaling_,
        [this](const QString& line) { ShowNotice(line); }, programFolder_);
    StoreBackground(choice);
    ApplyWindowColour();
    // Every element of the menu screen stands on the background.
    if (menuShown_) {
        ShowMenuScreen();
    }
    update();
    return loaded;
}

void TForm1::ApplyCursors() {
    cursors_->SetOwnCursor(settings_.ownCursor);
}

void TForm1::ApplyButtonLook() {
    menu_->ApplyButtonLook();
    view_->Button7()->SetNata(settings_.newButtons);
    view_->Button8()->SetNata(settings_.newButtons);
}

void TForm1::ReloadClubList() {
    // The subtitle names the club of the profile file in use.
    DrawCaptionPictures();
    LoadClubList();
}

void TForm1::WindowOptions::ReloadRadioList() {
    form_.radio_->ReloadRadioList();
}

void TForm1::SetMusicPlaying(bool on) {
    if (on) {
        music_->PlayMusic();
    } else {
        music_->StopMusic();
    }
}

void TForm1::ApplyMenuAnimations() {
    if (menuShown_) {
        menu_->StartAnimations();
    }
}

void TForm1::ApplyMainWindowLanguage() {
    // The title, the buttons and the heading, the caption pictures, the popup menu.
    SetCaption(qText("Falbrin"));
    menu_->ApplyLanguage();
    if (!introRunning_) {
        DrawCaptionPictures();
    }
    CaptionPopupMenu();
    // On the menu, the hints of its pictures and the calendar speak the new language too.
    if (menuShown_) {
        PlaceSideIcons();
        calendarShown_ =
            calendar_->ShowHolidayCalendar(scaling_, background_.Picture(), settings_.language);
    }
}

void TForm1::ApplyFonts() {
    ApplyPaintFonts();
    // The club's texts are fitted to the buttons in the new font.
    LoadClubList();
    update();
}

void TForm1::OpenSpeedWindow(QWidget* parent) {
    records::OpenSpeedWindow(*host_, parent);
}

void TForm1::OpenPassportWindow(QWidget* parent) {
    records::OpenPassportWindow(*host_, parent);
}

}  // namespace falbrin
