/*
 * Builds the game information window from the running game that ClubHost reports and the current
 * deal. The constructor turns both into GameInfoFacts, then sets the caption from the player's
 * name, the lamp and kind pictures, and one label and value pair per line. ArrangeContent lays
 * these out as rows under the heading. GameCounterBalloonText uses the same facts to build the
 * tool-tip text for the table's game counter.
 */
#include "windows/club/game_info_window.h"

#include "common/cp1251.h"
#include "common/qt_text.h"
#include "widgets/png_resource.h"
#include "windows/club/value_rows.h"
#include "windows/shared/modal_window.h"

namespace falbrin::records {

namespace {

using widgets::Look;
using widgets::TZibCardsButton;

// Where the parts of the window lie in the content area, in pixels.
constexpr int kMargin = 12;
constexpr int kPictureSide = 32;
constexpr int kLampSide = 24;
constexpr int kHeadingTop = 12;
constexpr int kHeadingHeight = 22;
constexpr int kFirstLine = 54;
constexpr int kLineStep = 28;
constexpr int kLineHeight = 22;
constexpr int kValueWidth = 50;
constexpr int kLineFontHeight = 13;
constexpr int kButtonWidth = 120;
constexpr int kButtonBottomGap = 16;
constexpr int kHeadingFontHeight = 16;

// The resource name is taken as Latin-1 with its explicit length.
QPixmap Picture(std::string_view name) {
    return QPixmap::fromImage(widgets::ReadPngResource(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
}

}  // namespace

TFormCount::TFormCount(ClubHost& host, const game::DealState& deal, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormCount, host, parent) {
    const RunningGame game = host.runningGame();
    const GameInfoFacts facts = FactsOf(game, deal);
    // The stored name is passed through FromCp1251 before GameInfoCaption builds the caption from
    // it.
    setWindowTitle(QString::fromStdString(GameInfoCaption(FromCp1251(game.player.name))));
    QWidget* content = Content();
    Label0 = new QLabel(qText("Information about game"), content);
    Label0->setAlignment(Qt::AlignCenter);
    ImageLamp = new QLabel(content);
    ImageLamp->setPixmap(Picture(AccountLampPicture(game.account)));
    ImageKind = new QLabel(content);
    ImageKind->setPixmap(Picture(GameKindPicture(game.kind)));
    // GameInfoLines has to supply kGameInfoLines entries so that every Labels and Values pointer
    // is set before ArrangeContent places them.
    const auto lines = GameInfoLines(facts);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Labels[i] = new QLabel(QString::fromStdString(lines[i].label), content);
        Values[i] = new QLabel(QString::fromStdString(lines[i].value), content);
    }
    AlignValues(Values);
    Button1 = AddOkButton();
}

void TFormCount::ArrangeContent(Look) {
    const int width = Content()->width();
    const int height = Content()->height();
    ImageLamp->setGeometry(kMargin, kHeadingTop, kLampSide, kLampSide);
    // The 32-pixel kind picture is raised by (32 − 24) / 2 = 4 pixels, to a top of 8, so it is
    // centred on the 24-pixel lamp's line.
    ImageKind->setGeometry(width - kMargin - kPictureSide,
                           kHeadingTop - (kPictureSide - kLampSide) / 2, kPictureSide,
                           kPictureSide);
    // The heading leaves a lamp-wide strip free on both sides, so it stays centred between the
    // lamp and the kind picture.
    Label0->setGeometry(kMargin + kLampSide, kHeadingTop, width - 2 * (kMargin + kLampSide),
                        kHeadingHeight);
    Label0->setFont(RoleFont(widgets::FontRole::Small, kHeadingFontHeight, true));
    // Rows start at 54 and step down by 28 pixels, each 22 high, with values 50 pixels wide. The
    // second font is the bold variant of the first.
    PlaceValueRows(Labels, Values,
                   {QRect(kMargin, kFirstLine, width - 2 * kMargin, height), kLineStep, kLineHeight,
                    kValueWidth},
                   RoleFont(widgets::FontRole::Small, kLineFontHeight),
                   RoleFont(widgets::FontRole::Small, kLineFontHeight, true));
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void ShowGameInfo(ClubHost& host, const game::DealState& deal, QWidget* parent) {
    OpenModal<TFormCount>(host, OpeningSound::WindowOpens, host, deal, parent);
}

QString GameCounterBalloonText(ClubHost& host, const game::DealState& deal) {
    const RunningGame game = host.runningGame();
    // networkClient lets GameCounterBalloon decline the balloon; when it does, the result is an
    // empty string.
    const auto balloon = GameCounterBalloon(FactsOf(game, deal), game.networkClient);
    if (!balloon) {
        return {};
    }
    QString text =
        QStringLiteral("<b>%1</b>").arg(QString::fromStdString(balloon->title).toHtmlEscaped());
    for (const std::string& line : balloon->lines) {
        text += QStringLiteral("<br>") + QString::fromStdString(line).toHtmlEscaped();
    }
    return text;
}

}  // namespace falbrin::records
