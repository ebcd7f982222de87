/*
 * Holds the tournament lobby window and the tournament top-ten window. The lobby polls the tables
 * and the server state every ten seconds and checks the game link every second. Each answer passes
 * through the rules in tournament_lobby to set the seat buttons, the server picture, the welcome
 * text and the command buttons. Seat clicks run one request at a time under seatTicket_: leaving,
 * or taking a seat once the user's record has been read, with an address check first for seat b. A
 * granted seat opens link_, and GameStarted closes the lobby. The top ten asks for the list and
 * the user's place together, for the kind remembered in lastKind.
 */
#include "windows/tournament/tournament_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QToolButton>
#include <charconv>

#include "client/world_top_ten.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "common/word_table.h"
#include "game/sound_names.h"
#include "widgets/png_resource.h"
#include "windows/club/end_game_window.h"
#include "windows/online/board_pictures.h"
#include "windows/online/top_ten_reader.h"
#include "windows/shared/modal_window.h"

namespace falbrin::net {

namespace {

using widgets::TZibCardsButton;

// Lobby layout in pixels: two columns of five tables, each a caption above two seat buttons, with
// a side column on the right for the server picture, the results and the three command buttons.
constexpr int kLobbyWidth = 780;
constexpr int kLobbyExtraHeight = 0;
constexpr int kMargin = 10;
constexpr int kWelcomeHeight = 44;
constexpr int kTableWidth = 250;
constexpr int kTableStep = 56;
constexpr int kCaptionHeight = 18;
constexpr int kSeatWidth = 122;
constexpr int kSeatHeight = 30;
// The side column starts after the margin and both table columns with their gaps, plus 10: 10 + 2
// × 260 + 10 = 540.
constexpr int kSideLeft = kMargin + 2 * (kTableWidth + kMargin) + 10;
constexpr int kServerPicture = 64;
// The tables are refreshed every 10 s and the game link is checked every 1 s.
constexpr int kRefreshMs = 10000;
constexpr int kCheckMs = 1000;

constexpr int kTopTenWidth = 590;
constexpr int kListWidth = 560;
constexpr int kListHeight = 330;
constexpr int kMedalSize = 64;

// The kind of the last top-ten list chosen: 's' for score, 'r' for rating, 'k' for games. It is
// shared by every top-ten window, so a new one opens on the previous choice.
char lastKind = 's';

// ServerOff, and any value the switch does not match, falls through to "Server Off".
QString SeatCaptionText(const SeatButtonState& b) {
    switch (b.caption) {
        case SeatCaption::LogOff:
            return qText("Log off");
        case SeatCaption::Occupant:
            return ServiceText(b.nick) + QStringLiteral(" : ") + QString::number(b.score);
        case SeatCaption::TakeThePlace:
            return qText("Take the place of");
        case SeatCaption::Free:
            return qText("Free");
        case SeatCaption::ServerOff:
            break;
    }
    return qText("Server Off");
}

QString RulesBalloon() {
    const QString yes = qText("Yes");
    return QStringLiteral("<b>") + qText("Rules") + QStringLiteral("</b><br>") +
           qText("Short Falbrin") + QStringLiteral(": ") + yes + QStringLiteral("<br>") +
           qText("10 points for replacement of seven") + QStringLiteral(": ") + yes;
}

// The place of a ReadTourPlace reply; nothing when the read failed.
std::optional<long long> PlaceOf(const WebCallResult& result) {
    // The whole reply must be a non-negative integer. For example, "12" gives 12, while "12a", ""
    // or "-1" give nothing, and so does a failed call whatever its text.
    long long place = 0;
    const std::string& text = result.result;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), place);
    if (!result.success || error != std::errc() || end != text.data() + text.size() || place < 0) {
        return std::nullopt;
    }
    return place;
}

void Sound(widgets::DesignHost& host, std::string_view name) {
    host.playSound(SoundName(name));
}

}  // namespace

// ---- The lobby ----

TFTour::TFTour(OnlineContext& context, TournamentLink& link, TournamentPlayer me, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFTour, context.host, parent),
      context_(context),
      link_(link),
      me_(std::move(me)) {
    setWindowTitle(qText("WORLD ONLINE TOURNAMENT"));
    QWidget* content = Content();
    LabelWelcome = new QLabel(content);
    LabelWelcome->setAlignment(Qt::AlignCenter);
    ImageServer = new QLabel(content);
    LabelResults = new QLabel(content);
    LabelResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString rules = RulesBalloon();
    for (int t = 0; t < kTournamentTableCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        TableCaptions[ti] = new QLabel(
            qText("Table") + QStringLiteral(" \u2116 ") + QString::number(t + 1), content);
        for (int s = 0; s < 2; ++s) {
            auto* button = new TZibCardsButton(content);
            button->SetGrayDis(true);  // unavailable seats are drawn dimmed
            button->setToolTip(rules);
            connect(button, &QPushButton::clicked, this,
                    [this, t, s] { TakeOrLeaveSeat(t + 1, s + 1); });
            SeatButtons[ti][static_cast<std::size_t>(s)] = button;
        }
    }
    ButtonRefresh = new TZibCardsButton(qText("Refresh"), content);
    connect(ButtonRefresh, &QPushButton::clicked, this, [this] {
        // A manual refresh sounds the window-opening sound; timer refreshes are silent.
        Sound(Host(), game::sound::kWindowOpens);
        RefreshTables();
    });
    ButtonTop10 = new TZibCardsButton(qText("Top 10"), content);
    connect(ButtonTop10, &QPushButton::clicked, this, [this] {
        // With the auxDesignPurple setting, Top 10 opens the world top ten instead of the
        // tournament list.
        if (Host().settings().auxDesignPurple) {
            OpenWorldTopTen(context_, 5, this);
            return;
        }
        records::OpenModal<TFormTourTop10>(Host(), records::OpeningSound::WindowOpens, context_,
                                           me_, this);
    });
    ButtonClose = new TZibCardsButton(qText("Close"), content);
    // Close goes through reject, which does nothing while MayClose is false.
    connect(ButtonClose, &QPushButton::clicked, this, &TFTour::reject);

    TimerRefresh = new QTimer(this);
    TimerRefresh->setInterval(kRefreshMs);
    connect(TimerRefresh, &QTimer::timeout, this, [this] {
        // A tick while the last refresh is out is skipped: that refresh answers it.
        if (!StillRunning(refreshTicket_)) {
            // RefreshTables would otherwise set refreshAgain_ and queue a second round for every
            // skipped tick.
            RefreshTables();
        }
    });
    TimerRefresh->start();
    TimerCheck = new QTimer(this);
    TimerCheck->setInterval(kCheckMs);
    connect(TimerCheck, &QTimer::timeout, this, &TFTour::CheckConnection);
    TimerCheck->start();
    // The window opens at once and fills in as the service answers.
    ReadOwnResults();
    RefreshTables();
}

int TFTour::ClientWidth() const {
    return kLobbyWidth;
}

int TFTour::ClientHeight(int rowHeight) const {
    // The row height given by the base class is used as it is; kLobbyExtraHeight adds nothing.
    return rowHeight + kLobbyExtraHeight;
}

void TFTour::ArrangeContent(widgets::Look) {
    const int width = Content()->width();
    const int height = Content()->height();
    LabelWelcome->setGeometry(kMargin, 4, width - 2 * kMargin, kWelcomeHeight);
    const QColor text = TextColour();
    const int tablesTop = kWelcomeHeight + 10;
    for (int t = 0; t < kTournamentTableCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        // Tables 0 to 4 fill the left column from top to bottom and 5 to 9 fill the right. For
        // example, index 7 sits at left 10 + 260 = 270 and top 54 + 2 × 56 = 166.
        const int left = kMargin + (t / 5) * (kTableWidth + kMargin);
        const int top = tablesTop + (t % 5) * kTableStep;
        TableCaptions[ti]->setGeometry(left, top, kTableWidth, kCaptionHeight);
        TableCaptions[ti]->setFont(RoleFont(widgets::FontRole::Small, 13, true));
        QPalette palette = TableCaptions[ti]->palette();
        palette.setColor(QPalette::WindowText, text);
        TableCaptions[ti]->setPalette(palette);
        for (int s = 0; s < 2; ++s) {
            SeatButtons[ti][static_cast<std::size_t>(s)]->setGeometry(
                left + s * (kSeatWidth + 6), top + kCaptionHeight, kSeatWidth, kSeatHeight);
        }
    }
    const int sideWidth = width - kSideLeft - kMargin;
    // The server picture is centred horizontally in the side column, level with the first table.
    ImageServer->setGeometry(kSideLeft + (sideWidth - kServerPicture) / 2, tablesTop,
                             kServerPicture, kServerPicture);
    LabelResults->setGeometry(kSideLeft, tablesTop + kServerPicture + 10, sideWidth, 150);
    LabelResults->setFont(RoleFont(widgets::FontRole::Small, 13));
    const int buttonHeight = widgets::kDefaultButtonHeight;
    // The three command buttons stack upward from the bottom margin; the extra 12 is the two
    // 6-pixel gaps between them.
    const int buttonsTop = height - kMargin - 3 * buttonHeight - 12;
    for (auto [i, button] : {std::pair{0, ButtonRefresh}, {1, ButtonTop10}, {2, ButtonClose}}) {
        button->setGeometry(kSideLeft, buttonsTop + i * (buttonHeight + 6), sideWidth,
                            buttonHeight);
    }
    ShowResults();
}

// Reads the rating first, then asks for the place using the score that the first reply left in
// me_. The second request replaces resultsTicket_, so StillRunning sees the chain as one read.
// then runs after the place answer even when both reads failed.
void TFTour::ReadOwnResults(std::function<void()> then) {
    if (StillRunning(resultsTicket_)) {
        return;  // the results are being read; a second read would only repeat it
    }
    WebCallInput rating{WebOperation::ReadTourRating, {{"nick", me_.nick}}};
    resultsTicket_ = context_.service.Ask(rating, this, [this, then](WebCallResult got) {
        ApplyTourRating(me_, got);
        WebCallInput place{WebOperation::ReadTourPlace, {{"score1", std::to_string(me_.score)}}};
        // The place is asked by score ('s').
        place.kind = 's';
        resultsTicket_ = context_.service.Ask(place, this, [this, then](WebCallResult placed) {
            me_.place = PlaceOf(placed);
            ShowResults();
            if (then) {
                then();
            }
        });
    });
}

void TFTour::ShowResults() {
    const auto line = [](const char* name, const QString& value) {
        return qText(name) + QStringLiteral(": ") + value;
    };
    // What the service did not answer reads "No Connect", never a made-up 0.
    const auto read = [this](long long value) {
        return me_.recordRead ? QString::number(value) : qText("No Connect");
    };
    // Every line is rebuilt from me_. A place of 0 or none shows "No Connect", as do numbers the
    // service has not given.
    resultLines_ = {
        line("Nick", ServiceText(me_.nick)),
        line("Your score", read(me_.score)),
        line("Your place",
             me_.place && *me_.place > 0 ? QString::number(*me_.place) : qText("No Connect")),
        line("Rating", read(me_.rating)),
        line("Game", read(me_.games)),
        line("City", ServiceText(me_.city)),
    };
    LabelResults->setText(QStringLiteral("<b>") + qText("My results") + QStringLiteral("</b><br>") +
                          resultLines_.join(QStringLiteral("<br>")));
}

void TFTour::RefreshTables() {
    if (StillRunning(refreshTicket_)) {
        // A refresh is out: its answer may predate what changed (a seat taken or given up), so
        // one more follows it.
        refreshAgain_ = true;
        return;
    }
    // Cleared before asking, so only a change made while this request is out asks for another
    // round.
    refreshAgain_ = false;
    refreshTicket_ = context_.service.AskAll(
        {TablesRequest(), ServerInfoRequest()}, this,
        [this](std::vector<WebCallResult> got) {
            // The answers arrive in the order asked: the tables first, then the server info.
            ShowTables(ReadLobbyTables(got.at(0)), ReadServerState(got.at(1)));
            if (refreshAgain_) {
                RefreshTables();
            }
        },
        Waiting::Quiet);
}

void TFTour::ShowTables(const LobbyTables& tables, const ServerState& server) {
    // Kept for the seat requests, MayClose and ShowCommands, which read the latest answer.
    tables_ = tables;
    server_ = server;
    // Results that could not be read at the opening are asked again once the service answers.
    if (tables_.received && !me_.recordRead) {
        // ReadOwnResults returns at once while a read is out, so repeated refreshes do not stack
        // requests.
        ReadOwnResults();
    }
    if (SeatLostWithServer(tables_, server_, mySeat_)) {
        // The game server is off or out of reach: the seat is given up at the service.
        GiveSeatUp(false);
    }
    const LobbyButtons buttons = net::SeatButtons(tables_, server_, mySeat_);
    for (std::size_t t = 0; t < buttons.size(); ++t) {
        for (std::size_t s = 0; s < 2; ++s) {
            SeatButtons[t][s]->setText(SeatCaptionText(buttons[t][s]));
            SeatButtons[t][s]->setEnabled(buttons[t][s].enabled);
        }
    }
    // The server counts as on only when its info arrived and said "Y"; a failed tables read alone
    // still shows it as on here.
    const bool on = server_.received && server_.on;
    ImageServer->setPixmap(QPixmap::fromImage(
        widgets::ReadPngResource(on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff"))));
    ImageServer->setToolTip(QStringLiteral("<b>") + qText("Server") + QStringLiteral("</b><br>") +
                            qText(on ? "On" : "Off"));
    ImageServer->setAccessibleName(qText(on ? "Server On" : "Server Off"));
    if (server_.received) {
        QFont font = RoleFont(widgets::FontRole::Large, 14, true);
        // The point size chosen from the welcome length overrides the size the role font gives.
        font.setPointSize(WelcomeFontPoints(server_.welcome));
        LabelWelcome->setFont(font);
        // The companion service's own greeting is shown in the interface language; a text an
        // operator set stays as it came.
        const QString welcome = ServiceText(server_.welcome);
        LabelWelcome->setText(Words().has(welcome.toStdString()) ? qText(welcome.toStdString())
                                                                 : welcome);
    } else {
        QFont font = RoleFont(widgets::FontRole::Large, 14, true);
        // Without an answer the font size is the one for an empty welcome, 28 points.
        font.setPointSize(WelcomeFontPoints({}));
        LabelWelcome->setFont(font);
        LabelWelcome->setText(qText("No Connect"));
    }
    ShowCommands();
}

bool TFTour::Waiting() const {
    // True while a refresh, a results read or a seat request is out.
    return StillRunning(refreshTicket_) || StillRunning(resultsTicket_) ||
           StillRunning(seatTicket_);
}

void TFTour::ShowCommands() {
    const bool available = LobbyCommandsAvailable(mySeat_, server_.received && server_.on);
    ButtonRefresh->setEnabled(available);
    ButtonTop10->setEnabled(available);
    ButtonClose->setEnabled(available);
}

void TFTour::GiveSeatUp(bool withSeatB) {
    // withSeatB also frees seat b, but only when the user sat on seat a.
    if (!mySeat_.Seated()) {
        return;
    }
    // The seat is the lobby's no more from here: a refresh or check that comes before the
    // service's answer finds no seat to give up or to tell about. The requests run to their end
    // even when the window closes meanwhile.
    const MySeat seat = mySeat_;
    mySeat_ = {};
    std::vector<WebCallInput> leave{LeaveSeatRequest(seat.table, seat.seat)};
    if (withSeatB && seat.seat == 1) {
        // An opponent who sat down meanwhile has lost his game too.
        leave.push_back(LeaveSeatRequest(seat.table, 2));
    }
    // The answers are ignored; the empty callback only lets the requests run to their end.
    context_.service.AskAll(
        std::move(leave), this, [](std::vector<WebCallResult>) {}, Waiting::Quiet);
    link_.Leave();
}

void TFTour::TakeOrLeaveSeat(int table, int seat) {
    if (StillRunning(seatTicket_)) {
        return;  // one seat request at a time: the buttons wait for its answer
    }
    // Pressing the button of the user's own seat gives that seat up. Any other button takes a
    // seat, and only for a user who is seated nowhere.
    if (mySeat_.Is(table, seat)) {
        seatTicket_ = context_.service.Ask(
            LeaveSeatRequest(table, seat), this, [this, table, seat](WebCallResult left) {
                // The seat is cleared only on a "0" reply while the user still holds it. Any
                // failure or other reply sounds a refusal, and the tables are refreshed either
                // way.
                if (left.success && left.result == "0" && mySeat_.Is(table, seat)) {
                    mySeat_ = {};
                    link_.Leave();
                } else if (!left.success || left.result != "0") {
                    Sound(Host(), game::sound::kRefused);
                }
                RefreshTables();
            });
        return;
    }
    if (mySeat_.Seated()) {
        return;  // a button of another seat cannot be pressed while seated
    }
    // Nobody sits down with a record the service has not given: the score would be a made-up 0.
    if (!me_.recordRead) {
        if (StillRunning(resultsTicket_)) {
            return;
        }
        // The record is read first and the seat is tried once more. If the record is still unread,
        // the click is refused.
        ReadOwnResults([this, table, seat] {
            if (!me_.recordRead) {
                Sound(Host(), game::sound::kRefused);
                RefreshTables();
                return;
            }
            TakeSeat(table, seat);
        });
        return;
    }
    TakeSeat(table, seat);
}

void TFTour::TakeSeat(int table, int seat) {
    // Seat a is asked for at once; seat b first re-reads the tables for the address check.
    if (seat != 2) {
        AskForSeat(table, seat);
        return;
    }
    // Two players behind one address may not meet at one table.
    seatTicket_ =
        context_.service.Ask(TablesRequest(), this, [this, table, seat](WebCallResult fresh) {
            const LobbyTables now = ReadLobbyTables(fresh);
            // If the fresh read fails, the address check is skipped and the seat is asked for
            // anyway.
            if (now.received) {
                const TableState& t = now.tables[static_cast<std::size_t>(table - 1)];
                if (SameAddressRefused(t.seats[0].ip, me_.ip, t.host)) {
                    Host().showNotice(
                        qText("This table is already occupied by a player with your IP!"));
                    // On refusal no seat request is sent and the buttons are not refreshed here.
                    return;
                }
            }
            AskForSeat(table, seat);
        });
}

void TFTour::AskForSeat(int table, int seat) {
    seatTicket_ = context_.service.Ask(
        TakeSeatRequest(table, seat, me_), this, [this, table, seat](WebCallResult taken) {
            // Refused when the call failed, when the reply is not "0", or when the user got seated
            // elsewhere meanwhile.
            if (!taken.success || taken.result != "0" || mySeat_.Seated()) {
                Sound(Host(), game::sound::kRefused);
                RefreshTables();
                return;
            }
            mySeat_ = {table, seat};
            // The game server's host and listed port come from tables_, the list of the last
            // refresh, not from this reply.
            const TableState& t = tables_.tables[static_cast<std::size_t>(table - 1)];
            link_.Open(t.host, GameServerPort(t.port, table), table, seat);
            RefreshTables();
        });
}

void TFTour::CheckConnection() {
    // Acts only while the user is seated and the link reports a failure.
    if (!mySeat_.Seated() || !link_.Failed()) {
        return;
    }
    // The check timer pauses while the modal notice is up and restarts once it has closed.
    TimerCheck->stop();
    GiveSeatUp(true);
    Host().showNotice(qText("Server connection error!"));
    RefreshTables();
    TimerCheck->start();
}

void TFTour::GameStarted() {
    started_ = true;
    // The seat is cleared only in the lobby; no leave request is sent. started_ lets MayClose
    // allow the accept.
    mySeat_ = {};
    TimerRefresh->stop();
    TimerCheck->stop();
    accept();
}

bool TFTour::MayClose() const {
    // The window stays while the user is seated at a running game server, and while a seat
    // request is out: its answer may seat the user, and only the window gives the seat up.
    return started_ || (LobbyCommandsAvailable(mySeat_, server_.received && server_.on) &&
                        !StillRunning(seatTicket_));
}

void TFTour::reject() {
    // Close and Escape both end up here. The timers stop only when the window really closes.
    if (!MayClose()) {
        return;
    }
    TimerRefresh->stop();
    TimerCheck->stop();
    TDesignedForm::reject();
}

void TFTour::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        // Closing from the title bar is refused under the same rule.
        event->ignore();
        return;
    }
    TDesignedForm::closeEvent(event);
}

// ---- The tournament top ten ----

char TFormTourTop10::LastKind() {
    return lastKind;
}

TFormTourTop10::TFormTourTop10(OnlineContext& context, const TournamentPlayer& me, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormTourTop10, context.host, parent),
      context_(context),
      me_(me) {
    setWindowTitle(qText("Tournament Top Ten"));
    QWidget* content = Content();
    // The captions and kinds run parallel to the Choice buttons.
    static constexpr std::array<const char*, 3> kCaptions{"Score", "Rating", "Games"};
    static constexpr std::array<char, 3> kKinds{'s', 'r', 'k'};
    for (std::size_t i = 0; i < Choice.size(); ++i) {
        Choice[i] = new QToolButton(content);
        Choice[i]->setText(qText(kCaptions[i]));
        Choice[i]->setCheckable(true);
        const char kind = kKinds[i];
        connect(Choice[i], &QToolButton::clicked, this, [this, kind] { Choose(kind); });
    }
    ImageList = new QLabel(content);
    LabelPlace = new QLabel(content);
    ImageMedal = new QLabel(content);
    ButtonOk = AddOkButton();
    // Opens on the kind last chosen in any top-ten window, which is score until one is chosen.
    Choose(lastKind);
}

int TFormTourTop10::ClientWidth() const {
    return kTopTenWidth;
}

void TFormTourTop10::ArrangeContent(widgets::Look) {
    for (std::size_t i = 0; i < Choice.size(); ++i) {
        Choice[i]->setGeometry(15 + static_cast<int>(i) * 110, 6, 100, 24);
    }
    ImageList->setGeometry(15, 36, kListWidth, kListHeight);
    const int below = 36 + kListHeight + 6;
    ImageMedal->setGeometry(15, below, kMedalSize, kMedalSize);
    // The place text shares the medal's row; ShowPlace shows only one of the two.
    LabelPlace->setGeometry(15, below, kListWidth, kMedalSize);
    LabelPlace->setAlignment(Qt::AlignCenter);
    LabelPlace->setFont(RoleFont(widgets::FontRole::Large, 16, true));
    PlaceAtFoot(ButtonOk, 120, 8);
}

void TFormTourTop10::Choose(char kind) {
    static constexpr std::array<char, 3> kKinds{'s', 'r', 'k'};
    for (std::size_t i = 0; i < Choice.size(); ++i) {
        Choice[i]->setChecked(kKinds[i] == kind);
    }
    lastKind = kind;
    // A choice made while the previous list is out replaces it: its answer is dropped.
    if (listTicket_) {
        listTicket_->Cancel();
    }
    WebCallInput top{WebOperation::ReadTourTopTen, {}};
    top.kind = kind;
    // The user's own place by the value chosen.
    const long long own = kind == 'r' ? me_.rating : (kind == 'k' ? me_.games : me_.score);
    static constexpr std::array<const char*, 3> kValueFields{"score1", "rating1", "kon1"};
    const std::size_t k = kind == 'r' ? 1 : (kind == 'k' ? 2 : 0);
    WebCallInput placeInput{WebOperation::ReadTourPlace, {{kValueFields[k], std::to_string(own)}}};
    placeInput.kind = kind;
    listTicket_ = context_.service.AskAll({top, placeInput}, this,
                                          [this, kind](std::vector<WebCallResult> got) {
                                              // The answers arrive in the order asked: the list,
                                              // then the place.
                                              ShowList(kind, got.at(0));
                                              ShowPlace(PlaceOf(got.at(1)));
                                          });
}

bool TFormTourTop10::Waiting() const {
    return StillRunning(listTicket_);
}

void TFormTourTop10::ShowList(char kind, const WebCallResult& result) {
    const std::vector<TournamentEntry> entries = TournamentEntries(result);

    QImage canvas(kListWidth, kListHeight, QImage::Format_RGB32);
    QPainter p(&canvas);
    QLinearGradient fill(0, 0, 0, kListHeight);
    fill.setColorAt(0, QColor(255, 252, 236));
    fill.setColorAt(1, QColor(232, 222, 190));
    p.fillRect(canvas.rect(), fill);
    p.setPen(QColor(128, 0, 0));
    p.drawRect(canvas.rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    rows_.clear();
    if (!result.success) {
        DrawNoConnect(p, canvas.rect());
        rows_ << qText("No Connect");
    } else {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TournamentEntry& e = entries[i];
            if (e.Empty()) {
                continue;
            }
            // The row position comes from the entry's index, so a skipped empty entry leaves a gap
            // and the ranks stay as listed. For example, entry 2 is drawn at y 72 with baseline
            // 86.
            const int y = 32 * static_cast<int>(i) + 8;
            const int baseline = y + 14;
            // The first three places are drawn in red.
            p.setPen(i < 3 ? QColor(Qt::red) : QColor(0, 0, 128));
            const QString place = QString::number(i + 1) + QLatin1Char('.');
            p.drawText(12, baseline, place);
            DrawPlayerMarks(p, context_, e.country, e.sex, QPoint(45, y + 2), QPoint(64, y));
            p.drawText(90, baseline, ServiceText(e.nick));
            p.drawText(280, baseline, ServiceText(e.city));
            const QString value = QString::number(e.Value(kind));
            // The value is right-aligned to x 540.
            p.drawText(540 - p.fontMetrics().horizontalAdvance(value), baseline, value);
            // rows_ keeps a plain-text copy of each row drawn.
            rows_ << QStringList{place, ServiceText(e.nick), ServiceText(e.city), value}.join(
                QLatin1Char(' '));
        }
        // An answer without a single entry says so, rather than leaving the list blank.
        if (rows_.isEmpty()) {
            p.setPen(QColor(0, 0, 128));
            p.drawText(canvas.rect(), Qt::AlignCenter, qText("No entries yet"));
            rows_ << qText("No entries yet");
        }
    }
    p.end();
    ImageList->setPixmap(QPixmap::fromImage(canvas));
}

void TFormTourTop10::ShowPlace(std::optional<long long> place) {
    place_ = place;
    // A medal is shown for places 1 to 10. A place of 0 or above 10 shows as a number, and a
    // failed read shows "No Connect".
    if (place_ && *place_ >= 1 && *place_ <= 10) {
        ImageMedal->setPixmap(
            records::MedalPicture(static_cast<int>(*place_))
                .scaled(kMedalSize, kMedalSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ImageMedal->show();
        LabelPlace->clear();
    } else {
        ImageMedal->hide();
        LabelPlace->setText(qText("Your place") + QStringLiteral(": ") +
                            (place_ ? QString::number(*place_) : qText("No Connect")));
    }
}

}  // namespace falbrin::net
