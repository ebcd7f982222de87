/*
 * Builds the thanks window: a centred heading over a scroll area that holds one rich-text label
 * with the whole ThanksList, and an OK button at the foot. The constructor creates the widgets and
 * fills in the text once. ArrangeContent then sets the fonts, the list's text colour and every
 * position from the constants below. OpenThanksWindow shows the window modally with the
 * window-opening sound.
 */
#include "windows/about/thanks_window.h"

#include "common/qt_text.h"
#include "records/thanks_list.h"
#include "windows/shared/modal_window.h"

namespace falbrin::records {

namespace {

constexpr int kMargin = 16;
constexpr int kHeadingTop = 6;
constexpr int kHeadingHeight = 26;
constexpr int kHeadingPoints = 16;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 12;
constexpr int kButtonRoom = 50;

// The view's explicit length is passed, so the text does not need a terminating null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list as rich text: the project in bold, then what it gives and its licence.
QString ThanksText() {
    // With no cell spacing and two pixels of padding the rows stay close; each entry adds two
    // table rows.
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    for (const ThanksEntry& entry : ThanksList()) {
        // Every field is HTML-escaped before it goes into the markup, so an ampersand or angle
        // bracket in a name shows as written. Only `gives` passes through qText; the other three
        // fields are taken as UTF-8 as they stand.
        html +=
            QStringLiteral(
                "<tr><td><b>%1</b></td><td>&nbsp;%2</td></tr>"
                "<tr><td colspan='2' style='font-size:small'>"
                "&nbsp;&nbsp;<i>%3 &middot; %4</i></td></tr>")
                .arg(FromView(entry.project).toHtmlEscaped(), qText(entry.gives).toHtmlEscaped(),
                     FromView(entry.licence).toHtmlEscaped(),
                     FromView(entry.package).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

TFormThank::TFormThank(widgets::DesignHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormThank, host, parent) {
    setWindowTitle(qText("Support us!"));
    Label1 = new QLabel(qText("Thank you for Your support!"), Content());
    Label1->setAlignment(Qt::AlignCenter);
    Scroll1 = new QScrollArea(Content());
    Scroll1->setFrameShape(QFrame::NoFrame);
    Scroll1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resizable widget follows the scroll area's width, so word wrap breaks at that width. With
    // the horizontal bar off, a long list only scrolls vertically.
    Scroll1->setWidgetResizable(true);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    LabelThanks = new QLabel;
    LabelThanks->setTextFormat(Qt::RichText);
    // The introductory sentence and the table go into the same rich text, so they scroll together.
    LabelThanks->setText(
        qText("This game is made with free software and free artwork. Thanks to:") + ThanksText());
    LabelThanks->setWordWrap(true);
    LabelThanks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelThanks->setAutoFillBackground(false);
    Scroll1->setWidget(LabelThanks);
    Button1 = AddOkButton();
}

void TFormThank::ArrangeContent(widgets::Look) {
    const int width = Content()->width() - 2 * kMargin;
    Label1->setFont(RoleFont(widgets::FontRole::Large, kHeadingPoints, true));
    Label1->setGeometry(kMargin, kHeadingTop, width, kHeadingHeight);
    // The list starts 4 pixels below the heading: 6 + 26 + 4 = 32.
    const int top = kHeadingTop + kHeadingHeight + 4;
    LabelThanks->setFont(RoleFont(widgets::FontRole::Small, widgets::kWindowTextHeight));
    // The look colours the window's own labels; the list inside the scroll area takes their
    // colour and stands on the window's own background.
    QPalette palette = LabelThanks->palette();
    palette.setColor(QPalette::WindowText, Label1->palette().color(QPalette::WindowText));
    LabelThanks->setPalette(palette);
    LabelThanks->setAutoFillBackground(false);
    Scroll1->viewport()->setAutoFillBackground(false);
    // The list takes the height between its top and the 50 pixels kept for the button. For
    // example, a content area 400 pixels high gives 400 − 32 − 50 = 318.
    Scroll1->setGeometry(kMargin, top, width, Content()->height() - top - kButtonRoom);
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenThanksWindow(widgets::DesignHost& host, QWidget* parent) {
    // host goes to OpenModal and is passed on again as the first argument of the TFormThank
    // constructor.
    OpenModal<TFormThank>(host, OpeningSound::WindowOpens, host, parent);
}

}  // namespace falbrin::records
