// Keyboard play and assistive technology in the real main window (offscreen): a whole deal
// against the computer played with key events alone, the highlight on the hand, the popup menu
// from the keyboard, the names and roles that assistive technology finds on the table and in
// secondary windows (English and Russian), and the lines read out as the deal goes on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>
#include <map>

#include "common/card_names.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "testing/accessible_walk.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "widgets/accessible_items.h"
#include "windows/club/welcome_window.h"
#include "windows/options/speed_window.h"

namespace falbrin {
namespace {

using table::TableArea;

constexpr int kStepLimit = 4000;
constexpr int kTabLimit = 60;
// Longer than the highlight takes to notice that the hand may be clicked.
constexpr int kHighlightWatchMs = 300;

// Counts the mouse events that reach any object of the application.
class MouseWatch : public QObject {
  public:
    MouseWatch() { QApplication::instance()->installEventFilter(this); }
    ~MouseWatch() override { QApplication::instance()->removeEventFilter(this); }
    int events = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                ++events;
                break;
            default:
                break;
        }
        return false;
    }
};

// The lines read out, as a screen reader would receive them.
class Announcements {
  public:
    Announcements() {
        widgets::SetAnnouncementObserver(
            [this](QWidget*, const QString& text) { lines.push_back(text); });
    }
    ~Announcements() { widgets::SetAnnouncementObserver({}); }
    bool Has(const QString& start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return l.startsWith(start); });
    }
    std::vector<QString> lines;
};

// The main window of the test.
QWidget* gMainWindow = nullptr;

// The window that takes the keys: a modal window while one is open, else the main window. The
// offscreen screen has no window manager to give the focus back when a modal window closes;
// this does it.
QWidget* KeyWindow() {
    QWidget* window = QApplication::activePopupWidget();
    if (window == nullptr) {
        window = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                              : gMainWindow;
    }
    if (window != nullptr && !window->isActiveWindow()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    return window;
}

// Sends a key to the widget that has the focus, as the keyboard would.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = KeyWindow();
    ASSERT_NE(window, nullptr);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Tabs the focus round its window until it reaches the control.
bool TabTo(QWidget* control) {
    for (int i = 0; i < kTabLimit && !control->hasFocus(); ++i) {
        Key(Qt::Key_Tab);
    }
    return control->hasFocus();
}

struct Window {
    Window(const test::FreshProgramFolder& folder, Settings settings)
        : form([settings] { return settings; }, folder.Path()) {
        form.SetNotice([](const QString&) {});
        form.SetConfirmation([](const QString&) { return true; });
        gMainWindow = &form;
        form.show();
        Key(Qt::Key_Space);  // the intro ends on a key
    }
    ~Window() { gMainWindow = nullptr; }
    const game::DealState& deal() { return form.Flow().deal(); }
    app::TableView& view() { return form.View(); }
    QWidget* hand() { return view().Area(TableArea::Cards2); }

    // "New Player" by Tab and Enter; the welcome window filled in by typing, OK by Enter.
    void StartGameByKeys(std::function<void(QWidget&)> inspect = {}) {
        test::WhenModal<records::TFormPassword>([inspect](records::TFormPassword& w) {
            if (inspect) {
                inspect(w);
            }
            if (!w.Edit1->isReadOnly()) {
                ASSERT_TRUE(TabTo(w.Edit1));
                QTest::keyClicks(w.Edit1, QStringLiteral("Keys"));
            }
            ASSERT_TRUE(TabTo(w.Edit2));
            QTest::keyClicks(w.Edit2, QStringLiteral("pw"));
            ASSERT_TRUE(TabTo(w.Edit3));
            QTest::keyClicks(w.Edit3, QStringLiteral("pw"));
            ASSERT_TRUE(TabTo(w.Button1));
            Key(Qt::Key_Return);
        });
        QWidget* newPlayer = form.Menu().ClubButtons[table::kClubButtons - 1];
        ASSERT_TRUE(TabTo(newPlayer));
        Key(Qt::Key_Enter);
    }

    // Puts the cursor on a hand position with the arrow keys (the first arrow may only bring
    // the focus to the hand).
    void CursorTo(int position) {
        if (!hand()->hasFocus()) {
            Key(Qt::Key_Right);
        }
        ASSERT_TRUE(hand()->hasFocus());
        Key(Qt::Key_Home);
        for (int i = 1; i < position; ++i) {
            Key(Qt::Key_Right);
        }
        ASSERT_EQ(view().Keys().Position(), position);
    }

    // Presses the main button by keys while it is enabled, up to the human's first move.
    void ToHumansMove() {
        for (int step = 0; step < kStepLimit && !table::HandTakesClicks(deal()) &&
                           !::testing::Test::HasFatalFailure();
             ++step) {
            if (view().Button7()->isEnabled()) {
                PressByKeys(view().Button7());
            } else {
                QTest::qWait(2 * kTimer1Ms);
            }
        }
    }

    void PressByKeys(QWidget* button) {
        ASSERT_TRUE(TabTo(button));
        Key(Qt::Key_Return);
    }

    std::vector<int> Clickable() {
        std::vector<int> positions;
        for (int p = 1; p <= game::kHandSlots; ++p) {
            if (form.Flow().CardIsClickable(p)) {
                positions.push_back(p);
            }
        }
        return positions;
    }

    TForm1 form;
};

Settings KeyboardSettings(int language = kEnglish) {
    Settings s = test::QuietSettings();
    s.flyingCards = false;
    s.shortGame = true;
    s.language = language;
    return s;
}

TEST(Keyboard, AWholeDealAgainstTheComputerWithKeysAlone) {
    SetLanguageIndex(kEnglish);
    MouseWatch mouse;
    Announcements heard;
    test::FreshProgramFolder folder;
    Window w(folder, KeyboardSettings());
    ASSERT_TRUE(w.form.MenuShown());
    w.StartGameByKeys();
    ASSERT_TRUE(w.form.DealActive());
    int played = 0;
    int refused = 0;
    bool highlightChecked = false;
    for (int step = 0; step < kStepLimit && !HasFatalFailure(); ++step) {
        const game::DealState& s = w.deal();
        if (s.TurnState == game::TurnState::NextDeal || s.TurnState == game::TurnState::GameOver) {
            break;
        }
        app::TableView& view = w.view();
        if (s.TurnState == game::TurnState::Declaring) {
            const std::vector<int> offered = w.Clickable();
            if (offered.empty() || view.Button7()->text() == qText("Declare")) {
                w.PressByKeys(view.Button7());
            } else {
                w.CursorTo(offered.front());
                Key(Qt::Key_Return);
            }
            continue;
        }
        if (s.PlayStarted == 2 && s.TurnState == game::TurnState::OwnMove) {
            const std::vector<int> cards = w.Clickable();
            ASSERT_FALSE(cards.empty());
            // Once a card that may not go now: the refusal leaves the hand as it was.
            const int hand = table::ShownCards(s.HandCards[game::kHuman]);
            if (refused == 0 && static_cast<int>(cards.size()) < hand) {
                int wrong = 1;
                while (std::find(cards.begin(), cards.end(), wrong) != cards.end()) {
                    ++wrong;
                }
                w.CursorTo(wrong);
                Key(Qt::Key_Space);
                ++refused;
                EXPECT_EQ(table::ShownCards(w.deal().HandCards[game::kHuman]), hand);
                EXPECT_EQ(w.deal().TurnState, game::TurnState::OwnMove);
                continue;
            }
            if (!highlightChecked && w.hand()->hasFocus()) {
                // The turn came to the human on the main timer: the highlight shows by itself,
                // round the card under the cursor.
                QTest::qWait(kHighlightWatchMs);
                EXPECT_TRUE(view.Keys().HighlightShown());
                const QRect card =
                    view.HandCardRect(view.Keys().Position()).translated(w.hand()->pos());
                EXPECT_TRUE(view.Keys().HighlightRect().contains(card));
                EXPECT_GT(view.Keys().HighlightRect().width(), card.width());
                highlightChecked = true;
            }
            w.CursorTo(cards.back());
            Key(played % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            ++played;
            continue;
        }
        if (view.Button7()->isEnabled()) {
            w.PressByKeys(view.Button7());
            continue;
        }
        // The computer is to move: an arrow brings the focus to the hand, which cannot be
        // clicked now: no highlight.
        if (!w.hand()->hasFocus()) {
            Key(Qt::Key_Right);
            EXPECT_TRUE(w.hand()->hasFocus());
        }
        if (!table::HandTakesClicks(s)) {
            EXPECT_FALSE(view.Keys().HighlightShown());
        }
        QTest::qWait(2 * kTimer1Ms);
    }
    EXPECT_TRUE(w.deal().TurnState == game::TurnState::NextDeal ||
                w.deal().TurnState == game::TurnState::GameOver);
    EXPECT_GT(played, 0);
    EXPECT_TRUE(highlightChecked);
    EXPECT_EQ(mouse.events, 0);
    // What a screen reader was told on the way.
    const QString opponent = QString::fromStdString(w.form.Flow().table().names[game::kOpponent]);
    EXPECT_TRUE(heard.Has(opponent + QStringLiteral(": "))) << "the opponent's cards";
    EXPECT_TRUE(heard.Has(qText("Trick taken by")));
    EXPECT_TRUE(heard.Has(qText("Deal over")));
    w.form.QuitClick();
}

TEST(Keyboard, TheHandKeysSpeakOpenTheMenuAndLeaveTheHiddenKeysAlone) {
    SetLanguageIndex(kEnglish);
    test::FreshProgramFolder folder;
    Window w(folder, KeyboardSettings());
    w.StartGameByKeys();
    ASSERT_TRUE(w.form.DealActive());
    // F10 on the focused main button still switches the forecast on and off; Shift+F10 there
    // is F10 too.
    ASSERT_TRUE(TabTo(w.view().Button7()));
    Key(Qt::Key_F10);
    EXPECT_TRUE(w.form.windowTitle().contains(qText("Forecast")));
    EXPECT_FALSE(w.form.PopupMenu1().isVisible());
    Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(w.form.windowTitle().contains(qText("Forecast")));
    EXPECT_FALSE(w.form.PopupMenu1().isVisible());
    w.ToHumansMove();
    ASSERT_TRUE(table::HandTakesClicks(w.deal()));
    w.CursorTo(2);
    const game::Hand before = w.deal().HandCards[game::kHuman];
    // S says the card as a right click does, and plays nothing.
    Key(Qt::Key_S);
    EXPECT_EQ(w.deal().HandCards[game::kHuman], before);
    // The frame fits the card under the cursor.
    EXPECT_TRUE(w.view().Keys().HighlightShown());
    // Shift+F10 and the context-menu key open the popup menu.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        Key(key, modifiers);
        EXPECT_TRUE(w.form.PopupMenu1().isVisible()) << key;
        w.form.PopupMenu1().close();
        w.hand()->setFocus();
    }
    w.form.QuitClick();
}

QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::vector<QString> ChildNames(QObject* object) {
    std::vector<QString> names;
    QAccessibleInterface* group = Of(object);
    for (int i = 0; i < group->childCount(); ++i) {
        names.push_back(group->child(i)->text(QAccessible::Name));
    }
    return names;
}

class AccessibleTree : public ::testing::TestWithParam<int> {};

TEST_P(AccessibleTree, TheTableAndItsCardsAndTwoWindowsHaveNamesAndRoles) {
    const int language = GetParam();
    SetLanguageIndex(language);
    test::FreshProgramFolder folder;
    Window w(folder, KeyboardSettings(language));
    bool welcomeSeen = false;
    w.StartGameByKeys([&](QWidget& welcome) {
        test::ExpectEveryControlNamed(&welcome);
        welcomeSeen = true;
    });
    EXPECT_TRUE(welcomeSeen);
    ASSERT_TRUE(w.form.DealActive());
    w.ToHumansMove();
    ASSERT_TRUE(table::HandTakesClicks(w.deal()));
    const game::DealState& s = w.deal();
    app::TableView& view = w.view();
    // The own hand: one child per card, named as the interface language names it.
    QAccessibleInterface* hand = Of(w.hand());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->role(), QAccessible::List);
    EXPECT_EQ(hand->text(QAccessible::Name), qText("Your hand"));
    const int n = table::ShownCards(s.HandCards[game::kHuman]);
    ASSERT_EQ(hand->childCount(), n);
    for (int p = 1; p <= n; ++p) {
        QAccessibleInterface* card = hand->child(p - 1);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(),
                  CardName(s.HandCards[game::kHuman][p], language));
        EXPECT_EQ(hand->indexOfChild(card), p - 1);
        EXPECT_FALSE(card->rect().isEmpty());
    }
    // The cursor's card is the focused child.
    w.CursorTo(3);
    EXPECT_EQ(hand->focusChild(), hand->child(2));
    EXPECT_TRUE(hand->child(2)->state().focused);
    // The trump card and the stock count.
    QAccessibleInterface* stock = Of(view.Area(TableArea::Koloda));
    EXPECT_EQ(stock->text(QAccessible::Name), qText("Stock"));
    const std::vector<QString> stockItems = ChildNames(view.Area(TableArea::Koloda));
    ASSERT_EQ(stockItems.size(), 2u);
    EXPECT_EQ(stockItems[0], qText("Trump card") + QStringLiteral(": ") +
                                 QString::fromStdString(CardName(game::TrumpCard(s), language)));
    EXPECT_TRUE(stockItems[1].startsWith(qText("Cards in the stock") + QStringLiteral(": ")));
    // The trick's card of the opponent when he led.
    QAccessibleInterface* table = Of(view.Area(TableArea::Stol));
    EXPECT_EQ(table->text(QAccessible::Name), qText("Cards on the table"));
    const game::CardCode led = s.TrickCards[1];
    if (s.TrickSlotNext == 2 && !led.empty()) {
        const std::vector<QString> onTable = ChildNames(view.Area(TableArea::Stol));
        ASSERT_EQ(onTable.size(), 1u);
        EXPECT_EQ(onTable[0].toStdString(), CardName(led, language));
    }
    // Score boards, name plates, the two buttons: a name and a role each.
    for (TableArea a : {TableArea::Tab1, TableArea::Tab2, TableArea::Say1, TableArea::Say2}) {
        QAccessibleInterface* place = Of(view.Area(a));
        EXPECT_EQ(place->role(), QAccessible::StaticText);
        EXPECT_FALSE(place->text(QAccessible::Name).isEmpty()) << static_cast<int>(a);
    }
    const QString board = Of(view.Area(TableArea::Tab2))->text(QAccessible::Name);
    EXPECT_TRUE(board.startsWith(qText("Score board") + QStringLiteral(": Keys")))
        << board.toStdString();
    EXPECT_EQ(Of(view.Area(TableArea::Cards1))->text(QAccessible::Name),
              qText("Opponent's hand") +
                  QStringLiteral(": %1").arg(table::ShownCards(s.HandCards[game::kOpponent])));
    for (QWidget* button : std::initializer_list<QWidget*>{view.Button7(), view.Button8()}) {
        EXPECT_EQ(Of(button)->role(), QAccessible::Button);
        EXPECT_FALSE(Of(button)->text(QAccessible::Name).isEmpty());
    }
    test::ExpectEveryControlNamed(&w.form);
    // The speed window, from the popup menu by keys: its slider is named by its label.
    bool speedSeen = false;
    test::WhenModal<records::TFormSpeed>([&](records::TFormSpeed& speed) {
        test::ExpectEveryControlNamed(&speed);
        EXPECT_EQ(Of(speed.TrackBar1)->text(QAccessible::Name), speed.Label1->text());
        speedSeen = true;
        Key(Qt::Key_Escape);
    });
    Key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(w.form.PopupMenu1().isVisible());
    for (int i = 0; i < kTabLimit && (w.form.PopupMenu1().activeAction() == nullptr ||
                                      w.form.PopupMenu1().activeAction()->text() != qText("Speed"));
         ++i) {
        Key(Qt::Key_Down);
    }
    Key(Qt::Key_Return);
    EXPECT_TRUE(speedSeen);
    w.form.QuitClick();
    SetLanguageIndex(kEnglish);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleTree, ::testing::Values(kEnglish, kRussian));

}  // namespace
}  // namespace falbrin
