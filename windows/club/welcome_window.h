// The welcome window `TFormPassword` ("Welcome!"), where a player signs in before a game: a club
// member types the password, a new player chooses a name and a password, and the player of a
// running game gives a new name ("To change a name"). In a network game it also chooses between
// server and client, takes the server's address and port and lists this machine's addresses;
// OK then hands the connection to the host, which waits for the other copy. The rules of the
// fields and checks are in records/sign_in.h; this is the window around them.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <optional>

#include "common/interface_report.h"
#include "records/after_game.h"
#include "records/sign_in.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/club/club_host.h"

namespace falbrin::records {

/// The help book's page about setting up a router for a network game, opened by "?".
inline constexpr char kRouterHelpPage[] = "network.html";
/// The loopback address offered after this machine's addresses, and how far the network part
/// makes the window grow (the two rows of addresses with their captions included).
inline constexpr char kLoopbackAddress[] = "127.0.0.1";
inline constexpr int kAddressCaptionHeight = 13;
inline constexpr int kNetworkExtraHeight = 160 + 2 * kAddressCaptionHeight;
/// The "Number games:" box: its range and the one value a network game plays.
inline constexpr int kMostNetworkGames = 30;

class TFormPassword : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window for a member (slot 1 to 5) or a new player (slot 6); for kChangeName,
    /// current_name is the running player's name.
    TFormPassword(ClubHost& host, WelcomeMode mode, int slot, const QString& current_name = {},
                  QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;  ///< the message line
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    widgets::TZibCardsButton* Button1;
    widgets::TZibCardsButton* Button2;
    // The network part, made only in a network game (null otherwise).
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioServer = nullptr;
    QRadioButton* RadioClient = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label7 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    widgets::TZibCardsButton* Button3 = nullptr;
    widgets::TZibCardsButton* Button4 = nullptr;
    std::array<QLineEdit*, kInterfaceAddressSlots> EditIP{};
    /// The caption above each address: which address it is (local network, internet, loop).
    std::array<QLabel*, kInterfaceAddressSlots> LabelIP{};

    /// The player who signed in, once OK succeeded.
    const std::optional<CurrentPlayer>& SignedIn() const { return signedIn_; }
    /// True in a network game (the window shows the network part).
    bool NetworkGame() const { return network_; }

    /// OK: the checks, then success or, in a network game, the connection.
    void Button1Click();
    /// "To receive the IP-addresses".
    void Button3Click();
    /// "?": the router document.
    void Button4Click();
    /// Server or client chosen.
    void RadioGroup1Click();
    /// Typing in the address field and in the port field.
    void Edit4Change();
    void Edit5Change();

  protected:
    void ArrangeContent(widgets::Look look) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void CreateNetworkPart();
    void Refuse(game::WordKey message, QLineEdit* focus);
    /// OK accepted: the player is signed in, the settings file written, the window closed.
    void SignInDone(const CurrentPlayer& player);
    /// The player of the accepted fields; nothing when the member's line cannot be read.
    std::optional<CurrentPlayer> PlayerOfFields() const;
    std::filesystem::path ProfilePath() const;
    /// The member's line of the profile file in use; empty when there is none.
    std::string MemberLine() const;

    ClubHost& host_;
    WelcomeMode mode_;
    int slot_;
    bool network_;
    WelcomeOpening opening_;
    std::optional<CurrentPlayer> signedIn_;
    QImage grownBackground_;  ///< the purple background grown by the network part
};

/// The purple background grown to `height`: the rows from `repeatFrom` down to the frame at the
/// bottom edge (`edge` rows high) repeat until the frame closes the taller picture.
QImage GrowBackground(const QImage& background, int height, int repeatFrom, int edge);

/// Opens the welcome window modally for a member (slot 1 to 5) or a new player (slot 6), after
/// playing "WOpenFo". The player who signed in, or nothing when the window was closed without.
std::optional<CurrentPlayer> ShowWelcome(int slot, ClubHost& host, QWidget* parent = nullptr);

/// "To change a name" during a game: the welcome window opens as for a new player with the
/// current name; on success the member's line in "Falbrin.clb" takes the new name and password,
/// the player's values follow, and the user is told the new name. True when the name changed
/// (the score board's name plate is then to be renewed by the caller).
bool ChangeName(ClubHost& host, CurrentPlayer& player, QWidget* parent = nullptr);

}  // namespace falbrin::records
