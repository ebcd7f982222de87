#include "windows/club/welcome_window.h"

#include <QPainter>
#include <QProxyStyle>
#include <QShowEvent>
#include <QValidator>

#include "common/cp1251.h"
#include "common/network_interfaces.h"
#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/club.h"
#include "records/file_bytes.h"
#include "records/fixed_fields.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "windows/shared/modal_window.h"

namespace falbrin::records {

namespace {

using widgets::Look;
using widgets::TZibCardsButton;

/// The character the password fields show for every typed one.
constexpr char kPasswordMask = '#';
/// The message line is red.
constexpr ColourValue kMessageColour = 255;

// Where the controls lie in the content area (below the title band), in pixels.
constexpr int kLeft = 20;
constexpr int kFieldWidth = 260;
constexpr int kFieldHeight = 24;
constexpr int kLabelHeight = 18;
constexpr int kRowStep = 50;  // from one label-and-field pair to the next
constexpr int kFirstLabel = 10;
constexpr int kMessageTop = 160;
constexpr int kButtonsTop = 190;
constexpr int kButtonWidth = 115;
constexpr int kButtonGap = 30;
// The network part, between the message line and the buttons, which move to the bottom.
constexpr int kCompactRowStep = 44;
constexpr int kCompactMessageTop = 142;
constexpr int kNetworkTop = 162;
constexpr int kBottomGap = 4;
constexpr int kNetworkLeft = 10;
constexpr int kNetworkWidth = 280;
constexpr int kRadioGroupHeight = 56;
constexpr int kPortLeft = 170;
constexpr int kAddressFieldWidth = 150;
constexpr int kPortFieldWidth = 60;
constexpr int kSpinLeft = kPortLeft;
constexpr int kSpinWidth = 50;
constexpr int kHelpButtonWidth = 40;
constexpr int kIpColumns = 3;
constexpr int kIpFieldWidth = 88;
constexpr int kIpFieldHeight = 20;
constexpr int kIpCaptionTextHeight = 11;
constexpr int kIpFieldGap = 8;
constexpr int kGap = 4;
/// The purple background repeats its rows below the title, above its bottom frame.
constexpr int kBackgroundRepeatFrom = 120;
constexpr int kBackgroundFrame = 8;

/// Password fields show "#" for every character typed.
class PasswordMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return kPasswordMask;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

/// Names and passwords go into the profile files in Windows-1251: a character that code page
/// cannot store is not taken.
class Cp1251Validator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return StorableInCp1251(input.toStdString()) ? Acceptable : Invalid;
    }
};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TFormPassword::TFormPassword(ClubHost& host, WelcomeMode mode, int slot,
                             const QString& current_name, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormPassword, host, parent),
      host_(host),
      mode_(mode),
      slot_(slot),
      network_(host.settings().networkGame) {
    setWindowTitle(qText("Welcome!"));
    // 1, 2. What the fields show for a member, a new player or a change of name.
    switch (mode_) {
        case WelcomeMode::kMember:
            opening_ = OpenForMember(MemberLine());
            break;
        case WelcomeMode::kNewPlayer:
            opening_ = OpenForNewPlayer(host.settings().lastPlayerName, network_);
            break;
        case WelcomeMode::kChangeName:
            opening_ = OpenForChangeName(current_name.toStdString(), network_);
            break;
    }

    QWidget* content = Content();
    auto* maskStyle = new PasswordMaskStyle;
    maskStyle->setParent(this);
    auto* validator = new Cp1251Validator(this);
    Label1 = new QLabel(qText("Enter Your name:"), content);
    Label2 = new QLabel(qText("Enter Your password:"), content);
    Label3 = new QLabel(qText("And once again for check..."), content);
    Edit1 = new QLineEdit(content);
    Edit2 = new QLineEdit(content);
    Edit3 = new QLineEdit(content);
    Edit1->setValidator(validator);
    Edit1->setMaxLength(static_cast<int>(opening_.nameLimit));
    Edit1->setText(FromUtf8(opening_.name));
    Edit1->setReadOnly(!opening_.nameEditable);
    for (QLineEdit* field : {Edit2, Edit3}) {
        field->setValidator(validator);
        field->setMaxLength(static_cast<int>(kPasswordLimit));
        field->setEchoMode(QLineEdit::Password);
        field->setStyle(maskStyle);
    }
    Edit3->setEnabled(opening_.confirmationEnabled);
    Label3->setEnabled(opening_.confirmationEnabled);
    Label4 = new QLabel(content);
    Label4->setAlignment(Qt::AlignCenter);
    QPalette messagePalette = Label4->palette();
    messagePalette.setColor(QPalette::WindowText, ToQColor(kMessageColour));
    Label4->setPalette(messagePalette);
    Label4->hide();
    Button1 = new TZibCardsButton(qText("Ok"), content);
    Button2 = new TZibCardsButton(qText("Cancel"), content);
    // Enter in any field presses OK; Escape closes the window.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormPassword::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    if (network_) {
        CreateNetworkPart();
    }
}

void TFormPassword::CreateNetworkPart() {
    QWidget* content = Content();
    RadioGroup1 = new QGroupBox(qText("Server / Client"), content);
    RadioServer = new QRadioButton(qText("Server create the game"), RadioGroup1);
    RadioClient = new QRadioButton(qText("Client enters to game"), RadioGroup1);
    connect(RadioServer, &QRadioButton::clicked, this, &TFormPassword::RadioGroup1Click);
    connect(RadioClient, &QRadioButton::clicked, this, &TFormPassword::RadioGroup1Click);
    Label5 = new QLabel(qText("Enter IP of server:"), content);
    Edit4 = new QLineEdit(content);
    Edit4->setMaxLength(static_cast<int>(kAddressLimit));
    connect(Edit4, &QLineEdit::textEdited, this, &TFormPassword::Edit4Change);
    Label6 = new QLabel(qText("Enter Port of server:"), content);
    Edit5 = new QLineEdit(content);
    Edit5->setMaxLength(static_cast<int>(kPortLimit));
    connect(Edit5, &QLineEdit::textEdited, this, &TFormPassword::Edit5Change);
    // The labels stand above their fields; tied to them, a screen reader names each field by its
    // own label instead of the nearest one on the left.
    Label5->setBuddy(Edit4);
    Label6->setBuddy(Edit5);
    Label7 = new QLabel(qText("Number games:"), content);
    SpinEdit1 = new QSpinBox(content);
    SpinEdit1->setRange(1, kMostNetworkGames);
    SpinEdit1->setValue(1);
    SpinEdit1->setEnabled(false);
    Label7->setEnabled(false);
    Button3 = new TZibCardsButton(qText("To receive the IP-addresses"), content);
    Button4 = new TZibCardsButton(QStringLiteral("?"), content);
    connect(Button3, &QPushButton::clicked, this, &TFormPassword::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormPassword::Button4Click);
    for (std::size_t i = 0; i < EditIP.size(); ++i) {
        EditIP[i] = new QLineEdit(content);
        EditIP[i]->setReadOnly(true);
        EditIP[i]->hide();
        LabelIP[i] = new QLabel(content);
        LabelIP[i]->hide();
    }
}

std::string TFormPassword::MemberLine() const {
    const auto bytes = ReadFileBytes(ProfilePath());
    if (!bytes || slot_ < 1 || slot_ > kMemberSlots) {
        return {};
    }
    return ParseProfile(*bytes).member(slot_);
}

std::filesystem::path TFormPassword::ProfilePath() const {
    return ProfileInUse(ToPath(host_.programFolder()), network_);
}

void TFormPassword::showEvent(QShowEvent* event) {
    TDesignedForm::showEvent(event);
    // Every showing of the network part starts as server, with the last port.
    if (network_) {
        RadioServer->setChecked(true);
        RadioGroup1Click();
        Edit5->setText(FromUtf8(host_.settings().serverPort));
    }
    (opening_.focusOnName ? Edit1 : Edit2)->setFocus();
}

void TFormPassword::ArrangeContent(Look) {
    const int width = Content()->width();
    const int rowStep = network_ ? kCompactRowStep : kRowStep;
    QLabel* labels[] = {Label1, Label2, Label3};
    QLineEdit* fields[] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        const int top = kFirstLabel + i * rowStep;
        labels[i]->setGeometry(kLeft, top, kFieldWidth, kLabelHeight);
        fields[i]->setGeometry(kLeft, top + kLabelHeight, kFieldWidth, kFieldHeight);
    }
    Label4->setGeometry(0, network_ ? kCompactMessageTop : kMessageTop, width, kLabelHeight);
    int buttonsTop = kButtonsTop;
    if (network_) {
        // The window grows by the network part; the panel and the frame grow with it.
        setFixedSize(Geometry().clientWidth, Geometry().clientHeight + kNetworkExtraHeight);
        const QRect grown = Content()->geometry().adjusted(0, 0, 0, kNetworkExtraHeight);
        Content()->setGeometry(grown);
        Panel1->setGeometry(grown);
        Image1->setGeometry(grown.adjusted(widgets::kFrameInset, widgets::kFrameInset,
                                           -widgets::kFrameInset, -widgets::kFrameInset));
        int top = kNetworkTop;
        RadioGroup1->setGeometry(kNetworkLeft, top, kNetworkWidth, kRadioGroupHeight);
        const int itemHeight = (kRadioGroupHeight - kLabelHeight) / 2;
        RadioServer->setGeometry(kLeft / 2, kLabelHeight - kGap, kNetworkWidth - kLeft, itemHeight);
        RadioClient->setGeometry(kLeft / 2, kLabelHeight - kGap + itemHeight, kNetworkWidth - kLeft,
                                 itemHeight);
        top += kRadioGroupHeight + kGap;
        Label5->setGeometry(kNetworkLeft, top, kPortLeft - kNetworkLeft, kLabelHeight);
        Label6->setGeometry(kPortLeft, top, width - kPortLeft, kLabelHeight);
        top += kLabelHeight;
        Edit4->setGeometry(kNetworkLeft, top, kAddressFieldWidth, kFieldHeight);
        Edit5->setGeometry(kPortLeft, top, kPortFieldWidth, kFieldHeight);
        top += kFieldHeight + kGap;
        Label7->setGeometry(kNetworkLeft, top, kSpinLeft - kNetworkLeft, kFieldHeight);
        SpinEdit1->setGeometry(kSpinLeft, top, kSpinWidth, kFieldHeight);
        top += kFieldHeight + kGap;
        Button3->setGeometry(kNetworkLeft, top, kNetworkWidth - kHelpButtonWidth - kGap,
                             widgets::kDefaultButtonHeight);
        Button4->setGeometry(kNetworkLeft + kNetworkWidth - kHelpButtonWidth, top, kHelpButtonWidth,
                             widgets::kDefaultButtonHeight);
        top += widgets::kDefaultButtonHeight + kGap;
        QFont captionFont = RoleFont(widgets::FontRole::Small, kIpCaptionTextHeight);
        for (int i = 0; i < kInterfaceAddressSlots; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            const int left = kNetworkLeft + (i % kIpColumns) * (kIpFieldWidth + kIpFieldGap);
            const int cellTop =
                top + (i / kIpColumns) * (kAddressCaptionHeight + kIpFieldHeight + kGap);
            LabelIP[slot]->setFont(captionFont);
            LabelIP[slot]->setGeometry(left, cellTop, kIpFieldWidth, kAddressCaptionHeight);
            EditIP[slot]->setGeometry(left, cellTop + kAddressCaptionHeight, kIpFieldWidth,
                                      kIpFieldHeight);
        }
        buttonsTop = Content()->height() - kBottomGap - widgets::kDefaultButtonHeight;
    }
    const int buttonsLeft = (width - 2 * kButtonWidth - kButtonGap) / 2;
    Button1->setGeometry(buttonsLeft, buttonsTop, kButtonWidth, widgets::kDefaultButtonHeight);
    Button2->setGeometry(buttonsLeft + kButtonWidth + kButtonGap, buttonsTop, kButtonWidth,
                         widgets::kDefaultButtonHeight);
}

void TFormPassword::paintEvent(QPaintEvent* event) {
    TDesignedForm::paintEvent(event);
    if (!network_ || CurrentLook() != Look::Purple || !HasPurplePictures()) {
        return;
    }
    // The background ends above the network part: the grown one continues it from its frame on.
    if (grownBackground_.height() != height()) {
        const auto pictures = widgets::LoadPurplePictures(
            Row(), QString::fromLatin1(LanguageSuffix()), host_.programFolder());
        grownBackground_ = pictures ? GrowBackground(pictures->background, height(),
                                                     kBackgroundRepeatFrom, kBackgroundFrame)
                                    : QImage();
    }
    if (grownBackground_.isNull()) {
        return;
    }
    const int from = Row().purpleHeight - kBackgroundFrame;
    QPainter p(this);
    p.drawImage(QPoint(0, from), grownBackground_,
                QRect(0, from, grownBackground_.width(), grownBackground_.height() - from));
}

QImage GrowBackground(const QImage& background, int height, int repeatFrom, int edge) {
    const int own = background.height();
    if (height <= own || repeatFrom >= own - edge) {
        return background;
    }
    QImage grown(background.width(), height, background.format());
    QPainter p(&grown);
    // 1. The picture as it is down to its frame; 2. the rows below the title again and again;
    // 3. the frame at the new bottom.
    p.drawImage(0, 0, background, 0, 0, -1, own - edge);
    const int slice = own - edge - repeatFrom;
    for (int y = own - edge; y < height - edge; y += slice) {
        p.drawImage(0, y, background, 0, repeatFrom, -1, std::min(slice, height - edge - y));
    }
    p.drawImage(0, height - edge, background, 0, own - edge, -1, edge);
    return grown;
}

void TFormPassword::Refuse(game::WordKey message, QLineEdit* focus) {
    Label4->setText(qText(message.english));
    Label4->show();
    focus->setFocus();
}

std::optional<CurrentPlayer> TFormPassword::PlayerOfFields() const {
    if (mode_ == WelcomeMode::kMember) {
        const std::string line = MemberLine();
        return line.empty() ? std::nullopt : MemberPlayer(line, slot_);
    }
    // 4. A new name is padded to 20 characters and the password to 5 and coded.
    return NewPlayer(ToCp1251(Edit1->text().toStdString()), ToCp1251(Edit2->text().toStdString()));
}

void TFormPassword::Button1Click() {
    Label4->hide();
    // 3. The name must not be empty; it becomes the last name typed.
    const std::string name = Edit1->text().toStdString();
    if (IsEmptyName(name)) {
        Refuse(SignInMessage(SignInFault::kEmptyName), Edit1);
        return;
    }
    Settings& settings = host_.settings();
    settings.lastPlayerName = name;
    // 3. The passwords.
    const auto stored = mode_ == WelcomeMode::kMember ? ReadPassword(slot_, ProfilePath())
                                                      : std::optional<std::string>();
    const SignInFault fault =
        CheckPasswords(mode_, Edit2->text().toStdString(), Edit3->text().toStdString(), stored);
    if (fault != SignInFault::kNone) {
        Refuse(SignInMessage(fault), Edit2);
        return;
    }
    // 4. The player's values.
    const auto player = PlayerOfFields();
    if (!player) {
        Refuse(SignInMessage(SignInFault::kWrongPassword), Edit2);
        return;
    }
    // 5. Without a network game the sign-in is done.
    if (!network_) {
        SignInDone(*player);
        return;
    }
    // 6. In a network game: the address (client) and the port, then the connection.
    const bool client = RadioClient->isChecked();
    const std::string address = Edit4->text().toStdString();
    const std::string port = Edit5->text().toStdString();
    const NetworkFault networkFault = CheckNetworkStart(client, address, port);
    if (networkFault != NetworkFault::kNone) {
        Refuse(NetworkMessage(networkFault),
               networkFault == NetworkFault::kAddress ? Edit4 : Edit5);
        return;
    }
    if (client) {
        settings.serverAddress = address;
    }
    settings.serverPort = port;
    const QString shownName =
        QString::fromStdString(std::string(TrimRight(FromCp1251(player->name))));
    if (host_.connectNetworkGame({client, Edit4->text(), Edit5->text(), shownName}) ==
        NetworkOutcome::kConnected) {
        SignInDone(*player);
    }
}

void TFormPassword::SignInDone(const CurrentPlayer& player) {
    signedIn_ = player;
    // The last name, address and port typed are kept even when the program does not end well.
    host_.saveSettings();
    accept();
}

void TFormPassword::RadioGroup1Click() {
    // The server listens: no address. The client takes the last server address.
    const bool client = RadioClient->isChecked();
    Label5->setEnabled(client);
    Edit4->setEnabled(client);
    Edit4->setText(client ? FromUtf8(host_.settings().serverAddress) : QString());
}

void TFormPassword::Edit4Change() {
    // 7. Digits and dots only; anything else puts the last address back. The client keeps every
    // accepted address that is not empty.
    Label4->hide();
    Settings& settings = host_.settings();
    const std::string text = Edit4->text().toStdString();
    if (!OnlyDigits(text, true)) {
        Edit4->setText(FromUtf8(settings.serverAddress));
    } else if (RadioClient->isChecked() && !text.empty()) {
        settings.serverAddress = text;
    }
}

void TFormPassword::Edit5Change() {
    // 7. Digits only; anything else puts the last port back. An emptied field is not kept: the
    // settings file needs a port on its line.
    Settings& settings = host_.settings();
    const std::string text = Edit5->text().toStdString();
    if (!OnlyDigits(text, false)) {
        Edit5->setText(FromUtf8(settings.serverPort));
    } else if (!text.empty()) {
        settings.serverPort = text;
    }
}

void TFormPassword::Button3Click() {
    // 8. This machine's addresses in order, then its address as the web sees it, then the
    // loopback address.
    QString report;
    ListNetworkInterfaces(report);
    // Each address under a caption that says which it is: several can read the same (all three
    // are 127.0.0.1 on a machine without a network, whose service runs on it).
    std::size_t next = 0;
    const auto fill = [&](const QString& address, const QString& caption) {
        if (next >= EditIP.size()) {
            return;
        }
        EditIP[next]->setText(address);
        EditIP[next]->setToolTip(caption);
        EditIP[next]->setAccessibleName(caption);
        LabelIP[next]->setText(caption);
        ++next;
    };
    for (const QString& address : InterfaceAddresses()) {
        if (!address.isEmpty()) {
            fill(address, qText("Local network"));
        }
    }
    // The internet address fills its box when the service's answer comes.
    const std::size_t internet = next;
    fill(QString(), qText("Internet"));
    fill(QString::fromLatin1(kLoopbackAddress), qText("Loop"));
    if (internet < EditIP.size()) {
        host_.externalAddress(
            this, [this, internet](const QString& address) { EditIP[internet]->setText(address); });
    }
    for (std::size_t i = 0; i < EditIP.size(); ++i) {
        EditIP[i]->show();
        LabelIP[i]->show();
    }
}

void TFormPassword::Button4Click() {
    host_.openHelpPage(QLatin1String(kRouterHelpPage));
}

std::optional<CurrentPlayer> ShowWelcome(int slot, ClubHost& host, QWidget* parent) {
    const WelcomeMode mode =
        slot == kNewPlayerSlot ? WelcomeMode::kNewPlayer : WelcomeMode::kMember;
    return OpenModalThen<TFormPassword>(
        host, OpeningSound::WindowOpens, [](TFormPassword& w) { return w.SignedIn(); }, host, mode,
        slot, QString(), parent);
}

bool ChangeName(ClubHost& host, CurrentPlayer& player, QWidget* parent) {
    // 1. The welcome window as for a new player, with the current name.
    const auto renamed = OpenModalThen<TFormPassword>(
        host, OpeningSound::WindowOpens, [](TFormPassword& w) { return w.SignedIn(); }, host,
        WelcomeMode::kChangeName, kNewPlayerSlot, QString::fromStdString(FromCp1251(player.name)),
        parent);
    // 2. Cancelled: nothing changes.
    if (!renamed) {
        return false;
    }
    // 3. The slot and the games stay; a member's line takes the new name and password.
    const std::filesystem::path club = ToPath(host.programFolder()) / kClubFileName;
    const ChangeNameResult changed = ChangeMemberName(
        club, player.slot, renamed->name, renamed->passwordCode, host.mayRewriteProfiles());
    if (changed.write.hasMessage()) {
        host.showMessage(qText(changed.write.message.english), true);
    }
    if (changed.slot != 0) {
        player.slot = changed.slot;
    }
    player.name = renamed->name;
    player.passwordCode = renamed->passwordCode;
    // 4. The user is told the new name.
    host.showMessage(QString::fromStdString(
                         NameChangedMessage(std::string(TrimRight(FromCp1251(renamed->name))))),
                     false);
    return true;
}

}  // namespace falbrin::records
