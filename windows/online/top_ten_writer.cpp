/*
 * Shows a finished series' score on a parchment card and posts it once, with the passport from the
 * settings, to the service's board. The constructor builds the card and buttons. Send stays
 * disabled until the passport is ready, and again while a post is pending or after one has
 * succeeded. ShowSent takes the answer: a whole integer becomes the place drawn on the card, while
 * anything else brings a notice and lets Send be tried again. The Passport button, and the first
 * show when the nick is still the default, redraw the card from the current settings.
 */
#include "windows/online/top_ten_writer.h"

#include <QPainter>
#include <QTimer>
#include <charconv>

#include "client/games_chat.h"
#include "client/world_top_ten.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "widgets/png_resource.h"
#include "windows/online/board_pictures.h"
#include "windows/shared/modal_window.h"

namespace falbrin::net {

namespace {

using widgets::TZibCardsButton;

constexpr int kMargin = 10;
constexpr int kExtraHeight = 110;
constexpr int kButtonWidth = 110;
const QColor kInk(90, 40, 10);

}  // namespace

// Drawing and enabling come last because both read the widgets just created.
TFormServerWrite::TFormServerWrite(OnlineContext& context, long long score, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormServerWrite, context.host, parent),
      context_(context),
      score_(score) {
    setWindowTitle(qText("World Top Ten"));
    QWidget* content = Content();
    Image1 = new QLabel(content);
    Button1 = new TZibCardsButton(qText("Send"), content);
    Button2 = new TZibCardsButton(qText("Passport"), content);
    Button3 = new TZibCardsButton(qText("Close"), content);
    connect(Button1, &QPushButton::clicked, this, &TFormServerWrite::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormServerWrite::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    DrawCard();
    EnableSend();
}

int TFormServerWrite::ClientHeight(int rowHeight) const {
    return rowHeight + kExtraHeight;
}

void TFormServerWrite::ArrangeContent(widgets::Look) {
    const int width = Content()->width();
    const int height = Content()->height();
    Image1->setGeometry((width - kCardWidth) / 2, kMargin, kCardWidth, kCardHeight);
    const int top = height - kMargin - widgets::kDefaultButtonHeight;
    // Three buttons share the width with four equal gaps: content 400 px wide gives gap 17 and
    // buttons at x = 17, 144 and 271.
    const int gap = (width - 3 * kButtonWidth) / 4;
    Button1->setGeometry(gap, top, kButtonWidth, widgets::kDefaultButtonHeight);
    Button2->setGeometry(2 * gap + kButtonWidth, top, kButtonWidth, widgets::kDefaultButtonHeight);
    Button3->setGeometry(3 * gap + 2 * kButtonWidth, top, kButtonWidth,
                         widgets::kDefaultButtonHeight);
}

void TFormServerWrite::showEvent(QShowEvent* event) {
    TDesignedForm::showEvent(event);
    // Later shows, after a hide, must not ask for the passport again.
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    // A passport that was never filled in is asked for at once, once the window is up.
    if (context_.host.settings().topTenNick == kDefaultNick) {
        // Queued with zero delay so the passport opens after this show has finished rather than
        // inside it.
        QTimer::singleShot(0, this, &TFormServerWrite::Button2Click);
    }
}

void TFormServerWrite::EnableSend() {
    // Once a score is sent, Send stays off for good, since sent_ is never cleared.
    Button1->setEnabled(!sent_ && PassportReady(context_.host.settings()));
}

void TFormServerWrite::Button1Click() {
    if (StillRunning(sendTicket_)) {
        return;  // the score is on its way
    }
    const Settings& s = context_.host.settings();
    // Stays off until ShowSent runs; the ticket check above also stops a second post.
    Button1->setEnabled(false);
    // Nick and city go through ServiceBytes, country and sex as stored; the record goes to
    // kOwnBoard.
    sendTicket_ = context_.service.Ask({WebOperation::PostBoardRecord,
                                        {{"gid", std::to_string(kOwnBoard)},
                                         {"nick", ServiceBytes(s.topTenNick)},
                                         {"city", ServiceBytes(s.topTenCity)},
                                         {"country", s.topTenCountry},
                                         {"score", std::to_string(score_)},
                                         {"R7", s.topTenSex},
                                         {"R9", "#"},
                                         {"R10", "#"}}},
                                       this, [this](WebCallResult result) { ShowSent(result); });
}

void TFormServerWrite::ShowSent(const WebCallResult& result) {
    long long place = 0;
    const std::string& text = result.result;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), place);
    // The whole answer must be a number: "7" gives place 7, while "", "7 " or "abc" count as a
    // failure and leave sent_ false.
    if (!result.success || error != std::errc() || end != text.data() + text.size()) {
        EnableSend();
        context_.host.showNotice(qText("Unable to write the result of the game!"));
        return;
    }
    place_ = place;
    sent_ = true;
    EnableSend();
    DrawCard();
}

bool TFormServerWrite::Waiting() const {
    return StillRunning(sendTicket_);
}

void TFormServerWrite::Button2Click() {
    // The passport window sounds as it opens.
    if (context_.openPassport) {
        context_.openPassport();
    } else {
        Host().playSound(SoundName(game::sound::kWindowOpens));
    }
    DrawCard();
    EnableSend();
}

void TFormServerWrite::DrawCard() {
    QImage card(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage scroll = widgets::ReadPngResource(QStringLiteral("GSvitok"));
    p.drawImage(card.rect(), scroll);
    const Settings& s = context_.host.settings();
    QFont label(QStringLiteral("Liberation Serif"));
    label.setPixelSize(17);
    label.setItalic(true);
    QFont value(QStringLiteral("Liberation Serif"));
    value.setPixelSize(22);
    value.setBold(true);
    // Each line puts its name in the italic ink font at y and its value in bold dark red 24 px
    // lower, both centred across the card.
    const auto line = [&](int y, const QString& name, const QString& text) {
        p.setFont(label);
        p.setPen(kInk);
        p.drawText(QRect(0, y, kCardWidth, 22), Qt::AlignCenter, name);
        p.setFont(value);
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(0, y + 24, kCardWidth, 28), Qt::AlignCenter, text);
    };
    line(70, qText("Nick"), QString::fromStdString(s.topTenNick));
    DrawPlayerMarks(p, context_, s.topTenCountry, s.topTenSex, QPoint(kCardWidth / 2 - 7, 126),
                    QPoint(kCardWidth / 2 - 8, 150));
    line(176, qText("Country") + qText(" & ") + qText("City"),
         QString::fromStdString(s.topTenCity));
    line(240, qText("Your score") + QLatin1Char(':'), QString::number(score_));
    // The place line at y = 300 appears only after a successful send.
    if (sent_) {
        line(300, qText("Your place") + QLatin1Char(':'), QString::number(place_));
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(card));
}

void OpenWorldTopTenWriter(OnlineContext& context, long long score, QWidget* parent) {
    // Opened through OpenModal with the window-opening sound.
    records::OpenModal<TFormServerWrite>(context.host, records::OpeningSound::WindowOpens, context,
                                         score, parent);
}

}  // namespace falbrin::net
