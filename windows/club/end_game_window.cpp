/*
 * Builds the end-of-game window from the EndGameView that DescribeEndOfGame makes from the series
 * result. The constructor fills up to four text lines, starts the animation, composes the medal,
 * and sets up the bonus line with its two coins. showEvent plays the view's sound when the window
 * appears, which is why ShowEndOfGameWindow opens it silently. ArrangeContent applies fonts, the
 * headline colour and all positions. MedalPicture stamps a place number onto the medal picture.
 */
#include "windows/club/end_game_window.h"
#include "windows/shared/modal_window.h"

#include <QPainter>

#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::records {

namespace {

constexpr int kMargin = 20;
/// Tops and nominal heights of the lines: the headline, the verdict, the result, the remark.
constexpr std::array<int, kEndGameLines> kLineTops{16, 62, 366, 404};
// Each line's label is given room for two wrapped lines: for example, 34 × 2 + 4 = 72 pixels for
// the headline.
constexpr std::array<int, kEndGameLines> kLineHeights{34, 24, 22, 17};
constexpr std::array<bool, kEndGameLines> kLargeFont{true, true, true, false};
constexpr int kAnimationTop = 104;
// Width, then height.
constexpr int kAnimationSize[2] = {320, 240};
/// With a medal the animation moves left and the medal stands in the column beside it.
constexpr int kAnimationLeftWithMedal = 30;
constexpr int kZibsTop = 452;
constexpr int kZibsTextHeight = 20;
constexpr int kCoinSide = 32;
constexpr int kCoinGap = 10;
constexpr int kButtonWidth = 120;
constexpr int kButtonBottomGap = 18;
/// The headline of the grey looks.
constexpr ColourValue kHeadlineColour = kColourRed;

}  // namespace

QPixmap MedalPicture(int place) {
    QImage medal = widgets::ReadPngResource(QLatin1String(kMedalPicture));
    const QImage number = widgets::ReadPngResource(QString::fromStdString(PlacePictureName(place)));
    // A missing medal picture gives an empty pixmap, which ArrangeContent then places as a 0 × 0
    // label.
    if (medal.isNull()) {
        return {};
    }
    // QPainter cannot paint on every image format (indexed images, for one), so the medal is
    // converted to premultiplied ARGB first.
    medal = medal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&medal);
    // The number is centred horizontally, and its vertical centre is put on kMedalDiscCentreY. For
    // example, a number 20 pixels high starts 10 pixels above that line.
    p.drawImage((medal.width() - number.width()) / 2, kMedalDiscCentreY - number.height() / 2,
                number);
    // Painting is finished before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(medal);
}

TFormEndGame::TFormEndGame(widgets::DesignHost& host, const SeriesEnd& end, bool account,
                           QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormEndGame, host, parent),
      view_(DescribeEndOfGame(end, account)) {
    setWindowTitle(qText("The completion of game"));
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // Lines the view does not supply get an empty label, so all four pointers exist for
        // ArrangeContent.
        Lines[i] = new QLabel(
            i < view_.lines.size() ? QString::fromStdString(view_.lines[i]) : QString(), Content());
        Lines[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Lines[i]->setWordWrap(true);
    }
    Animation = new widgets::AnimatedPicture(Content());
    // Animations switched off in the settings override everything; otherwise playOnce chooses a
    // single play, and looping is the rest.
    const widgets::Playing playing = !host.settings().gifAnimation ? widgets::Playing::Still
                                     : view_.playOnce              ? widgets::Playing::Once
                                                                   : widgets::Playing::Looping;
    Animation->ShowAnimation(QString::fromStdString(view_.animation), playing);
    ImageMedal = new QLabel(Content());
    // A place of 0 or below means no medal; the label is still created but hidden.
    if (view_.medalPlace > 0) {
        ImageMedal->setPixmap(MedalPicture(view_.medalPlace));
    }
    ImageMedal->setVisible(view_.medalPlace > 0);
    LabelZibs = new QLabel(QString::fromStdString(view_.bonusLine), Content());
    LabelZibs->setAlignment(Qt::AlignCenter);
    const QPixmap coin = QPixmap::fromImage(widgets::ReadPngResource(QLatin1String(kCoinPicture)));
    ImageCoin1 = new QLabel(Content());
    ImageCoin2 = new QLabel(Content());
    // The Zibs text and both coins are visible only when the view has a bonus line.
    for (QLabel* label : {LabelZibs, ImageCoin1, ImageCoin2}) {
        label->setVisible(!view_.bonusLine.empty());
    }
    ImageCoin1->setPixmap(coin);
    ImageCoin2->setPixmap(coin);
    Button1 = AddOkButton();
    Button1->SetHeightSB(widgets::THeightSB::D45);
}

void TFormEndGame::showEvent(QShowEvent* event) {
    TDesignedForm::showEvent(event);
    // The sound plays after the base class has handled the show event.
    Host().playSound(QString::fromStdString(view_.sound));
}

void TFormEndGame::ArrangeContent(widgets::Look look) {
    const int width = Content()->width();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // The nominal line height also serves as the font height of that line.
        Lines[i]->setFont(
            RoleFont(kLargeFont[i] ? widgets::FontRole::Large : widgets::FontRole::Small,
                     kLineHeights[i], true));
        Lines[i]->setGeometry(kMargin, kLineTops[i], width - 2 * kMargin, kLineHeights[i] * 2 + 4);
    }
    QPalette headline = Lines[0]->palette();
    // The purple look keeps its own text colour for the headline; every other look paints it red.
    headline.setColor(QPalette::WindowText,
                      look == widgets::Look::Purple ? TextColour() : ToQColor(kHeadlineColour));
    Lines[0]->setPalette(headline);
    const bool medal = view_.medalPlace > 0;
    // Without a medal the 320-pixel animation is centred: in a 640-pixel-wide area it starts at
    // 160. With a medal it starts at 30, and the medal is centred in the column from 350 to the
    // right edge.
    const int animationLeft = medal ? kAnimationLeftWithMedal : (width - kAnimationSize[0]) / 2;
    Animation->setGeometry(animationLeft, kAnimationTop, kAnimationSize[0], kAnimationSize[1]);
    // Taken from the pixmap set in the constructor; without a medal it is empty.
    const QSize medalSize = ImageMedal->pixmap().size();
    const int columnLeft = animationLeft + kAnimationSize[0];
    ImageMedal->setGeometry(columnLeft + (width - columnLeft - medalSize.width()) / 2,
                            kAnimationTop + (kAnimationSize[1] - medalSize.height()) / 2,
                            medalSize.width(), medalSize.height());
    LabelZibs->setFont(RoleFont(widgets::FontRole::Large, kZibsTextHeight, true));
    // The label is exactly as wide as its text, so the coins can sit 10 pixels from each end. For
    // example, 100 pixels of text in a 640-pixel-wide area span 270 to 370, with the coins at 228
    // and 380.
    const int textWidth = LabelZibs->fontMetrics().horizontalAdvance(LabelZibs->text());
    const int textLeft = (width - textWidth) / 2;
    LabelZibs->setGeometry(textLeft, kZibsTop, textWidth, kCoinSide);
    ImageCoin1->setGeometry(textLeft - kCoinGap - kCoinSide, kZibsTop, kCoinSide, kCoinSide);
    ImageCoin2->setGeometry(textLeft + textWidth + kCoinGap, kZibsTop, kCoinSide, kCoinSide);
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void ShowEndOfGameWindow(widgets::DesignHost& host, const SeriesEnd& end, bool account,
                         QWidget* parent) {
    OpenModal<TFormEndGame>(host, OpeningSound::Silent, host, end, account, parent);
}

}  // namespace falbrin::records
