// Plays the human's side of a game in the real main window with simulated mouse clicks: the
// intro is ended with a key, "New Player" signs a new player in through the welcome window and
// starts a game, the table buttons are pressed when they are enabled, and a playable card of the
// hand is clicked when it is the human's turn; the computer answers on the main timer. Shared by
// the window's test, the screenshot tour and the benchmark.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "app/form1.h"
#include "common/qt_text.h"
#include "windows/club/welcome_window.h"

namespace falbrin::test {

/// Settings for driving the window: no sounds, no salutes, a window size and a flight speed.
inline Settings QuietSettings(int windowSize = 1, int speed = 6) {
    Settings s;
    s.windowSize = windowSize;
    s.speed = speed;
    s.soundOn = false;
    s.musicOn = false;
    s.saluteButtons = false;
    s.saluteCards = false;
    return s;
}

/// Answers the next modal window of type W as soon as it is shown (the answer must close it):
/// W is looked for among the application's modal windows while the event loop runs.
template <typename W>
void WhenModal(std::function<void(W&)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*window);
        }
    });
    poll->start();
}

/// Signs in through the welcome window once it shows: the name (where it may be typed) and the
/// password in both fields, then OK.
inline void AnswerWelcome(const QString& name, const QString& password) {
    WhenModal<records::TFormPassword>([name, password](records::TFormPassword& w) {
        if (!w.Edit1->isReadOnly()) {
            w.Edit1->setText(name);
        }
        w.Edit2->setText(password);
        w.Edit3->setText(password);
        w.Button1Click();
    });
}

class TableDriver {
  public:
    TableDriver(TForm1& form, std::uint64_t seed) : form_(form), random_(seed) {}

    /// Ends the intro with a key, as a player would.
    void EndIntro() { QTest::keyClick(&form_, Qt::Key_Space); }

    /// Signs a new player in with "New Player" and the welcome window, which starts a game.
    void StartGame(const QString& name = QStringLiteral("Tester"),
                   const QString& password = QStringLiteral("pw")) {
        AnswerWelcome(name, password);
        Press(form_.Menu().ClubButtons[table::kClubButtons - 1]);
    }
    /// Signs a member of the club in with the member's button, which starts a game.
    void StartMemberGame(int slot, const QString& password) {
        AnswerWelcome({}, password);
        Press(form_.Menu().ClubButtons[static_cast<std::size_t>(slot - 1)]);
    }

    /// Clicks a table button.
    static void Press(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    /// The hand positions the human may click now.
    std::vector<int> ClickableCards() {
        std::vector<int> positions;
        for (int p = 1; p <= game::kHandSlots; ++p) {
            if (form_.Flow().CardIsClickable(p)) {
                positions.push_back(p);
            }
        }
        return positions;
    }

    /// The point of the own hand area over a hand position (its leftmost visible column).
    QPoint CardPoint(int position) {
        widgets::TImage* hand = form_.View().Area(table::TableArea::Cards2);
        for (int x = 0; x < hand->width(); ++x) {
            if (form_.View().HandPositionAt(game::kHuman, x) == position) {
                return {x + 2, hand->height() / 2};
            }
        }
        return {-1, -1};
    }

    /// Clicks a card of the own hand with a mouse button.
    void ClickCard(int position, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form_.View().Area(table::TableArea::Cards2), button, {},
                          CardPoint(position));
    }

    /// One action of the human, or one turn of the main timer when the computer is to move.
    /// False once the game has been left for the menu.
    bool Step() {
        if (form_.MenuShown()) {
            return false;
        }
        const game::DealState& s = form_.Flow().deal();
        app::TableView& view = form_.View();
        // After the final result, the second button leaves the game.
        if (s.gameIsOver && view.Button8()->isEnabled()) {
            Press(view.Button8());
            return !form_.MenuShown();
        }
        // A declaration now and then, its cards laid one by one.
        if (s.TurnState == game::TurnState::Declaring) {
            const std::vector<int> offered = ClickableCards();
            if (offered.empty() || view.Button7()->text() == qText("Declare")) {
                Press(view.Button7());
            } else {
                ClickCard(offered.front());
            }
            return true;
        }
        if (s.PlayStarted == 2 && s.TurnState == game::TurnState::OwnMove) {
            if (view.Button7()->isEnabled() && Sometimes()) {
                Press(view.Button7());  // "Exhibit combinations"
                return true;
            }
            const std::vector<int> cards = ClickableCards();
            if (!cards.empty()) {
                ClickCard(cards[std::uniform_int_distribution<std::size_t>(
                    0, cards.size() - 1)(random_)]);
                return true;
            }
        }
        if (view.Button7()->isEnabled()) {
            Press(view.Button7());
            return true;
        }
        // The computer moves on the main timer.
        QTest::qWait(2 * kTimer1Ms);
        return true;
    }

  private:
    // True one time in four: the human declares now and then, not at every chance.
    bool Sometimes() { return std::uniform_int_distribution<int>(0, 3)(random_) == 0; }

    TForm1& form_;
    std::mt19937_64 random_;
};

/// Saves what the screen shows in a rectangle of screen coordinates (a window under Xvfb).
inline void SaveScreenArea(const QRect& area, const QString& file) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    if (!screen.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

}  // namespace falbrin::test
