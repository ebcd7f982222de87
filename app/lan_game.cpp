#include "app/lan_game.h"

#include <QKeyEvent>

#include "common/cp1251.h"
#include "common/qt_text.h"

namespace falbrin::app {

namespace {

// How often the driver is let on when reads waited for a busy table.
constexpr int kPumpMs = 20;
// The sounds of a chat line arriving and of the other copy leaving.
constexpr char kChatArrived[] = "WToMenK";
constexpr char kPeerLeft[] = "WWrongs";

}  // namespace

LanGame::LanGame(game::DealFlow& flow, TableView& view, widgets::DesignHost& host, QWidget* window,
                 LanHooks hooks)
    : QObject(window),
      flow_(flow),
      view_(view),
      host_(host),
      window_(window),
      hooks_(std::move(hooks)),
      sockets_(std::make_unique<net::LanSockets>()) {
    connect(sockets_.get(), &net::LanSockets::ReadyToWrite, this, [this] {
        if (driver_ != nullptr) {
            driver_->SocketConnected();
        }
    });
    connect(sockets_.get(), &net::LanSockets::BytesRead, this, [this](const QByteArray& bytes) {
        if (driver_ != nullptr) {
            driver_->Receive(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    });
    connect(sockets_.get(), &net::LanSockets::Disconnected, this, [this] {
        if (driver_ != nullptr) {
            driver_->PeerClosed();
        }
    });
    connect(sockets_.get(), &net::LanSockets::ConnectFailed, this,
            [this] { connectionFailed_ = true; });
    // What arrived while the table was busy is handled as soon as it is idle.
    pumpTimer_.setInterval(kPumpMs);
    connect(&pumpTimer_, &QTimer::timeout, this, &LanGame::Pump);
    // The chat entry: Enter sends (and goes no further); the send button sends and collects
    // what is typed while it has the focus.
    view_.Edit1()->installEventFilter(this);
    view_.BitBtn1()->installEventFilter(this);
    connect(view_.BitBtn1(), &QPushButton::clicked, this, &LanGame::SendTableChatLine);
}

LanGame::~LanGame() = default;

records::NetworkOutcome LanGame::Connect(const records::NetworkStart& start) {
    Close();
    opponentName_.clear();
    const bool client = start.client;
    driver_ = std::make_unique<net::LanDriver>(client ? net::NetRole::Client : net::NetRole::Server,
                                               start.name.trimmed().toStdString(),
                                               static_cast<net::LanDriverOwner&>(*this));
    driver_->Attach(flow_);
    // 3. The link waits; 4., 5. the server listens, the client connects.
    driver_->Open();
    port_ = static_cast<quint16>(start.port.toUInt());
    const quint16 port = port_;
    net::TFormWait wait(host_,
                        {[this] { return connectionFailed_; },
                         [this] {
                             sockets_->Close();
                             driver_->Close();
                         }},
                        window_);
    wait.StartWaiting(!client);
    wait_ = &wait;
    if (client) {
        // Set until the server answers: after the first second without an answer the waiting
        // window says that there is no game.
        connectionFailed_ = true;
        sockets_->Connect(start.address, port);
    } else {
        connectionFailed_ = false;
        if (!sockets_->Listen(port, listenAddress_)) {
            // The port cannot be opened: nobody can come; the waiting window says so.
            connectionFailed_ = true;
        }
    }
    // 6., 7. The wait; the handshake runs while the window is open.
    emit WaitWindowShown(&wait);
    wait.exec();
    wait_ = nullptr;
    if (!wait.signInCompleted()) {
        Close();
        return records::NetworkOutcome::kCancelled;
    }
    // The server takes no more clients once its player took this one.
    sockets_->ServerSocket1->close();
    connected_ = true;
    pumpTimer_.start();
    return records::NetworkOutcome::kConnected;
}

net::NetRole LanGame::Role() const {
    return driver_ != nullptr ? driver_->role() : net::NetRole::None;
}

std::string LanGame::OpponentName() const {
    return opponentName_;
}

void LanGame::StartGame(const game::RulesSettings& rules) {
    view_.ClearChat();
    view_.SetOpponentFaceUp(false);
    driver_->StartGame(rules);
    gameOnTable_ = true;
    view_.EnableChatEntry(Role() == net::NetRole::Server);
    if (holdingFirstDeal_) {
        holdingFirstDeal_ = false;
        driver_->Resume();
    }
}

void LanGame::Close() {
    CloseConnection();
    gameOnTable_ = false;
}

void LanGame::CloseConnection() {
    pumpTimer_.stop();
    sockets_->Close();
    if (driver_ != nullptr) {
        driver_->Close();
    }
    connected_ = false;
    holdingFirstDeal_ = false;
    view_.EnableChatEntry(false);
}

void LanGame::Pump() {
    if (driver_ == nullptr || (tableBusy_ && tableBusy_())) {
        return;
    }
    driver_->AfterOwnAction();
    // The client's chat opens with its first deal.
    if (InGame() && !view_.Edit1()->isEnabled() && flow_.deal().DealActive &&
        flow_.deal().HandCount[game::kHuman] > 0 && !flow_.deal().gameIsOver) {
        view_.EnableChatEntry(true);
    }
}

void LanGame::Write(std::string_view bytes) {
    sockets_->Send(bytes);
}

void LanGame::Connected(const std::string& opponentName) {
    opponentName_ = opponentName;
    connectionFailed_ = false;
    if (wait_ == nullptr) {
        return;
    }
    // The server's player takes the client with Ok; the client's wait ends now.
    if (Role() == net::NetRole::Server) {
        wait_->PeerConnected();
    } else {
        // The server may send its first deal right behind its answer: it waits until the
        // table is laid out for it (StartGame), or the table would lay itself out over it.
        driver_->Hold();
        holdingFirstDeal_ = true;
        wait_->FinishWaiting();
    }
}

void LanGame::ChatLine(const std::string& text) {
    hooks_.playSound(QLatin1String(kChatArrived));
    // On the local network every line of one table shows in that table's own colour (its
    // NetRole number), the other copy's lines too; only the online table tells seats apart.
    view_.ShowTableChatLine(OwnSeat(), text);
}

void LanGame::GameEnded(int /*gameNumber*/, int /*own*/, int /*other*/) {
    view_.EnableChatEntry(false);
}

void LanGame::PeerLeft(bool gameRunning) {
    EndConnection(gameRunning);
}

void LanGame::Dropped(net::DropReason /*reason*/, bool gameRunning) {
    // A peer that sends what no real peer sends is treated as one that left.
    EndConnection(gameRunning);
}

void LanGame::EndConnection(bool gameRunning) {
    const net::NetRole role = Role();
    if (wait_ != nullptr) {
        LeftDuringTheWait(role);
        return;
    }
    const bool inGame = connected_;
    // A finished game stays on the table, to be summed up and filed as a network game.
    CloseConnection();
    if (!inGame || !gameRunning) {
        return;
    }
    gameOnTable_ = false;
    hooks_.playSound(QLatin1String(kPeerLeft));
    hooks_.showError(qText(role == net::NetRole::Server ? "Client" : "Server") + QLatin1Char(' ') +
                     qText("has interrupted game!") + QStringLiteral("\n\r") +
                     qText("Press OK for exit to the main menu..."));
    view_.HideTable();
    flow_.AbandonDeal();
    hooks_.backToMenu();
}

void LanGame::LeftDuringTheWait(net::NetRole role) {
    if (role == net::NetRole::Server) {
        // The server's player had not taken the client yet: the server forgets it and waits
        // for the next one, as if it had never come.
        driver_->Open();
        connectionFailed_ = !sockets_->Listen(port_, listenAddress_);
        wait_->StartWaiting(true);
        return;
    }
    // The server left before it answered: there is no game to join.
    sockets_->Close();
    driver_->Close();
    connectionFailed_ = true;
}

int LanGame::OwnSeat() const {
    return Role() == net::NetRole::Client ? 2 : 1;
}

void LanGame::SendTableChatLine() {
    const QString text = view_.Edit1()->text();
    if (text.isEmpty() || !InGame()) {
        return;
    }
    const std::string utf8 = text.toStdString();
    driver_->SendChat(utf8);
    // Shown as the other copy will read it: characters the code page lacks become "?".
    view_.ShowTableChatLine(OwnSeat(), FromCp1251(ToCp1251(utf8)));
    view_.Edit1()->clear();
}

bool LanGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.Edit1() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SendTableChatLine();
            return true;
        }
    }
    if (watched == view_.BitBtn1()) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            typed_.clear();
        } else if (event->type() == QEvent::KeyPress) {
            typed_ += static_cast<QKeyEvent*>(event)->text();
            bool number = false;
            if (typed_.toInt(&number) == kHiddenViewCode && number) {
                typed_.clear();
                view_.SetOpponentFaceUp(!view_.OpponentFaceUp());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace falbrin::app
