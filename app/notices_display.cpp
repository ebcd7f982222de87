/*
 * Shows the menu screen's news and chat notices, either as two sirens to the left of the first two
 * member buttons or, from a table scale of kNewsPanelFrom on, as a painted panel over the left
 * animated picture that carries its own two sirens. ShowNotices always hides everything first,
 * records which notices are active, then picks the layout from the table's scaling; DrawPanel
 * paints the panel's picture. All four sirens send a left-button release through eventFilter to
 * NewsClicked or ChatClicked.
 */
#include "app/notices_display.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::app {

namespace {

constexpr int kSirenGap = 5;
constexpr int kIconSize = 72;
constexpr Point kNewsIcon{14, 22};
constexpr Point kChatIcon{124, 22};
constexpr int kCaptionHeight = 20;
constexpr int kCaptionPoints = 11;
constexpr int kSmallestCaptionPoints = 7;
constexpr int kCaptionMargin = 3;  // on either side of a caption within its half of the panel

void ShowSiren(widgets::AnimatedPicture& siren, const QString& picture, bool active,
               bool animations) {
    // An active siren turns (or shows its lit frame without animations); an idle one stands on
    // its first, unlit frame.
    siren.ShowAnimation(picture,
                        active && animations ? widgets::Playing::Looping : widgets::Playing::Still);
    // Only a picture with more than one frame has a lit frame to stand on; a single-frame siren
    // stays on its only frame.
    if (active && !animations && siren.Movie().frameCount() > 1) {
        siren.ShowFrame(1);
    }
    siren.show();
}

}  // namespace

// PanelNews and PanelChat are children of ImNews, so their geometry is relative to the panel and
// they are hidden whenever the panel is.
NoticeDisplay::NoticeDisplay(QWidget* window, const table::TablePaint& paint)
    : QObject(window),
      RxGIFAnNews(new widgets::AnimatedPicture(window)),
      RxGIFAnChat(new widgets::AnimatedPicture(window)),
      ImNews(new widgets::TImage(window)),
      PanelNews(new widgets::AnimatedPicture(ImNews)),
      PanelChat(new widgets::AnimatedPicture(ImNews)),
      paint_(paint) {
    // The filter is this object, so clicks on any of the four sirens reach eventFilter below.
    for (widgets::AnimatedPicture* siren : {RxGIFAnNews, RxGIFAnChat, PanelNews, PanelChat}) {
        siren->setCursor(Qt::PointingHandCursor);
        siren->installEventFilter(this);
        siren->hide();
    }
    PanelNews->setGeometry(kNewsSirenOnPanel.x, kNewsSirenOnPanel.y, kSirenSize, kSirenSize);
    PanelChat->setGeometry(kChatSirenOnPanel.x, kChatSirenOnPanel.y, kSirenSize, kSirenSize);
    RxGIFAnNews->setToolTip(qText("Zib News!"));
    PanelNews->setToolTip(qText("Zib News!"));
    RxGIFAnChat->setToolTip(qText("Zib Chat!"));
    PanelChat->setToolTip(qText("Zib Chat!"));
    ImNews->hide();
}

void NoticeDisplay::ShowNotices(bool news, bool chat, const table::MenuPlaces& places,
                                bool animations) {
    // Hiding first means a notice that has gone since the last call leaves no siren or panel
    // behind.
    Hide();
    newsShown_ = news;
    chatShown_ = chat;
    if (!news && !chat) {
        return;
    }
    const table::Scaling& s = *paint_.scaling;
    // For example, a scale of 1.5 gives the two sirens beside the buttons, and 1.6 gives the
    // panel.
    if (s.scale < kNewsPanelFrom) {
        // Beside the first two member buttons, to their left.
        const Rect& first = places.clubButtons[0];
        const Rect& second = places.clubButtons[1];
        // The sirens stand one gap left of the first button: with the button's left edge at 100, x
        // is 100 - 30 - 5 = 65.
        const int x = first.left - kSirenSize - kSirenGap;
        RxGIFAnNews->setGeometry(x, first.top, kSirenSize, kSirenSize);
        RxGIFAnChat->setGeometry(x, second.top, kSirenSize, kSirenSize);
        if (news) {
            ShowSiren(*RxGIFAnNews, QStringLiteral("GSirenaB"), true, animations);
            RxGIFAnNews->raise();
        }
        if (chat) {
            ShowSiren(*RxGIFAnChat, QStringLiteral("GSirenaR"), true, animations);
            RxGIFAnChat->raise();
        }
        return;
    }
    // Centred over the left animated picture.
    const Rect& under = places.animations[0];
    // The clamp keeps the panel inside the window when the picture is narrower than the panel:
    // left 10 and width 180 give 10 - 20 = -10, so 0.
    const int x = std::max(0, under.left + (under.width() - kNewsPanelWidth) / 2);
    const int y = under.top + (under.height() - kNewsPanelHeight) / 2;
    ImNews->Place(QRect(x, y, kNewsPanelWidth, kNewsPanelHeight));
    DrawPanel();
    // On the panel both sirens are always shown; the one whose notice is inactive stands unlit on
    // its first frame.
    ShowSiren(*PanelNews, QStringLiteral("GSirenaB"), news, animations);
    ShowSiren(*PanelChat, QStringLiteral("GSirenaR"), chat, animations);
    ImNews->show();
    ImNews->raise();
}

void NoticeDisplay::DrawPanel() {
    paint_.Background(*ImNews);
    QPainter p(&ImNews->Picture());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, widgets::ReadPngResource(QStringLiteral("GPolkaNw")));
    p.drawImage(kNewsIcon.x, kNewsIcon.y, widgets::ReadPngResource(QStringLiteral("GNews072")));
    p.drawImage(kChatIcon.x, kChatIcon.y, widgets::ReadPngResource(QStringLiteral("GChat072")));
    // Both captions in one size, the largest at which the longer one fits its half of the panel
    // ("Zib-Neuigkeiten!" is longer than "Zib News!").
    const QString news = qText("Zib News!");
    const QString chat = qText("Zib Chat!");
    QFont font = p.font();
    font.setBold(true);
    // Each caption has half the panel less both margins: 110 - 6 = 104 pixels. If even 7 points is
    // too wide, the loop ends with the font left at 7 points.
    for (int points = kCaptionPoints; points >= kSmallestCaptionPoints; --points) {
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        if (std::max(metrics.horizontalAdvance(news), metrics.horizontalAdvance(chat)) <=
            kNewsPanelWidth / 2 - 2 * kCaptionMargin) {
            break;
        }
    }
    p.setFont(font);
    // Each caption is centred in its 110 x 20 half, two pixels from the top, as a dark shadow one
    // pixel down and right under the light text.
    const auto caption = [&](int left, const QString& text) {
        const QRect box(left, 2, kNewsPanelWidth / 2, kCaptionHeight);
        p.setPen(QColor(40, 20, 0));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(QColor(255, 224, 120));
        p.drawText(box, Qt::AlignCenter, text);
    };
    caption(0, news);
    caption(kNewsPanelWidth / 2, chat);
    // The painter is ended before Refresh so the finished picture is what the control shows.
    p.end();
    ImNews->Refresh();
}

void NoticeDisplay::Hide() {
    for (widgets::AnimatedPicture* siren : {RxGIFAnNews, RxGIFAnChat, PanelNews, PanelChat}) {
        siren->StopAnimation();
        siren->hide();
    }
    ImNews->hide();
}

bool NoticeDisplay::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts; returning true keeps the click from reaching the siren
    // itself, and every other event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == RxGIFAnNews || watched == PanelNews) {
            emit NewsClicked();
            return true;
        }
        if (watched == RxGIFAnChat || watched == PanelChat) {
            emit ChatClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace falbrin::app
