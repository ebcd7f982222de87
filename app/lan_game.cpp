#include "app/lan_game.h"

#include <QKeyEvent>
#include <QTimer>

#include "common/cp1251.h"
#include "common/qt_text.h"
#include "game/sound_names.h"
#include "net/protocol_deal.h"
#include "net/protocol_guard.h"
#include "net/protocol_messages.h"

namespace falbrin::app {

namespace {

// How soon the table is asked again whether it is idle, while it is busy.
constexpr int kBusyRetryMs = 20;
// The sounds of a chat line arriving and of the other copy leaving.
constexpr char kChatArrived[] = "WToMenK";
constexpr char kPeerLeft[] = "WWrongs";

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LanGame::LanGame(game::DealFlow& flow, TableView& view, widgets::DesignHost& host,
                 QWidget* window, LanHooks hooks)
    : QObject(window),
      flow_(flow),
      view_(view),
      host_(host),
      window_(window),
      hooks_(std::move(hooks)),
      sockets_(std::make_unique<net::LanSockets>()) {
    connect(sockets_.get(), &net::LanSockets::ReadyToWrite, this, [this] {
        if (session_ != nullptr) {
            SendGameMessage(session_->ClientReady());
        }
    });
    connect(sockets_.get(), &net::LanSockets::BytesRead, this, &LanGame::BytesRead);
    connect(sockets_.get(), &net::LanSockets::Disconnected, this, &LanGame::PeerClosed);
    connect(sockets_.get(), &net::LanSockets::ConnectFailed, this,
            [this] { connectionFailed_ = true; });
    // The chat entry: Enter sends (and goes no further); the send button sends and collects
    // what is typed while it has the focus.
    view_.Edit1()->installEventFilter(this);
    view_.BitBtn1()->installEventFilter(this);
    connect(view_.BitBtn1(), &QPushButton::clicked, this, &LanGame::SendTableChatLine);
}

LanGame::~LanGame() = default;

records::NetworkOutcome LanGame::Connect(const records::NetworkStart& start) {
    Close();
    const bool client = start.client;
    const std::string ownName = start.name.trimmed().toStdString();
    session_ = std::make_unique<net::LanSession>(client ? net::NetRole::Client
                                                        : net::NetRole::Server,
                                                 ownName);
    role_ = session_->role();
    peerLeft_ = false;
    firstDealTaken_ = false;
    // 3. The link waits; 4., 5. the server listens, the client connects.
    session_->Open();
    const auto port = static_cast<quint16>(start.port.toUInt());
    net::TFormWait wait(host_, {[this] { return connectionFailed_; },
                                [this] {
                                    sockets_->Close();
                                    session_->Close();
                                }},
                        window_);
    wait.StartWaiting(!client);
    wait_ = &wait;
    if (client) {
        connectionFailed_ = true;
        sockets_->Connect(start.address, port);
    } else {
        connectionFailed_ = false;
        if (!sockets_->Listen(port, listenAddress_)) {
            // The port cannot be opened: the wait would be endless; the waiting window says so.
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
    // The server no longer takes connections once its player took the client.
    if (role_ == net::NetRole::Server) {
        sockets_->ServerSocket1->close();
    }
    return records::NetworkOutcome::kConnected;
}

std::string LanGame::OpponentName() const {
    return session_ != nullptr ? session_->opponentName() : std::string();
}

void LanGame::PrepareRules(game::RulesSettings& rules) const {
    rules.kind = role_ == net::NetRole::Server ? game::GameKind::NetworkServer
                                               : game::GameKind::NetworkClient;
}

void LanGame::GameStarted() {
    view_.ClearChat();
    view_.SetOpponentFaceUp(false);
    view_.ShowNetworkChat();
    view_.EnableChatEntry(role_ == net::NetRole::Server || firstDealTaken_);
    // Messages that came while the table was being set up are applied now.
    SchedulePump();
}

void LanGame::Close() {
    sockets_->Close();
    if (session_ != nullptr) {
        session_->Close();
    }
    role_ = net::NetRole::None;
    view_.EnableChatEntry(false);
}

void LanGame::SendGameMessage(std::string_view message) {
    if (!message.empty()) {
        sockets_->Send(message);
    }
}

void LanGame::BytesRead(const QByteArray& bytes) {
    if (session_ == nullptr) {
        return;
    }
    const net::DropReason reason =
        session_->Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (reason != net::DropReason::None) {
        // A peer that floods or sends what cannot be played loses the connection as if it left.
        sockets_->Close();
        PeerClosed();
        return;
    }
    SchedulePump();
}

void LanGame::PeerClosed() {
    // The other copy left; what it sent before is applied first.
    peerLeft_ = true;
    SchedulePump();
}

void LanGame::SchedulePump() {
    if (pumpScheduled_) {
        return;
    }
    pumpScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        pumpScheduled_ = false;
        Pump();
    });
}

void LanGame::Pump() {
    if (pumping_ || session_ == nullptr) {
        return;
    }
    // Nothing is applied inside a flight, a pause or a window the table is waiting on.
    if (tableBusy_ && tableBusy_()) {
        QTimer::singleShot(kBusyRetryMs, this, &LanGame::Pump);
        return;
    }
    pumping_ = true;
    while (session_ != nullptr) {
        std::optional<net::SessionEvent> event = session_->Next();
        if (!event) {
            break;
        }
        Apply(*event);
    }
    pumping_ = false;
    if (peerLeft_) {
        peerLeft_ = false;
        ShowPeerLeft();
    }
}

void LanGame::Apply(const net::SessionEvent& event) {
    SendGameMessage(event.reply);
    const net::Action& action = event.action;
    switch (action.kind) {
        case net::ActionKind::Chat:
            hooks_.playSound(QLatin1String(kChatArrived));
            // The line shows in the colour of the seat that wrote it: the other copy's.
            view_.ShowTableChatLine(role_ == net::NetRole::Server ? 2 : 1, action.text);
            return;
        case net::ActionKind::HandshakeRequest:
            if (event.connected && wait_ != nullptr) {
                wait_->PeerConnected();
            }
            return;
        case net::ActionKind::HandshakeReply:
            if (event.connected && wait_ != nullptr) {
                wait_->FinishWaiting();
            }
            return;
        default:
            break;
    }
    // Moves and deals belong to a game on the table.
    if (!flow_.deal().DealActive && action.kind != net::ActionKind::Deal) {
        return;
    }
    ApplyReceived(action);
    if (flow_.deal().gameIsOver) {
        view_.EnableChatEntry(false);
    }
}

void LanGame::ShowPeerLeft() {
    const bool running = flow_.deal().DealActive && !flow_.deal().gameIsOver;
    const net::NetRole role = role_;
    Close();
    if (!running || role == net::NetRole::None) {
        return;
    }
    hooks_.playSound(QLatin1String(kPeerLeft));
    hooks_.showError(qText(role == net::NetRole::Server ? "Client" : "Server") +
                     QLatin1Char(' ') + qText("has interrupted game!") + QStringLiteral("\n\r") +
                     qText("Press OK for exit to the main menu..."));
    view_.HideTable();
    flow_.AbandonDeal();
    hooks_.backToMenu();
}

int LanGame::OwnSeat() const {
    return role_ == net::NetRole::Client ? 2 : 1;
}

void LanGame::SendTableChatLine() {
    const QString text = view_.Edit1()->text();
    if (text.isEmpty() || role_ == net::NetRole::None) {
        return;
    }
    const std::string utf8 = text.toStdString();
    SendGameMessage(net::ChatMessage(utf8));
    // What the other copy will read: characters the code page lacks arrive as "?".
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
