/*
 * Builds the modal top-ten window from the rows of a profile file. The network flag chooses the
 * heading and the club picture, and the animation setting chooses whether the animation loops or
 * stands still. Each row's place, name and score labels take that row's colour. ArrangeContent
 * then lays them out in three columns below the pictures, with the score column aligned to the
 * right edge.
 */
#include "windows/club/top_ten_window.h"
#include "windows/shared/modal_window.h"

#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::records {

namespace {

constexpr int kMargin = 20;
constexpr int kHeadingTop = 10;
constexpr int kHeadingHeight = 22;
constexpr int kPictureTop = 36;
constexpr int kClubSize[2] = {120, 90};
constexpr int kAnimationSide = 90;
constexpr int kColumnTitleTop = 136;
// Row i starts at 160 + 21 * i, so the tenth row (i = 9) starts at 160 + 189 = 349.
constexpr int kFirstRowTop = 160;
constexpr int kRowHeight = 21;
constexpr int kPlaceWidth = 34;
constexpr int kNameLeft = 62;
constexpr int kScoreWidth = 80;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 12;
constexpr int kHeadingTextHeight = 15;
constexpr int kRowTextHeight = 15;

}  // namespace

TFormTopTen::TFormTopTen(widgets::DesignHost& host, const std::filesystem::path& profilePath,
                         bool network, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormTopTen, host, parent) {
    setWindowTitle(qText("Top Ten"));
    LabelHeading = new QLabel(
        network ? qText("WINDOWS. NET GAMES") : qText("WINDOWS. LOCAL GAMES WITH PC"), Content());
    LabelHeading->setAlignment(Qt::AlignCenter);
    ImageClub = new QLabel(Content());
    ImageClub->setPixmap(QPixmap::fromImage(
        widgets::ReadPngResource(QLatin1String(network ? kClubPictureNet : kClubPicturePc))));
    Animation = new widgets::AnimatedPicture(Content());
    Animation->setScaledContents(true);
    // When the gifAnimation setting is off, the animation is shown standing still.
    Animation->ShowAnimation(QLatin1String(kTopTenAnimation), host.settings().gifAnimation
                                                                  ? widgets::Playing::Looping
                                                                  : widgets::Playing::Still);
    LabelTopTen = new QLabel(qText("Top Ten"), Content());
    LabelScore = new QLabel(qText("Score"), Content());
    LabelScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const TopTenList list = LoadTopTenList(profilePath);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const TopTenRow& row = list[i];
        Places[i] = new QLabel(QString::fromStdString(row.place), Content());
        Places[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Names[i] = new QLabel(QString::fromStdString(row.name), Content());
        // Plain text keeps a name read from the file from being taken as rich text.
        Names[i]->setTextFormat(Qt::PlainText);
        Scores[i] = new QLabel(QString::fromStdString(row.score), Content());
        Scores[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The row's colour goes into the palette's WindowText role of all three labels.
        for (QLabel* label : {Places[i], Names[i], Scores[i]}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, ToQColor(row.colour));
            label->setPalette(palette);
        }
    }
    Button1 = AddOkButton();
}

void TFormTopTen::ArrangeContent(widgets::Look) {
    const int width = Content()->width();
    const QFont heading = RoleFont(widgets::FontRole::Small, kHeadingTextHeight, true);
    LabelHeading->setFont(heading);
    LabelHeading->setGeometry(kMargin, kHeadingTop, width - 2 * kMargin, kHeadingHeight);
    // The club picture sits 10 pixels inside the left margin; the square animation mirrors it 10
    // pixels inside the right margin.
    ImageClub->setGeometry(kMargin + 10, kPictureTop, kClubSize[0], kClubSize[1]);
    Animation->setGeometry(width - kMargin - 10 - kAnimationSide, kPictureTop, kAnimationSide,
                           kAnimationSide);
    // With a content width of 400, scores start at 400 - 20 - 80 = 300, and the names fill 62 to
    // 299, 238 pixels wide.
    const int scoreLeft = width - kMargin - kScoreWidth;
    LabelTopTen->setFont(heading);
    LabelTopTen->setGeometry(kNameLeft, kColumnTitleTop, scoreLeft - kNameLeft, kRowHeight);
    LabelScore->setFont(heading);
    LabelScore->setGeometry(scoreLeft, kColumnTitleTop, kScoreWidth, kRowHeight);
    const QFont rowFont = RoleFont(widgets::FontRole::Small, kRowTextHeight, true);
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const int top = kFirstRowTop + static_cast<int>(i) * kRowHeight;
        Places[i]->setFont(rowFont);
        Places[i]->setGeometry(kMargin, top, kPlaceWidth, kRowHeight);
        Names[i]->setFont(rowFont);
        Names[i]->setGeometry(kNameLeft, top, scoreLeft - kNameLeft, kRowHeight);
        Scores[i]->setFont(rowFont);
        Scores[i]->setGeometry(scoreLeft, top, kScoreWidth, kRowHeight);
    }
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenTopTenWindow(widgets::DesignHost& host, const std::filesystem::path& profilePath,
                      QWidget* parent) {
    // The network flag comes from the settings and reaches the constructor after host and
    // profilePath.
    OpenModal<TFormTopTen>(host, OpeningSound::WindowOpens, host, profilePath,
                           host.settings().networkGame, parent);
}

}  // namespace falbrin::records
