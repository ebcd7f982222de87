// The club's windows on the offscreen platform, over the fixture's club, statistics and history
// files: signing in and every refusal, the network part, the change of name, the statistics
// figures, the game information and the history list and rows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/club.h"
#include "records/file_bytes.h"
#include "records/fixed_fields.h"
#include "testing/club_fixture.h"
#include "tests/records/club_test_host.h"
#include "tests/widgets/design_test_host.h"
#include "windows/club/game_info_window.h"
#include "windows/club/history_window.h"
#include "windows/club/statistics_window.h"
#include "windows/club/welcome_window.h"
#include "windows/club/world_stats_window.h"

namespace falbrin::records {
namespace {

/// Types text into a field as the keyboard would, character by character (any script).
void Type(QWidget* field, const QString& text) {
    // Each character goes through the field's key handling as its own key press with Key_unknown
    // and the character as text, so whatever the field refuses on input is dropped here, which
    // setText would not show.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Each test gets a new temporary folder with the club fixture files written into it and a new
// TestClubHost rooted there, so a file one test rewrites, or a record the host keeps, never
// reaches the next test.
class ClubWindows : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite; the application and the built-in resources
    // must exist before any window is built.
    static void SetUpTestSuite() {
        widgets::StartTestApplication("test_records_ui");
        RegisterBuiltinResources();
    }

    void SetUp() override {
        // The language is set again before each test because the expected titles, labels and
        // messages are the English texts.
        SetLanguageIndex(kEnglish);
        // ASSERT here ends the test at once if the temporary folder could not be made, instead of
        // writing the fixture nowhere.
        ASSERT_TRUE(dir_.isValid());
        // The fixture is written before the host is built; the windows then read the club,
        // statistics and history files from this folder through the host's programFolder.
        fixture::WriteClubFixture(folder());
        host_ = std::make_unique<TestClubHost>(dir_.path());
    }

    // The temporary folder as a filesystem path, the form the record functions take.
    std::filesystem::path folder() const { return ToPath(dir_.path()); }
    TestClubHost& host() { return *host_; }

    /// The member line of a slot in a profile file of the fixture folder.
    std::string MemberLineOf(std::string_view file, int slot) const {
        // The profile is read from disk on every call, so a check made after a window wrote the
        // file sees the new line and not a cached one.
        return ParseProfile(ReadFileBytes(folder() / file).value()).member(slot);
    }

    /// Runs `act` on the modal window as soon as it is open (the call that opens it blocks).
    static void WhenOpen(std::function<void(QWidget*)> act) {
        // singleShot with 0 queues `act` on the event loop; the blocking exec of the modal window
        // runs that loop, so by the time `act` runs the window is open and is the active modal
        // widget.
        QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
    }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<TestClubHost> host_;
};

// ---- The welcome window ----

TEST_F(ClubWindows, MemberSignsInWithThePassword) {
    // Member mode for slot 1: the name comes from the club file and only the password is asked.
    TFormPassword window(host(), WelcomeMode::kMember, 1);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Welcome!");
    // The name is shown as stored, padded with spaces to 20 characters, and cannot be edited.
    EXPECT_EQ(window.Edit1->text(), "Anna                ");
    EXPECT_TRUE(window.Edit1->isReadOnly());
    // The confirmation field is only for choosing a new password, so a member signing in has it
    // disabled.
    EXPECT_FALSE(window.Edit3->isEnabled());
    EXPECT_EQ(window.Edit2->text(), "");
    // Focus starts in the password field, the only one a member has to fill.
    EXPECT_EQ(window.focusWidget(), window.Edit2);
    EXPECT_FALSE(window.NetworkGame());

    window.Edit2->setText("rose");
    window.Button1->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_TRUE(window.SignedIn());
    const CurrentPlayer& player = *window.SignedIn();
    EXPECT_EQ(player.slot, 1);
    EXPECT_EQ(player.name, "Anna                ");
    EXPECT_EQ(player.games, 48);  // the running game included
    EXPECT_EQ(player.rating, 12.5);
    EXPECT_EQ(player.seriesScore, 310);
    // The player keeps only the encoded form of the password typed, not the text.
    EXPECT_EQ(player.passwordCode, EncodePassword("rose"));
    // A member's sign-in stores the padded name as the last player name.
    EXPECT_EQ(host().settings_.lastPlayerName, "Anna                ");
    // With the network game off, signing in never asks the host to start a connection.
    EXPECT_TRUE(host().starts.empty());
}

TEST_F(ClubWindows, MemberWithAnEmptyPasswordAndACyrillicName) {
    // Slot 3 accepts an empty password: the OK button is clicked without typing anything.
    TFormPassword window(host(), WelcomeMode::kMember, 3);
    window.show();
    // The field shows the name as Unicode text, trimmed here because the stored name is padded.
    EXPECT_EQ(window.Edit1->text().trimmed(), "Ольга");
    window.Button1->click();
    ASSERT_TRUE(window.SignedIn());
    // SignedIn keeps the name in its stored byte form, padded to kNameWidth, not the Unicode text
    // the field shows.
    EXPECT_EQ(window.SignedIn()->name, PadRight("\xCE\xEB\xFC\xE3\xE0", kNameWidth));
}

// Each refusal is checked with its own window; the window must stay open, sign in nobody, show the
// reason in Label4 and put focus on the field to correct.
TEST_F(ClubWindows, RefusalsKeepTheWindowOpen) {
    struct Case {
        const char* what;
        WelcomeMode mode;
        int slot;
        // A default QString is null, so the name field is left as the window filled it; "" is
        // empty but not null and clears the field.
        QString name;  // null: as the window opened
        QString password;
        QString confirmation;
        QString message;
        bool focusOnName;
        std::string lastName;  // lastPlayerName afterwards
    };
    // A marker value put in before each case, to tell whether the window wrote lastPlayerName
    // before it refused.
    const std::string before = "Before";
    const Case cases[] = {
        {"wrong password",
         WelcomeMode::kMember,
         1,
         {},
         "ros",
         "",
         "The incorrect password!",
         false,
         "Anna                "},
        {"password of another member",
         WelcomeMode::kMember,
         2,
         {},
         "rose",
         "",
         "The incorrect password!",
         false,
         "Boris               "},
        {"empty name", WelcomeMode::kNewPlayer, kNewPlayerSlot, "", "pw", "pw", "Incorrect name!",
         true, before},
        {"blank name", WelcomeMode::kNewPlayer, kNewPlayerSlot, "   ", "pw", "pw",
         "Incorrect name!", true, before},
        {"passwords differ", WelcomeMode::kNewPlayer, kNewPlayerSlot, "Zoe", "pw", "pW",
         "The passwords do not coincide!", false, "Zoe"},
        {"change of name, passwords differ", WelcomeMode::kChangeName, kNewPlayerSlot, "Zed", "a",
         "", "The passwords do not coincide!", false, "Zed"},
    };
    // In these cases the name-check refusals keep the marker, while a wrong or mismatched password
    // still stores the name, so the name is written once it passes its own check and before the
    // passwords are checked.
    for (const Case& c : cases) {
        // Reset before each case, since the previous case may have changed it.
        host().settings_.lastPlayerName = before;
        TFormPassword window(host(), c.mode, c.slot);
        window.show();
        // Only a non-null name replaces what the window put in the field.
        if (!c.name.isNull()) {
            window.Edit1->setText(c.name);
        }
        window.Edit2->setText(c.password);
        window.Edit3->setText(c.confirmation);
        window.Button1->click();
        // A refusal must not accept or close the window.
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_FALSE(window.SignedIn()) << c.what;
        // isVisibleTo the window, so the label's own state is tested whatever the window's place
        // on screen.
        EXPECT_TRUE(window.Label4->isVisibleTo(&window)) << c.what;
        EXPECT_EQ(window.Label4->text(), c.message) << c.what;
        // An empty or blank name sends focus to the name field; every other refusal sends it to
        // the password field.
        EXPECT_EQ(window.focusWidget(), c.focusOnName ? window.Edit1 : window.Edit2) << c.what;
        EXPECT_EQ(host().settings_.lastPlayerName, c.lastName) << c.what;
    }
}

// The new-player path: an editable name prefilled from the settings, a password and its
// confirmation.
TEST_F(ClubWindows, NewPlayerPathWritesLastPlayerName) {
    // Spaces around the stored last name are dropped when it fills the field, so "  Old Name  "
    // shows as "Old Name".
    host().settings_.lastPlayerName = "  Old Name  ";
    TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
    window.show();
    EXPECT_EQ(window.Edit1->text(), "Old Name");
    EXPECT_FALSE(window.Edit1->isReadOnly());
    EXPECT_TRUE(window.Edit3->isEnabled());
    EXPECT_EQ(window.focusWidget(), window.Edit1);
    // Offline limits: 20 characters of name and 5 of password and of its confirmation.
    EXPECT_EQ(window.Edit1->maxLength(), 20);
    EXPECT_EQ(window.Edit2->maxLength(), 5);
    EXPECT_EQ(window.Edit3->maxLength(), 5);

    window.Edit1->setText("Зоя");
    window.Edit2->setText("pw");
    window.Edit3->setText("pw");
    window.Button1->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The last name is stored as typed, unpadded Unicode, unlike the player's name.
    EXPECT_EQ(host().settings_.lastPlayerName, "Зоя");
    ASSERT_TRUE(window.SignedIn());
    const CurrentPlayer& player = *window.SignedIn();
    EXPECT_EQ(player.slot, kNewPlayerSlot);
    // The player's name is the typed text converted to the profile's code page and then padded to
    // kNameWidth.
    EXPECT_EQ(player.name, PadRight(ToCp1251("Зоя"), kNameWidth));
    EXPECT_EQ(player.passwordCode, EncodePassword("pw"));
    // A new player starts at one game, the running one, with no rating and no series score.
    EXPECT_EQ(player.games, 1);
    EXPECT_EQ(player.rating, 0);
    EXPECT_EQ(player.seriesScore, 0);
    // The club file is not touched by signing in.
    EXPECT_EQ(MemberLineOf(kClubFileName, 5), kEmptyMemberLine);
}

// Return and Enter both accept as the OK button does, and Escape rejects; each block builds and
// destroys its own window.
TEST_F(ClubWindows, EnterActsAsOkAndEscapeCloses) {
    {
        TFormPassword window(host(), WelcomeMode::kMember, 2);
        window.show();
        // "12345" is the password of slot 2, the same one the change-of-name test below encodes
        // for Boris.
        QTest::keyClicks(window.Edit2, "12345");
        QTest::keyClick(window.Edit2, Qt::Key_Return);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_TRUE(window.SignedIn());
    }
    {
        // Both password fields stay empty, so they coincide and the new player is accepted.
        TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
        window.show();
        QTest::keyClicks(window.Edit1, "Zoe");
        // Key_Enter is the keypad key, tested beside Key_Return above.
        QTest::keyClick(window.Edit1, Qt::Key_Enter);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    {
        TFormPassword window(host(), WelcomeMode::kMember, 1);
        window.show();
        // Escape closes the window as rejected and signs in nobody.
        QTest::keyClick(window.Edit2, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(window.SignedIn());
    }
}

// Typed key by key, Latin and Cyrillic letters are kept while a character the Windows-1251 code
// page cannot store is dropped, so "Ivan", "李" and "Ё" leave "IvanЁ".
TEST_F(ClubWindows, FieldsTakeWhatTheProfileCodePageStoresAndMaskPasswords) {
    TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
    window.show();
    window.Edit1->clear();
    Type(window.Edit1, "Ivan");
    Type(window.Edit1, "李");
    Type(window.Edit1, "Ё");
    EXPECT_EQ(window.Edit1->text(), "IvanЁ");
    EXPECT_EQ(window.Edit2->echoMode(), QLineEdit::Password);
    // Passwords are masked with '#', read through the style hint the field's own style gives.
    EXPECT_EQ(window.Edit2->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                               window.Edit2),
              '#');
}

// ShowWelcome opens the window modally, plays the opening sound and returns the signed-in player,
// or nothing when the window is closed.
TEST_F(ClubWindows, ShowWelcomePlaysTheOpeningSoundAndReturnsThePlayer) {
    // Queued before the blocking call, so it runs inside the window's own event loop.
    WhenOpen([](QWidget* w) {
        auto* window = qobject_cast<TFormPassword*>(w);
        ASSERT_NE(window, nullptr);
        // "ab" is the password of slot 4 in the fixture's club file, so OK signs that member in.
        window->Edit2->setText("ab");
        window->Button1->click();
    });
    const auto player = ShowWelcome(4, host());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->slot, 4);
    // Exactly one sound, the opening one, is recorded.
    EXPECT_EQ(host().sounds, std::vector<QString>{"WOpenFo"});

    // Closing the window rejects it, so ShowWelcome returns an empty result.
    WhenOpen([](QWidget* w) { w->close(); });
    EXPECT_FALSE(ShowWelcome(kNewPlayerSlot, host()));
}

// ---- The network part ----

class NetworkWelcome : public ClubWindows {
  protected:
    // Network tests start with the network game on and a last server address and port in the
    // settings.
    void SetUp() override {
        ClubWindows::SetUp();
        host().settings_.networkGame = true;
        host().settings_.serverAddress = "10.0.0.9";
        host().settings_.serverPort = "4000";
    }
};

TEST_F(NetworkWelcome, OpensAsServerWithTheLastPort) {
    // A 10-letter last name: with the network game the name limit drops to 9, and the field shows
    // "Mr.X" instead.
    host().settings_.lastPlayerName = "Longername";
    TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
    window.show();
    EXPECT_TRUE(window.NetworkGame());
    EXPECT_EQ(window.Edit1->text(), "Mr.X");
    EXPECT_EQ(window.Edit1->maxLength(), 9);
    // The window opens as server: the address field is disabled and empty, while the port field
    // takes the last port.
    EXPECT_TRUE(window.RadioServer->isChecked());
    EXPECT_FALSE(window.Edit4->isEnabled());
    EXPECT_EQ(window.Edit4->text(), "");
    EXPECT_EQ(window.Edit5->text(), "4000");
    // A screen reader names the address and port fields by their own labels above them.
    for (const auto& [field, name] :
         {std::pair<QWidget*, QString>{window.Edit4, "Enter IP of server:"},
          {window.Edit5, "Enter Port of server:"}}) {
        // The accessible name comes from the label above each field, so a screen reader announces
        // the field's purpose.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->text(QAccessible::Name), name);
    }
    EXPECT_FALSE(window.SpinEdit1->isEnabled());
    EXPECT_EQ(window.SpinEdit1->value(), 1);
    // The network part makes the window taller by kNetworkExtraHeight.
    EXPECT_EQ(window.height(), 315 + kNetworkExtraHeight);
    // The boxes for this machine's addresses stay hidden until they are asked for.
    for (QLineEdit* field : window.EditIP) {
        EXPECT_FALSE(field->isVisible());
    }
    // The client takes the last server address.
    window.RadioClient->click();
    // Switching to client enables the address field and fills it from the settings.
    EXPECT_TRUE(window.Edit4->isEnabled());
    EXPECT_EQ(window.Edit4->text(), "10.0.0.9");
}

// With no outcome set, the host falls through to ClubHost's own connectNetworkGame; its notice
// leaves the window open with nobody signed in.
TEST_F(NetworkWelcome, StandInTellsThatTheNetworkGameIsNotAvailableYet) {
    TFormPassword window(host(), WelcomeMode::kMember, 1);
    window.show();
    EXPECT_EQ(window.Edit1->text().trimmed(), "Netty");  // from "Falbrin.net"
    window.Edit2->setText("lan");
    window.Button1->click();
    // The start is still recorded before ClubHost answers, so its fields can be checked.
    ASSERT_EQ(host().starts.size(), 1u);
    // Server by default: client is false and only the port matters.
    EXPECT_FALSE(host().starts[0].client);
    EXPECT_EQ(host().starts[0].port, "4000");
    EXPECT_EQ(host().starts[0].name, "Netty");  // as the other copy is to see it
    // The only notice is the one saying the network game is not available.
    EXPECT_EQ(host().notices, std::vector<QString>{"The network game is not available yet."});
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.SignedIn());
}

TEST_F(NetworkWelcome, ConnectedServerAndClientSignIn) {
    // kConnected makes the host answer as if the connection succeeded, so sign-in goes through.
    host().outcome = NetworkOutcome::kConnected;
    {
        TFormPassword window(host(), WelcomeMode::kMember, 1);
        window.show();
        window.Edit2->setText("lan");
        window.Button1->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        ASSERT_TRUE(window.SignedIn());
        EXPECT_EQ(window.SignedIn()->slot, 1);
    }
    {
        TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
        window.show();
        // As client, the address and port typed are what the start carries.
        window.RadioClient->click();
        window.Edit4->setText("192.168.1.20");
        window.Edit5->setText("25777");
        window.Button1->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // The host lives for the whole test, so the first window's start stays at index 0 and this
        // one is at index 1.
        ASSERT_EQ(host().starts.size(), 2u);
        EXPECT_TRUE(host().starts[1].client);
        EXPECT_EQ(host().starts[1].address, "192.168.1.20");
        EXPECT_EQ(host().starts[1].port, "25777");
        // A connected client's address and port become the last ones in the settings.
        EXPECT_EQ(host().settings_.serverAddress, "192.168.1.20");
        EXPECT_EQ(host().settings_.serverPort, "25777");
    }
}

TEST_F(NetworkWelcome, AddressAndPortRefusals) {
    // Every case is connectable, so each refusal comes from the window's own checks and never from
    // the host.
    host().outcome = NetworkOutcome::kConnected;
    struct Case {
        bool client;
        QString address;
        QString port;
        QString message;
        bool focusOnAddress;
    };
    // A client's address is checked before the port: "192.168.1." with an empty port is refused
    // for its address; a server's address field is not checked at all.
    const Case cases[] = {
        {true, "192.168.1", "4000", "Incorrect IP-address!", true},
        {true, "1921.168.1.1", "4000", "Incorrect IP-address!", true},
        {true, "192.168.1.", "", "Incorrect IP-address!", true},
        {true, "127.0.0.1", "", "Incorrect Port!", false},
        {false, "", "", "Incorrect Port!", false},
        // A port the socket cannot take as typed: 0 and anything above 65535.
        {false, "", "99999", "Incorrect Port!", false},
        {false, "", "0", "Incorrect Port!", false},
        {true, "127.0.0.1", "65536", "Incorrect Port!", false},
    };
    for (const Case& c : cases) {
        // A new window per case, with a valid name so only the network fields can be refused.
        TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
        window.show();
        window.Edit1->setText("Zoe");
        (c.client ? window.RadioClient : window.RadioServer)->click();
        window.Edit4->setText(c.address);
        window.Edit5->setText(c.port);
        window.Button1->click();
        // The address is printed on failure to tell the cases apart.
        EXPECT_TRUE(window.isVisible()) << c.address.toStdString();
        EXPECT_EQ(window.Label4->text(), c.message) << c.address.toStdString();
        // Focus goes to the field that was refused.
        EXPECT_EQ(window.focusWidget(), c.focusOnAddress ? window.Edit4 : window.Edit5);
        // No refusal ever reaches connectNetworkGame.
        EXPECT_TRUE(host().starts.empty());
        // Typing in the client's address hides the message again.
        if (c.client) {
            // Any key typed in the client's address field hides the refusal message.
            QTest::keyClicks(window.Edit4, "1");
            EXPECT_FALSE(window.Label4->isVisibleTo(&window));
        }
    }
}

TEST_F(NetworkWelcome, TypingRules) {
    // What each keystroke in the address and port fields does to the fields and to the stored
    // settings.
    TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
    window.show();
    window.RadioClient->click();
    window.Edit4->clear();
    // Each accepted keystroke in the address is stored at once as the last server address.
    QTest::keyClicks(window.Edit4, "172.16");
    EXPECT_EQ(host().settings_.serverAddress, "172.16");
    // A letter is refused in the address, so the field keeps "172.16".
    QTest::keyClicks(window.Edit4, "x");
    EXPECT_EQ(window.Edit4->text(), "172.16");
    // A letter in the port puts the last port back; digits are kept as the last port.
    window.Edit5->setCursorPosition(4);
    QTest::keyClicks(window.Edit5, "a");
    EXPECT_EQ(window.Edit5->text(), "4000");
    // Backspace leaves "400", which is valid and is stored right away.
    QTest::keyClick(window.Edit5, Qt::Key_Backspace);
    EXPECT_EQ(host().settings_.serverPort, "400");
    // An emptied port field does not empty the stored port.
    window.Edit5->selectAll();
    QTest::keyClick(window.Edit5, Qt::Key_Delete);
    EXPECT_EQ(window.Edit5->text(), "");
    EXPECT_EQ(host().settings_.serverPort, "400");
    // The server does not keep an address.
    window.RadioServer->click();
    // The address field is cleared for the server, but the stored address stays "172.16".
    EXPECT_EQ(window.Edit4->text(), "");
    EXPECT_EQ(host().settings_.serverAddress, "172.16");
}

TEST_F(NetworkWelcome, AddressesOfThisMachineAndTheRouterDocument) {
    // The external address the host's web lookup will hand back.
    host().external = "203.0.113.7";
    TFormPassword window(host(), WelcomeMode::kNewPlayer, kNewPlayerSlot);
    window.show();
    // Button3Click is called directly, to show the address boxes at once.
    window.Button3Click();
    QStringList shown;
    for (QLineEdit* field : window.EditIP) {
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(field->isReadOnly());
        // How many of this machine's addresses appear depends on the machine running the test, so
        // only the filled boxes are collected and the external one is found by its value.
        if (!field->text().isEmpty()) {
            shown.push_back(field->text());
        }
    }
    // The machine's own addresses first, then the one the web sees, then the loopback address.
    const int external = shown.indexOf("203.0.113.7");
    ASSERT_GE(external, 0) << shown.join(' ').toStdString();
    // QStringList::value returns an empty string past the end, so a missing loopback entry fails
    // the assertion instead of reading out of range.
    ASSERT_EQ(shown.value(external + 1), "127.0.0.1");
    // Each filled box stands under a caption that says which address it is, as its balloon
    // and its name for a screen reader.
    const auto caption = [&window](int i) {
        // The caption is the label in the same position as the box.
        return window.LabelIP[static_cast<std::size_t>(i)]->text();
    };
    EXPECT_EQ(caption(external + 1), "Loop");
    EXPECT_EQ(caption(external), "Internet");
    for (int i = 0; i < external; ++i) {
        EXPECT_EQ(caption(i), "Local network") << i;
    }
    for (int i = 0; i <= external + 1; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_TRUE(window.LabelIP[slot]->isVisible()) << i;
        EXPECT_EQ(window.EditIP[slot]->toolTip(), caption(i)) << i;
        EXPECT_EQ(window.EditIP[slot]->accessibleName(), caption(i)) << i;
        // The caption's bottom edge must not go below the top of its box, so the caption sits
        // above it.
        EXPECT_LE(window.LabelIP[slot]->geometry().bottom(), window.EditIP[slot]->geometry().top());
    }

    // Button4 opens the router help page through the host.
    window.Button4->click();
    ASSERT_EQ(host().helpPages.size(), 1u);
    EXPECT_EQ(host().helpPages[0], kRouterHelpPage);
}

TEST_F(NetworkWelcome, PurpleBackgroundGrowsWithTheWindow) {
    // Rows 0..9 of a 20-row picture are the title, 10..17 repeat, 18..19 are the frame.
    QImage background(4, 20, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y) {
        // Each row's red value equals its row number, so the source row of every grown row can be
        // read back.
        background.setPixel(0, y, qRgb(y, 0, 0));
    }
    // Grown to 35 rows: rows 0 to 17 are copied, rows 10 to 17 repeat to fill 35 - 18 - 2 = 15
    // rows, and the last 2 rows close the picture; row 25, for example, takes 10 + 7 = 17, and row
    // 26 starts again at 10.
    const QImage grown = GrowBackground(background, 35, 10, 2);
    ASSERT_EQ(grown.size(), QSize(4, 35));
    const auto row = [&](int y) { return qRed(grown.pixel(0, y)); };
    for (int y = 0; y < 18; ++y) {
        EXPECT_EQ(row(y), y);
    }
    for (int y = 18; y < 33; ++y) {
        EXPECT_EQ(row(y), 10 + (y - 18) % 8) << y;
    }
    EXPECT_EQ(row(33), 18);
    EXPECT_EQ(row(34), 19);
    // No taller: the picture as it is.
    EXPECT_EQ(GrowBackground(background, 20, 10, 2), background);
}

// ---- The change of name ----

TEST_F(ClubWindows, ChangeNameRenamesTheMemberInTheClubFile) {
    // The player is built from slot 2's line as it is on disk before the change.
    CurrentPlayer player = MemberPlayer(MemberLineOf(kClubFileName, 2), 2).value();
    WhenOpen([](QWidget* w) {
        auto* window = qobject_cast<TFormPassword*>(w);
        ASSERT_NE(window, nullptr);
        // In change-of-name mode the name is shown trimmed and can be edited.
        EXPECT_EQ(window->Edit1->text(), "Boris");
        EXPECT_FALSE(window->Edit1->isReadOnly());
        window->Edit1->setText("Borya");
        window->Edit2->setText("new");
        window->Edit3->setText("new");
        window->Button1->click();
    });
    // ChangeName returns true once the window is accepted, and updates the player passed in.
    EXPECT_TRUE(ChangeName(host(), player));
    EXPECT_EQ(host().sounds, std::vector<QString>{"WOpenFo"});
    EXPECT_EQ(player.slot, 2);
    EXPECT_EQ(player.games, 21);
    EXPECT_EQ(player.name, PadRight("Borya", kNameWidth));
    EXPECT_EQ(player.passwordCode, EncodePassword("new"));
    // Read back from disk to check what ChangeName wrote.
    const std::string line = MemberLineOf(kClubFileName, 2);
    EXPECT_EQ(line.substr(0, kNameWidth), PadRight("Borya", kNameWidth));
    // The password column now holds the new password's code.
    EXPECT_TRUE(PasswordMatches("new", line.substr(kPasswordColumn - 1)));
    // Everything between the name and the password must be as the fixture wrote it, compared over
    // the same span of a line formatted from slot 2's original member.
    EXPECT_EQ(line.substr(kNameWidth, kPasswordColumn - 1 - kNameWidth),
              FormatMemberLine(Member{"Boris", 3.75, 20, 0, EncodePassword("12345")})
                  .substr(kNameWidth, kPasswordColumn - 1 - kNameWidth));
    // A single success message, not marked as an error, that names the new name.
    ASSERT_EQ(host().messages.size(), 1u);
    EXPECT_FALSE(host().messages[0].error);
    EXPECT_EQ(host().messages[0].text,
              "Your name and/or the password were successfully changed!\nNew name: Borya");
}

TEST_F(ClubWindows, ChangeNameCancelledChangesNothing) {
    // A byte snapshot of the club file, to prove later that cancelling wrote nothing.
    const std::string before = ReadFileBytes(folder() / kClubFileName).value();
    CurrentPlayer player = MemberPlayer(MemberLineOf(kClubFileName, 1), 1).value();
    const CurrentPlayer kept = player;
    // Closing the window rejects it.
    WhenOpen([](QWidget* w) { w->close(); });
    EXPECT_FALSE(ChangeName(host(), player));
    EXPECT_EQ(player.name, kept.name);
    EXPECT_EQ(player.passwordCode, kept.passwordCode);
    // The file must be identical byte for byte.
    EXPECT_EQ(ReadFileBytes(folder() / kClubFileName).value(), before);
    EXPECT_TRUE(host().messages.empty());
}

// A player with kNewPlayerSlot has no line in the club file, so the change stays in memory only.
TEST_F(ClubWindows, ChangeNameOfANewPlayerLeavesTheFileAlone) {
    const std::string before = ReadFileBytes(folder() / kClubFileName).value();
    CurrentPlayer player = NewPlayer("Guest", "");
    WhenOpen([](QWidget* w) {
        auto* window = qobject_cast<TFormPassword*>(w);
        // Both password fields are left empty, so they coincide and OK accepts the new name.
        window->Edit1->setText("Host");
        window->Button1->click();
    });
    EXPECT_TRUE(ChangeName(host(), player));
    EXPECT_EQ(player.slot, kNewPlayerSlot);
    EXPECT_EQ(player.name, PadRight("Host", kNameWidth));
    EXPECT_EQ(ReadFileBytes(folder() / kClubFileName).value(), before);
}

// ---- The statistics window ----

QString GridText(QTableWidget* grid, int row, int column) {
    // The text of one cell of a table widget.
    return grid->item(row, column)->text();
}

// Local statistics from the fixture's statistics file, shown cell by cell in the grid.
TEST_F(ClubWindows, StatisticsShowTheLocalFigures) {
    StatisticsMemory memory;
    TFormStat window(host(), memory);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Statistics");
    EXPECT_EQ(window.Button2->text(), "Show global statistics");
    // The expected grid comes from the same builder in local mode; the spot checks below pin
    // concrete values independently of it.
    const StatisticsGrid expected = BuildStatisticsGrid(fixture::StatisticsFigures(), false);
    for (int row = 0; row < kStatisticsGridRows; ++row) {
        for (int column = 0; column < kStatisticsGridColumns; ++column) {
            EXPECT_EQ(GridText(window.StringGrid1, row, column).toStdString(),
                      expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        }
    }
    EXPECT_EQ(GridText(window.StringGrid1, 1, 1), "1");
    EXPECT_EQ(GridText(window.StringGrid1, 13, 2), "27");
    EXPECT_EQ(GridText(window.StringGrid1, kTotalGamesRow, 2), "24");
    EXPECT_EQ(GridText(window.StringGrid1, kCombinationShareRow, 1), "30%");
    EXPECT_EQ(GridText(window.StringGrid1, kCombinationShareRow, 2), "25%");
    EXPECT_EQ(GridText(window.StringGrid1, kTotalScoreRow, 2), "10000");
}

TEST_F(ClubWindows, StatisticsCountTheGamesAgainstTheStrongComputer) {
    // With the fixture's statistics file as written, the label holds this note.
    const std::string note = "Global statistics starting with version 5.4";
    {
        StatisticsMemory memory;
        TFormStat window(host(), memory);
        EXPECT_EQ(window.Label1->text().toStdString(), note);
    }
    // The file is rewritten with the same figures and a strong-computer count of 3.
    WriteFileAtomically(folder() / kStatisticsFileName,
                        FormatStatistics(fixture::StatisticsFigures(), 3));
    StatisticsMemory memory;
    TFormStat window(host(), memory);
    EXPECT_EQ(window.Label1->text(), "Games against the strong computer: 3");
    // The count changes only the label, not the figures.
    EXPECT_EQ(GridText(window.StringGrid1, kTotalGamesRow, 2), "24");
    // The global figures keep their note.
    window.Button2->click();
    EXPECT_EQ(window.Label1->text().toStdString(), note);
}

TEST_F(ClubWindows, StatisticsSwitchToGlobalAndRememberTheMode) {
    // The same memory is shared by both windows, so the second opens in the mode the first left.
    StatisticsMemory memory;
    {
        TFormStat window(host(), memory);
        window.show();
        // With worldFigures unset the host answers with nothing: "No Connect" and zero figures.
        window.Button2->click();
        EXPECT_EQ(memory.mode, StatisticsMode::kGlobal);
        EXPECT_EQ(window.Button2->text(), "Show local statistics");
        EXPECT_EQ(GridText(window.StringGrid1, 0, 1), "No Connect");
        EXPECT_EQ(GridText(window.StringGrid1, 1, 1), "0");
        EXPECT_EQ(GridText(window.StringGrid1, kCombinationShareRow, 2), "0%");
    }
    StatisticsValues world{};
    // All world figures are zero except the games, at index kGamesLine - 1.
    world[kGamesLine - 1] = 123456;
    host().worldFigures = world;
    {
        TFormStat window(host(), memory);  // opens in the mode left
        window.show();
        EXPECT_EQ(window.Button2->text(), "Show local statistics");
        // With world figures given, the column heading is "Computer" instead of "No Connect".
        EXPECT_EQ(GridText(window.StringGrid1, 0, 1), "Computer");
        EXPECT_EQ(GridText(window.StringGrid1, kTotalGamesRow, 1), "123456");
        window.Button2->click();
        // Switching back shows the fixture's local total of 24.
        EXPECT_EQ(GridText(window.StringGrid1, kTotalGamesRow, 1), "24");
    }
}

TEST_F(ClubWindows, StatisticsWithoutAFileShowZeros) {
    // Without a statistics file the local figures are all zero.
    std::filesystem::remove(folder() / kStatisticsFileName);
    StatisticsMemory memory;
    TFormStat window(host(), memory);
    EXPECT_EQ(GridText(window.StringGrid1, 0, 1), "Computer");
    EXPECT_EQ(GridText(window.StringGrid1, kTotalScoreRow, 1), "0");
}

// ---- The world statistics window ----

TEST_F(ClubWindows, WorldStatisticsWithoutTheService) {
    // While no like was sent, the like button is enabled.
    host().settings_.likeSent = false;
    TFStat window(host());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Statistics");
    EXPECT_EQ(window.Labels[0]->text(), "Number of starts:");
    EXPECT_EQ(window.Labels[9]->text(), "Games played Online:");
    // With usage unset the host answers with nothing: the first value reads "No Connect" and the
    // rest are empty.
    EXPECT_EQ(window.Values[0]->text(), "No Connect");
    EXPECT_EQ(window.Values[2]->text(), "");
    EXPECT_TRUE(window.Button2->isEnabled());
    host().settings_.likeSent = true;
    TFStat sent(host());
    // Once likeSent is set, a new window opens with the button disabled.
    EXPECT_FALSE(sent.Button2->isEnabled());
}

/// Answers the nick boxes as they open, one text each (a null text cancels the box).
void AnswerNicks(QStringList nicks) {
    // Each box is answered from a queued call; the next answer is queued before this box is
    // accepted, so it is waiting when the following box runs its own event loop.
    QTimer::singleShot(0, [nicks]() mutable {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QString nick = nicks.takeFirst();
        if (!nicks.isEmpty()) {
            AnswerNicks(nicks);  // the next box opens once this one is answered
        }
        // A null text cancels this box.
        if (nick.isNull()) {
            box->reject();
            return;
        }
        EXPECT_EQ(box->windowTitle(), "Nick");
        box->setTextValue(nick);
        box->accept();
    });
}

TEST_F(ClubWindows, LikeAsksForANickUntilItPassesThenSendsOnce) {
    host().settings_.likeSent = false;
    host().likeAccepted = true;
    UsageCounters usage;
    // Usage counters at indexes 0, 2 and 3; the like count "41" is raised to "42" and the nick
    // replaced once the like is accepted.
    usage[0] = "1000";
    usage[2] = "41";
    usage[3] = "Somebody";
    host().usage = usage;
    TFStat window(host());
    window.show();
    EXPECT_EQ(window.Values[0]->text(), "1000");
    // "x" fails the nick check, so a second box opens and takes "Zibster".
    AnswerNicks({"x", "Zibster"});  // "x" fails the nick check: the box asks again
    // Called directly; it blocks while the boxes open and are answered.
    window.Button2Click();
    EXPECT_EQ(host().settings_.topTenNick, "Zibster");
    EXPECT_EQ(host().likes, std::vector<QString>{"Zibster"});
    EXPECT_EQ(window.Values[2]->text(), "42");
    EXPECT_EQ(window.Values[3]->text(), "Zibster");
    EXPECT_FALSE(window.Button2->isEnabled());
    EXPECT_TRUE(host().settings_.likeSent);
    // The accepted like is saved with exactly one settings save.
    EXPECT_EQ(host().settingsSaved, 1);
}

TEST_F(ClubWindows, LikeCancelledOrRefused) {
    host().settings_.likeSent = false;
    TFStat window(host());
    window.show();
    // A null text cancels the box: topTenNick then reads "Incognito" and nothing is sent.
    AnswerNicks({QString()});
    window.Button2Click();
    EXPECT_EQ(host().settings_.topTenNick, "Incognito");
    EXPECT_TRUE(host().likes.empty());
    // A passport with a nick sends at once; the service refuses: nothing is remembered.
    host().settings_.topTenNick = "Known";
    // likeAccepted is still false, so the host refuses the like.
    window.Button2Click();
    EXPECT_EQ(host().likes, std::vector<QString>{"Known"});
    EXPECT_TRUE(window.Button2->isEnabled());
    EXPECT_FALSE(host().settings_.likeSent);
    // A refused like is neither remembered nor saved, and the button stays enabled.
    EXPECT_EQ(host().settingsSaved, 0);
}

// ---- The game information window and the counter's balloon ----

TEST_F(ClubWindows, GameInformation) {
    // The running game's player is slot 1 as on disk; the window title takes the trimmed name.
    host().game.player = MemberPlayer(MemberLineOf(kClubFileName, 1), 1).value();
    game::DealState deal;
    // Worked figures: game 48 is round 8; 706 - 560 = 146 for this game, and 310 + 146 = 456 as
    // the new score.
    deal.GameNumber = 48;
    deal.ScoreAtStart = 310;
    deal.GameScore[game::kOpponent] = 560;
    deal.GameScore[game::kHuman] = 706;
    TFormCount window(host(), deal);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Player:  Anna");
    EXPECT_EQ(window.Label0->text(), "Information about game");
    // Ratings are shown with a comma decimal separator and a leading space.
    const char* values[] = {"48", "8", "310", "146", "456", " 12,50", " 12,39"};
    for (std::size_t i = 0; i < window.Values.size(); ++i) {
        EXPECT_EQ(window.Values[i]->text(), values[i]);
    }
    EXPECT_EQ(window.Labels[1]->text(), "Number of round in a current cycle:");
    // The lamp and kind pictures must load from the built-in resources.
    EXPECT_FALSE(window.ImageLamp->pixmap().isNull());
    EXPECT_FALSE(window.ImageKind->pixmap().isNull());

    WhenOpen([](QWidget* w) { w->close(); });
    // ShowGameInfo plays the opening sound before the modal window.
    ShowGameInfo(host(), deal);
    EXPECT_EQ(host().sounds, std::vector<QString>{"WOpenFo"});
}

TEST_F(ClubWindows, GameCounterBalloonText) {
    game::DealState deal;
    deal.GameNumber = 27;
    // Game 27 is round 7 of a 20-round cycle; this and game 48 as round 8 above both fit the game
    // number taken modulo 20.
    EXPECT_EQ(GameCounterBalloonText(host(), deal),
              "<b>Current game</b><br>General number of game: 27<br>"
              "Number of round in a current cycle: 7 / 20");
    // A network client gets no balloon text at all.
    host().game.kind = GameKind::kNetwork;
    host().game.networkClient = true;
    EXPECT_EQ(GameCounterBalloonText(host(), deal), "");
}

// ---- The history window ----

TEST_F(ClubWindows, HistoryListsTheFilesBeforeTheDamagedOne) {
    HistoryMemory memory;
    TFHistory window(host(), memory);
    window.show();
    EXPECT_EQ(window.windowTitle(), "History of games");
    // File 3 is damaged: the list stops before it, and file 4 is not listed.
    ASSERT_EQ(window.ListBox1->count(), 2);
    EXPECT_TRUE(window.ListBox1->item(0)->text().startsWith("File I0001 "));
    EXPECT_TRUE(window.ListBox1->item(1)->text().startsWith("File I0002 "));
    // Width 180 without a scroll bar; the list with 17 files below is 193.
    EXPECT_EQ(window.ListBox1->width(), 180);
    EXPECT_EQ(window.Button1->width(), 180);
    // The last file is chosen the first time; the grid shows its games in file order.
    EXPECT_EQ(window.ListBox1->currentRow(), 1);
    // memory.file counts from 1: row 1 is file 2.
    EXPECT_EQ(memory.file, 2);
    ASSERT_EQ(window.StringGrid1->rowCount(), fixture::kHistoryRecords[1]);
    const char* header[] = {"Time", "Date", "Player", "Games", "Result", "Rating", "Type"};
    for (int column = 0; column < kHistoryColumns; ++column) {
        EXPECT_EQ(window.StringGrid1->horizontalHeaderItem(column)->text(), header[column]);
        EXPECT_EQ(window.StringGrid1->columnWidth(column),
                  kHistoryColumnWidths[static_cast<std::size_t>(column)]);
    }
    const auto lines = fixture::HistoryLines(2, fixture::kHistoryRecords[1]);
    for (int row = 0; row < window.StringGrid1->rowCount(); ++row) {
        // The expected cells are cut from the same generated lines with HistoryRowCells.
        const auto cells = HistoryRowCells(lines[static_cast<std::size_t>(row)]);
        for (int column = 0; column < kHistoryColumns; ++column) {
            EXPECT_EQ(GridText(window.StringGrid1, row, column).toStdString(),
                      cells[static_cast<std::size_t>(column)]);
        }
    }
    EXPECT_EQ(GridText(window.StringGrid1, 0, 2).trimmed(), "Anna");
    EXPECT_EQ(GridText(window.StringGrid1, 1, 6), "Net");
    EXPECT_EQ(GridText(window.StringGrid1, 2, 6), "Account");
    EXPECT_EQ(GridText(window.StringGrid1, 3, 6), "Tourney");
    EXPECT_EQ(window.StringGrid1->currentRow(), 0);
    EXPECT_EQ(window.Animation->Movie().state(), QMovie::Running);
}

TEST_F(ClubWindows, HistoryRemembersTheFileAndTheRow) {
    HistoryMemory memory;
    {
        TFHistory window(host(), memory);
        window.show();
        // Choosing a row updates memory.file and reloads the grid at once.
        window.ListBox1->setCurrentRow(0);
        EXPECT_EQ(memory.file, 1);
        EXPECT_EQ(window.StringGrid1->rowCount(), fixture::kHistoryRecords[0]);
        window.StringGrid1->setCurrentCell(4, 0);
        window.Button1->click();
    }
    // Row 4 of the grid is remembered as 5, so memory.row counts from 1.
    EXPECT_EQ(memory.row, 5);
    {
        TFHistory window(host(), memory);
        window.show();
        EXPECT_EQ(window.ListBox1->currentRow(), 0);
        // A new window over the same memory restores both the file and the row.
        EXPECT_EQ(window.StringGrid1->currentRow(), 4);
    }
    // A remembered file beyond the list is reduced to the last listed one.
    memory.file = 9;
    TFHistory window(host(), memory);
    // File 9 is cut back to the last listed file, 2, and memory is corrected too.
    EXPECT_EQ(window.ListBox1->currentRow(), 1);
    EXPECT_EQ(memory.file, 2);
}

TEST_F(ClubWindows, HistoryWithoutFiles) {
    std::filesystem::remove_all(folder() / kHistoryFolderName);
    // A remembered file and row left from before, to show that they are reset.
    HistoryMemory memory{2, 3};
    TFHistory window(host(), memory);
    window.show();
    ASSERT_EQ(window.ListBox1->count(), 1);
    EXPECT_EQ(window.ListBox1->item(0)->text(), "No History Files");
    EXPECT_FALSE(window.ListBox1->isEnabled());
    EXPECT_EQ(window.StringGrid1->rowCount(), 0);
    // With no files, the remembered file becomes 0.
    EXPECT_EQ(memory.file, 0);
    WhenOpen([](QWidget* w) { w->close(); });
    ShowHistory(host());
    EXPECT_EQ(host().sounds, std::vector<QString>{"WOpenFo"});
}

TEST_F(ClubWindows, HistoryListIsWiderWithAScrollBar) {
    // Files 1 to 17 with one record each replace the fixture's files, the damaged third included,
    // so all 17 are listed and the list needs a scroll bar.
    for (int number = 1; number <= 17; ++number) {
        WriteFileAtomically(HistoryFilePath(folder(), number),
                            FormatHistory(fixture::HistoryLines(number, 1)));
    }
    HistoryMemory memory;
    TFHistory window(host(), memory);
    window.show();
    EXPECT_EQ(window.ListBox1->count(), 17);
    EXPECT_EQ(window.ListBox1->width(), 193);
    EXPECT_EQ(window.Button1->width(), 193);
}

}  // namespace
}  // namespace falbrin::records
