// The options window's "Fonts" page: which of the four fonts is edited, its name and scale, the
// way back to the default fonts, and the warning that these are for a wrong font mapping only.
#include <QFontDatabase>
#include <QGridLayout>

#include "common/qt_text.h"
#include "table/options_rules.h"
#include "widgets/font_roles.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

// These are the bounds and step of the scale spin box, in percent. SpinScaleChange also passes
// each value through AcceptedFontScale before storing it.
constexpr int kScaleStep = 5;
constexpr int kMinScaleShown = 50;
constexpr int kMaxScaleShown = 150;
/// The warning is red in the grey looks.
const QColor kAttentionColour(Qt::red);

/// The name and scale fields of a font slot.
struct FontSlot {
    // Points into the Settings given to SlotOf, so writes through it change the settings directly.
    // It is valid only while that object lives.
    std::string* name;
    int* scale;
};

// The slot index is cast straight to FontRole, so the item order set in TranslateFontsPage must
// follow the enum's order. An index matching no case ends at the small font's fields.
FontSlot SlotOf(Settings& s, int slot) {
    switch (static_cast<widgets::FontRole>(slot)) {
        case widgets::FontRole::Large:
            return {&s.fontLarge, &s.scaleLarge};
        case widgets::FontRole::Small:
            return {&s.fontSmall, &s.scaleSmall};
        case widgets::FontRole::Special1:
            return {&s.fontSpecial1, &s.scaleSpecial1};
        case widgets::FontRole::Special2:
            return {&s.fontSpecial2, &s.scaleSpecial2};
    }
    return {&s.fontSmall, &s.scaleSmall};
}

}  // namespace

void TFormOptions::BuildFontsPage(QWidget* page) {
    ListFontSlot = new QComboBox(page);
    // Four empty items, whose texts TranslateFontsPage sets later.
    for (int slot = 0; slot < 4; ++slot) {
        ListFontSlot->addItem({});
    }
    ListFontName = new QComboBox(page);
    // The names the settings may hold come first: the program's own families, which the
    // delivered fonts stand in for, then every family of the system.
    QStringList families{QStringLiteral("Comic Sans MS"), QStringLiteral("FixedSys"),
                         QStringLiteral("Courier New"), QStringLiteral("Arial")};
    // Adds each system family not yet listed and not private, keeping the program's own names at
    // the top.
    for (const QString& family : QFontDatabase::families()) {
        if (!families.contains(family) && !QFontDatabase::isPrivateFamily(family)) {
            families << family;
        }
    }
    ListFontName->addItems(families);
    LabelScale = new QLabel(page);
    SpinScale = new QSpinBox(page);
    SpinScale->setRange(kMinScaleShown, kMaxScaleShown);
    SpinScale->setSingleStep(kScaleStep);
    LabelScale->setBuddy(SpinScale);  // names the field for a screen reader
    ButtonDefaultFonts = new widgets::TZibCardsButton(page);
    LabelAttention = new QLabel(page);
    LabelAttention->setWordWrap(true);
    LabelAttention->setAlignment(Qt::AlignCenter);

    // Two columns: the scale label sits right-aligned beside its spin box, and the other widgets
    // span both. Row 5 takes the spare height.
    auto* layout = new QGridLayout(page);
    layout->addWidget(ListFontSlot, 0, 0, 1, 2);
    layout->addWidget(ListFontName, 1, 0, 1, 2);
    layout->addWidget(LabelScale, 2, 0, Qt::AlignRight);
    layout->addWidget(SpinScale, 2, 1, Qt::AlignLeft);
    layout->addWidget(ButtonDefaultFonts, 3, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(LabelAttention, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);

    // Both combo boxes and the spin box also signal on changes made in code. That is why
    // ShowFontSlot raises loading_, and why each handler returns while it is set.
    connect(ListFontSlot, &QComboBox::currentIndexChanged, this, &TFormOptions::ListFontSlotChange);
    connect(ListFontName, &QComboBox::currentIndexChanged, this, &TFormOptions::ListFontNameChange);
    connect(SpinScale, &QSpinBox::valueChanged, this, &TFormOptions::SpinScaleChange);
    connect(ButtonDefaultFonts, &QPushButton::clicked, this,
            &TFormOptions::ButtonDefaultFontsClick);
}

void TFormOptions::TranslateFontsPage() {
    const std::array<QString, 4> slotNames{qText("Large font"), qText("Small font"),
                                           qText("Special font 1"), qText("Special font 2")};
    for (int slot = 0; slot < 4; ++slot) {
        ListFontSlot->setItemText(slot, slotNames[static_cast<std::size_t>(slot)]);
    }
    LabelScale->setText(qText("Scale, %"));
    ButtonDefaultFonts->setText(qText("Default"));
    LabelAttention->setText(
        qText("Attention!") + QLatin1Char('\n') +
        qText("These installations should be changed only in case of incorrect map of fonts!"));
}

// Fills the name and scale widgets from the edited slot. A stored name missing from the list, such
// as a family this system lacks, is appended first so findText can select it. The warning takes
// the text colour in the purple look and red otherwise.
void TFormOptions::ShowFontSlot() {
    const bool wasLoading = loading_;
    loading_ = true;
    ListFontSlot->setCurrentIndex(fontSlot_);
    const FontSlot slot = SlotOf(host_.settings(), fontSlot_);
    const QString name = QString::fromStdString(*slot.name);
    if (ListFontName->findText(name) < 0) {
        ListFontName->addItem(name);
    }
    ListFontName->setCurrentIndex(ListFontName->findText(name));
    SpinScale->setValue(*slot.scale);
    QPalette warning = LabelAttention->palette();
    warning.setColor(QPalette::WindowText,
                     CurrentLook() == widgets::Look::Purple ? TextColour() : kAttentionColour);
    LabelAttention->setPalette(warning);
    loading_ = wasLoading;
}

// Only changes which slot is edited. The settings stay as they are, and ShowFontSlot reloads the
// widgets.
void TFormOptions::ListFontSlotChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    fontSlot_ = position;
    ShowFontSlot();
}

// Stores the name in the edited slot, then applies the fonts and redecorates the open windows so
// they show it.
void TFormOptions::ListFontNameChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    *SlotOf(host_.settings(), fontSlot_).name = ListFontName->itemText(position).toStdString();
    host_.ApplyFonts();
    RedecorateOpenWindows();
}

void TFormOptions::SpinScaleChange(int value) {
    // A value that AcceptedFontScale rejects is not stored, and nothing is applied.
    if (loading_ || !table::AcceptedFontScale(value)) {
        return;
    }
    *SlotOf(host_.settings(), fontSlot_).scale = value;
    host_.ApplyFonts();
    RedecorateOpenWindows();
}

// A default-constructed Settings supplies the defaults. Only the eight font fields are copied,
// leaving every other setting as it was. ShowFontSlot runs under loading_, so refreshing the
// widgets does not write back through the handlers.
void TFormOptions::ButtonDefaultFontsClick() {
    const Settings defaults;
    Settings& s = host_.settings();
    s.fontLarge = defaults.fontLarge;
    s.fontSmall = defaults.fontSmall;
    s.fontSpecial1 = defaults.fontSpecial1;
    s.fontSpecial2 = defaults.fontSpecial2;
    s.scaleLarge = defaults.scaleLarge;
    s.scaleSmall = defaults.scaleSmall;
    s.scaleSpecial1 = defaults.scaleSpecial1;
    s.scaleSpecial2 = defaults.scaleSpecial2;
    ShowFontSlot();
    host_.ApplyFonts();
    RedecorateOpenWindows();
}

}  // namespace falbrin::records
