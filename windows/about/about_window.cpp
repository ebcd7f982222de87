/*
 * Builds the content of the about window and handles clicks on its two links. The constructor
 * creates the title picture, version, text lines, link labels and the OK button on Content(), and
 * makes the window an event filter for the links. ArrangeContent sets every font and position from
 * the fixed constants, working top to bottom. eventFilter sends left-button releases on the links
 * to LinkSiteClick or LinkMailClick, which ask the host to open the address. OpenAboutWindow opens
 * the window modally with the opening sound.
 */
#include "windows/about/about_window.h"
#include "windows/shared/modal_window.h"

#include <QEvent>
#include <QMouseEvent>

#include "common/qt_text.h"
#include "common/word_table.h"
#include "widgets/png_resource.h"

namespace falbrin::records {

namespace {

// The positions are in content pixels. The three text lines start at 120 and step 40 (tops 120,
// 160, 200), so the last ends at 240, before the link rows at 250 and 276.
constexpr int kMargin = 20;
constexpr int kTitleTop = 16;
constexpr int kTitleHeight = 70;
constexpr int kVersionTop = 88;
constexpr int kFirstLineTop = 120;
constexpr int kLineHeight = 40;
constexpr int kLinkTop = 250;
constexpr int kLinkStep = 26;
constexpr int kLinkLabelWidth = 90;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 16;
constexpr int kTextHeight = 14;
constexpr int kVersionHeight = 18;

}  // namespace

TFormAbout::TFormAbout(widgets::DesignHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormAbout, host, parent) {
    setWindowTitle(qText("About"));
    Image1Title = new QLabel(Content());
    Image1Title->setAlignment(Qt::AlignCenter);
    const std::string_view suffix = LanguageSuffix();
    // The picture name is the base name followed by the language suffix. The suffix is passed with
    // its explicit size because a string_view need not end in a null character.
    Image1Title->setPixmap(QPixmap::fromImage(widgets::ReadPngResource(
        QLatin1String(kAboutTitlePicture) +
        QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size())))));
    LabelVersion = new QLabel(QLatin1String(kVersionText), Content());
    LabelVersion->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(qText("A card game for two with a double pack of 64 cards."), Content());
    Label2 = new QLabel(qText("Play against the computer, over the local network or online."),
                        Content());
    Label3 =
        new QLabel(qText("Free software under the GNU General Public License, version 3 or later."),
                   Content());
    for (QLabel* line : {Label1, Label2, Label3}) {
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
    }
    LabelSite = new QLabel(qText("Site:"), Content());
    LinkSite = new QLabel(QLatin1String(kSiteAddress), Content());
    LabelMail = new QLabel(qText("E-mail:"), Content());
    LinkMail = new QLabel(QLatin1String(kMailAddress), Content());
    for (QLabel* link : {LinkSite, LinkMail}) {
        // The link property marks the labels for StyleLink, and the filter installed on them lets
        // this window receive their clicks.
        link->setProperty(widgets::kLinkProperty, true);
        link->installEventFilter(this);
    }
    Button1 = AddOkButton();
}

void TFormAbout::LinkSiteClick() {
    Host().openUrl(QUrl(QLatin1String(kSiteAddress)));
}

void TFormAbout::LinkMailClick() {
    // Only the mail link reports a failure; LinkSiteClick ignores the result of openUrl.
    if (!Host().openUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(kMailAddress)))) {
        Host().showNotice(qText("Auto method failed."));
    }
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on one of the two links is consumed (returns true). Every other
    // event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LinkSite) {
            LinkSiteClick();
            return true;
        }
        if (watched == LinkMail) {
            LinkMailClick();
            return true;
        }
    }
    return TDesignedForm::eventFilter(watched, event);
}

void TFormAbout::ArrangeContent(widgets::Look) {
    // The usable width leaves kMargin on each side; for example, a content width of 400 gives 360.
    const int width = Content()->width() - 2 * kMargin;
    Image1Title->setGeometry(kMargin, kTitleTop, width, kTitleHeight);
    LabelVersion->setFont(RoleFont(widgets::FontRole::Large, kVersionHeight, true));
    // The version label is given 8 pixels more than its font height, making it 26 pixels high.
    LabelVersion->setGeometry(kMargin, kVersionTop, width, kVersionHeight + 8);
    const QFont text = RoleFont(widgets::FontRole::Small, kTextHeight);
    int top = kFirstLineTop;
    for (QLabel* line : {Label1, Label2, Label3}) {
        line->setFont(text);
        line->setGeometry(kMargin, top, width, kLineHeight);
        top += kLineHeight;
    }
    const QFont bold = RoleFont(widgets::FontRole::Small, kTextHeight, true);
    int linkTop = kLinkTop;
    for (auto [label, link] : {std::pair{LabelSite, LinkSite}, std::pair{LabelMail, LinkMail}}) {
        label->setFont(bold);
        label->setGeometry(kMargin, linkTop, kLinkLabelWidth, kLinkStep);
        StyleLink(link, text);
        // The link fills the rest of the row after the 90-pixel label column.
        link->setGeometry(kMargin + kLinkLabelWidth, linkTop, width - kLinkLabelWidth, kLinkStep);
        linkTop += kLinkStep;
    }
    // The OK button is 100 pixels wide and is placed at the foot of the content with a 16-pixel
    // gap.
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenAboutWindow(widgets::DesignHost& host, QWidget* parent) {
    OpenModal<TFormAbout>(host, OpeningSound::WindowOpens, host, parent);
}

}  // namespace falbrin::records
