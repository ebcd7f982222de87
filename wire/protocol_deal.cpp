#include "wire/protocol_deal.h"

#include <array>

#include "game/rules_settings.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {

namespace {

using game::kCardsInPack;

// Where the fields start (0-based offsets into the message).
constexpr std::size_t kCodesAt = 1;
constexpr std::size_t kRanksAt = kCodesAt + 2 * kCardsInPack;     // 129
constexpr std::size_t kPointsAt = kRanksAt + kCardsInPack;        // 193
constexpr std::size_t kOptionsAt = kPointsAt + 2 * kCardsInPack;  // 321
static_assert(kOptionsAt + 2 == kDealMessageSize);

char OptionByte(bool on) {
    return on ? kOptionOn : kOptionOff;
}

}  // namespace

std::string BuildDealMessage(const game::Pile<kCardsInPack>& pack, bool sevenExchangeBonus,
                             bool shortGame) {
    std::string codes;
    std::string ranks;
    std::string points;
    for (int i = 1; i <= kCardsInPack; ++i) {
        const game::CardCode card = pack[i];
        codes += static_cast<char>(card.rank);
        codes += static_cast<char>(card.suit);
        // A real pack holds only cards; a slot without one would write zeros.
        const bool real = game::IsCard(card);
        const int value = real ? game::RankValue(card) : 0;
        const int worth = real ? game::CardPoints(card) : 0;
        ranks += static_cast<char>('0' + value);
        points += static_cast<char>('0' + worth / 10);
        points += static_cast<char>('0' + worth % 10);
    }
    std::string message(1, kDealLead);
    message += codes + ranks + points;
    message += OptionByte(sevenExchangeBonus);
    message += OptionByte(shortGame);
    return message;
}

std::string BuildDealMessage(const DealMessage& deal) {
    return BuildDealMessage(deal.pack, deal.sevenExchangeBonus, deal.shortGame);
}

bool IsDoublePack(const game::Pile<kCardsInPack>& pack) {
    std::array<int, kCardsInPack + 1> seen{};
    for (const game::CardCode& card : pack) {
        if (!game::IsCard(card)) {
            return false;
        }
        // Pack numbers 2k-1 and 2k are the two copies of one card; count on the first.
        int number = 0;
        for (int k = 1; k <= kCardsInPack; k += 2) {
            if (game::PackCard(k) == card) {
                number = k;
                break;
            }
        }
        if (number == 0 || ++seen[static_cast<std::size_t>(number)] > 2) {
            return false;
        }
    }
    return true;
}

std::optional<DealMessage> ParseDealMessage(std::string_view message) {
    if (message.size() < kDealMessageSize || message[0] != kDealLead) {
        return std::nullopt;
    }
    DealMessage deal;
    for (int i = 1; i <= kCardsInPack; ++i) {
        const std::size_t at = kCodesAt + 2 * static_cast<std::size_t>(i - 1);
        deal.pack[i] = game::CardCode{static_cast<unsigned char>(message[at]),
                                      static_cast<unsigned char>(message[at + 1])};
    }
    if (!IsDoublePack(deal.pack)) {
        return std::nullopt;
    }
    deal.sevenExchangeBonus = message[kOptionsAt] == kOptionOn;
    deal.shortGame = message[kOptionsAt + 1] == kOptionOn;
    return deal;
}

void TakeOverDeal(game::DealFlow& flow, const DealMessage& deal, DealArrival arrival) {
    game::RulesSettings& rules = flow.table().settings;
    const bool online = game::IsOnline(rules.kind);
    // 1. The client plays by the server's rules; the online table always by both options.
    rules.sevenExchangeBonus = online || deal.sevenExchangeBonus;
    rules.shortGame = online || deal.shortGame;
    // 2. The local client counted its first deal when its table was laid out to wait for it.
    bool continuing = arrival == DealArrival::NextOfGame;
    if (arrival == DealArrival::FirstSinceJoining && !online) {
        flow.table().deal.keepDealNumber = true;
        continuing = true;
    }
    // 3. Both hands are cleared and dealt; the client and seat 1 hold pack cards 1..8.
    const bool ownCardsFirst =
        rules.kind == game::GameKind::NetworkClient || rules.kind == game::GameKind::OnlineSeat1;
    flow.ReceiveDeal(deal.pack, ownCardsFirst, continuing);
}

}  // namespace falbrin::net
