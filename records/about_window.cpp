/*
 * Builds and lays out the About dialog: a title picture chosen by the interface language suffix, a
 * version line, three wrapped description lines, two link rows and an Ok button. The constructor
 * creates every widget as a child of Content(), and ArrangeContent later places them at fixed
 * pixel offsets and applies fonts and the link colour for the look. Clicks on the two link labels
 * arrive through eventFilter, which opens the site address or a mailto address through the host.
 * OpenAboutWindow plays an opening sound and runs the dialog modally.
 */
#include "records/about_window.h"

#include <QEvent>
#include <QMouseEvent>

#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "table/png_resource.h"

namespace falbrin::records {

namespace {

// Pixel offsets inside Content(); the title, version, three text lines and two link rows stack in
// this order from the top.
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
// Serves both as the version font size and, plus 8, as the version label's height.
constexpr int kVersionHeight = 18;
/// Links in the grey looks (the purple look writes them in its text colour).
constexpr ColourValue kLinkColour = 16711680;  // blue

}  // namespace

TFormAbout::TFormAbout(table::DesignHost& host, QWidget* parent)
    : TDesignedForm(table::DesignedWindow::TFormAbout, host, parent) {
    setWindowTitle(qText("About"));
    Image1Title = new QLabel(Content());
    Image1Title->setAlignment(Qt::AlignCenter);
    const std::string_view suffix = LanguageSuffix();
    // The picture is read from the resource named by kAboutTitlePicture with the language suffix
    // appended.
    Image1Title->setPixmap(QPixmap::fromImage(table::ReadPngResource(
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
        link->setProperty(table::kLinkProperty, true);
        // The dialog filters the links' events so that a left-button release on either label opens
        // its address.
        link->installEventFilter(this);
    }
    Button1 = new table::TZibCardsButton(qText("Ok"), Content());
    // Ok accepts the dialog, and as the default button it also answers Enter.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button1->setDefault(true);
}

void TFormAbout::LinkSiteClick() {
    Host().openUrl(QUrl(QLatin1String(kSiteAddress)));
}

void TFormAbout::LinkMailClick() {
    // Only the mail link reports a failed open, with a notice.
    if (!Host().openUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(kMailAddress)))) {
        Host().showNotice(qText("Auto method failed."));
    }
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    // The cast to QMouseEvent is made only after the type check has shown a mouse release.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LinkSite) {
            LinkSiteClick();
            // Returning true consumes the click; every other event goes to the base filter.
            return true;
        }
        if (watched == LinkMail) {
            LinkMailClick();
            return true;
        }
    }
    return TDesignedForm::eventFilter(watched, event);
}

void TFormAbout::ArrangeContent(table::Look look) {
    // Usable width is the content width minus a margin on each side.
    const int width = Content()->width() - 2 * kMargin;
    Image1Title->setGeometry(kMargin, kTitleTop, width, kTitleHeight);
    LabelVersion->setFont(RoleFont(table::FontRole::Large, kVersionHeight, true));
    LabelVersion->setGeometry(kMargin, kVersionTop, width, kVersionHeight + 8);
    const QFont text = RoleFont(table::FontRole::Small, kTextHeight);
    // The three lines sit at 120, 160 and 200; the link rows follow at 250 and 276.
    int top = kFirstLineTop;
    for (QLabel* line : {Label1, Label2, Label3}) {
        line->setFont(text);
        line->setGeometry(kMargin, top, width, kLineHeight);
        top += kLineHeight;
    }
    const QFont bold = RoleFont(table::FontRole::Small, kTextHeight, true);
    QFont underlined = text;
    underlined.setUnderline(true);
    // The purple look draws links in its own text colour instead of kLinkColour.
    const QColor linkColour = look == table::Look::Purple ? TextColour() : ToQColor(kLinkColour);
    int linkTop = kLinkTop;
    for (auto [label, link] : {std::pair{LabelSite, LinkSite}, std::pair{LabelMail, LinkMail}}) {
        label->setFont(bold);
        label->setGeometry(kMargin, linkTop, kLinkLabelWidth, kLinkStep);
        link->setFont(underlined);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, linkColour);
        link->setPalette(palette);
        link->setGeometry(kMargin + kLinkLabelWidth, linkTop, width - kLinkLabelWidth, kLinkStep);
        linkTop += kLinkStep;
    }
    const int buttonHeight = Button1->height();
    // The button keeps its current height, is centred horizontally and sits 16 pixels above the
    // bottom.
    Button1->setGeometry((Content()->width() - kButtonWidth) / 2,
                         Content()->height() - buttonHeight - kButtonBottomGap, kButtonWidth,
                         buttonHeight);
}

void OpenAboutWindow(table::DesignHost& host, QWidget* parent) {
    host.playSound(QStringLiteral("WOpenFo"));
    // The dialog lives on the stack, and exec blocks until it closes.
    TFormAbout window(host, parent);
    window.exec();
}

}  // namespace falbrin::records
