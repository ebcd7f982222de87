// The main window's menu screen: building it in its order, its tick, its colours, caption
// pictures, side icons and club list.
#include <QGuiApplication>
#include <QScreen>

#include "app/form1.h"
#include "app/form1_online.h"
#include "app/form1_radio.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/sign_in.h"
#include "table/title_colour.h"

namespace falbrin {

void TForm1::CreateMenuScreen() {
    menu_ = std::make_unique<app::MenuScreen>(this, settings_, paint_, *cursors_);
    calendar_ = new table::HolidayCalendar(this, [this] { return menuShown_; });
    calendar_->SetProgramFolder(programFolder_);
    connect(calendar_, &table::HolidayCalendar::Ticked, this, [this] { online_->CalendarTick(); });
    menu_->counterSource = [this](int mode, std::function<void(table::CounterValues)> shown) {
        online_->CounterValues(mode, std::move(shown));
    };
    CreateNotices();
    app::MenuScreen& m = *menu_;
    for (int k = 0; k < table::kClubButtons; ++k) {
        connect(m.ClubButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { ClubButtonClick(k + 1); });
    }
    connect(m.Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(m.Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(m.Button11, &QPushButton::clicked, this, &QWidget::close);
    connect(m.BHistory, &QPushButton::clicked, this, &TForm1::BHistoryClick);
    connect(m.BMode, &QPushButton::clicked, this, &TForm1::BModeClick);
    connect(m.ImCaption, &widgets::TImage::Clicked, this, &TForm1::ImCaptionClick);
    for (int i = 0; i < table::kSideIcons; ++i) {
        connect(m.SideIcons[static_cast<std::size_t>(i)], &widgets::TImage::Clicked, this,
                [this, i] { SideIconClick(static_cast<table::SideIcon>(i)); });
    }
}

void TForm1::ShowMenuScreen() {
    // 1. The client size, and the window centred on the screen.
    setFixedSize(scaling_.clientWidth, scaling_.clientHeight);
    if (QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = shown->geometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + Nearest((area.width() - outer.width()) / 2.0),
             area.top() + Nearest((area.height() - outer.height()) / 2.0));
    }
    // 2. The main timer at 20 ms, the game items off, the full-window picture hidden.
    timer1_.setInterval(kTimer1Ms);
    genCount_->setEnabled(false);
    quit_->setEnabled(false);
    changeName_->setEnabled(false);
    image1_->hide();
    // 3. The buttons' colours.
    ApplyMenuDesign();
    // 4. The menu's own design, when the table has another one.
    if (settings_.menuDesign != settings_.tableDesign) {
        LoadDesignBackground(settings_.menuDesign == kPurpleDesign);
        update();
    }
    // 5. The panels' look.
    menu_->ApplyButtonLook();
    // 6.-8. The title, the controls and their places.
    menu_->PlaceControls();
    menu_->ShowControls();
    // 9. The heading and the caption pictures.
    menu_->ApplyLanguage();
    DrawCaptionPictures();
    // 10. The two animations.
    menu_->StartAnimations();
    // 11. The calendar, which pushes the ornaments outwards.
    calendarShown_ =
        calendar_->ShowHolidayCalendar(scaling_, background_.Picture(), settings_.language);
    // 12. The candelabra and their flames.
    menu_->PlaceOrnaments(calendarShown_);
    // 13. The clocks at the large sizes.
    menu_->PlaceClocks(calendarShown_, QDateTime::currentDateTime());
    // 14. The side icons.
    PlaceSideIcons();
    // 15. "New Player" and the club of the profile file in use.
    LoadClubList();
    // 16. The radio picture and the music player's pictures.
    radio_->ShowPictures(true);
    // 17. The menu is up with the news and chat notices.
    menuShown_ = true;
    menu_->RxGIFAn1->show();
    menu_->RxGIFAn2->show();
    ShowNotices();
    update();
}

void TForm1::UpdateMenuScreen() {
    menu_->UpdateMenuScreen(QDateTime::currentDateTime());
}

void TForm1::ApplyMenuDesign() {
    menu_->ApplyMenuDesign(settings_.menuDesign);
}

void TForm1::DrawCaptionPictures() {
    menu_->DrawCaptionPictures(introRunning_);
}

void TForm1::PlaceSideIcons() {
    menu_->PlaceSideIcons(
        serviceClient_ ? serviceClient_->AccountLamp() : records::AccountState::kSignedOut,
        serviceClient_ && serviceClient_->StatusApplied() &&
            !serviceClient_->Addresses().StoreAddress().empty());
}

void TForm1::LoadClubList() {
    const records::TextWidth width = [this](std::string_view utf8) {
        return app::MenuScreen::ClubTextWidth(settings_, utf8);
    };
    records::ClubList list = records::LoadClubList(ProfilePath(), settings_.clubView, width);
    // While the account is signed in and no network game is chosen, the fifth member button is
    // the account's: its nick, games, series score or rating from the service.
    const bool accountOnFifth = AccountOnFifthButton();
    if (accountOnFifth) {
        const net::Account& account = serviceClient_->Account();
        const net::TZibGame& record = account.Game();
        list.members[records::kMemberSlots - 1] = records::AccountMemberText(
            {account.User().Nick, record.Rating, record.Kon, record.Score, {}}, settings_.clubView,
            width);
    }
    menu_->ShowClubList(list, accountOnFifth);
}

bool TForm1::AccountOnFifthButton() const {
    return serviceClient_ && !settings_.networkGame &&
           serviceClient_->AccountLamp() != records::AccountState::kSignedOut;
}

std::filesystem::path TForm1::ProfilePath() const {
    return records::ProfileInUse(ToPath(programFolder_), settings_.networkGame);
}

}  // namespace falbrin
