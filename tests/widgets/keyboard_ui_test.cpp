// The kit's keyboard and assistive-technology pieces: Enter presses the focused push button of
// any window (once, also in a dialog that presses its default button itself), and a control made
// a group of drawn items reports them as children with names, roles, places and the cursor, and
// an announcement reaches its observer and stays as the announcer's description.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/accessible_items.h"
#include "widgets/alt_keys.h"
#include "widgets/enter_presses_buttons.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {
namespace {

class KeyboardUi : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_widgets_keyboard_ui";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
        InstallEnterPressesButtons();
        InstallEnterPressesButtons();  // a second call adds no second press
        InstallAltKeys();
    }
};

TEST_F(KeyboardUi, EnterPressesTheFocusedButtonOnceInWindowsAndDialogs) {
    for (const bool dialog : {false, true}) {
        std::unique_ptr<QWidget> window =
            dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* first = new TZibCardsButton(QStringLiteral("First"), window.get());
        auto* second = new TZibCardsButton(QStringLiteral("Second"), window.get());
        auto* edit = new QLineEdit(window.get());
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(edit);
        window->show();
        QApplication::setActiveWindow(window.get());
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(secondClicks.count(), 2) << dialog;
        EXPECT_EQ(firstClicks.count(), 0) << dialog;
        // Space still presses it; a disabled button is not pressed.
        QTest::keyClick(second, Qt::Key_Space);
        EXPECT_EQ(secondClicks.count(), 3) << dialog;
        second->setEnabled(false);
        QTest::keyClick(second, Qt::Key_Return);
        EXPECT_EQ(secondClicks.count(), 3) << dialog;
        if (!dialog) {
            // Outside dialogs (which have Enter rules of their own), Enter with a modifier or
            // on a button without the focus is no press.
            second->setEnabled(true);
            second->setFocus();
            QTest::keyClick(second, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(first, Qt::Key_Return);
            EXPECT_EQ(secondClicks.count(), 3);
            EXPECT_EQ(firstClicks.count(), 0);
        }
    }
}

TEST_F(KeyboardUi, AltLettersAreTheFirstFreeLettersOfTheVisibleButtons) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    std::vector<TZibCardsButton*> buttons;
    for (const char16_t* caption : {u"Ok", u"Cancel", u"- Open", u"Hidden", u"Отмена", u"12"}) {
        buttons.push_back(new TZibCardsButton(QString::fromUtf16(caption), &window));
        layout->addWidget(buttons.back());
    }
    buttons[3]->hide();
    window.show();
    QApplication::setActiveWindow(&window);
    buttons[0]->setFocus();
    // "- Open" skips the dash and the O that "Ok" took; a hidden button takes none; a caption
    // without a letter has none.
    const std::vector<int> expected{0, 0, 3, -1, 0, -1};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(AltKeyIndex(buttons[i]), expected[i]) << i;
    }
    std::vector<int> clicks(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QObject::connect(buttons[i], &QPushButton::clicked, [&clicks, i] { ++clicks[i]; });
    }
    // The keys go where the focus is (a letter key of any layout; the test library's key clicks
    // know Latin keys only).
    const auto press = [](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(QChar(key)).toLower());
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(buttons[2]->hasFocus());
    press(Qt::Key_C, Qt::AltModifier);
    press(0x041E, Qt::AltModifier);     // Cyrillic O
    press(Qt::Key_X, Qt::AltModifier);  // nobody's
    press(Qt::Key_C, Qt::NoModifier);   // no Alt
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1, 0, 1, 0}));
    // The letters are underlined only while Alt is held.
    EXPECT_FALSE(AltKeysShown());
    const QImage plain = buttons[1]->grab().toImage();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_TRUE(AltKeysShown());
    EXPECT_NE(buttons[1]->grab().toImage(), plain);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_FALSE(AltKeysShown());
    EXPECT_EQ(buttons[1]->grab().toImage(), plain);
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Cancel"));
}

TEST_F(KeyboardUi, AGroupReportsItsDrawnItemsAndTheCursor) {
    QWidget control;
    control.resize(300, 100);
    std::vector<AccessibleItem> items{{QStringLiteral("Seven of hearts"), QRect(0, 0, 80, 100)},
                                      {QStringLiteral("Ace of spades"), QRect(60, 0, 80, 100)}};
    int cursor = 1;
    AccessibleItemSource source;
    source.items = [&] { return items; };
    source.current = [&] { return cursor; };
    SetAccessibleItems(&control, QAccessible::List, source);
    control.setAccessibleName(QStringLiteral("Hand"));
    control.show();
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&control);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::List);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Hand"));
    ASSERT_EQ(group->childCount(), 2);
    QAccessibleInterface* ace = group->child(1);
    EXPECT_EQ(ace->text(QAccessible::Name), QStringLiteral("Ace of spades"));
    EXPECT_EQ(ace->role(), QAccessible::ListItem);
    EXPECT_EQ(ace->parent(), group);
    EXPECT_EQ(group->indexOfChild(ace), 1);
    EXPECT_TRUE(ace->state().selected);
    EXPECT_FALSE(group->child(0)->state().selected);
    EXPECT_EQ(ace->rect(), QRect(control.mapToGlobal(QPoint(60, 0)), QSize(80, 100)));
    // Where two items overlap, the one drawn last is hit.
    const QPoint overlap = control.mapToGlobal(QPoint(70, 50));
    EXPECT_EQ(group->childAt(overlap.x(), overlap.y()), ace);
    // The items are read when asked: one fewer, and the second is gone.
    items.pop_back();
    cursor = 0;
    EXPECT_EQ(group->childCount(), 1);
    EXPECT_FALSE(ace->isValid());
    EXPECT_EQ(group->child(1), nullptr);
    EXPECT_TRUE(group->child(0)->state().selected);
}

// A control with child widgets of its own (a tab row over its pages): the drawn items come first,
// then the child widgets, so that a screen reader still reaches the fields inside.
TEST_F(KeyboardUi, AGroupKeepsItsChildWidgetsAfterTheItems) {
    QWidget control;
    control.resize(300, 200);
    auto* field = new QLineEdit(&control);
    field->setGeometry(10, 120, 200, 30);
    field->setAccessibleName(QStringLiteral("Nick"));
    AccessibleItemSource source;
    source.itemRole = QAccessible::PageTab;
    source.items = [] {
        return std::vector<AccessibleItem>{{QStringLiteral("My account"), QRect(0, 0, 80, 20)},
                                           {QStringLiteral("My results"), QRect(80, 0, 80, 20)}};
    };
    SetAccessibleItems(&control, QAccessible::PageTabList, source);
    control.show();
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&control);
    ASSERT_EQ(group->childCount(), 3);
    EXPECT_EQ(group->child(1)->role(), QAccessible::PageTab);
    QAccessibleInterface* inside = group->child(2);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->object(), field);
    EXPECT_EQ(inside->text(QAccessible::Name), QStringLiteral("Nick"));
    EXPECT_EQ(group->indexOfChild(inside), 2);
    EXPECT_EQ(group->indexOfChild(group->child(1)), 1);
    EXPECT_EQ(group->child(3), nullptr);
    // Under the mouse: a tab where one is drawn, the field where it lies.
    const QPoint onTab = control.mapToGlobal(QPoint(100, 10));
    EXPECT_EQ(group->childAt(onTab.x(), onTab.y()), group->child(1));
    const QPoint onField = control.mapToGlobal(QPoint(50, 130));
    EXPECT_EQ(group->childAt(onField.x(), onField.y()), inside);
    // The field with the keyboard focus is the group's focused child.
    QApplication::setActiveWindow(&control);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(group->focusChild(), inside);
}

TEST_F(KeyboardUi, AnAnnouncementIsTheAnnouncersDescription) {
    std::vector<std::pair<QWidget*, QString>> heard;
    SetAnnouncementObserver(
        [&](QWidget* announcer, const QString& text) { heard.emplace_back(announcer, text); });
    QWidget announcer;
    announcer.setAccessibleName(QStringLiteral("Cards on the table"));
    Announce(&announcer, QStringLiteral("Trick taken by Vera"));
    SetAnnouncementObserver({});
    Announce(&announcer, QStringLiteral("Deal over"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, &announcer);
    EXPECT_EQ(heard[0].second, QStringLiteral("Trick taken by Vera"));
    // The control keeps its name; assistive technology reads the line as its description.
    QAccessibleInterface* source = QAccessible::queryAccessibleInterface(&announcer);
    EXPECT_EQ(source->text(QAccessible::Name), QStringLiteral("Cards on the table"));
    EXPECT_EQ(source->text(QAccessible::Description), QStringLiteral("Deal over"));
}

}  // namespace
}  // namespace falbrin::widgets
