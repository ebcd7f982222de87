// The main window's local-network game: the sockets and the local-network driver
// (client/lan_driver.h: handshake, deals, the peer's moves replayed on the table, the human's
// actions sent) joined to the window. The handshake runs behind the waiting window; what the other
// copy sends is applied in arrival order once the table is idle (never inside a flying card or a
// pause); the table chat (entry box, send button, the hidden view toggle); and the end of the
// connection: "Exit to menu", the end of the game, or the other copy leaving ("Client has
// interrupted game!" / "Server has interrupted game!" while a game runs and is not over, then the
// menu; before the game, a server waits for the next client and a client finds no game).
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/table_view.h"
#include "client/lan_driver.h"
#include "client/lan_sockets.h"
#include "game/deal_flow.h"
#include "widgets/design_host.h"
#include "windows/club/club_host.h"
#include "windows/lan/wait_window.h"

namespace falbrin::app {

/// The code typed on the focused send button that turns the opponent's hand face up and back.
inline constexpr int kHiddenViewCode = 71849;

/// What the network game asks of the main window.
struct LanHooks {
    /// Plays a named sound when sounds are on.
    std::function<void(const QString&)> playSound;
    /// A message box with an error icon and OK.
    std::function<void(const QString&)> showError;
    /// The table goes and the menu comes back (menu timer, music).
    std::function<void()> backToMenu;
};

class LanGame : public QObject, private net::LanDriverOwner {
    Q_OBJECT
  public:
    LanGame(game::DealFlow& flow, TableView& view, widgets::DesignHost& host, QWidget* window,
            LanHooks hooks);
    ~LanGame() override;

    /// Opens the connection of the sign-in window and waits in the waiting window: kConnected
    /// when the sign-in is complete (the server's player took the client with "Ok", or the
    /// server answered the client), kCancelled when the wait was cancelled or the port could
    /// not be opened.
    records::NetworkOutcome Connect(const records::NetworkStart& start);
    /// True from a completed connection until it is closed.
    bool InGame() const { return driver_ != nullptr && connected_; }
    /// True from the start of a network game until it is left: filed, abandoned, or
    /// interrupted by the other copy. A finished game stays on the table after the other copy
    /// closed the connection.
    bool GameOnTable() const { return gameOnTable_; }
    net::NetRole Role() const;
    /// The other player's name from the handshake (UTF-8).
    std::string OpponentName() const;
    /// Starts the game on the table with the settings' rules: the server deals, the client lays
    /// its table out and waits for the server's deal. The chat strip is emptied, its entry
    /// enabled except on a client still waiting for its first deal, the opponent's hand face
    /// down.
    void StartGame(const game::RulesSettings& rules);
    /// Closes the connection ("Exit to menu", the end of the game): the other copy sees it
    /// close; nothing is shown here. The game on the table, if any, is left.
    void Close();
    /// Where the deal flow's messages go: the driver while connected, nobody otherwise.
    game::NetworkPeer* Peer() { return InGame() ? driver_.get() : nullptr; }

    /// Sends the entry box's text as a chat line and shows it in the own colour.
    void SendTableChatLine();

    /// Where the server listens (every interface; tests listen on the loopback only).
    void SetListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    /// True while the table is busy with an action of the deal flow (a flight, a pause).
    void SetTableBusy(std::function<bool()> busy) { tableBusy_ = std::move(busy); }
    /// The waiting window while it is open (tests drive it).
    net::TFormWait* WaitWindow() const { return wait_; }
    net::LanSockets& Sockets() { return *sockets_; }

  signals:
    /// The waiting window is about to be shown modally.
    void WaitWindowShown(net::TFormWait* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // net::LanDriverOwner.
    void Write(std::string_view bytes) override;
    void Connected(const std::string& opponentName) override;
    void ChatLine(const std::string& text) override;
    void GameEnded(int gameNumber, int own, int other) override;
    void PeerLeft(bool gameRunning) override;
    void Dropped(net::DropReason reason, bool gameRunning) override;

    // The other copy is gone: the socket closes; during a game the user is told and the menu
    // comes back.
    void EndConnection(bool gameRunning);
    // Closes the sockets and the driver; the game on the table stays.
    void CloseConnection();
    // The other copy left while this one still waits in the waiting window.
    void LeftDuringTheWait(net::NetRole role);
    // Lets the driver handle what waited while the table was busy.
    void Pump();
    int OwnSeat() const;

    game::DealFlow& flow_;
    TableView& view_;
    widgets::DesignHost& host_;
    QWidget* window_;
    LanHooks hooks_;
    std::unique_ptr<net::LanSockets> sockets_;
    std::unique_ptr<net::LanDriver> driver_;
    QPointer<net::TFormWait> wait_;
    QHostAddress listenAddress_ = QHostAddress::Any;
    quint16 port_ = 0;  // the port of the connection being made
    std::function<bool()> tableBusy_;
    QTimer pumpTimer_;
    bool connectionFailed_ = false;
    bool connected_ = false;
    bool holdingFirstDeal_ = false;  // the client's driver waits for its table
    bool gameOnTable_ = false;
    std::string opponentName_;  // from the handshake (UTF-8)
    QString typed_;             // characters typed while the send button has the focus
};

}  // namespace falbrin::app
