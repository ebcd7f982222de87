#include "wire/protocol_reader.h"

#include <algorithm>
#include <utility>

#include "common/cp1251.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {

namespace {

// Move messages are four characters long; a longer message starting with "h" or "x" is a run.
constexpr std::size_t kMoveSize = 4;
// The hand position of "hh" and "hs" is the third character.
constexpr std::size_t kPositionAt = 2;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsMoveLead(char c) {
    return c == 'h' || c == 'x';
}

Action Unknown(std::size_t length) {
    Action action;
    action.length = length;
    return action;
}

Action WithText(ActionKind kind, std::string text, std::size_t length) {
    Action action;
    action.kind = kind;
    action.text = std::move(text);
    action.length = length;
    return action;
}

// A peer's name: characters from the given offset to the end, at most the longest name.
std::string PeerName(std::string_view message, std::size_t from) {
    return ReceivedText(message.substr(from).substr(0, kMaxPeerNameChars));
}

// "zib", game identifier, constant and "connect1", compared part by part.
bool IsHandshake(std::string_view message) {
    return StartsWith(message, kHandshakePrefix);
}

// True when the bytes can be the start of a deal message: "b" and card codes as far as they go
// (at least one), and a playable deal when they are long enough to hold one.
bool LooksLikeDealStart(std::string_view bytes) {
    if (bytes.size() >= kDealMessageSize) {
        return ParseDealMessage(bytes).has_value();
    }
    const std::string_view codes = bytes.substr(1, 2 * game::kCardsInPack);
    if (bytes[0] != kDealLead || codes.size() < 2) {
        return false;
    }
    for (std::size_t k = 0; k + 1 < codes.size(); k += 2) {
        const game::CardCode code{static_cast<unsigned char>(codes[k]),
                                  static_cast<unsigned char>(codes[k + 1])};
        if (!game::IsCard(code)) {
            return false;
        }
    }
    return true;
}

// How many bytes of the server's reply after "connect2" are the name. A server may send its
// first deal right behind the reply and one read can join the two: the name then ends where,
// within the longest name, a deal begins.
std::size_t ReplyNameLength(std::string_view afterPrefix) {
    const std::size_t last = std::min(afterPrefix.size(), kMaxPeerNameChars + 1);
    for (std::size_t i = 0; i < last; ++i) {
        if (afterPrefix[i] == kDealLead && LooksLikeDealStart(afterPrefix.substr(i))) {
            return i;
        }
    }
    return afterPrefix.size();
}

// 1. A deal message (client): complete ones are read by position, a short one waits for the
//    next read. Returns the bytes taken, 0 when the deal is unfinished.
std::size_t ReadDeal(std::string_view rest, Reading& reading) {
    if (rest.size() < kDealMessageSize) {
        reading.unfinished = rest;
        return 0;
    }
    reading.Add(DealAction(rest));
    return kDealMessageSize;
}

}  // namespace

Action DealAction(std::string_view message) {
    const std::optional<DealMessage> deal = ParseDealMessage(message);
    Action action;
    action.kind = deal ? ActionKind::Deal : ActionKind::BadDeal;
    if (deal) {
        action.deal = *deal;
    }
    action.length = kDealMessageSize;
    return action;
}

void Reading::Add(Action action) {
    if (action.kind == ActionKind::Unknown && !actions.empty() &&
        actions.back().kind == ActionKind::Unknown) {
        actions.back().length += action.length;
        return;
    }
    actions.push_back(std::move(action));
}

std::string ReceivedText(std::string_view cp1251) {
    std::string bytes(cp1251);
    for (char& c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            c = kUnmappableByte;
        }
    }
    return FromCp1251(bytes);
}

Action ReadMove(std::string_view message, MoveReader reader) {
    const std::string_view lead = message.substr(0, 2);
    const bool client = reader != MoveReader::Server;
    Action action;
    if (client && lead == "h-") {
        action.kind = ActionKind::OpenPlayPeerFirst;
    } else if (client && lead == "h0") {
        action.kind = ActionKind::OpenPlayOwnFirst;
    } else if (lead == "h7") {
        action.kind = ActionKind::ExchangeSeven;
    } else if (lead == "hm") {
        action.kind = ActionKind::Declare;
    } else if (lead == "hc") {
        action.kind = ActionKind::NoDeclaration;
    } else if (lead == "hh" || lead == "hs") {
        action.kind = lead == "hh" ? ActionKind::PlayCard : ActionKind::LayCard;
        // Only character 3 is read: "hh3" plays position 3 as "hh30" does.
        const char digit = message.size() > kPositionAt ? message[kPositionAt] : '\0';
        action.position = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    } else if (client && StartsWith(message, kCollectTrickMessage)) {
        action.kind = ActionKind::CollectTrick;
    } else if (reader == MoveReader::OnlineSeat && StartsWith(message, "xend")) {
        action.kind = ActionKind::FinishGame;
    }
    return action;
}

Reading ReadLanBytes(std::string_view bytes, const ReaderContext& context) {
    Reading reading;
    if (context.role == NetRole::None) {
        if (!bytes.empty()) {
            reading.Add(Unknown(bytes.size()));
        }
        return reading;
    }
    const bool server = context.role == NetRole::Server;
    const bool waiting = context.link == LanLinkState::Waiting;
    const MoveReader reader = server ? MoveReader::Server : MoveReader::Client;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        // 1. A chat line takes the rest of the read; "abort" is dropped.
        if (rest[0] == kChatLead) {
            reading.Add(WithText(ActionKind::Chat, ReceivedText(rest.substr(1)), rest.size()));
            break;
        }
        if (rest == kAbortMessage) {
            reading.Add(WithText(ActionKind::Abort, {}, rest.size()));
            break;
        }
        // 2. While waiting, the handshake: the server reads the client's, the client the
        //    server's answer. The name takes the rest of the read, except that a deal joined
        //    to the server's answer is read as the next message.
        if (waiting && server && IsHandshake(rest)) {
            reading.Add(WithText(ActionKind::HandshakeRequest,
                                 PeerName(rest, kHandshakePrefix.size()), rest.size()));
            break;
        }
        if (waiting && !server && StartsWith(rest, kHandshakeReplyPrefix)) {
            const std::size_t length = kHandshakeReplyPrefix.size() +
                                       ReplyNameLength(rest.substr(kHandshakeReplyPrefix.size()));
            reading.Add(WithText(ActionKind::HandshakeReply,
                                 PeerName(rest.substr(0, length), kHandshakeReplyPrefix.size()),
                                 length));
            rest.remove_prefix(length);
            continue;
        }
        // 3. The client takes over a deal; what follows a complete one is the next message.
        if (!server && rest[0] == kDealLead) {
            const std::size_t taken = ReadDeal(rest, reading);
            if (taken == 0) {
                break;
            }
            rest.remove_prefix(taken);
            continue;
        }
        // 4. The move loop: step 1 on the message, then the next four characters of a run.
        if (IsMoveLead(rest[0])) {
            Action action = ReadMove(rest, reader);
            action.length = std::min(rest.size(), kMoveSize);
            reading.Add(std::move(action));
            if (rest.size() <= kMoveSize) {
                break;
            }
            rest.remove_prefix(kMoveSize);
            continue;
        }
        // 5. Anything else matches nothing and ends the read.
        reading.Add(Unknown(rest.size()));
        break;
    }
    return reading;
}

bool ReaderSplits(std::string_view previous, std::string_view next) {
    const auto isMove = [](std::string_view message) {
        return message.size() == kMoveSize && IsMoveLead(message[0]);
    };
    return isMove(previous) && isMove(next);
}

std::string Describe(const Action& action) {
    switch (action.kind) {
        case ActionKind::Chat:
            return "chat \"" + action.text + "\"" +
                   (action.seat != 0 ? " seat " + std::to_string(action.seat) : "");
        case ActionKind::HandshakeRequest:
            return "handshake \"" + action.text + "\"";
        case ActionKind::HandshakeReply:
            return "handshake reply \"" + action.text + "\"";
        case ActionKind::Deal: {
            std::string text = "deal";
            for (const game::CardCode& card : action.deal.pack) {
                text += " " + game::ToAscii(card);
            }
            text += action.deal.sevenExchangeBonus ? " bonus" : " no-bonus";
            text += action.deal.shortGame ? " short" : " long";
            return text;
        }
        case ActionKind::BadDeal:
            return "bad deal";
        case ActionKind::OpenPlayOwnFirst:
            return "open own-first";
        case ActionKind::OpenPlayPeerFirst:
            return "open peer-first";
        case ActionKind::ExchangeSeven:
            return "exchange seven";
        case ActionKind::Declare:
            return "declare";
        case ActionKind::NoDeclaration:
            return "no declaration";
        case ActionKind::PlayCard:
            return "play " + std::to_string(action.position);
        case ActionKind::LayCard:
            return "lay " + std::to_string(action.position);
        case ActionKind::CollectTrick:
            return "collect";
        case ActionKind::FinishGame:
            return "finish";
        case ActionKind::Abort:
            return "abort";
        case ActionKind::Unknown:
            return "unknown " + std::to_string(action.length);
        case ActionKind::OpponentLeft:
            return "opponent left";
        case ActionKind::OpponentTimeUp:
            return "opponent's time up";
    }
    return "?";
}

}  // namespace falbrin::net
