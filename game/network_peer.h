// The seam between the rules and the other copy of the program in a network or online game:
// what the deal flow tells the peer at each of the human's actions (which card was played or
// laid out, a declaration, the exchange of the seven, the driving copy's button presses), the
// deal it made, and the online move clocks it restarts. The flow says what happened; the network
// layer turns it into the protocol's bytes. A game against the computer has no peer (NoPeer);
// the local-network and online-table peers implement it over their connections.
#pragma once

#include <cstdint>
#include <string>

#include "game/card.h"
#include "game/pile.h"

namespace falbrin::game {

/// One thing the other copy is told, in the order the rules do it.
struct GameMessage {
    enum class Kind : std::uint8_t {
        OpenPlay,       // "To Begin" on the driving copy; receiverMovesFirst says who leads
        PlayCard,       // the human plays the card at `position`
        LayCard,        // the human lays the card at `position` out for a declaration
        Declare,        // the laid-out cards form a declaration: scored, then taken back
        NoDeclaration,  // the laid-out cards form none: taken back
        ExchangeSeven,  // "Replace the seven"
        CollectTrick,   // the driving copy collects the finished trick
        NextDeal,       // online seat 1 asks the game server for the next deal
        FinishGame,     // online seat 1 shows the final result
        GameResult,     // online seat 1 reports both seats' results to the game server
    };
    Kind kind = Kind::PlayCard;
    int position = 0;                 // PlayCard, LayCard: the hand position 1..9
    bool receiverMovesFirst = false;  // OpenPlay
    int seat1Result = 0;              // GameResult: seat 1's final score difference
    int seat2Result = 0;              // GameResult: seat 2's

    static constexpr GameMessage Of(Kind kind) { return GameMessage{kind}; }
    static constexpr GameMessage Open(bool receiverFirst) {
        return {Kind::OpenPlay, 0, receiverFirst};
    }
    static constexpr GameMessage Play(int position) { return {Kind::PlayCard, position}; }
    static constexpr GameMessage Lay(int position) { return {Kind::LayCard, position}; }
    static constexpr GameMessage Result(int seat1, int seat2) {
        return {Kind::GameResult, 0, false, seat1, seat2};
    }
    friend constexpr bool operator==(const GameMessage&, const GameMessage&) = default;
};

/// A short text for logs and tests: "open receiver-first", "play 3", "result 60 -60".
std::string Describe(const GameMessage& message);

class NetworkPeer {
  public:
    virtual ~NetworkPeer() = default;
    /// Tells the peer what the human (or the driving copy's button) just did.
    virtual void SendGameMessage(const GameMessage& message) = 0;
    /// Sends the deal to the client with the two game rules.
    virtual void SendDeal(const Pile<kCardsInPack>& pack, bool sevenExchangeBonus,
                          bool shortGame) = 0;
    /// Restarts the online move clock of the side to move (1 the opponent, 2 the own clock).
    virtual void RestartMoveClock(int player) = 0;
    /// Clears both online move clocks and stops them.
    virtual void StopMoveClocks() = 0;
};

/// The peer of a game against the computer: nobody receives anything.
class NoPeer final : public NetworkPeer {
  public:
    void SendGameMessage(const GameMessage&) override {}
    void SendDeal(const Pile<kCardsInPack>&, bool, bool) override {}
    void RestartMoveClock(int) override {}
    void StopMoveClocks() override {}
};

}  // namespace falbrin::game
