/*
 * Builds and drives the first account window (TFAcc1), a modal form with six pages: the sign-in
 * fields, the player's results, the club's top ten, the Zibs balance and transfer, the player's
 * own details and photo, and the club president. Each page is laid out once by its Make…Page
 * method. Every request to the service goes through online_.WithAccount or net::RunRequest, and
 * its result comes back to a Show… method. ShowAccount redraws every page from the account's
 * current state and ends in UpdateControls, which works out which fields and buttons are usable.
 * Create, login and transfer share one ticket, accountRequest_, so a second click is ignored while
 * one of them is still running.
 */
#include "windows/online/account_window.h"

#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "common/cp1251.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/countries.h"
#include "records/game_info.h"
#include "records/user_file.h"
#include "widgets/png_resource.h"
#include "windows/online/account_info_window.h"
#include "windows/online/account_pictures.h"
#include "windows/shared/country_flag_size.h"
#include "windows/shared/country_flags.h"
#include "windows/shared/modal_window.h"

namespace falbrin::app {

namespace {

using net::AccountStatus;
using net::StillRunning;
using Change = net::ServiceClient::Change;
using records::AccountField;
using records::Lamp;

// Layout in pixels. A row of a page starts at kMargin + row * kRowStep, and its field starts right
// of a label column kLabelWidth wide.
constexpr int kMargin = 16;
constexpr int kLabelWidth = 150;
constexpr int kFieldWidth = 220;
constexpr int kRowHeight = 26;
constexpr int kRowStep = 36;
constexpr int kLampSide = 24;
constexpr int kButtonWidth = 180;
constexpr int kWideButtonWidth = 260;
constexpr int kButtonHeight = 32;
constexpr int kFootGap = 12;
constexpr int kCloseWidth = 120;
constexpr int kTextHeight = 14;
// Upper bound of the transfer amount box; its lower bound is 0.
constexpr int kLargestTransfer = 1000000;
// Slots in the service client's picture store: slot 1 holds the signed-in player's photo and slot
// 2 the president's.
constexpr int kOwnPhotoSlot = 1;
constexpr int kPresidentPhotoSlot = 2;
// The framed photo is 200 + 2 * 10 = 220 wide, and the "Refresh photo" button is given the same
// width.
constexpr int kPhotoWidth = records::kAccountPhotoWidth + 2 * records::kAccountFrameBorder;
constexpr int kDetailsWidth = 700;
constexpr int kDetailsHeight = 400;
// The president's nick, country and city, and rating stand above the details.
constexpr int kPresidentLines = 3;
// Each of the three president lines is this tall. The details view is moved down by three lines
// plus half a line, 84 pixels.
constexpr int kPresidentLineStep = 24;

// FromCp1251 turns the stored CP1251 bytes into a std::string, and QString::fromStdString reads
// that string as UTF-8.
QString FromBytes(std::string_view cp1251) {
    return QString::fromStdString(FromCp1251(cp1251));
}

// The reverse of FromBytes: the text goes to a UTF-8 std::string and then to the CP1251 bytes that
// the service records hold.
std::string ToBytes(const QString& text) {
    return ToCp1251(text.toStdString());
}

// Uses the explicit length, since a string_view need not end in a null byte.
QString ShortCountryName(std::string_view code) {
    const std::string_view name = records::CountryOf(code).shortName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

/// A label and its field on one row of a page.
void PlaceRow(QLabel* label, QWidget* field, int row, int width = kFieldWidth) {
    // Makes the label the field's buddy, which also lets the label's shortcut reach the field. For
    // example, row 2 puts the label at (16, 88) and the field at (166, 88).
    label->setBuddy(field);  // names the field for a screen reader
    label->setGeometry(kMargin, kMargin + row * kRowStep, kLabelWidth, kRowHeight);
    field->setGeometry(kMargin + kLabelWidth, kMargin + row * kRowStep, width, kRowHeight);
}

// The page becomes the button's parent, so the page owns it.
widgets::TZibCardsButton* MakeButton(const QString& text, QWidget* page) {
    auto* button = new widgets::TZibCardsButton(page);
    button->setText(text);
    return button;
}

}  // namespace

// Builds the six pages in tab order and adds the close button. It then asks for the club member
// count before drawing the account, so the members line first reads "Please, wait...".
TFAcc1::TFAcc1(widgets::DesignHost& host, net::ServiceClient& online, bool forAccountGame,
               std::filesystem::path userFile, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFAcc1, host, parent),
      online_(online),
      forAccountGame_(forAccountGame),
      userFile_(std::move(userFile)) {
    setWindowTitle(qText("My account"));
    PageControl1 = new widgets::PageControl(Content());
    PageControl1->AddPage(MakeAccountPage(), qText("My account"));
    PageControl1->AddPage(MakeResultsPage(), qText("My results"));
    PageControl1->AddPage(MakeTopTenPage(), qText("Top 10"));
    PageControl1->AddPage(MakeZibsPage(), qText("Zibs"));
    PageControl1->AddPage(MakeAboutPage(), qText("About me"));
    PageControl1->AddPage(MakePresidentPage(), qText("President"));
    ButtonClose = AddOkButton();
    // The top ten and the president are read when their pages are first shown, the top ten
    // again with its button.
    connect(PageControl1, &widgets::PageControl::CurrentChanged, this, [this](int index) {
        // Page() resolves the new index, and each page is recognised by the parent of one of its
        // widgets.
        const QWidget* page = PageControl1->Page(index);
        // An empty first row means the top ten has never been read. After any read, ShowTopTen
        // always puts text in row 0.
        if (page == ButtonRefreshTop->parentWidget() && TopRows[0]->text().isEmpty()) {
            ButtonRefreshTopClick();
        } else if (page == PresidentDetails->parentWidget() && !presidentRead_) {
            ReadPresident();
        }
    });
    ReadClubMembers();
    ShowAccount();
}

// Builds the sign-in page. It has eight label-and-field rows below the heading, a lamp beside four
// of the fields, the "Hide password" box, and four buttons stacked to the right.
QWidget* TFAcc1::MakeAccountPage() {
    auto* page = new QWidget;
    LabelHeading = new QLabel(qText("Your account information"), page);
    ImageState = new QLabel(page);
    EditNick = new QLineEdit(page);
    EditNick->setMaxLength(static_cast<int>(records::kAccountNickLength));
    EditPassword = new QLineEdit(page);
    EditPassword->setMaxLength(static_cast<int>(records::kAccountPasswordLength));
    CheckHide = new QCheckBox(qText("Hide password"), page);
    // The password starts hidden, and the echo mode is set to match the box's checked state.
    CheckHide->setChecked(true);
    EditPassword->setEchoMode(QLineEdit::Password);
    connect(CheckHide, &QCheckBox::toggled, this, [this](bool hide) {
        EditPassword->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    ComboContinent = new QComboBox(page);
    // The continent box lists continents from index 0, and continent numbers start at 1. The
    // country list therefore starts on continent 1 and is rebuilt with index + 1 whenever the
    // continent changes.
    records::ListContinents(*ComboContinent);
    ComboCountry = new QComboBox(page);
    records::ListCountries(*ComboCountry, 1);
    connect(ComboContinent, &QComboBox::currentIndexChanged, this, [this](int index) {
        records::ListCountries(*ComboCountry, index + 1);
        ComboCountry->setCurrentIndex(0);
    });
    EditCity = new QLineEdit(page);
    EditCity->setMaxLength(static_cast<int>(records::kAccountCityLength));
    EditEMail = new QLineEdit(page);
    EditEMail->setMaxLength(static_cast<int>(records::kAccountEMailLength));
    ComboSex = new QComboBox(page);
    ComboSex->addItem(QStringLiteral("M"));
    ComboSex->addItem(QStringLiteral("W"));
    LabelRegistration = new QLabel(page);
    CheckPlay = new QCheckBox(qText("Play global rating"), page);
    connect(CheckPlay, &QCheckBox::clicked, this, &TFAcc1::CheckPlayClick);
    LabelMembers = new QLabel(page);
    for (QLabel*& lamp : FieldLamps) {
        lamp = new QLabel(page);
    }
    ButtonCreate = MakeButton(qText("Create an account"), page);
    ButtonLogin = MakeButton(qText("Login to account"), page);
    ButtonSave = MakeButton(qText("Save"), page);
    ButtonDelete = MakeButton(qText("Delete"), page);
    connect(ButtonCreate, &QAbstractButton::clicked, this, &TFAcc1::ButtonCreateClick);
    connect(ButtonLogin, &QAbstractButton::clicked, this, &TFAcc1::ButtonLoginClick);
    connect(ButtonSave, &QAbstractButton::clicked, this, &TFAcc1::ButtonSaveClick);
    connect(ButtonDelete, &QAbstractButton::clicked, this, &TFAcc1::ButtonDeleteClick);
    for (QLineEdit* edit : {EditNick, EditPassword, EditCity, EditEMail}) {
        // Every keystroke in these four fields recomputes the lamps and the buttons they gate.
        connect(edit, &QLineEdit::textChanged, this, &TFAcc1::UpdateControls);
    }

    // The empty label stands beside the country box, so the continent and country boxes read as
    // one "Country" entry over two rows.
    const QString labels[] = {qText("Nick"), qText("Password"),    qText("Country"),
                              QString(),     qText("City"),        qText("E-Mail:"),
                              qText("Sex"),  qText("Registration")};
    QWidget* fields[] = {EditNick, EditPassword, ComboContinent, ComboCountry,
                         EditCity, EditEMail,    ComboSex,       LabelRegistration};
    const int top = 1;  // below the heading
    for (int i = 0; i < 8; ++i) {
        PlaceRow(new QLabel(labels[i], page), fields[i], top + i);
    }
    LabelHeading->setGeometry(kMargin + kLampSide + 8, kMargin, 500, kRowHeight);
    ImageState->setGeometry(kMargin, kMargin, kLampSide, kLampSide);
    const int lampLeft = kMargin + kLabelWidth + kFieldWidth + 8;
    // The lamps sit on the Nick, Password, City and E-Mail rows, in the same order as FieldLamps
    // and as the fields in UpdateControls. lampLeft is 16 + 150 + 220 + 8 = 394.
    const int lampRows[] = {top, top + 1, top + 4, top + 5};
    for (int i = 0; i < 4; ++i) {
        FieldLamps[static_cast<std::size_t>(i)]->setGeometry(
            lampLeft, kMargin + lampRows[i] * kRowStep + 1, kLampSide, kLampSide);
    }
    CheckHide->setGeometry(lampLeft + kLampSide + 8, kMargin + (top + 1) * kRowStep, 200,
                           kRowHeight);
    CheckPlay->setGeometry(kMargin, kMargin + (top + 8) * kRowStep, 360, kRowHeight);
    LabelMembers->setGeometry(kMargin, kMargin + (top + 9) * kRowStep, 360, kRowHeight);
    // The buttons stand right of the fields, below the password row and its check box, wide
    // enough for the longest language.
    const int buttonsLeft = lampLeft + kLampSide + 24;
    // Button i's top is 16 + 3 * 36 + 8 + i * 44, so the four buttons start at 132, 176, 220 and
    // 264.
    widgets::TZibCardsButton* buttons[] = {ButtonCreate, ButtonLogin, ButtonSave, ButtonDelete};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setGeometry(buttonsLeft,
                                kMargin + (top + 2) * kRowStep + 8 + i * (kButtonHeight + 12),
                                kWideButtonWidth, kButtonHeight);
    }
    return page;
}

// The results label is eight rows tall, enough for the six lines ShowAccount writes, and the
// Refresh button sits below it.
QWidget* TFAcc1::MakeResultsPage() {
    auto* page = new QWidget;
    LabelResults = new QLabel(page);
    LabelResults->setGeometry(kMargin, kMargin, 600, 8 * kRowStep);
    LabelResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ButtonRefreshResults = MakeButton(qText("Refresh"), page);
    ButtonRefreshResults->setGeometry(kMargin, kMargin + 8 * kRowStep, kButtonWidth, kButtonHeight);
    connect(ButtonRefreshResults, &QAbstractButton::clicked, this,
            &TFAcc1::ButtonRefreshResultsClick);
    return page;
}

// Each row is 30 pixels below the one before. The Refresh button is placed at the height of an
// eleventh row.
QWidget* TFAcc1::MakeTopTenPage() {
    auto* page = new QWidget;
    for (std::size_t i = 0; i < TopRows.size(); ++i) {
        TopRows[i] = new QLabel(page);
        TopRows[i]->setGeometry(kMargin, kMargin + static_cast<int>(i) * (kRowHeight + 4), 640,
                                kRowHeight);
        // Plain text, so nicks and cities from the service are shown as typed and never read as
        // markup.
        TopRows[i]->setTextFormat(Qt::PlainText);
    }
    ButtonRefreshTop = MakeButton(qText("Refresh"), page);
    ButtonRefreshTop->setGeometry(kMargin, kMargin + 11 * (kRowHeight + 4), kButtonWidth,
                                  kButtonHeight);
    connect(ButtonRefreshTop, &QAbstractButton::clicked, this, &TFAcc1::ButtonRefreshTopClick);
    return page;
}

// Reads the list through the account. Change::None is passed, and ShowTopTen receives the optional
// list.
void TFAcc1::ButtonRefreshTopClick() {
    online_.WithAccount(
        this, [](net::Account& account) { return account.ReadTopTen(); },
        [this](const std::optional<std::vector<net::TZibTop10>>& top) { ShowTopTen(top); },
        Change::None);
}

// There are three cases. With no list at all, row 0 says "No Connect". When every entry has an
// empty nick (an empty list included), row 0 says "No entries yet". Otherwise each row that has a
// non-empty nick is filled. All other rows are cleared.
void TFAcc1::ShowTopTen(const std::optional<std::vector<net::TZibTop10>>& top) {
    const bool none =
        top && std::none_of(top->begin(), top->end(),
                            [](const net::TZibTop10& entry) { return !entry.Nick.empty(); });
    for (std::size_t i = 0; i < TopRows.size(); ++i) {
        QString row;
        if (!top || none) {
            row = i == 0 ? qText(top ? "No entries yet" : "No Connect") : QString();
        } else if (i < top->size() && !(*top)[i].Nick.empty()) {
            const net::TZibTop10& entry = (*top)[i];
            // An entry for Ann from "New_York", sex 'W', rating 12.5, at index 0 reads "1. Ann,
            // New York, <country short name> (W)  12.50". Underscores in the stored city become
            // spaces.
            row = QString::number(i + 1) + QStringLiteral(". ") + FromBytes(entry.Nick) +
                  QStringLiteral(", ") +
                  FromBytes(entry.City).replace(QLatin1Char('_'), QLatin1Char(' ')) +
                  QStringLiteral(", ") + ShortCountryName(entry.Country) + QStringLiteral(" (") +
                  QLatin1Char(entry.Sex) + QStringLiteral(")  ") +
                  QString::number(entry.Rating, 'f', 2);
        }
        TopRows[i]->setText(row);
    }
}

// The balance line is at the top, and the transfer nick and amount are on rows 2 and 3. The nick
// field has the same length limit as the account nick.
QWidget* TFAcc1::MakeZibsPage() {
    auto* page = new QWidget;
    LabelBalance = new QLabel(page);
    LabelBalance->setGeometry(kMargin, kMargin, 500, kRowHeight);
    EditTransferNick = new QLineEdit(page);
    EditTransferNick->setMaxLength(static_cast<int>(records::kAccountNickLength));
    SpinAmount = new QSpinBox(page);
    SpinAmount->setRange(0, kLargestTransfer);
    PlaceRow(new QLabel(qText("Nick"), page), EditTransferNick, 2);
    PlaceRow(new QLabel(qText("Amount"), page), SpinAmount, 3, 120);
    ButtonTransfer = MakeButton(qText("Transfer"), page);
    ButtonTransfer->setGeometry(kMargin + kLabelWidth, kMargin + 4 * kRowStep + 8, kButtonWidth,
                                kButtonHeight);
    connect(ButtonTransfer, &QAbstractButton::clicked, this, &TFAcc1::ButtonTransferClick);
    return page;
}

// Arrange(0) puts the details at the view's top. ContentBottom then gives the height the buttons
// go below.
QWidget* TFAcc1::MakeAboutPage() {
    auto* page = new QWidget;
    AboutDetails = new AccountDetailsView(page);
    AboutDetails->setGeometry(kMargin, kMargin, kDetailsWidth, kDetailsHeight);
    AboutDetails->Arrange(0);
    // The buttons below the photo and the fourteen fields.
    const int buttonsTop = kMargin + AboutDetails->ContentBottom() + kFootGap;
    ButtonRefreshPhoto = MakeButton(qText("Refresh photo"), page);
    ButtonRefreshPhoto->setGeometry(kMargin, buttonsTop, kPhotoWidth, kButtonHeight);
    ButtonEditInfo = MakeButton(qText("Update info"), page);
    ButtonEditInfo->setGeometry(2 * kMargin + kPhotoWidth, buttonsTop, kWideButtonWidth,
                                kButtonHeight);
    connect(ButtonRefreshPhoto, &QAbstractButton::clicked, this, &TFAcc1::ButtonRefreshPhotoClick);
    connect(ButtonEditInfo, &QAbstractButton::clicked, this, &TFAcc1::ButtonEditInfoClick);
    return page;
}

// Arrange leaves 84 pixels above the details for the president's nick, flag and place, and rating.
// These three lines start right of the photo, at x = 16 + 220 + 16 = 252.
QWidget* TFAcc1::MakePresidentPage() {
    auto* page = new QWidget;
    PresidentDetails = new AccountDetailsView(page);
    PresidentDetails->setGeometry(kMargin, kMargin, kDetailsWidth, kDetailsHeight);
    PresidentDetails->Arrange(kPresidentLines * kPresidentLineStep + kPresidentLineStep / 2);
    const int left = kMargin + kPhotoWidth + kMargin;
    LabelPresident = new QLabel(page);
    LabelPresident->setTextFormat(Qt::PlainText);
    LabelPresident->setGeometry(left, kMargin, kDetailsWidth - left, kPresidentLineStep);
    ImagePresidentFlag = new QLabel(page);
    // The flag is 5 pixels below the top of the second line. The place text starts 6 pixels right
    // of the flag.
    ImagePresidentFlag->setGeometry(left, kMargin + kPresidentLineStep + 5, records::kFlagWidth,
                                    records::kFlagHeight);
    LabelPresidentPlace = new QLabel(page);
    LabelPresidentPlace->setTextFormat(Qt::PlainText);
    LabelPresidentPlace->setGeometry(left + records::kFlagWidth + 6, kMargin + kPresidentLineStep,
                                     kDetailsWidth - left, kPresidentLineStep);
    LabelPresidentRating = new QLabel(page);
    LabelPresidentRating->setTextFormat(Qt::PlainText);
    LabelPresidentRating->setGeometry(left, kMargin + 2 * kPresidentLineStep, kDetailsWidth - left,
                                      kPresidentLineStep);
    return page;
}

// Reads the president's record and, when the record names a nick, that member's photo. Both arrive
// together in ShowPresident.
void TFAcc1::ReadPresident() {
    struct Read {
        std::optional<net::ClubPresident> president;
        std::optional<std::string> picture;
    };
    online_.WithAccount(
        this,
        [base = online_.Addresses().Base()](net::Account& account) {
            Read read{account.ReadPresident(), std::nullopt};
            // No photo is fetched when the read failed or when the club has no president (empty
            // nick).
            if (read.president && !read.president->leader.Nick.empty()) {
                read.picture =
                    net::ServiceClient::FetchAccountPicture(base, read.president->leader.Nick);
            }
            return read;
        },
        [this](Read read) {
            presidentRead_ = true;
            president_ = std::move(read.president);
            // Slot 2 is cleared to a null image when there is no photo, and also when the bytes
            // are not a readable JPEG, since QImage::fromData then gives a null image.
            online_.SetAccountPicture(
                kPresidentPhotoSlot,
                read.picture ? QImage::fromData(QByteArray::fromStdString(*read.picture), "JPEG")
                             : QImage());
            ShowPresident();
        },
        Change::None);
}

// The top line has four states: empty before the first read finishes, "No Connect" when the read
// failed, "No entries yet" when there is no president, and the president's nick otherwise. The
// flag, place, rating and details are shown only in the last state, and they are cleared with
// empty records in the other three.
void TFAcc1::ShowPresident() {
    const bool known = president_ && !president_->leader.Nick.empty();
    if (!presidentRead_) {
        LabelPresident->clear();
    } else if (!president_) {
        LabelPresident->setText(qText("No Connect"));
    } else if (!known) {
        LabelPresident->setText(qText("No entries yet"));
    } else {
        LabelPresident->setText(qText("President") + QStringLiteral(": ") +
                                (known ? FromBytes(president_->leader.Nick) : QString()));
    }
    const net::TZibTop10 leader = known ? president_->leader : net::TZibTop10{};
    ImagePresidentFlag->setPixmap(known ? records::CountryFlag(leader.Country) : QPixmap());
    LabelPresidentPlace->setText(
        known ? ShortCountryName(leader.Country) + QStringLiteral(", ") +
                    FromBytes(leader.City).replace(QLatin1Char('_'), QLatin1Char(' '))
              : QString());
    LabelPresidentRating->setText(known ? qText("Rating") + QStringLiteral(": ") +
                                              QString::number(leader.Rating, 'f', 2)
                                        : QString());
    PresidentDetails->ShowDetails(known ? president_->info : net::TInfo14{});
    PresidentDetails->ShowPhoto(online_.AccountPicture(kPresidentPhotoSlot));
}

// Takes the edit by the field's numeric value, so AccountField's Nick, Password, City and EMail
// must be 0 to 3 in the same order as this array.
records::Lamp TFAcc1::FieldLamp(AccountField field) const {
    const QLineEdit* edits[] = {EditNick, EditPassword, EditCity, EditEMail};
    return records::AccountFieldLamp(field, edits[static_cast<int>(field)]->text().toStdString());
}

// Recomputes the four lamps and every enabled state from the account, the paused flag and whether
// the user file exists. It runs on every keystroke in the four fields and at the end of each
// ShowAccount.
void TFAcc1::UpdateControls() {
    const net::Account& account = online_.Account();
    const bool signedIn = account.Status() != AccountStatus::SignedOut;
    const bool paused = online_.Addresses().BoardsPaused();
    const AccountField fields[] = {AccountField::Nick, AccountField::Password, AccountField::City,
                                   AccountField::EMail};
    std::array<Lamp, 4> lamps{};
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        lamps[i] = FieldLamp(fields[i]);
        FieldLamps[i]->setPixmap(widgets::BuiltinPixmap(records::LampPicture(lamps[i])));
    }
    const bool nickGood = lamps[0] == Lamp::Green;
    const bool passwordGood = lamps[1] == Lamp::Green;
    const bool cityUsable = lamps[2] != Lamp::Red;
    const bool mailGood = lamps[3] == Lamp::Green;
    // A new account needs green nick, password and e-mail. The city only has to avoid red, so a
    // yellow city is accepted.
    ButtonCreate->setEnabled(!paused && !signedIn && nickGood && passwordGood && mailGood &&
                             cityUsable);
    // While signed in, this button signs out and stays enabled whatever the fields say. While
    // signed out, it needs a green nick and password.
    ButtonLogin->setEnabled(!paused && (signedIn || (nickGood && passwordGood)));
    ButtonLogin->setText(signedIn ? qText("Sign out") : qText("Login to account"));
    const bool fileSaved = std::filesystem::exists(userFile_);
    // Save writes the signed-in nick and password to the user file only while no such file exists.
    // Delete works whenever the file exists, even when signed out.
    ButtonSave->setEnabled(!paused && signedIn && !fileSaved);
    ButtonDelete->setEnabled(!paused && fileSaved);
    CheckPlay->setEnabled(!paused && signedIn && forAccountGame_);
    for (QWidget* field : std::initializer_list<QWidget*>{
             EditNick, EditPassword, ComboContinent, ComboCountry, EditCity, EditEMail, ComboSex}) {
        // The account fields are locked while signed in, so they keep showing the signed-in
        // account's values.
        field->setEnabled(!signedIn);
    }
    ButtonTransfer->setEnabled(signedIn);
    ButtonRefreshPhoto->setEnabled(signedIn);
    ButtonEditInfo->setEnabled(signedIn);
    ButtonRefreshResults->setEnabled(signedIn);
    // Playing takes precedence over merely signed in for the state picture.
    const records::AccountState state = account.Status() == AccountStatus::Playing
                                            ? records::AccountState::kPlaying
                                        : signedIn ? records::AccountState::kSignedIn
                                                   : records::AccountState::kSignedOut;
    ImageState->setPixmap(widgets::BuiltinPixmap(records::AccountLampPicture(state)));
}

// Redraws all pages from the account. It is called after every request finishes, so what is shown
// always follows the account's current state rather than the request's result.
void TFAcc1::ShowAccount() {
    const net::Account& account = online_.Account();
    const bool signedIn = account.Status() != AccountStatus::SignedOut;
    if (signedIn) {
        const net::TZibUser& user = account.User();
        EditNick->setText(FromBytes(user.Nick));
        EditPassword->setText(FromBytes(user.Pw));
        EditCity->setText(FromBytes(user.City));
        EditEMail->setText(FromBytes(user.EMail));
        ComboSex->setCurrentIndex(user.Sex == 'W' ? 1 : 0);
        // The account's fields are filled in only when the stored country code can be read;
        // otherwise the country boxes are left as they were.
        if (const auto place = records::ReadCountryCode(user.Country1)) {
            // Setting the continent can fire the continent handler, which relists and picks
            // country 0. The explicit relist and index that follow then select the stored country.
            // The relist is still needed when the continent index does not change, because no
            // handler fires then.
            ComboContinent->setCurrentIndex(place->continent - 1);
            records::ListCountries(*ComboCountry, place->continent);
            ComboCountry->setCurrentIndex(place->index);
        }
    }
    LabelRegistration->setText(signedIn ? FromBytes(account.User().DateR)
                                        : QStringLiteral("00.00.0000"));
    CheckPlay->setChecked(account.Status() == AccountStatus::Playing);
    // Three states: "Please, wait..." while the count is being read, the count once it is known,
    // and "No Connect" when the last read failed.
    LabelMembers->setText(qText("Club members: ") + (membersWaiting_ ? qText("Please, wait...")
                                                     : clubMembers_ ? QString::number(*clubMembers_)
                                                                    : qText("No Connect")));
    const net::TZibGame& game = account.Game();
    LabelResults->setText(
        signedIn ? qText("Games played") + QStringLiteral(": ") + QString::number(game.Kon) +
                       QLatin1Char('\n') + qText("Rating") + QStringLiteral(": ") +
                       QString::number(game.Rating, 'f', 2) + QLatin1Char('\n') +
                       qText("Best result") + QStringLiteral(": ") + QString::number(game.Best) +
                       QLatin1Char('\n') + qText("Series completed") + QStringLiteral(": ") +
                       QString::number(game.Sessions) + QLatin1Char('\n') +
                       qText("Games in the series") + QStringLiteral(": ") +
                       QString::number(game.KonL) + QLatin1Char('\n') + qText("Series score") +
                       QStringLiteral(": ") + QString::number(game.Score)
                 : QString());
    // Without a known balance, the line shows "No Connect" while signed in and only "Balance: "
    // while signed out.
    LabelBalance->setText(qText("Balance") + QStringLiteral(": ") +
                          (account.Zibs()
                               ? QString::number(*account.Zibs()) + QLatin1Char(' ') + qText("Zibs")
                               : (signedIn ? qText("No Connect") : QString())));
    AboutDetails->ShowDetails(signedIn ? account.User().Info : net::TInfo14{});
    AboutDetails->ShowPhoto(online_.AccountPicture(kOwnPhotoSlot));
    ShowPresident();
    UpdateControls();
}

// The waiting flag is set before the request starts and cleared in the result handler, so the
// members line shows "Please, wait..." in between.
void TFAcc1::ReadClubMembers() {
    membersWaiting_ = true;
    online_.WithAccount(
        this, [](net::Account& account) { return account.ReadClubMembers(); },
        [this](std::optional<int> members) {
            membersWaiting_ = false;
            clubMembers_ = members;
            ShowAccount();
        },
        Change::None);
}

// The record is built from the fields as they are at the click. The country is given as a code and
// as its short name, and the registration date is today in the same day.month.year form as the
// "00.00.0000" placeholder.
void TFAcc1::ButtonCreateClick() {
    net::TZibUser user;
    user.Nick = ToBytes(EditNick->text());
    user.Pw = ToBytes(EditPassword->text());
    user.City = ToBytes(EditCity->text());
    // std::max keeps the country index at 0 when the country box has no current item (index -1).
    const records::CountryPlace place{ComboContinent->currentIndex() + 1,
                                      std::max(0, ComboCountry->currentIndex())};
    user.Country1 = records::CountryCode(place);
    user.Country2 = std::string(records::CountryOf(user.Country1).shortName);
    user.Sex = ComboSex->currentIndex() == 1 ? 'W' : 'M';
    user.EMail = ToBytes(EditEMail->text());
    user.DateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    // Create, login and transfer share accountRequest_, so while any of them runs, this click does
    // nothing.
    if (StillRunning(accountRequest_)) {
        return;
    }
    accountRequest_ = online_.WithAccount(
        this, [user](net::Account& account) { return account.Register(user); },
        [this](net::RegisterOutcome outcome) { ShowRegistered(outcome); }, Change::Keeps);
}

// Only a created account changes the member count, so only that case reads the count again. Every
// outcome ends with a redraw.
void TFAcc1::ShowRegistered(net::RegisterOutcome outcome) {
    switch (outcome) {
        case net::RegisterOutcome::Created:
            Host().showNotice(qText("Your account has been successfully created!"));
            ReadClubMembers();
            break;
        case net::RegisterOutcome::NickTaken:
            Host().showNotice(qText("The club already has a player with the same Nick!"));
            break;
        case net::RegisterOutcome::Failed:
            Host().showNotice(qText("Could not create account!"));
            break;
    }
    ShowAccount();
}

// Signing out is done at once, without a request. It also clears the own photo in slot 1 so the
// About page stops showing it.
void TFAcc1::ButtonLoginClick() {
    net::Account& account = online_.Account();
    if (account.Status() != AccountStatus::SignedOut) {
        account.SignOut();
        online_.SetAccountPicture(kOwnPhotoSlot, {});
        ShowAccount();
        return;
    }
    if (StillRunning(accountRequest_)) {
        return;
    }
    // The nick and password are converted to bytes at the click, so later edits do not change this
    // sign-in.
    accountRequest_ = online_.WithAccount(
        this,
        [nick = ToBytes(EditNick->text()), password = ToBytes(EditPassword->text())](
            net::Account& signingIn) { return signingIn.SignInAs(nick, password); },
        [this](net::SignInOutcome outcome) {
            switch (outcome) {
                case net::SignInOutcome::NoConnect:
                    Host().showNotice(qText("No Connect"));
                    break;
                case net::SignInOutcome::Refused:
                    Host().showNotice(qText("Login failed!"));
                    break;
                // After a sign-in, the member count, the own photo and the president are read.
                // Each result redraws the window when it arrives.
                case net::SignInOutcome::SignedIn:
                    ReadClubMembers();
                    LoadOwnPicture();
                    ReadPresident();
                    break;
            }
            ShowAccount();
        },
        Change::Keeps);
}

// Writes the signed-in nick and password in the user file format, replacing any earlier contents.
// A file that cannot be opened is skipped with no notice, and UpdateControls then leaves Save
// enabled.
void TFAcc1::ButtonSaveClick() {
    const net::TZibUser& user = online_.Account().User();
    const std::string bytes = records::FormatUserFile({user.Nick, user.Pw});
    QFile file(QString::fromStdString(userFile_.string()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    UpdateControls();
}

// The error_code overload reports failures instead of throwing, so a file that is missing or
// cannot be removed is passed over silently.
void TFAcc1::ButtonDeleteClick() {
    std::error_code ignored;
    std::filesystem::remove(userFile_, ignored);
    UpdateControls();
}

// The account's own check runs first, so an empty amount or a short balance is reported before the
// confirmation question is asked.
void TFAcc1::ButtonTransferClick() {
    net::Account& account = online_.Account();
    const int amount = SpinAmount->value();
    const net::TransferOutcome allowed = account.CheckTransfer(amount);
    if (allowed == net::TransferOutcome::Empty) {
        Host().showNotice(qText("I can not make an empty transfer!"));
        return;
    }
    if (allowed == net::TransferOutcome::NotEnough) {
        Host().showNotice(qText("You do not have enough Zibs to transfer!"));
        return;
    }
    const QString question = qText("Do you really want to transfer to a club member") +
                             QStringLiteral(" \"") + EditTransferNick->text() +
                             QStringLiteral("\" ") + QString::number(amount) + QLatin1Char(' ') +
                             qText("Zibs") + QLatin1Char('?');
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes) {
        return;
    }
    // The running-request check comes after the question, so the question is still asked while
    // another request runs, and a Yes then does nothing.
    if (StillRunning(accountRequest_)) {
        return;
    }
    accountRequest_ = online_.WithAccount(
        this,
        [nick = ToBytes(EditTransferNick->text()), amount](net::Account& giving) {
            return giving.Transfer(nick, amount);
        },
        [this](net::TransferOutcome outcome) { ShowTransfer(outcome); }, Change::Keeps);
}

void TFAcc1::ShowTransfer(net::TransferOutcome outcome) {
    switch (outcome) {
        case net::TransferOutcome::Done:
            Host().showNotice(qText("Transfer is successful!"));
            break;
        case net::TransferOutcome::NoSuchMember:
            Host().showNotice(qText("There is no club member with that nick!"));
            break;
        case net::TransferOutcome::NotEnough:
            Host().showNotice(qText("You do not have enough Zibs to transfer!"));
            break;
        // An Empty outcome from the service and a lost connection both show the same "No Connect!"
        // notice.
        case net::TransferOutcome::Empty:
        case net::TransferOutcome::NoConnect:
            Host().showNotice(qText("No Connect!"));
            break;
    }
    ShowAccount();
}

// Reads the game figures and then the balance. The returned flag is ignored, because ShowAccount
// reads both straight from the account.
void TFAcc1::ButtonRefreshResultsClick() {
    online_.WithAccount(
        this,
        [](net::Account& account) {
            account.ReadGame();
            return account.ReadZibs();
        },
        [this](bool) { ShowAccount(); }, Change::Keeps);
}

// Uses RunRequest instead of the account, with the base address and own nick copied at call time.
// The photo in slot 1 is cleared when no readable JPEG comes back.
void TFAcc1::LoadOwnPicture() {
    net::RunRequest(
        this,
        [base = online_.Addresses().Base(), nick = online_.Account().User().Nick] {
            return net::ServiceClient::FetchAccountPicture(base, nick);
        },
        [this](const std::optional<std::string>& bytes) {
            online_.SetAccountPicture(
                kOwnPhotoSlot,
                bytes ? QImage::fromData(QByteArray::fromStdString(*bytes), "JPEG") : QImage());
            ShowAccount();
        });
}

void TFAcc1::ButtonRefreshPhotoClick() {
    LoadOwnPicture();
}

// Opens the second account window. ShowAccount then redraws this window from the account,
// including the About page's details.
void TFAcc1::ButtonEditInfoClick() {
    OpenAccountInfoWindow(Host(), online_, this);
    ShowAccount();
}

// The account's playing flag follows the box, and UpdateControls refreshes the state picture.
void TFAcc1::CheckPlayClick(bool checked) {
    online_.Account().SetPlaying(checked);
    UpdateControls();
}

// The page control fills the content area except for a foot that holds the close button: the foot
// is 32 + 2 * 12 pixels plus half a margin. The heading uses a bold font two pixels taller.
void TFAcc1::ArrangeContent(widgets::Look) {
    const int width = Content()->width();
    const int height = Content()->height();
    const QFont font = RoleFont(widgets::FontRole::Small, kTextHeight);
    PageControl1->setFont(font);
    PageControl1->setGeometry(kMargin / 2, kMargin / 2, width - kMargin,
                              height - kButtonHeight - 2 * kFootGap - kMargin / 2);
    LabelHeading->setFont(RoleFont(widgets::FontRole::Small, kTextHeight + 2, true));
    PlaceAtFoot(ButtonClose, kCloseWidth, kFootGap);
}

// Shows the window modally and returns true when the window changed who is signed in. The
// signed-in state and nick are compared before and after, so signing out, signing in, or signing
// in under another nick all count.
bool OpenAccountWindow(widgets::DesignHost& host, net::ServiceClient& online, bool forAccountGame,
                       const std::filesystem::path& userFile, QWidget* parent) {
    const net::Account& account = online.Account();
    const auto before =
        std::make_pair(account.Status() != AccountStatus::SignedOut, account.User().Nick);
    records::OpenModal<TFAcc1>(host, records::OpeningSound::WindowOpens, host, online,
                               forAccountGame, userFile, parent);
    return before !=
           std::make_pair(account.Status() != AccountStatus::SignedOut, account.User().Nick);
}

}  // namespace falbrin::app
