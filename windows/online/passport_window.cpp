/*
 * Builds the passport window from the host's settings and writes each change back at once. The
 * nick and the city are written only while their check passes, the country code on each country
 * chosen, and the sex on each choice. The event filter stops typed characters a passport may not
 * hold. The lamps and the OK button follow every edit, and done keeps the window open while either
 * text fails. filling_ makes the country handler ignore the changes caused while the country list
 * is refilled.
 */
#include "windows/online/passport_window.h"

#include <QKeyEvent>
#include <algorithm>

#include "common/qt_text.h"
#include "records/countries.h"
#include "records/passport.h"
#include "widgets/png_resource.h"
#include "windows/shared/country_flags.h"
#include "windows/shared/modal_window.h"

namespace falbrin::records {

namespace {

constexpr int kMargin = 20;
constexpr int kFirstRow = 16;
constexpr int kRowStep = 40;
constexpr int kLabelWidth = 90;
constexpr int kRowHeight = 26;
constexpr int kLampSide = 24;
constexpr int kLampGap = 8;
constexpr int kTextHeight = 14;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 16;

// Uses the view's size, so the text needs no terminating zero.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap LampPixmap(Lamp lamp) {
    return widgets::BuiltinPixmap(LampPicture(lamp));
}

}  // namespace

TFormServerInfo::TFormServerInfo(widgets::DesignHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormServerInfo, host, parent) {
    setWindowTitle(qText("Passport"));
    QWidget* content = Content();
    const Settings& settings = host.settings();
    Label1 = new QLabel(qText("Nick"), content);
    Label2 = new QLabel(qText("City"), content);
    Label3 = new QLabel(qText("Country"), content);
    Label4 = new QLabel(qText("Sex"), content);
    Edit1 = new QLineEdit(Q(settings.topTenNick), content);
    Edit1->setMaxLength(static_cast<int>(kPassportNickLength));
    Edit2 = new QLineEdit(Q(settings.topTenCity), content);
    Edit2->setMaxLength(static_cast<int>(kPassportCityLength));
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    ImageLamp1 = new QLabel(content);
    ImageLamp2 = new QLabel(content);

    ComboBox1 = new QComboBox(content);
    ListContinents(*ComboBox1);
    ComboBox2 = new QComboBox(content);
    ComboBox3 = new QComboBox(content);
    ComboBox3->addItem(QStringLiteral("M"));
    ComboBox3->addItem(QStringLiteral("W"));
    ComboBox3->setCurrentIndex(settings.topTenSex == "W" ? 1 : 0);

    // A stored code that cannot be read falls back to continent 1, index 1. The continent list
    // counts from 0, so its box takes continent - 1, while the country box takes the index as it
    // is. The handlers are connected only afterwards, so filling the window writes nothing back.
    const CountryPlace place = ReadCountryCode(settings.topTenCountry).value_or(CountryPlace{1, 1});
    filling_ = true;
    ComboBox1->setCurrentIndex(place.continent - 1);
    ListCountries(*ComboBox2, place.continent);
    ComboBox2->setCurrentIndex(place.index);
    filling_ = false;

    connect(Edit1, &QLineEdit::textChanged, this, &TFormServerInfo::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormServerInfo::Edit2Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormServerInfo::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TFormServerInfo::ComboBox2Change);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TFormServerInfo::ComboBox3Change);
    Button1 = AddOkButton();
    UpdateLampsAndButton();
}

// An invalid text stays in the field, but the settings keep the last valid nick; the lamps change
// either way.
void TFormServerInfo::Edit1Change() {
    const std::string nick = Edit1->text().toStdString();
    if (CheckPassportText(nick, kPassportNickLength).valid) {
        Host().settings().topTenNick = nick;
    }
    UpdateLampsAndButton();
}

void TFormServerInfo::Edit2Change() {
    const std::string city = Edit2->text().toStdString();
    if (CheckPassportText(city, kPassportCityLength).valid) {
        Host().settings().topTenCity = city;
    }
    UpdateLampsAndButton();
}

void TFormServerInfo::ComboBox1Change(int index) {
    if (filling_ || index < 0) {
        return;
    }
    filling_ = true;
    // Refilling the country box changes its index, which ComboBox2Change ignores while filling_ is
    // set.
    ListCountries(*ComboBox2, index + 1);
    filling_ = false;
    ComboBox2->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the refilled box already
    // stands at 0; choosing the third continent (index 2) thus stores the code of {3, 0}.
    ComboBox2Change(0);
}

void TFormServerInfo::ComboBox2Change(int index) {
    if (filling_ || index < 0) {
        return;
    }
    Host().settings().topTenCountry = CountryCode({ComboBox1->currentIndex() + 1, index});
}

void TFormServerInfo::ComboBox3Change(int index) {
    // Index 1 gives "W"; any other index gives "M", replacing the whole text with one character.
    Host().settings().topTenSex.assign(1, index == 1 ? 'W' : 'M');
}

bool TFormServerInfo::CanClose() const {
    // Reads the fields, not the settings, so a typed invalid text blocks closing even though the
    // settings still hold the last valid one.
    return IsPassportUsable(Edit1->text().toStdString(), Edit2->text().toStdString());
}

void TFormServerInfo::UpdateLampsAndButton() {
    ImageLamp1->setPixmap(
        LampPixmap(PassportLamp(Edit1->text().toStdString(), kPassportNickLength)));
    ImageLamp2->setPixmap(
        LampPixmap(PassportLamp(Edit2->text().toStdString(), kPassportCityLength)));
    Button1->setEnabled(CanClose());
}

void TFormServerInfo::done(int result) {
    if (!CanClose()) {
        // When the nick passes, the city must be the failing field, so it gets the focus;
        // otherwise the nick does.
        const bool nickValid =
            CheckPassportText(Edit1->text().toStdString(), kPassportNickLength).valid;
        (nickValid ? Edit2 : Edit1)->setFocus();
        return;
    }
    TDesignedForm::done(result);
}

bool TFormServerInfo::eventFilter(QObject* watched, QEvent* event) {
    // A typed character that a passport may not hold is refused; Backspace and the control
    // keys (editing, copying) always pass.
    if ((watched == Edit1 || watched == Edit2) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only the first character of the key's text is tested for being printable. Text that
        // arrives another way, such as a paste, is not filtered here and reaches the settings only
        // through the checks of Edit1Change and Edit2Change.
        if (key->key() != Qt::Key_Backspace && !typed.isEmpty() && typed[0].isPrint() &&
            !IsAllowedTextCharacter(typed.toStdString())) {
            // Returning true swallows the key before the field receives it.
            return true;
        }
    }
    return TDesignedForm::eventFilter(watched, event);
}

void TFormServerInfo::ArrangeContent(widgets::Look look) {
    const int width = Content()->width();
    const QFont labelFont = RoleFont(widgets::FontRole::Small, kTextHeight, true);
    const int fieldLeft = kMargin + kLabelWidth;
    const int fullWidth = width - fieldLeft - kMargin;
    // The purple icon sits beside the nick and the city: their fields keep to its right.
    int textLeft = fieldLeft;
    if (look == widgets::Look::Purple) {
        textLeft = std::max(fieldLeft, Row().purple.iconAt.x + widgets::kIconSize + kLampGap);
    }
    // The lamp and its gap come off the width: with a content width W, lampLeft becomes W - 44, so
    // the lamp's right edge lands on the margin at W - 20.
    const int textWidth = width - textLeft - kMargin - kLampSide - kLampGap;
    QLabel* labels[] = {Label1, Label2, Label3, Label4};
    // The "Country" label stands beside the continent box in row 2, and the country box in row 3
    // has none. "Sex" goes to row 4, at 16 + 4 * 40 = 176.
    const int labelRows[] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        labels[i]->setFont(labelFont);
        labels[i]->setGeometry(kMargin, kFirstRow + labelRows[i] * kRowStep, kLabelWidth,
                               kRowHeight);
    }
    Edit1->setGeometry(textLeft, kFirstRow, textWidth, kRowHeight);
    Edit2->setGeometry(textLeft, kFirstRow + kRowStep, textWidth, kRowHeight);
    const int lampLeft = textLeft + textWidth + kLampGap;
    // (26 - 24) / 2 = 1 pixel centres the lamp in its row.
    const int lampDrop = (kRowHeight - kLampSide) / 2;
    ImageLamp1->setGeometry(lampLeft, kFirstRow + lampDrop, kLampSide, kLampSide);
    ImageLamp2->setGeometry(lampLeft, kFirstRow + kRowStep + lampDrop, kLampSide, kLampSide);
    ComboBox1->setGeometry(fieldLeft, kFirstRow + 2 * kRowStep, fullWidth, kRowHeight);
    ComboBox2->setGeometry(fieldLeft, kFirstRow + 3 * kRowStep, fullWidth, kRowHeight);
    ComboBox3->setGeometry(fieldLeft, kFirstRow + 4 * kRowStep, kLabelWidth, kRowHeight);
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenPassportWindow(widgets::DesignHost& host, QWidget* parent) {
    OpenModal<TFormServerInfo>(host, OpeningSound::WindowOpens, host, parent);
}

}  // namespace falbrin::records
