/*
 * Renders each game message as a short log text, appending the hand position or both seat results
 * as decimal numbers.
 */
#include "game/network_peer.h"

namespace falbrin::game {

std::string Describe(const GameMessage& message) {
    using Kind = GameMessage::Kind;
    switch (message.kind) {
        case Kind::OpenPlay:
            return message.receiverMovesFirst ? "open receiver-first" : "open sender-first";
        case Kind::PlayCard:
            return "play " + std::to_string(message.position);
        case Kind::LayCard:
            return "lay " + std::to_string(message.position);
        case Kind::Declare:
            return "declare";
        case Kind::NoDeclaration:
            return "no declaration";
        case Kind::ExchangeSeven:
            return "exchange seven";
        case Kind::CollectTrick:
            return "collect";
        case Kind::NextDeal:
            return "next deal";
        case Kind::FinishGame:
            return "finish";
        case Kind::GameResult:
            // Seat 1's result comes first, then seat 2's, each with its minus sign when negative.
            return "result " + std::to_string(message.seat1Result) + " " +
                   std::to_string(message.seat2Result);
    }
    // Reached only for a kind value outside the listed enumerators, since every case above
    // returns.
    return "?";
}

}  // namespace falbrin::game
