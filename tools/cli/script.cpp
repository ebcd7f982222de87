/*
 * Reads a text script line by line and applies each line to one deal through DealFlow and the
 * game's rule operations, printing answers and state to the given stream. RunScript splits each
 * line into words, skips blank and '#' lines, and hands the rest to Script::Apply, which checks
 * the argument count and dispatches on the first word. A Refused command prints a "refused:" line
 * and the script goes on; a Malformed line prints its line number and stops the run with
 * kScriptMalformed. Script owns the recorders, the random source and the computer policy its
 * DealFlow works with, so each Script is one game of its own.
 */
#include "tools/cli/script.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/computer_player.h"
#include "game/deal_flow.h"
#include "game/deal_setup.h"
#include "game/declaring.h"
#include "game/presentation_recorder.h"
#include "game/random_source.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::cli {

namespace {

using namespace falbrin::game;

// Lines longer than this are malformed (a record line is a few hundred characters at most).
constexpr std::size_t kMaxLineLength = 4096;

// Thrown for a line that cannot be a script line; RunScript stops the whole script on it.
struct Malformed {
    std::string reason;
};

// Thrown for a well-formed command that the game state does not allow; RunScript prints the reason
// and keeps reading.
struct Refused {
    std::string reason;
};

// Splits on any whitespace, so runs of blanks or tabs count as one separator and leading blanks
// are ignored.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// The whole word must be the number and lie in [low, high]: for a player (1 to 2), "2x", "" and
// "3" all throw Malformed naming the field.
int Number(const std::string& text, int low, int high, const char* what) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) {
        throw Malformed{std::string(what) + " must be a number from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", not \"" + text + "\""};
    }
    return value;
}

// Takes the full unsigned 64-bit range; from_chars for an unsigned type accepts no minus sign, so
// "-1" is malformed.
std::uint64_t Seed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw Malformed{"seed must be a non-negative number, not \"" + text + "\""};
    }
    return value;
}

// Only the exact lowercase words are accepted; "On" or "1" is malformed.
bool OnOff(const std::string& text) {
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    throw Malformed{"expected on or off, not \"" + text + "\""};
}

// Lists the card codes at positions 1 through count of a 1-based pile, each after a blank; a count
// of 0 gives an empty string.
template <int N>
std::string Codes(const Pile<N>& pile, int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
        out += " " + ToAscii(pile[i]);
    }
    return out;
}

// Lists the indices of the set bits in ascending order, each after a blank, element 0 included
// when set.
std::string Elements(const DeclaredElements& set) {
    std::string out;
    for (std::size_t e = 0; e < set.size(); ++e) {
        if (set.test(e)) {
            out += " " + std::to_string(e);
        }
    }
    return out;
}

// The shuffle source of a script: the clock until a `seed` line replaces it.
class ScriptRandom : public RandomSource {
  public:
    // Replacing the source makes only the shuffles after the seed line repeatable; deals shuffled
    // before it used the clock.
    void Seed(std::uint64_t seed) { source_ = std::make_unique<SeededRandom>(seed); }
    void BeginShuffle() override { source_->BeginShuffle(); }
    int Below(int bound) override { return source_->Below(bound); }

  private:
    std::unique_ptr<RandomSource> source_ = std::make_unique<ClockRandom>();
};

class Script {
  public:
    explicit Script(std::ostream& out) : out_(out) {}

    // Applies one line; throws Malformed or Refused.
    void Apply(const std::vector<std::string>& w) {
        // w is never empty here, because RunScript skips lines without words; args counts the
        // words after the command name.
        const std::string& name = w[0];
        const std::size_t args = w.size() - 1;
        const auto expect = [&](std::size_t n) {
            if (args != n) {
                throw Malformed{name + " takes " + std::to_string(n) + " argument" +
                                (n == 1 ? "" : "s")};
            }
        };
        if (name == "pack") {
            // The card codes go to SetNextPack, so the running deal is left as it is.
            expect(kCardsInPack);
            Pack(w);
        } else if (name == "seed") {
            expect(1);
            random_.Seed(Seed(w[1]));
        } else if (name == "deal") {
            expect(0);
            flow_.StartDeal(false);
        } else if (name == "first") {
            expect(1);
            SetFirstLeader(g_.deal, Player(w[1]));
        } else if (name == "play") {
            expect(2);
            Play(Player(w[1]), Position(w[2]));
        } else if (name == "computer") {
            expect(0);
            Computer();
        } else if (name == "collect") {
            expect(0);
            // Collecting is only allowed in TrickComplete, once both cards of the trick are down.
            if (g_.deal.TurnState != TurnState::TrickComplete) {
                throw Refused{"no complete trick to collect"};
            }
            flow_.CollectTrick();
        } else if (name == "lay") {
            expect(2);
            Lay(Player(w[1]), Position(w[2]));
        } else if (name == "declare") {
            expect(1);
            const int p = Player(w[1]);
            // The || short-circuits, so ScoreDeclaration runs only for a complete layout;
            // ReturnTableCards then gets true here and false for cancel.
            if (!FindDeclarationsFor(g_.deal, p).complete || !ScoreDeclaration(g_, p)) {
                throw Refused{"the layout on the table is not complete"};
            }
            ReturnTableCards(g_, p, true);
        } else if (name == "cancel") {
            expect(1);
            const int p = Player(w[1]);
            // Cancelling needs at least one card on the table.
            if (g_.deal.TableSlots.filled() == 0) {
                throw Refused{"the table is empty"};
            }
            ReturnTableCards(g_, p, false);
        } else if (name == "exchange") {
            expect(1);
            const int p = Player(w[1]);
            if (!MayExchangeSeven(g_.deal, p)) {
                throw Refused{"player " + w[1] + " may not exchange the seven now"};
            }
            ExchangeSeven(g_, p);
        } else if (name == "rule") {
            expect(2);
            Rule(w[1], OnOff(w[2]));
        } else if (name == "check") {
            expect(1);
            // Prints the raw AnswerCheck value for the position and leaves the deal unchanged.
            out_ << "check: " << AnswerCheck(g_.deal, Position(w[1])) << "\n";
        } else if (name == "offers") {
            expect(1);
            Offers(Player(w[1]));
        } else if (name == "button1") {
            expect(0);
            if (!flow_.MainButton()) {
                throw Refused{"the main button is disabled"};
            }
        } else if (name == "button2") {
            expect(0);
            if (!flow_.SecondButton()) {
                throw Refused{"the second button is disabled"};
            }
        } else if (name == "click") {
            expect(1);
            Click(Position(w[1]));
        } else if (name == "show") {
            expect(0);
            Show();
        } else {
            throw Malformed{"unknown command \"" + name + "\""};
        }
    }

  private:
    static int Player(const std::string& text) { return Number(text, 1, 2, "player"); }
    static int Position(const std::string& text) {
        return Number(text, 1, kHandSlots, "hand position");
    }

    void Pack(const std::vector<std::string>& w) {
        Pile<kCardsInPack> pack;
        std::vector<int> copies(256 * 256, 0);
        for (int k = 1; k <= kCardsInPack; ++k) {
            const auto card = FromAscii(w[static_cast<std::size_t>(k)]);
            if (!card) {
                throw Malformed{"\"" + w[static_cast<std::size_t>(k)] + "\" is no card"};
            }
            if (++copies[card->rank * 256 + card->suit] > 2) {
                throw Malformed{"the pack holds " + w[static_cast<std::size_t>(k)] +
                                " more than twice"};
            }
            pack[k] = *card;
        }
        flow_.SetNextPack(pack);
    }

    // The answer check is taken before the click so that a refused click can be explained:
    // kMustTrump and kMustFollowSuit name the answering rule, and any other refusal is put down to
    // the card not being offered for a declaration.
    void Click(int position) {
        const int check = AnswerCheck(g_.deal, position);
        if (flow_.ClickOwnCard(position) != ClickResult::Refused) {
            return;
        }
        if (check == kMustTrump) {
            throw Refused{"the card is no trump although a trump is held"};
        }
        if (check == kMustFollowSuit) {
            throw Refused{"the card does not follow the led suit"};
        }
        throw Refused{"the card is not offered for a declaration"};
    }

    void Play(int player, int position) {
        // CheckPlay is asked first so that each refusal gets its own reason and PlayCard is
        // reached only for a play with no problem.
        switch (CheckPlay(g_.deal, player, position)) {
            case PlayProblem::NoCard:
                throw Refused{"no card at position " + std::to_string(position)};
            case PlayProblem::NotPlayersTurn:
                throw Refused{"it is not player " + std::to_string(player) + "'s turn to play"};
            case PlayProblem::CardsOnTable:
                throw Refused{"a layout lies on the table"};
            case PlayProblem::IllegalAnswer:
                throw Refused{"the card breaks the answering rule"};
            case PlayProblem::None:
                break;
        }
        PlayCard(g_, player, position);
    }

    // Player 1 moves as the main timer makes it move, and the line says what it did.
    void Computer() {
        DealState& s = g_.deal;
        // Player 1 must be on move with an empty table before ComputerMove is asked for a move.
        if (s.TurnState != TurnState::OpponentToMove) {
            throw Refused{"it is not player 1's turn to play"};
        }
        if (s.TableSlots.filled() != 0) {
            throw Refused{"a layout lies on the table"};
        }
        // The declared set, the trump card and the next trick slot are taken before the move so
        // the line can report what it changed: declared {2} before and {2, 5} after gives
        // "declared 5", and a different trump card afterwards prints "exchanged 1".
        const DeclaredElements declared_before = s.DeclaredSet[kOpponent];
        const CardCode trump_card = TrumpCard(s);
        const int slot = s.TrickSlotNext;
        const int position = flow_.ComputerMove();
        const DeclaredElements declared = s.DeclaredSet[kOpponent] & ~declared_before;
        std::size_t element = 0;
        // Finds the lowest newly declared element; when none was declared, the line shows 0.
        while (element < declared.size() && !declared.test(element)) {
            ++element;
        }
        out_ << "computer: declared " << (element < declared.size() ? element : 0) << " exchanged "
             << (TrumpCard(s) != trump_card ? 1 : 0) << " played " << position << " "
             << ToAscii(s.TrickCards[slot]) << "\n";
    }

    void Lay(int player, int position) {
        // Only positions in the offer's bitset, indexed by 1-based hand position, may be laid.
        if (!FindDeclarationsFor(g_.deal, player)
                 .positions.test(static_cast<std::size_t>(position))) {
            throw Refused{"the card at position " + std::to_string(position) +
                          " is not offered for a declaration"};
        }
        LayCardOnTable(g_, player, position);
    }

    void Rule(const std::string& which, bool on) {
        if (which == "bonus") {
            g_.settings.sevenExchangeBonus = on;
        } else if (which == "short") {
            g_.settings.shortGame = on;
        } else {
            throw Malformed{"unknown rule \"" + which + "\""};
        }
    }

    void Offers(int player) {
        const DeclarationOffer o = FindDeclarationsFor(g_.deal, player);
        out_ << "offers: declarable " << o.declarable << " complete " << o.complete << " positions";
        // Starts at bit 1 because hand positions are 1-based; bit 0 is never printed.
        for (std::size_t p = 1; p < o.positions.size(); ++p) {
            if (o.positions.test(p)) {
                out_ << " " << p;
            }
        }
        out_ << " kinds" << Elements(o.kinds) << "\n";
    }

    void Show() {
        const DealState& s = g_.deal;
        for (int p = 1; p <= 2; ++p) {
            const Hand& h = s.HandCards[p];
            // The last slot is shown only when it holds a card, so a hand whose last slot is empty
            // prints kHandSlots - 1 codes.
            const int shown = h[kHandSlots].empty() ? kHandSlots - 1 : kHandSlots;
            out_ << "hand" << p << ":" << Codes(h, shown) << "\n";
        }
        out_ << "stock: " << int{s.StockNext} << "\n";
        out_ << "trump: " << SuitLetter(s.TrumpSuit) << "\n";
        out_ << "trick:" << Codes(s.TrickCards, 2) << "\n";
        out_ << "table:" << Codes(s.TableSlots, kTableSlotCount) << "\n";
        out_ << "leader: " << int{s.TrickLeader} << "\n";
        out_ << "turn: " << static_cast<int>(s.TurnState) << "\n";
        out_ << "trickno: " << int{s.TrickNumber} << "\n";
        out_ << "points: " << s.DealPoints[1] << " " << s.DealPoints[2] << "\n";
        for (int p = 1; p <= 2; ++p) {
            out_ << "declared" << p << ":" << Elements(s.DeclaredSet[p]) << "\n";
        }
        for (int p = 1; p <= 2; ++p) {
            out_ << "counters" << p << ":";
            for (int c = 1; c <= kCounterCount; ++c) {
                out_ << " " << s.DeclarationCounters[p][c];
            }
            out_ << "\n";
        }
        // revealedNext is the next free 1-based slot, so the revealed cards are positions 1 to
        // revealedNext - 1.
        out_ << "revealed:" << Codes(s.RevealedCards, s.revealedNext - 1) << "\n";
        out_ << "playstarted: " << int{s.PlayStarted} << "\n";
        out_ << "button1: " << g_.mainButton.caption.english << "|" << g_.mainButton.enabled
             << "\n";
        out_ << "button2: " << g_.secondButton.caption.english << "|" << g_.secondButton.enabled
             << "\n";
        out_ << "score: " << s.GameScore[1] << " " << s.GameScore[2] << "\n";
        out_ << "deal: " << s.DealNumber << "\n";
        out_ << "winner: " << int{s.DealWinner} << "\n";
        out_ << "sounds:";
        for (const std::string& name : view_.TakeSounds()) {
            out_ << " " << name;
        }
        out_ << "\n";
    }

    // Members are built in declaration order: the recorders, the random source and the policy
    // exist before flow_, which is given them, and g_ is bound after flow_ to the table flow_
    // holds.
    std::ostream& out_;
    PresentationRecorder view_{false};
    GameRecordsRecorder records_;
    ScriptRandom random_;
    ComputerPolicy opponent_;  // moves player 1 on `computer`
    DealFlow flow_{view_, records_, random_, opponent_};
    GameContext& g_ = flow_.table();
};

}  // namespace

// Line numbers count every line read, blank and comment lines included, so an error names the line
// as it stands in the file; a trailing carriage return is dropped so CRLF files read the same.
int RunScript(std::istream& in, std::ostream& out) {
    Script script(out);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        try {
            // The length check comes before splitting, so an overlong line is malformed even when
            // it starts with '#'.
            if (line.size() > kMaxLineLength) {
                throw Malformed{"line too long"};
            }
            const std::vector<std::string> words = Split(line);
            if (words.empty() || words[0].starts_with("#")) {
                continue;
            }
            script.Apply(words);
        } catch (const Refused& r) {
            out << "refused: " << r.reason << "\n";
        } catch (const Malformed& m) {
            out << "error: line " << number << ": " << m.reason << "\n";
            return kScriptMalformed;
        }
    }
    return 0;
}

int ScriptCommand(Args args) {
    // Any argument is a usage fault, with the same exit code as a malformed script.
    if (!args.empty()) {
        std::cerr << "usage: falbrin-cli script < record.txt\n";
        return kScriptMalformed;
    }
    return RunScript(std::cin, std::cout);
}

}  // namespace falbrin::cli
