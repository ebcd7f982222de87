// The lobby of the world online tournament, `TFTour` ("WORLD ONLINE TOURNAMENT"): the welcome
// text of the tournament service, ten tables with a button for each of their two seats, the game
// server's state picture, the user's own results, and "Refresh", "Top 10" and "Close". The
// tables are read again every 10 seconds and the connection to the game server is checked every
// second while the window is open. Taking a seat tells the service and opens the connection to
// the table's game server through the link the main window gives; the window closes when the
// game server starts the game (GameStarted). Also the tournament top-ten window
// `TFormTourTop10`.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/online/online_service.h"
#include "windows/tournament/tournament_lobby.h"

namespace falbrin::net {

/// The connection to a table's game server (`CS`) as the lobby uses it.
class TournamentLink {
  public:
    virtual ~TournamentLink() = default;
    /// Connects to the game server of a table for a seat; the join record goes out once the
    /// connection is made.
    virtual void Open(const std::string& host, int port, int table, int seat) = 0;
    /// Sends "disA" when connected and closes the connection.
    virtual void Leave() = 0;
    /// True when the connection failed or closed since it was opened (the lobby's check).
    virtual bool Failed() const = 0;
};

class TFTour : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// `me`: the user's nick, country, city, sex and address (Windows-1251); the rest is asked
    /// of the service as the window opens.
    TFTour(OnlineContext& context, TournamentLink& link, TournamentPlayer me,
           QWidget* parent = nullptr);

    QLabel* LabelWelcome;
    QLabel* ImageServer;
    QLabel* LabelResults;
    std::array<QLabel*, kTournamentTableCount> TableCaptions;
    std::array<std::array<widgets::TZibCardsButton*, 2>, kTournamentTableCount> SeatButtons;
    widgets::TZibCardsButton* ButtonRefresh;
    widgets::TZibCardsButton* ButtonTop10;
    widgets::TZibCardsButton* ButtonClose;
    QTimer* TimerRefresh;  ///< every 10 s
    QTimer* TimerCheck;    ///< every second: the connection to the game server

    /// Reads the tables and the game server's state again; the buttons change when the answer
    /// comes. A refresh asked while one is out follows it; the timer skips a tick instead.
    void RefreshTables();
    /// Takes a free seat or gives the own seat up; the seat changes when the service agrees.
    /// Pressed while a seat request is out, it does nothing.
    void TakeOrLeaveSeat(int table, int seat);
    /// The 1-second check: a connection that failed while seated gives the seat up.
    void CheckConnection();
    /// The game server's first deal arrived: the seat is no longer the lobby's, the window
    /// closes (the table and seat stay known to the game).
    void GameStarted();
    /// "Close" and Escape: refused while the user is seated at a running game server or a seat
    /// request is out.
    void reject() override;

    MySeat Seat() const { return mySeat_; }
    /// True while a request of the window is out (the tables, the own results or a seat).
    bool Waiting() const;
    const TournamentPlayer& Player() const { return me_; }
    bool ServerOn() const { return server_.on; }
    /// "Nick: ann", "Your score: 12", ... as shown under "My results".
    const QStringList& ResultLines() const { return resultLines_; }

  protected:
    int ClientWidth() const override;
    int ClientHeight(int rowHeight) const override;
    void ArrangeContent(widgets::Look look) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Reads the own record and place; `then` runs when both answers are in.
    void ReadOwnResults(std::function<void()> then = {});
    void ShowTables(const LobbyTables& tables, const ServerState& server);
    void TakeSeat(int table, int seat);
    void AskForSeat(int table, int seat);
    bool MayClose() const;
    void ShowResults();
    void ShowCommands();
    void GiveSeatUp(bool withSeatB);

    OnlineContext& context_;
    TournamentLink& link_;
    TournamentPlayer me_;
    MySeat mySeat_;
    LobbyTables tables_;
    ServerState server_;
    QStringList resultLines_;
    bool started_ = false;
    Ticket refreshTicket_;
    Ticket resultsTicket_;
    Ticket seatTicket_;
    bool refreshAgain_ = false;
};

/// The tournament top ten (`TFormTourTop10`, "Tournament Top Ten"): the ten best by score,
/// rating or games, and the user's place below them, a medal for places 1 to 10.
class TFormTourTop10 : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormTourTop10(OnlineContext& context, const TournamentPlayer& me, QWidget* parent = nullptr);

    std::array<QToolButton*, 3> Choice;  ///< "Score", "Rating", "Games"
    QLabel* ImageList;
    QLabel* LabelPlace;
    QLabel* ImageMedal;
    widgets::TZibCardsButton* ButtonOk;

    void Choose(char kind);
    /// The rows as shown ("1. ann Riga 120"), or "No Connect" alone.
    const QStringList& Rows() const { return rows_; }
    /// The own place; nothing when it could not be read.
    std::optional<long long> Place() const { return place_; }
    /// True while the chosen list is being read.
    bool Waiting() const;

    /// The sort chosen last while the program runs.
    static char LastKind();

  protected:
    int ClientWidth() const override;
    void ArrangeContent(widgets::Look look) override;

  private:
    void ShowList(char kind, const WebCallResult& result);
    void ShowPlace(std::optional<long long> place);

    OnlineContext& context_;
    TournamentPlayer me_;
    QStringList rows_;
    std::optional<long long> place_;
    Ticket listTicket_;
};

}  // namespace falbrin::net
