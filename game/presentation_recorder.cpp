/*
 * Turns each screen, peer and recorder call into one line of text. Every override except PlaySound
 * does nothing unless keepLog_ is set, so with logging off no string is built. Otherwise it
 * formats its arguments with the helpers below and appends the line through Write. PlaySound also
 * stores the name in sounds_ whatever keepLog_ says, for TakeSounds. Calls and TakeSounds only
 * read or hand over what the overrides stored, and the log grows until ClearLog.
 */
#include "game/presentation_recorder.h"

#include <utility>

namespace falbrin::game {

namespace {

// Names the two sentinel values so a log line tells them apart from a real count; any other value,
// e.g. 40, is written as "40".
std::string Field(int value) {
    if (value == kFieldCleared) {
        return "cleared";
    }
    if (value == kFieldUnchanged) {
        return "unchanged";
    }
    return std::to_string(value);
}

// Each card is prefixed by a space, so an empty hand adds nothing and the line ends with the
// up/down word.
std::string Cards(const Hand& hand) {
    std::string out;
    for (const CardCode& c : hand) {
        out += " " + ToAscii(c);
    }
    return out;
}

}  // namespace

// Hand places carry player and slot, a trick its player, a table place its index; e.g. player 2,
// slot 5 gives "hand2:5".
std::string PlaceText(Place p) {
    switch (p.kind) {
        case Place::Kind::PlayerHand:
            return "hand" + std::to_string(p.player) + ":" + std::to_string(p.index);
        case Place::Kind::Stock:
            return "stock";
        case Place::Kind::Trick:
            return "trick" + std::to_string(p.player);
        case Place::Kind::Table:
            return "table" + std::to_string(p.index);
        case Place::Kind::OffTop:
            return "off-top";
        case Place::Kind::OffBottom:
            return "off-bottom";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

// Appends only, so the log keeps the exact order of the calls.
void PresentationRecorder::Write(std::string line) {
    log_.push_back(std::move(line));
}

// Returns copies in log order, and an empty prefix matches every line. A prefix such as "Draw"
// matches DrawHand, DrawStock and every other name that starts with it.
std::vector<std::string> PresentationRecorder::Calls(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : log_) {
        if (std::string_view(line).starts_with(prefix)) {
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> PresentationRecorder::TakeSounds() {
    // Hands over the collected names and leaves an empty list, so the next call returns only
    // sounds played after this one.
    return std::exchange(sounds_, {});
}

void PresentationRecorder::PrepareTable() {
    if (keepLog_) {
        Write("PrepareTable");
    }
}

void PresentationRecorder::ShowNetworkChat() {
    if (keepLog_) {
        Write("ShowNetworkChat");
    }
}

void PresentationRecorder::DrawHand(int player, const Hand& hand, bool faceUp) {
    if (keepLog_) {
        // E.g. player 1, face up, two cards gives "DrawHand 1 up" followed by the two card texts.
        Write("DrawHand " + std::to_string(player) + (faceUp ? " up" : " down") + Cards(hand));
    }
}

void PresentationRecorder::DrawStock(CardCode trumpCard, Suit trumpSuit, int stockNext) {
    if (keepLog_) {
        Write("DrawStock " + ToAscii(trumpCard) + " " + SuitLetter(trumpSuit) + " " +
              std::to_string(stockNext));
    }
}

void PresentationRecorder::DrawTableCard(Place where, CardCode card) {
    if (keepLog_) {
        Write("DrawTableCard " + PlaceText(where) + " " + ToAscii(card));
    }
}

void PresentationRecorder::EraseTrickArea(int position) {
    if (keepLog_) {
        Write("EraseTrickArea " + std::to_string(position));
    }
}

void PresentationRecorder::FlyCard(CardCode card, Place from, Place to) {
    if (keepLog_) {
        Write("FlyCard " + ToAscii(card) + " " + PlaceText(from) + " " + PlaceText(to));
    }
}

void PresentationRecorder::DrawScoreBoard(int player, const ScoreBoard& board) {
    if (keepLog_) {
        // The mark enum is written as its integer, and each of the three fields goes through
        // Field.
        Write("DrawScoreBoard " + std::to_string(player) + " mark " +
              std::to_string(static_cast<int>(board.mark)) + (board.full ? " full" : " part") +
              " top " + Field(board.top) + " middle " + Field(board.middle) + " right " +
              Field(board.right));
    }
}

void PresentationRecorder::DrawNamePlate(int player, WordKey word, std::string_view text,
                                         char colour) {
    if (keepLog_) {
        // The word's English text and the text are joined with no space between, so any separator
        // must be part of them.
        Write("DrawNamePlate " + std::to_string(player) + " " + colour + " " +
              std::string(word.english) + std::string(text));
    }
}

void PresentationRecorder::DrawDealCounter(int dealNumber) {
    if (keepLog_) {
        Write("DrawDealCounter " + std::to_string(dealNumber));
    }
}

void PresentationRecorder::SetDealCounterHint(int gameNumber, int gamesInSeries) {
    if (keepLog_) {
        Write("SetDealCounterHint " + std::to_string(gameNumber) + " / " +
              std::to_string(gamesInSeries));
    }
}

void PresentationRecorder::ShowWaitingForServer() {
    if (keepLog_) {
        Write("ShowWaitingForServer");
    }
}

void PresentationRecorder::ShowButton(TableButton button, const ButtonState& state) {
    if (keepLog_) {
        Write("ShowButton " + std::to_string(static_cast<int>(button)) + " " +
              std::string(state.caption.english) + (state.enabled ? " enabled" : " disabled"));
    }
}

void PresentationRecorder::ShowCaption(const Caption& caption) {
    if (keepLog_) {
        Write("ShowCaption " + std::to_string(static_cast<int>(caption.kind)) + " " +
              std::to_string(caption.player1Points) + ":" + std::to_string(caption.player2Points));
    }
}

void PresentationRecorder::PlaySound(std::string_view name, bool waitForEnd) {
    // Stored before the keepLog_ test, so TakeSounds still works in self-play with logging off.
    sounds_.emplace_back(name);
    if (keepLog_) {
        Write("PlaySound " + std::string(name) + (waitForEnd ? " wait" : " nowait"));
    }
}

void PresentationRecorder::PlayClickSalute() {
    if (keepLog_) {
        Write("PlayClickSalute");
    }
}

void PresentationRecorder::SpeakCard(CardCode card) {
    if (keepLog_) {
        Write("SpeakCard " + ToAscii(card));
    }
}

void PresentationRecorder::Pause(int milliseconds) {
    if (keepLog_) {
        Write("Pause " + std::to_string(milliseconds));
    }
}

void PresentationRecorder::SetComputerTimer(bool running) {
    if (keepLog_) {
        Write(running ? "SetComputerTimer on" : "SetComputerTimer off");
    }
}

void PresentationRecorder::SendGameMessage(const GameMessage& message) {
    if (keepLog_) {
        Write("SendGameMessage " + Describe(message));
    }
}

void PresentationRecorder::SendDeal(const Pile<kCardsInPack>& pack, bool sevenExchangeBonus,
                                    bool shortGame) {
    if (keepLog_) {
        std::string line = "SendDeal";
        // Every card of the pack in pack order, each after a space, then the two rule flags.
        for (const CardCode& c : pack) {
            line += " " + ToAscii(c);
        }
        Write(line + (sevenExchangeBonus ? " bonus" : " nobonus") +
              (shortGame ? " short" : " long"));
    }
}

void PresentationRecorder::RestartMoveClock(int player) {
    if (keepLog_) {
        Write("RestartMoveClock " + std::to_string(player));
    }
}

void PresentationRecorder::StopMoveClocks() {
    if (keepLog_) {
        Write("StopMoveClocks");
    }
}

void PresentationRecorder::RecordHandDump(std::string_view player1, std::string_view player2) {
    if (keepLog_) {
        // Only the lengths of the two texts are logged, not their contents.
        Write("RecordHandDump " + std::to_string(player1.size()) + " " +
              std::to_string(player2.size()));
    }
}

void PresentationRecorder::StartGameRecording() {
    if (keepLog_) {
        Write("StartGameRecording");
    }
}

void PresentationRecorder::FinishGameRecording() {
    if (keepLog_) {
        Write("FinishGameRecording");
    }
}

}  // namespace falbrin::game
