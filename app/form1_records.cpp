// The player's records as the main window keeps them: who is playing (the deal flow asks at the
// start of a game), the statistics file after a game against the computer and its check at
// every paint, and the filing of a finished game in the club, the history and the top ten.
#include <QPainter>

#include "app/busy.h"
#include "app/form1.h"
#include "app/form1_club.h"
#include "common/cp1251.h"
#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "records/end_game_window.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "records/history_files.h"
#include "records/statistics.h"
#include "widgets/font_roles.h"
#include "widgets/png_resource.h"
#include "widgets/text_font.h"

namespace falbrin {

namespace {

// The plate shown while a finished game is filed: its size, text height and top.
constexpr int kPlateWidth = 350;
constexpr int kPlateHeight = 80;
constexpr int kPlateTextHeight = 32;
constexpr int kPlateTextTop = 22;
constexpr ColourValue kPlateText = 255;  // red

}  // namespace

/// The steps of filing a finished game that belong to the screen and the speakers.
class TForm1::AfterGame : public records::AfterGameHooks {
  public:
    explicit AfterGame(TForm1& form) : form_(form) {}

    void RestoreMenuAfterRecording() override { form_.RestoreMenuAfterRecording(); }
    void HideTable() override { form_.view_->HideTable(); }
    void ShowWaitPlate(bool shown) override { form_.ShowWaitPlate(shown); }
    void PlaySound(std::string_view name) override {
        PlayNamedSound(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), false,
                       form_.settings_.soundOn);
    }
    void ShowError(const std::string& text) override {
        form_.MessageBox(QMessageBox::Critical, QString::fromStdString(text));
    }
    void ShowEndOfGame(const records::SeriesEnd& end) override {
        records::ShowEndOfGameWindow(*form_.host_, end, false, &form_);
    }
    void ReturnToMenu() override { form_.ReturnToMenu(); }

  private:
    TForm1& form_;
};

std::string TForm1::PlayerShownName() const {
    return std::string(records::TrimRight(FromCp1251(player_.name)));
}

game::PlayerStanding TForm1::CurrentPlayer() {
    const std::string name = PlayerShownName();
    // The record counts the running game already; the deal flow numbers it from the games
    // before it.
    return {name, static_cast<int>(player_.games - 1), static_cast<int>(player_.seriesScore)};
}

void TForm1::AddGameToStatistics(const game::FinishedGame& game) {
    const std::filesystem::path file =
        ToPath(programFolder_) / std::string(records::kStatisticsFileName);
    const records::WriteResult added =
        records::AddGameToStatistics(file, game.counters, game.gameScore);
    // A damaged file is reported once a run (the start-up check may have done so already).
    const bool damaged = added.message == game::Word("Statistics file is invalid!");
    if (added.hasMessage() && !(damaged && statisticsReported_)) {
        statisticsReported_ = statisticsReported_ || damaged;
        MessageBox(QMessageBox::Warning, QString::fromStdString(records::WriteMessage(added)));
    }
}

void TForm1::UpdateAfterGame(int result) {
    const app::Busy busy(busy_);
    records::AfterGameSetup setup;
    setup.kind = records::GameKind::kComputer;
    setup.programFolder = ToPath(programFolder_);
    setup.profilePath = ProfilePath();
    setup.stamp = records::LocalHistoryStamp(std::chrono::system_clock::now());
    setup.mayRewriteProfiles = mayRewriteProfiles_;
    setup.saveGamesAsGif = settings_.saveGamesAsGif;
    AfterGame hooks(*this);
    records::UpdateAfterGame(result, player_, setup, hooks);
}

void TForm1::OpenTournament() {}

void TForm1::ShowWaitPlate(bool shown) {
    widgets::TImage& plate = *view_->Area(table::TableArea::Stol);
    if (!shown) {
        plate.hide();
        return;
    }
    // The trick area's control, 350 x 80 in the middle of the window: the background behind it,
    // the plate and the text.
    plate.Place(QRect(Nearest(width() / 2.0 - kPlateWidth / 2.0),
                      Nearest(height() / 2.0 - kPlateHeight / 2.0), kPlateWidth, kPlateHeight));
    paint_.Background(plate);
    QPainter painter(&plate.Picture());
    painter.drawImage(0, 0, widgets::ReadPngResource(QStringLiteral("AdvBar3")));
    painter.setFont(
        widgets::FontOfHeight(QString::fromStdString(settings_.fontLarge),
                              widgets::FontHeight(kPlateTextHeight, settings_.scaleSmall)));
    painter.setPen(ToQColor(kPlateText));
    DrawCentredText(painter, qText("Please, wait..."), 0, kPlateWidth, kPlateTextTop);
    painter.end();
    plate.show();
    plate.raise();
    plate.Refresh();
}

void TForm1::VerifyStatistics() {
    // The file is checked at every paint until a fault has been reported once.
    if (statisticsReported_) {
        return;
    }
    const std::filesystem::path file =
        ToPath(programFolder_) / std::string(records::kStatisticsFileName);
    const records::StatisticsFault fault = records::VerifyStatistics(file);
    if (fault == records::StatisticsFault::kNone) {
        return;
    }
    statisticsReported_ = true;
    // The report waits until the paint is over.
    QMetaObject::invokeMethod(
        this,
        [this, file] {
            MessageBox(QMessageBox::Warning,
                       QString::fromStdString(records::StatisticsMessage(file)));
        },
        Qt::QueuedConnection);
}

}  // namespace falbrin
