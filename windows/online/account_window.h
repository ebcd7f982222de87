// The account window (TFAcc1): the player's account on the web service. Page "My account" holds
// the account's fields with the lamps that grade them, the continent and country, the sex, the
// registration date, "Play global rating" and the club's size, and the buttons that create the
// account, sign in and out and save or delete the user file; "My results" shows the account's
// record for this game, "Top 10" the account top ten, "Zibs" its balance and the transfer to
// another member, "About me" its photo and personal details, "President" those of the club's
// president (the leader of the account top ten). Every request runs off the window's thread and
// its answer comes back as an event (client/async_request.h); the window shows the waiting cursor
// meanwhile and takes no second sign-in, registration or transfer while one is out.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "client/service_client.h"
#include "records/passport.h"
#include "widgets/designed_form.h"
#include "widgets/page_control.h"
#include "widgets/zib_cards_button.h"
#include "windows/online/account_details_view.h"

namespace falbrin::app {

class TFAcc1 : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// `forAccountGame`: opened by the menu's fifth member button, so that "Play global rating"
    /// may be ticked; `userFile`: where "Save" writes the user file.
    TFAcc1(widgets::DesignHost& host, net::ServiceClient& online, bool forAccountGame,
           std::filesystem::path userFile, QWidget* parent = nullptr);

    widgets::PageControl* PageControl1;
    // "My account"
    QLabel* LabelHeading;
    QLabel* ImageState;  // the account lamp: red signed out, yellow signed in, green playing
    QLineEdit* EditNick;
    QLineEdit* EditPassword;
    QCheckBox* CheckHide;
    QComboBox* ComboContinent;
    QComboBox* ComboCountry;
    QLineEdit* EditCity;
    QLineEdit* EditEMail;
    QComboBox* ComboSex;
    QLabel* LabelRegistration;
    QCheckBox* CheckPlay;
    QLabel* LabelMembers;
    std::array<QLabel*, 4> FieldLamps{};  // nick, password, city, e-mail
    widgets::TZibCardsButton* ButtonCreate;
    widgets::TZibCardsButton* ButtonLogin;
    widgets::TZibCardsButton* ButtonSave;
    widgets::TZibCardsButton* ButtonDelete;
    // "My results"
    QLabel* LabelResults;
    widgets::TZibCardsButton* ButtonRefreshResults;
    // "Top 10"
    std::array<QLabel*, 10> TopRows{};
    widgets::TZibCardsButton* ButtonRefreshTop;
    // "Zibs"
    QLabel* LabelBalance;
    QLineEdit* EditTransferNick;
    QSpinBox* SpinAmount;
    widgets::TZibCardsButton* ButtonTransfer;
    // "About me"
    AccountDetailsView* AboutDetails;  // the photo and the fourteen fields
    widgets::TZibCardsButton* ButtonRefreshPhoto;
    widgets::TZibCardsButton* ButtonEditInfo;  // opens the second account window
    // "President"
    QLabel* LabelPresident;  // "President: " and the nick, or "No Connect"
    QLabel* ImagePresidentFlag;
    QLabel* LabelPresidentPlace;  // country and city
    QLabel* LabelPresidentRating;
    AccountDetailsView* PresidentDetails;
    widgets::TZibCardsButton* ButtonClose;

    void ButtonCreateClick();
    void ButtonLoginClick();
    void ButtonSaveClick();
    void ButtonDeleteClick();
    void ButtonTransferClick();
    void ButtonRefreshResultsClick();
    void CheckPlayClick(bool checked);
    void ButtonRefreshPhotoClick();
    /// Reads the account top ten and shows it ("No Connect" when it cannot be read).
    void ButtonRefreshTopClick();
    void ButtonEditInfoClick();
    /// Reads the club's president, the details and the picture, and shows them.
    void ReadPresident();

    /// Re-grades the fields and sets what is available, after every change.
    void UpdateControls();

  protected:
    void ArrangeContent(widgets::Look look) override;

  private:
    QWidget* MakeAccountPage();
    QWidget* MakeResultsPage();
    QWidget* MakeTopTenPage();
    QWidget* MakeZibsPage();
    QWidget* MakeAboutPage();
    QWidget* MakePresidentPage();
    void ShowPresident();
    void ShowAccount();
    void ReadClubMembers();
    void ShowTopTen(const std::optional<std::vector<net::TZibTop10>>& top);
    void ShowRegistered(net::RegisterOutcome outcome);
    void ShowTransfer(net::TransferOutcome outcome);
    /// Loads the account's picture into its slot (off the window's thread).
    void LoadOwnPicture();
    records::Lamp FieldLamp(records::AccountField field) const;

    net::ServiceClient& online_;
    bool forAccountGame_;
    std::filesystem::path userFile_;
    std::optional<int> clubMembers_;
    bool membersWaiting_ = false;
    net::Ticket accountRequest_;                   // a sign-in, registration or transfer
    bool presidentRead_ = false;                   // read at least once
    std::optional<net::ClubPresident> president_;  // nothing when the read failed
};

/// Opens the account window; true when the account's sign-in state or nick changed.
bool OpenAccountWindow(widgets::DesignHost& host, net::ServiceClient& online, bool forAccountGame,
                       const std::filesystem::path& userFile, QWidget* parent = nullptr);

}  // namespace falbrin::app
