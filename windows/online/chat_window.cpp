/*
 * The games chat: a notice file in the shared folder keeps the newest message number seen and two
 * options. CheckNewChat reloads the notice, reads the chat board quietly and reports whether the
 * board's newest number is above the one seen. TFormChat paints the board into one image of ten
 * two-half rows, marks unseen messages and, every fifteen seconds, offers a refresh instead of
 * redrawing by itself. Posting reads the board first and sends the message numbered one past the
 * newest. On closing, everything on the board counts as seen, and OpenGamesChat saves the notice
 * before and after the window runs.
 */
#include "windows/online/chat_window.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>

#include "client/world_top_ten.h"
#include "common/atomic_file.h"
#include "common/cp1251.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "records/passport.h"
#include "widgets/png_resource.h"
#include "windows/online/board_pictures.h"
#include "windows/shared/modal_window.h"

namespace falbrin::net {

namespace {

using widgets::TZibCardsButton;

constexpr int kMargin = 20;
constexpr int kRowHeight = 50;
constexpr int kHalfRow = 25;
// The read of the chat board, named by its board id.
WebCallInput ChatBoardRequest() {
    return {WebOperation::ReadBoard, {{"gid", std::to_string(kChatBoard)}}};
}

/// The size the notice file may have; anything longer is no notice file of ours.
constexpr std::streamsize kNoticeLimit = 256;
// Each tick shows the refresh button and re-enables the entry and the first check box; it does not
// redraw.
constexpr int kRefreshMs = 15000;
constexpr int kControlsHeight = 76;

const QColor kUpperFrom = QColor::fromRgb(0xFF, 0xC8, 0xC8);  // colour value 13158655
const QColor kLowerFrom = QColor::fromRgb(0xC8, 0xC8, 0xFF);  // colour value 16763080
const QColor kDarkRed(128, 0, 0);
const QColor kNavy(0, 0, 128);

std::filesystem::path NoticePath(const std::filesystem::path& folder) {
    return folder / std::string(kChatNoticeFile);
}

// One line a pixel high across the width, interpolated per channel from `from` to white.
void VerticalGradient(QPainter& p, const QRect& area, const QColor& from) {
    const int steps = std::max(1, area.height() - 1);
    for (int i = 0; i < area.height(); ++i) {
        const auto mix = [&](int channel) { return channel + (255 - channel) * i / steps; };
        p.setPen(QColor(mix(from.red()), mix(from.green()), mix(from.blue())));
        p.drawLine(area.left(), area.top() + i, area.right(), area.top() + i);
    }
}

QFont ChatFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

// A missing or unopenable file gives the default notice, which is also written out so later reads
// find it.
ChatNotice LoadChatNotice(const std::filesystem::path& folder) {
    const std::filesystem::path path = NoticePath(folder);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const ChatNotice fresh;
        SaveChatNotice(folder, fresh);
        return fresh;
    }
    // At most kNoticeLimit bytes are read; a longer file reaches ReadChatNotice cut to that
    // prefix.
    std::string text(static_cast<std::size_t>(kNoticeLimit), '\0');
    in.read(text.data(), kNoticeLimit);
    // gcount trims the buffer to the bytes actually read, so a short file leaves no trailing
    // zeros.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadChatNotice(text);
}

// Nothing is written when the folder does not exist, and a failed write is ignored.
void SaveChatNotice(const std::filesystem::path& folder, const ChatNotice& notice) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        return;
    }
    (void)WriteFileAtomically(NoticePath(folder), WriteChatNotice(notice));
}

// A failed read gives 0; otherwise the first entry's score is the number taken as newest, or 0
// when that entry is empty.
long long NewestChatMessage(const WebCallResult& board) {
    if (!board.success) {
        return 0;
    }
    const std::vector<BoardEntry> entries = BoardEntries(board);
    return entries.front().Empty() ? 0 : entries.front().score;
}

// The notice is reloaded from disk before the request; state is captured by reference, so it must
// live until the answer arrives.
Ticket CheckNewChat(OnlineContext& context, ChatState& state, QObject* asker,
                    std::function<void(bool found)> done) {
    state.notice = LoadChatNotice(context.sharedFolder);
    return context.service.Ask(
        ChatBoardRequest(), asker,
        [&state, done = std::move(done)](WebCallResult board) {
            state.newestOnBoard = NewestChatMessage(board);
            done(state.notice.newestSeen < state.newestOnBoard);
        },
        Waiting::Quiet);
}

TFormChat::TFormChat(OnlineContext& context, ChatState& state, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormChat, context.host, parent),
      context_(context),
      state_(state) {
    setWindowTitle(qText("Zib Games Chat"));
    QWidget* content = Content();
    Image2 = new QLabel(content);
    Edit1 = new QLineEdit(content);
    Edit1->setMaxLength(static_cast<int>(kChatTextLimit));
    Button3 = new TZibCardsButton(qText("Send"), content);
    Button1 = new TZibCardsButton(qText("Close"), content);
    Button2 = new TZibCardsButton(qText("Passport"), content);
    CheckBox1 = new QCheckBox(qText("Last message at the bottom"), content);
    CheckBox2 = new QCheckBox(qText("Open this window when a new message"), content);
    CheckBox1->setChecked(state_.notice.lastAtBottom);
    CheckBox2->setChecked(state_.notice.openOnNew);
    Image3 = MakeRefreshButton(content);
    Timer1 = new QTimer(this);
    Timer1->setInterval(kRefreshMs);

    connect(Edit1, &QLineEdit::returnPressed, this, &TFormChat::Post);
    connect(Button3, &QPushButton::clicked, this, &TFormChat::Post);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TFormChat::Button2Click);
    // A click redraws and hides the button until the next tick shows it again.
    connect(Image3, &QToolButton::clicked, this, [this] {
        DrawBoard();
        Image3->hide();
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        state_.notice.lastAtBottom = on;
        SaveChatNotice(context_.sharedFolder, state_.notice);
        DrawBoard();
        // Disabling until the tick limits how often the order can be switched and the board read
        // again.
        CheckBox1->setEnabled(false);  // until the next tick
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        state_.notice.openOnNew = on;
        SaveChatNotice(context_.sharedFolder, state_.notice);
    });
    connect(Timer1, &QTimer::timeout, this, &TFormChat::Timer1Timer);
    EnableEntry();
    DrawBoard();
    Timer1->start();
}

int TFormChat::ClientWidth() const {
    return kChatListWidth + 2 * kMargin;
}

int TFormChat::ClientHeight(int rowHeight) const {
    // The list and the controls below it, under the band of the look.
    return std::max(rowHeight, Geometry().contentTop + kChatListHeight + kControlsHeight + 16);
}

void TFormChat::ArrangeContent(widgets::Look) {
    Image2->setGeometry(kMargin, 8, kChatListWidth, kChatListHeight);
    // The two control rows sit under the list: the entry line and Send first, the check boxes,
    // Passport and Close 36 pixels lower.
    const int row1 = 8 + kChatListHeight + 6;
    const int row2 = row1 + 36;
    Edit1->setGeometry(kMargin, row1 + 4, 460, 26);
    Button3->setGeometry(kMargin + 470, row1, 110, widgets::kDefaultButtonHeight);
    Image3->setGeometry(kMargin + 590, row1, 36, 36);
    Button2->setGeometry(kMargin + 470, row2, 110, widgets::kDefaultButtonHeight);
    Button1->setGeometry(kMargin + 590, row2, 110, widgets::kDefaultButtonHeight);
    CheckBox1->setGeometry(kMargin, row2, 212, 24);
    CheckBox2->setGeometry(kMargin + 214, row2, 250, 24);
}

void TFormChat::EnableEntry() {
    // Writing is possible only once the passport settings are ready.
    Edit1->setEnabled(PassportReady(context_.host.settings()));
}

void TFormChat::Timer1Timer() {
    Image3->show();
    EnableEntry();
    CheckBox1->setEnabled(true);
}

// Without a passport opener, only the opening sound plays; the entry is checked again afterwards
// in case the passport became ready.
void TFormChat::Button2Click() {
    // The passport window sounds as it opens.
    if (context_.openPassport) {
        context_.openPassport();
    } else {
        Host().playSound(SoundName(game::sound::kWindowOpens));
    }
    EnableEntry();
}

void TFormChat::DrawBoard() {
    // A read still out is cancelled before a new one is asked, so Waiting reflects at most one
    // board read.
    if (boardTicket_) {
        boardTicket_->Cancel();
    }
    boardTicket_ = context_.service.Ask(ChatBoardRequest(), this,
                                        [this](WebCallResult result) { ShowBoard(result); });
}

bool TFormChat::Waiting() const {
    return StillRunning(boardTicket_) || StillRunning(postTicket_);
}

// Returns whether the board could be read; shownRows_ keeps a text form of the painted rows, in
// painted order.
bool TFormChat::ShowBoard(const WebCallResult& result) {
    QImage canvas(kChatListWidth, kChatListHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // 1. The ten rows, each an upper and a lower half with its outline and gradient.
    for (int r = 0; r < 10; ++r) {
        const int top = kRowHeight * r;
        VerticalGradient(p, QRect(0, top, kChatListWidth, kHalfRow), kUpperFrom);
        VerticalGradient(p, QRect(0, top + kHalfRow, kChatListWidth, kHalfRow), kLowerFrom);
        p.setPen(kDarkRed);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, top, kChatListWidth - 1, kHalfRow - 1);
        p.setPen(kNavy);
        p.drawRect(0, top + kHalfRow, kChatListWidth - 1, kHalfRow - 1);
    }
    // 2. The board.
    shownRows_.clear();
    if (!result.success) {
        // On a failed read, the painted rows are wiped and only the red "No Connect" remains.
        canvas.fill(Qt::white);
        DrawNoConnect(p, canvas.rect());
        shownRows_ << qText("No Connect");
        p.end();
        Image2->setPixmap(QPixmap::fromImage(canvas));
        return false;
    }
    const std::vector<BoardEntry> entries = BoardEntries(result);
    // The board's newest number is kept so that closing the window marks it seen.
    if (!entries.front().Empty()) {
        state_.newestOnBoard = entries.front().score;
    }
    // 3, 4. Each message in its row.
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage fresh = widgets::ReadPngResource(QStringLiteral("GNew"));
    std::array<QString, 10> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BoardEntry& e = entries[i];
        if (e.Empty()) {
            continue;
        }
        // ChatRow places the entry by its one-based index and the bottom-first option; the row's
        // top is 50 pixels per row above it.
        const int row = ChatRow(static_cast<int>(i) + 1, state_.notice.lastAtBottom);
        const int top = kRowHeight * (row - 1);
        p.setFont(ChatFont(13, true));
        p.setPen(Qt::red);
        p.drawText(QRect(5, top + 4, 55, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(e.score) + QLatin1Char('.'));
        DrawPlayerMarks(p, context_, e.country, e.sex, QPoint(60, top + 7), QPoint(80, top + 5));
        p.setFont(ChatFont(12, false));
        p.setPen(kDarkRed);
        const QString header = ServiceText(e.city) + QStringLiteral(" : ") + ServiceText(e.stamp) +
                               QLatin1Char(' ') + ServiceText(e.version) + QStringLiteral(" : ") +
                               ServiceText(e.nick);
        p.drawText(QRect(105, top + 4, 540, 18), Qt::AlignLeft | Qt::AlignVCenter, header);
        p.setFont(ChatFont(13, true));
        p.setPen(kNavy);
        p.drawText(QRect(5, top + 27, 640, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   ServiceText(e.text));
        // A message is new when its number is above the newest seen; it gets the GNew picture in
        // both halves and "(new)" in its text row.
        const bool unseen = e.score > state_.notice.newestSeen;
        if (unseen) {
            p.drawImage(650, top + 5, fresh);
            p.drawImage(650, top + 30, fresh);
        }
        rows[static_cast<std::size_t>(row - 1)] =
            QString::number(e.score) + QStringLiteral(". ") + header + QStringLiteral(" / ") +
            ServiceText(e.text) + (unseen ? QStringLiteral(" (new)") : QString());
    }
    // Rows are collected by painted position, so the text list follows the drawing and skips empty
    // places.
    for (const QString& row : rows) {
        if (!row.isEmpty()) {
            shownRows_ << row;
        }
    }
    p.end();
    Image2->setPixmap(QPixmap::fromImage(canvas));
    return true;
}

void TFormChat::Post() {
    // An empty entry or a post still out is ignored, so the same text cannot be sent twice at
    // once.
    if (Edit1->text().isEmpty() || StillRunning(postTicket_)) {
        return;
    }
    const std::string text = records::BoardText(Edit1->text().toStdString());
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    const std::string stamp =
        ChatStamp(locale.toString(now.time(), QLocale::ShortFormat).toStdString(),
                  locale.toString(now.date(), QLocale::ShortFormat).toStdString());
    // The settings are copied into strings because the work below runs off the window's thread.
    const Settings& s = context_.host.settings();
    const std::string nick = ServiceBytes(s.topTenNick);
    const std::string city = ServiceBytes(s.topTenCity);
    const std::string country = s.topTenCountry;
    const std::string sex = s.topTenSex;
    postTicket_ = context_.service.Run(
        this,
        [nick, city, country, sex, stamp,
         text](const OnlineService::Caller& call) -> std::optional<long long> {
            // The board is read first: the message takes the number after the newest one read.
            const WebCallResult read = call(ChatBoardRequest()).result;
            if (!read.success) {
                return std::nullopt;
            }
            const BoardEntry newest = BoardEntries(read).front();
            const WebCallInput message{
                WebOperation::PostBoardRecord,
                {{"gid", std::to_string(kChatBoard)},
                 {"nick", nick},
                 {"city", city},
                 {"country", country},
                 {"score", std::to_string((newest.Empty() ? 0 : newest.score) + 1)},
                 {"R7", sex},
                 {"R9", stamp},
                 {"R10", text}}};
            const WebCallResult post = call(message).result;
            long long number = 0;
            const std::string& got = post.result;
            // The reply must be a whole decimal number; any trailing text counts as a failed post.
            const auto [end, error] = std::from_chars(got.data(), got.data() + got.size(), number);
            if (!post.success || error != std::errc() || end != got.data() + got.size()) {
                return std::nullopt;
            }
            return number;
        },
        [this](std::optional<long long> number) { Posted(number); });
}

void TFormChat::Posted(std::optional<long long> posted) {
    // lastPostWent_ records whether the last post got its number back.
    lastPostWent_ = posted.has_value();
    if (!posted) {
        context_.host.showNotice(qText("Unable to send a message!"));
        return;
    }
    Edit1->clear();
    // The entry stays off until the next tick, which spaces out posts.
    Edit1->setEnabled(false);
    Image3->hide();
    state_.newestOnBoard = *posted;
    // The own message counts as seen, so it is not marked new on the redraw.
    state_.notice.newestSeen = *posted;
    DrawBoard();
    SaveChatNotice(context_.sharedFolder, state_.notice);
}

void TFormChat::done(int result) {
    // On closing, the newest number read from the board becomes seen, unless a higher one already
    // was.
    state_.notice.newestSeen = std::max(state_.notice.newestSeen, state_.newestOnBoard);
    TDesignedForm::done(result);
}

void OpenGamesChat(OnlineContext& context, ChatState& state, QWidget* parent) {
    // The opening sound plays even when the chat is paused and no window opens.
    context.host.playSound(SoundName(game::sound::kWindowOpens));
    if (context.service.chatPaused) {
        context.host.showNotice(qText("Chat is temporarily unavailable!"));
        return;
    }
    // The notice is saved before the window and again after it, so closing writes the newest seen
    // number to disk.
    SaveChatNotice(context.sharedFolder, state.notice);
    records::OpenModal<TFormChat>(context.host, records::OpeningSound::Silent, context, state,
                                  parent);
    SaveChatNotice(context.sharedFolder, state.notice);
    state.newChat = false;
}

}  // namespace falbrin::net
