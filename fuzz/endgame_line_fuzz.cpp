// The endgame position reader on arbitrary text: a line it accepts must be written back to a line
// that reads the same, and the fast search must agree with the reference search on it (for small
// hands, where the reference is quick) and hand out exactly the points still in play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "game/endgame_literal.h"
#include "game/endgame_position.h"
#include "game/endgame_search.h"

namespace {

// The reference search is compared on hands of at most this many cards.
constexpr int kReferenceCards = 4;

int PointsInPlay(const falbrin::game::EndgamePosition& p) {
    using namespace falbrin::game;
    int points = kLastTrickBonus + (p.led.empty() ? 0 : CardPoints(p.led));
    for (const Hand* hand : {&p.mover, &p.other}) {
        for (const CardCode& c : *hand) {
            points += c.empty() ? 0 : CardPoints(c);
        }
    }
    return points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::game;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseEndgameLine(input);
    const auto* line = std::get_if<EndgameLine>(&parsed);
    if (line == nullptr) {
        return 0;
    }
    const std::string text = FormatEndgameLine(*line);
    const auto again = ParseEndgameLine(text);
    if (!std::holds_alternative<EndgameLine>(again) ||
        FormatEndgameLine(std::get<EndgameLine>(again)) != text) {
        std::abort();
    }
    const EndgamePosition& p = line->position;
    const EndgameResult fast = EndgameSearch(p.mover, p.other, p.led, p.moverTotal, p.otherTotal,
                                             kEndgameRootDepth, p.trump);
    if (fast.position < 1 ||
        fast.moverTotal + fast.otherTotal != p.moverTotal + p.otherTotal + PointsInPlay(p)) {
        std::abort();
    }
    if (p.mover.filled() <= kReferenceCards &&
        !(LiteralEndgameSearch(p.mover, p.other, p.led, p.moverTotal, p.otherTotal,
                               kEndgameRootDepth, p.trump) == fast)) {
        std::abort();
    }
    return 0;
}
