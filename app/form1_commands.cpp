// The main window's commands: the menu screen's buttons and pictures, the popup menu and its
// items' availability, starting a game after the sign-in, changing the player's name and
// leaving a game for the menu.
#include <QPushButton>

#include "app/busy.h"
#include "app/form1.h"
#include "app/form1_club.h"
#include "app/form1_online.h"
#include "app/form1_options.h"
#include "app/form1_radio.h"
#include "app/form1_records.h"
#include "app/game_rules.h"
#include "client/account_game.h"
#include "client/async_request.h"
#include "client/world_top_ten.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "common/word_table.h"
#include "game/sound_names.h"
#include "records/club.h"
#include "records/club_list.h"
#include "records/file_bytes.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "records/user_file.h"
#include "table/title_colour.h"
#include "widgets/click_salute.h"
#include "windows/about/about_window.h"
#include "windows/about/thanks_window.h"
#include "windows/club/game_info_window.h"
#include "windows/club/history_window.h"
#include "windows/club/statistics_window.h"
#include "windows/club/top_ten_window.h"
#include "windows/club/welcome_window.h"
#include "windows/club/world_stats_window.h"
#include "windows/online/account_window.h"
#include "windows/options/options_window.h"
#include "windows/options/speed_window.h"

namespace falbrin {

void TForm1::CreatePopupMenu() {
    popupMenu1_ = new QMenu(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu1_->popup(mapToGlobal(at)); });
    auto item = [this](auto handler) {
        QAction* action = popupMenu1_->addAction(QString());
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    genCount_ = item([this] { records::ShowGameInfo(*host_, flow_->deal(), this); });
    quit_ = item([this] { QuitClick(); });
    changeName_ = item([this] { ChangeNameClick(); });
    mSpeed_ = item([this] { OpenSpeedWindow(this); });
    hint_ = item([this] { view_->Keys().ShowHint(); });
    popupMenu1_->addSeparator();
    help_ = item([this] {
        PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
        OpenHelpPage(QStringLiteral("index.html"));
    });
    about_ = item([this] { records::OpenAboutWindow(*host_, this); });
    book_ = item([this] { records::ShowStatistics(*host_, this); });
    popupMenu1_->addSeparator();
    mRadio_ = item([this] { radio_->OpenWindow(); });
    mChat_ = item([this] { online_->OpenChat(); });
    CaptionPopupMenu();
    quit_->setEnabled(false);
    genCount_->setEnabled(false);
    changeName_->setEnabled(false);
}

void TForm1::CaptionPopupMenu() {
    genCount_->setText(qText("General score"));
    quit_->setText(qText("Exit to menu"));
    changeName_->setText(qText("To change a name"));
    mSpeed_->setText(qText("Speed"));
    hint_->setText(qText("Hint"));
    help_->setText(qText("Help"));
    about_->setText(qText("About"));
    book_->setText(qText("Comment"));
    mRadio_->setText(qText("Radio"));
    mChat_->setText(qText("Chat"));
}

void TForm1::SaluteButton() {
    if (settings_.saluteButtons) {
        widgets::PlayClickSalute(programFolder_);
    }
}

void TForm1::OpenHelpPage(const QString& page) {
    // The book of the interface language opens; a language without one is told that the
    // Russian book opens instead.
    const int language = LanguageIndex();
    if (language != kRussian && !app::HasHelpInLanguage(programFolder_, language)) {
        ShowMessage(QMessageBox::Information,
                    qText("Excuse!\n\rNo help in this language yet; the Russian one opens."));
    }
    // The help book beside the program opens in the browser; without it, the user is told.
    const app::HelpOpening opened = app::OpenHelpPage(programFolder_, language, page, urlOpener_);
    if (opened != app::HelpOpening::Opened) {
        ShowMessage(QMessageBox::Warning,
                    app::HelpOpeningMessage(opened, programFolder_, language, page));
    }
}

void TForm1::PlayCommandSounds() {
    PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
    SaluteButton();
}

void TForm1::ClubButtonClick(int slot) {
    if (!menuShown_ || busy_ > 0) {
        return;
    }
    // The fifth member button belongs to the account while it is signed in and no network game
    // is chosen.
    if (slot == records::kMemberSlots && AccountOnFifthButton()) {
        AccountButtonClick();
        return;
    }
    // A member button without a member does nothing.
    if (slot <= records::kMemberSlots) {
        const auto bytes = records::ReadFileBytes(ProfilePath());
        if (!bytes || !records::CanSignIn(records::ParseProfile(*bytes).member(slot))) {
            return;
        }
    }
    // The welcome window plays its sound, the button its salute, and the player signs in; then
    // the game starts.
    currentSlot_ = slot;
    std::optional<records::CurrentPlayer> player;
    host_->OpenWithSalute([&] { player = records::ShowWelcome(slot, *host_, this); });
    if (player) {
        StartGame(*player);
    }
}

void TForm1::AccountButtonClick() {
    PlayCommandSounds();
    app::OpenAccountWindow(*host_, *serviceClient_, true,
                           records::UserFilePath(ToPath(programFolder_)), this);
    net::Account& account = serviceClient_->Account();
    if (account.Status() == net::AccountStatus::Playing) {
        if (net::StillRunning(accountStart_)) {
            return;  // the start asked before is still on its way
        }
        // The game counts as lost by 1000 before it starts; the post is tried three times, each
        // failure sounding, the first two followed by a wait, on a worker: the menu stays as it
        // is, with the waiting cursor, until the service has answered.
        const bool soundOn = settings_.soundOn;
        accountStart_ = net::RunRequest(
            this,
            [this, &account, soundOn] {
                return net::StartAccountGame(account, [this, soundOn](auto wait) {
                    QMetaObject::invokeMethod(
                        this, [soundOn] { PlayNamedSound(game::sound::kRefused, false, soundOn); });
                    if (wait) {
                        net::PauseWorker(*wait);
                    }
                });
            },
            [this](bool started) { AccountGameStarted(started); });
        return;
    }
    PlaceSideIcons();
    LoadClubList();  // signing out in the window gives the fifth button back to the member
    update();
}

void TForm1::AccountGameStarted(bool started) {
    net::Account& account = serviceClient_->Account();
    if (started) {
        const net::TZibGame& record = account.Game();
        records::CurrentPlayer player;
        player.slot = records::kAccountSlot;
        player.name = records::PadRight(account.User().Nick, records::kNameWidth);
        player.games = record.Kon + 1;
        player.rating = record.Rating;
        player.seriesScore = record.Score;
        PlaceSideIcons();
        StartGame(player);
        return;
    }
    ShowNotice(qText("Could not connect to server!"));
    account.SetPlaying(false);
    PlaceSideIcons();
    LoadClubList();
    update();
}

void TForm1::StartGame(const records::CurrentPlayer& player) {
    const app::Busy busy(busy_);
    player_ = player;
    currentSlot_ = player.slot;
    if (NetworkGameRunning()) {
        lan_->StartGame(app::RulesOf(settings_));
        return;
    }
    flow_->StartGame(app::RulesOf(settings_));
}

void TForm1::Button9Click() {
    // The purple design shows the club's top ten as a view of the world top-ten window: the
    // local games' club, or the network games' while network play is chosen.
    if (settings_.auxDesignPurple) {
        host_->OpenWithSalute([&] {
            online_->OpenWorldTopTen(settings_.networkGame ? net::kNetworkClubView
                                                           : net::kLocalClubView);
        });
        return;
    }
    host_->OpenWithSalute([&] { records::OpenTopTenWindow(*host_, ProfilePath(), this); });
}

void TForm1::Button10Click() {
    PlayCommandSounds();
    records::ShowOptions(*options_, this);
    // The statistics are there while no network game is selected.
    book_->setEnabled(!settings_.networkGame);
}

void TForm1::BHistoryClick() {
    host_->OpenWithSalute([&] { records::ShowHistory(*host_, this); });
}

void TForm1::BModeClick() {
    PlayCommandSounds();
    settings_.clubView = records::NextClubView(settings_.clubView);
    menu_->ApplyLanguage();
    LoadClubList();
}

void TForm1::ImCaptionClick() {
    settings_.titleColour = table::NextTitleColour(settings_.titleColour);
    DrawCaptionPictures();
}

void TForm1::SideIconClick(table::SideIcon icon) {
    using table::SideIcon;
    switch (icon) {
        case SideIcon::AdvL1:
            OpenAdvertising();
            break;
        case SideIcon::AdvL2:
        case SideIcon::AdvL3:
            MobileEditionClick(icon);
            break;
        case SideIcon::Help:
            OpenOnlineHelp();
            break;
        case SideIcon::Tournament:
            ShowTournament();
            break;
        case SideIcon::AdvR1:
            records::OpenThanksWindow(*host_, this);
            break;
        case SideIcon::AdvR2:
            online_->OpenWorldTopTen();
            break;
        case SideIcon::AdvR3:
            records::ShowWorldStats(*host_, this);
            break;
        case SideIcon::Account:
            if (app::OpenAccountWindow(*host_, *serviceClient_, false,
                                       records::UserFilePath(ToPath(programFolder_)), this)) {
                PlaceSideIcons();
                LoadClubList();
                update();
            }
            break;
    }
}

void TForm1::ChangeNameClick() {
    if (!DealActive() || busy_ > 0) {
        return;
    }
    const app::Busy busy(busy_);
    if (!records::ChangeName(*host_, player_, this)) {
        return;
    }
    // The player's name plate shows the new name.
    currentSlot_ = player_.slot;
    flow_->RenameHuman(PlayerShownName());
}

void TForm1::QuitClick() {
    PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
    if (introRunning_ || menuShown_) {
        return;
    }
    if (!Confirm(qText("You want to leave in the main menu?") + QStringLiteral("\n\r") +
                 qText("All datas for want of it will be lost!"))) {
        return;
    }
    LeaveGame();
}

void TForm1::LeaveGame() {
    // 1. The recording of the deal ends; the menu's pictures come back.
    view_->Recording().FinishGameRecording();
    if (settings_.saveGamesAsGif) {
        RestoreMenuAfterRecording();
    }
    // 2. A member who abandons the game leaves the club.
    if (!onlineTable_) {
        RemoveAbandoningMember();
    }
    // 3. Leaving a tournament game loses it: the game server hears it at once and books the
    //    forfeit for both seats; the history files what it booked, as after a game played out.
    if (OnlineGameRunning()) {
        ForfeitTournamentGame();
        return;
    }
    // 4. The connection closes; the table goes; the menu comes back with the music.
    lan_->Close();
    tournamentSeat_->Close();
    onlineTable_ = false;
    view_->HideTable();
    flow_->AbandonDeal();
    ReturnToMenu();
}

void TForm1::ForfeitTournamentGame() {
    const int tableScore = flow_->deal().GameScore[2];
    tournamentSeat_->Forfeit();
    flow_->AbandonDeal();
    // Hides the table, reads the booked result, closes the seat and comes back to the menu.
    records_->UpdateAfterGame(tableScore);
    ShowNotice(qText("You lose!"));
}

void TForm1::RemoveAbandoningMember() {
    const records::WriteResult removed =
        records::RemoveMember(ProfilePath(), currentSlot_, mayRewriteProfiles_);
    if (removed.hasMessage()) {
        ShowMessage(QMessageBox::Critical, QString::fromStdString(records::WriteMessage(removed)));
    }
}

void TForm1::ReturnToMenu() {
    menuShown_ = false;
    SetCaption(qText("Falbrin"));
    ShowMenuScreen();
    timer1_.start(kTimer1Ms);
    if (settings_.musicOn) {
        music_->PlayMusic();
    }
}

}  // namespace falbrin
