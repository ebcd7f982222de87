#include "app/online_table.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "common/cp1251.h"
#include "common/word_table.h"
#include "wire/protocol_relay.h"

namespace falbrin::app {

namespace {

// How often the driver is let on when records waited for a busy table.
constexpr int kPumpMs = 20;
// The move clock's tick.
constexpr int kClockMs = 1000;
// The most the socket holds unread: the driver's stream has its own bounds behind it.
constexpr qint64 kSocketBuffer = 64 * 1024;
// How often, and how many times, the players' read is tried again while the service is busy.

// The Enter key in the chat entry sends the line while a tournament game is on.
class ChatEnter : public QObject {
  public:
    ChatEnter(OnlineTable& table, QObject* parent) : QObject(parent), table_(table) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (table_.InGame() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                table_.SendTableChatLine();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    OnlineTable& table_;
};

}  // namespace

OnlineTable::OnlineTable(game::DealFlow& flow, TableView& view, QWidget* window,
                         OnlineTableHooks hooks)
    : QObject(window), flow_(flow), view_(view), hooks_(std::move(hooks)) {
    socket_.setReadBufferSize(kSocketBuffer);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        if (driver_ != nullptr) {
            driver_->SocketConnected();
        }
    });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        const QByteArray bytes = socket_.readAll();
        if (driver_ != nullptr) {
            driver_->Receive(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    });
    const auto gone = [this] {
        if (closing_) {
            return;
        }
        failed_ = true;
        if (driver_ != nullptr) {
            driver_->ConnectionClosed();
        }
    };
    connect(&socket_, &QTcpSocket::disconnected, this, gone);
    connect(&socket_, &QTcpSocket::errorOccurred, this, gone);
    timerTimer_.setInterval(kClockMs);
    connect(&timerTimer_, &QTimer::timeout, this, [this] {
        if (driver_ != nullptr) {
            driver_->Tick();
        }
    });
    pumpTimer_.setInterval(kPumpMs);
    connect(&pumpTimer_, &QTimer::timeout, this, &OnlineTable::Pump);
    view_.Edit1()->installEventFilter(new ChatEnter(*this, this));
    view_.Area(table::TableArea::Say1)->installEventFilter(this);
    view_.Area(table::TableArea::Say2)->installEventFilter(this);
    connect(view_.BitBtn1(), &QPushButton::clicked, this, &OnlineTable::SendTableChatLine);
}

OnlineTable::~OnlineTable() {
    closing_ = true;
}

void OnlineTable::Open(const std::string& host, int port, int table, int seat) {
    Close();
    closing_ = false;
    failed_ = false;
    table_ = table;
    seat_ = seat;
    players_ = {};
    driver_ = std::make_unique<net::OnlineTableDriver>(seat, ownName_,
                                                       static_cast<net::OnlineTableOwner&>(*this));
    driver_->Attach(flow_);
    driver_->Open();
    pumpTimer_.start();
    if (port <= 0 || port > 65535) {
        failed_ = true;
        return;
    }
    socket_.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void OnlineTable::Leave() {
    if (driver_ != nullptr) {
        driver_->LeaveSeat();  // "disA", then the connection closes
    }
    Close();
}

void OnlineTable::Forfeit() {
    if (driver_ != nullptr) {
        driver_->LeaveSeat();
    }
}

void OnlineTable::Close() {
    pumpTimer_.stop();
    timerTimer_.stop();
    if (playersTicket_) {
        playersTicket_->Cancel();
    }
    if (driver_ != nullptr) {
        driver_->Close();
    }
    closing_ = true;
    if (socket_.state() != QAbstractSocket::UnconnectedState) {
        socket_.disconnectFromHost();  // what was written still goes out
        if (socket_.state() != QAbstractSocket::UnconnectedState) {
            socket_.abort();
        }
    }
    failed_ = false;
    if (inGame_) {
        inGame_ = false;
        balloons_ = {};
        view_.EnableChatEntry(false);
    }
}

void OnlineTable::SendTableChatLine() {
    const QString text = view_.Edit1()->text();
    if (text.isEmpty() || !inGame_ || driver_ == nullptr) {
        return;
    }
    const std::string utf8 = text.toStdString();
    driver_->SendChat(utf8);
    // Shown as the other seat reads it: cut to the record, "#" ends it, "?" for what the code
    // page lacks.
    const std::string sent = ToCp1251(utf8).substr(0, net::kRelayRecordSize - 2);
    view_.ShowTableChatLine(seat_, FromCp1251(sent.substr(0, sent.find('#'))));
    view_.Edit1()->clear();
}

void OnlineTable::Pump() {
    if (driver_ == nullptr || (tableBusy_ && tableBusy_())) {
        return;
    }
    driver_->AfterOwnAction();
}

void OnlineTable::Write(std::string_view bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void OnlineTable::CloseConnection() {
    closing_ = true;
    socket_.flush();
    socket_.disconnectFromHost();
}

void OnlineTable::PlaySound(std::string_view name) {
    if (hooks_.playSound) {
        hooks_.playSound(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void OnlineTable::ShowMoveClocks(std::optional<int> own, std::optional<int> opponent) {
    // Each deal's layout hides the clocks; the first clock of a deal places and shows them.
    view_.ShowTurnTimers();
    view_.DrawTurnTimer(game::kHuman, own.value_or(-1));
    view_.DrawTurnTimer(game::kOpponent, opponent.value_or(-1));
}

void OnlineTable::ClockTimer(bool running) {
    if (running) {
        if (!timerTimer_.isActive()) {
            timerTimer_.start();
        }
    } else {
        timerTimer_.stop();
    }
}

void OnlineTable::ChatLine(const std::string& text, int seat) {
    view_.ShowTableChatLine(seat == 1 || seat == 2 ? seat : 3 - seat_, text);
}

void OnlineTable::ChatInput(bool enabled) {
    view_.EnableChatEntry(enabled);
}

void OnlineTable::GameStarting() {
    inGame_ = true;
    view_.ClearChat();
    emit gameStarting();
}

void OnlineTable::Applying(const net::Action& action) {
    if (action.kind == net::ActionKind::Deal) {
        ReadPlayers();
    }
}

void OnlineTable::ReadPlayers() {
    net::OnlineService* service = hooks_.service ? hooks_.service() : nullptr;
    if (service == nullptr || driver_ == nullptr || net::StillRunning(playersTicket_)) {
        return;  // a read that is out gives the players of this deal too
    }
    playersTicket_ =
        StoreTournamentPlayers(*service, hooks_.fetchPicture, hooks_.programFolder, table_, seat_,
                               this, [this](TournamentPlayers players) { ShowPlayers(players); });
}

void OnlineTable::ShowPlayers(const TournamentPlayers& players) {
    if (driver_ == nullptr) {
        return;  // the table was left meanwhile
    }
    players_ = players;
    if (!players_.opponent.nick.empty()) {
        driver_->SetOpponentName(FromCp1251(players_.opponent.nick));
        // The deal may be laid out already (the read came back during it): its name plates
        // show the name now, not only from the next deal on.
        if (flow_.deal().DealActive) {
            game::ShowNames(flow_.table());
        }
    }
    balloons_ = {PlayerBalloon(hooks_.programFolder, players_.opponent.nick),
                 PlayerBalloon(hooks_.programFolder, players_.own.nick)};
}

bool OnlineTable::eventFilter(QObject* watched, QEvent* event) {
    const int player = watched == view_.Area(table::TableArea::Say1)   ? 1
                       : watched == view_.Area(table::TableArea::Say2) ? 2
                                                                       : 0;
    if (player == 0) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip) {
        const QString& balloon = Balloon(player);
        if (inGame_ && !balloon.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), balloon,
                               static_cast<QWidget*>(watched));
            return true;
        }
    } else if (event->type() == QEvent::Leave) {
        QToolTip::hideText();
    }
    return QObject::eventFilter(watched, event);
}

void OnlineTable::GameOver(net::OnlineEnd end, const std::optional<net::EndNotice>& notice) {
    if (notice && hooks_.showNotice) {
        QStringList lines;
        for (const std::string& line : net::NoticeLines(*notice, Words(), LanguageIndex())) {
            lines << QString::fromStdString(line);
        }
        hooks_.showNotice(lines);
    }
    emit gameOver(end);
}

}  // namespace falbrin::app
