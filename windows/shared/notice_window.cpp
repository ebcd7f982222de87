/*
 * Builds the notice window from three plain-text labels and an OK button. Empty labels are hidden,
 * the visible ones are stacked one step apart, and the window is made as wide as its widest line
 * needs. The third label works as a link: an event filter opens its text through the host when the
 * left button is released over it. ShowNotice opens the window modally without the opening sound,
 * and OpenWebPage falls back to such a notice when the host cannot open an address.
 */
#include "windows/shared/notice_window.h"
#include "windows/shared/modal_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

#include "common/qt_text.h"
#include "table/notice_width.h"

namespace falbrin::records {

namespace {

// Pixel layout: the first line's top, the height of each line and the step between lines, the OK
// button's width, and its gap above the foot of the window.
constexpr int kFirstLineTop = 18;
constexpr int kLineStep = 26;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 14;

}  // namespace

TFormNotice::TFormNotice(widgets::DesignHost& host, const QString& first, const QString& second,
                         const QString& link, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormNotice, host, parent) {
    setWindowTitle(qText("Attention"));
    Label1 = new QLabel(first, Content());
    Label2 = new QLabel(second, Content());
    Label3 = new QLabel(link, Content());
    for (QLabel* line : {Label1, Label2, Label3}) {
        line->setTextFormat(Qt::PlainText);  // notices may carry texts from outside
    }
    // An address or a file name in a notice is there to be copied.
    for (QLabel* line : {Label1, Label2}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    Label3->setProperty(widgets::kLinkProperty, true);
    Label3->installEventFilter(this);
    Button1 = AddOkButton();
}

QFont TFormNotice::TextFont() const {
    return RoleFont(widgets::FontRole::Small, kNoticeTextHeight, true);
}

// The lines are measured in the same font that ArrangeContent sets, so the width fits them as they
// are drawn. An empty line measures zero and never widens the window.
int TFormNotice::ClientWidth() const {
    const QFontMetrics metrics(TextFont());
    int widest = 0;
    for (const QLabel* line : {Label1, Label2, Label3}) {
        widest = std::max(widest, metrics.horizontalAdvance(line->text()));
    }
    return table::NoticeWidth(widest, kNoticeLeftMargin);
}

void TFormNotice::ArrangeContent(widgets::Look) {
    const QFont font = TextFont();
    int top = kFirstLineTop;
    for (QLabel* line : {Label1, Label2, Label3}) {
        line->setFont(font);
        // A line with empty text is hidden and takes no step. For example, a notice with a first
        // line and a link but no second line puts the link at top 18 + 26 = 44. isVisibleTo(this)
        // reads the state just set, even before the window is shown.
        line->setVisible(!line->text().isEmpty());
        if (line->isVisibleTo(this)) {
            line->setGeometry(kNoticeLeftMargin, top, Content()->width() - kNoticeLeftMargin,
                              kLineStep);
            top += kLineStep;
        }
    }
    StyleLink(Label3, font);
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void TFormNotice::Label3Click() {
    // fromUserInput turns a bare host name or a file path into a URL before the host opens it;
    // whether the opening succeeded is not checked here.
    Host().openUrl(QUrl::fromUserInput(Label3->text()));
}

bool TFormNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label3Click();
        // Returning true consumes the release, so the label does not handle it as well.
        return true;
    }
    return TDesignedForm::eventFilter(watched, event);
}

void ShowNotice(widgets::DesignHost& host, const QString& first, const QString& second,
                const QString& link, QWidget* parent) {
    OpenModal<TFormNotice>(host, OpeningSound::Silent, host, first, second, link, parent);
}

QStringList NoBrowserNotice(const QUrl& url) {
    return {qText("No web browser could be opened. Copy the address:"), url.toString()};
}

bool OpenWebPage(widgets::DesignHost& host, const QUrl& url) {
    if (host.openUrl(url)) {
        return true;
    }
    const QStringList lines = NoBrowserNotice(url);
    // Both indexes exist because NoBrowserNotice always returns exactly two lines; the notice has
    // no link line.
    host.showNotice(lines[0], lines[1]);
    return false;
}

}  // namespace falbrin::records
