// The main window's seat at a table of the online tournament: the connection to the game server
// (`CS`, a QTcpSocket) and the seat's driver (client/online_table_driver.h: the join record, the
// framed records, the deals with both options on, the opponent's moves replayed on the table, the
// move clock, the ends of a game) joined to the window. It is the link the lobby opens when the
// user takes a seat; the first deal starts the game (gameStarting), and at each deal the players
// are read from the tournament service with their pictures for the name plates' balloons. The
// one-second clock timer (`TimerTimer`) runs the move clock; what arrives while the table is busy
// waits for it; chat lines show in the sender's seat colour; a game that ends early shows its
// notice ("Attention").
#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/table_view.h"
#include "client/online_table_driver.h"
#include "game/deal_flow.h"
#include "windows/tournament/tournament_players.h"
#include "windows/tournament/tournament_window.h"

namespace falbrin::app {

/// What the online table asks of the main window.
struct OnlineTableHooks {
    /// Plays a named sound when sounds are on.
    std::function<void(const QString&)> playSound;
    /// The notice window ("Attention") with up to three lines.
    std::function<void(const QStringList&)> showNotice;
    /// The service of the tournament (players of each deal) and the account pictures.
    std::function<net::OnlineService*()> service;
    PictureFetch fetchPicture;
    std::filesystem::path programFolder;
};

class OnlineTable : public QObject, public net::TournamentLink, private net::OnlineTableOwner {
    Q_OBJECT
  public:
    OnlineTable(game::DealFlow& flow, TableView& view, QWidget* window, OnlineTableHooks hooks);
    ~OnlineTable() override;

    // net::TournamentLink: the lobby's seat.
    void Open(const std::string& host, int port, int table, int seat) override;
    void Leave() override;
    bool Failed() const override { return failed_; }

    /// The user's name at the table (UTF-8), set before Open.
    void SetOwnName(std::string name) { ownName_ = std::move(name); }
    /// A tournament game is on the table (from its first deal until the user leaves it).
    bool InGame() const { return inGame_; }
    int Table() const { return table_; }
    int Seat() const { return seat_; }
    /// Where the deal flow's messages go while a game is on.
    game::NetworkPeer* Peer() { return inGame_ ? driver_.get() : nullptr; }
    net::OnlineTableDriver* Driver() { return driver_.get(); }
    /// The opponent's and own nick as the service gave them (Windows-1251).
    const TournamentPlayers& Players() const { return players_; }
    /// Leaves the table after a game ("Exit to menu"): the connection closes, the balloons go.
    void Close();
    /// Gives the running game up: "disA" goes out and the connection closes, while the seat and
    /// the players stay known for the history until Close().
    void Forfeit();
    /// Sends the entry box's text as a chat line.
    void SendTableChatLine();
    /// True while the table is busy with an action of the deal flow (a flight, a pause).
    void SetTableBusy(std::function<bool()> busy) { tableBusy_ = std::move(busy); }
    /// The one-second clock timer.
    QTimer& TimerTimer() { return timerTimer_; }
    /// The balloon of a player's name plate (1 the opponent, 2 the user): his picture.
    const QString& Balloon(int player) const { return balloons_[player == 1 ? 0 : 1]; }

  protected:
    /// Resting on a name plate during a tournament game shows the player's picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    /// The game server's first deal came: the lobby closes, the window takes the table.
    void gameStarting();
    /// The game at the table is over (finished or ended early).
    void gameOver(net::OnlineEnd end);

  private:
    // net::OnlineTableOwner.
    void Write(std::string_view bytes) override;
    void CloseConnection() override;
    void PlaySound(std::string_view name) override;
    void ShowMoveClocks(std::optional<int> own, std::optional<int> opponent) override;
    void ClockTimer(bool running) override;
    void ChatLine(const std::string& text, int seat) override;
    void ChatInput(bool enabled) override;
    void GameStarting() override;
    void Applying(const net::Action& action) override;
    void GameOver(net::OnlineEnd end, const std::optional<net::EndNotice>& notice) override;

    void Pump();
    // At each deal: the players, their pictures, the balloons, the opponent's name, as the
    // service's answers come in.
    void ReadPlayers();
    void ShowPlayers(const TournamentPlayers& players);

    game::DealFlow& flow_;
    TableView& view_;
    OnlineTableHooks hooks_;
    QTcpSocket socket_;
    QTimer timerTimer_;
    QTimer pumpTimer_;
    net::Ticket playersTicket_;
    std::unique_ptr<net::OnlineTableDriver> driver_;
    std::function<bool()> tableBusy_;
    TournamentPlayers players_;
    std::string ownName_;
    std::array<QString, 2> balloons_;
    int table_ = 0;
    int seat_ = 0;
    bool failed_ = false;
    bool inGame_ = false;
    bool closing_ = false;
};

}  // namespace falbrin::app
