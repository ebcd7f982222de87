// The options window's "Design" page: the designs of the main menu, the game table and the
// auxiliary windows, with the check that the graphics library they need is there, and the
// salutes.
#include <QGridLayout>
#include <QVBoxLayout>

#include "common/library_files.h"
#include "common/picture_loading.h"
#include "common/qt_text.h"
#include "table/options_rules.h"
#include "widgets/graph_picture.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

/// The picture whose presence shows that the graphics library can serve the designs.
constexpr char kTestPicture[] = "GIcon48Opt";

// Turns kGraphicsLibrary into a QString read as Latin-1. The same name is used both to load the
// test picture and to name the missing file in the notice.
QString GraphicsLibrary() {
    return QString::fromLatin1(kGraphicsLibrary.data(),
                               static_cast<qsizetype>(kGraphicsLibrary.size()));
}

// Creates one radio button for each slot of the caller's array and stacks them in a new group box.
// Each pointer is written back through the reference, so the window keeps them. The group has no
// title until the page is translated.
template <std::size_t N>
QGroupBox* RadioGroup(QWidget* page, std::array<QRadioButton*, N>& radios) {
    auto* group = new QGroupBox(page);
    auto* layout = new QVBoxLayout(group);
    for (QRadioButton*& radio : radios) {
        radio = new QRadioButton(group);
        layout->addWidget(radio);
    }
    return group;
}

}  // namespace

// Menu and table designs fill the left column, and auxiliary designs and salutes fill the right.
// The empty row 2 takes the spare height, so the groups stay at the top. The first loop indexes
// RadioTableDesign with RadioMenuDesign's size, so both arrays must have the same length.
void TFormOptions::BuildDesignPage(QWidget* page) {
    GroupMenuDesign = RadioGroup(page, RadioMenuDesign);
    GroupTableDesign = RadioGroup(page, RadioTableDesign);
    GroupAuxDesign = RadioGroup(page, RadioAuxDesign);
    GroupSalute = new QGroupBox(page);
    CheckSaluteButtons = new QCheckBox(GroupSalute);
    CheckSaluteCards = new QCheckBox(GroupSalute);
    auto* salute = new QVBoxLayout(GroupSalute);
    salute->addWidget(CheckSaluteButtons);
    salute->addWidget(CheckSaluteCards);
    auto* layout = new QGridLayout(page);
    layout->addWidget(GroupMenuDesign, 0, 0);
    layout->addWidget(GroupTableDesign, 1, 0);
    layout->addWidget(GroupAuxDesign, 0, 1);
    layout->addWidget(GroupSalute, 1, 1);
    layout->setRowStretch(2, 1);
    for (std::size_t i = 0; i < RadioMenuDesign.size(); ++i) {
        connect(RadioMenuDesign[i], &QRadioButton::clicked, this,
                [this, i] { MenuDesignClick(static_cast<int>(i)); });
        connect(RadioTableDesign[i], &QRadioButton::clicked, this,
                [this, i] { TableDesignClick(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < RadioAuxDesign.size(); ++i) {
        connect(RadioAuxDesign[i], &QRadioButton::clicked, this,
                [this, i] { AuxDesignClick(static_cast<int>(i)); });
    }
    connect(CheckSaluteButtons, &QCheckBox::clicked, this, &TFormOptions::CheckSaluteButtonsClick);
    connect(CheckSaluteCards, &QCheckBox::clicked, this, &TFormOptions::CheckSaluteCardsClick);
}

void TFormOptions::TranslateDesignPage() {
    GroupMenuDesign->setTitle(qText("Main Menu Design"));
    GroupTableDesign->setTitle(qText("Game Table Design"));
    // Both lists offer the same two entries, so one loop labels them. The four auxiliary texts
    // need RadioAuxDesign to hold at least four buttons.
    for (auto* radios : {&RadioMenuDesign, &RadioTableDesign}) {
        (*radios)[0]->setText(qText("Customizable"));
        (*radios)[1]->setText(qText("Purple"));
    }
    GroupAuxDesign->setTitle(qText("Auxiliary Window Design"));
    RadioAuxDesign[0]->setText(qText("Gray aristocratic"));
    RadioAuxDesign[1]->setText(qText("Gray concise"));
    RadioAuxDesign[2]->setText(qText("Gray with red ribbons"));
    RadioAuxDesign[3]->setText(qText("Purple"));
    GroupSalute->setTitle(qText("Salute"));
    CheckSaluteButtons->setText(qText("Buttons"));
    CheckSaluteCards->setText(qText("Cards"));
}

// Menu and table check entry 1 only when the stored value equals kPurpleDesign, and entry 0 for
// any other value. The auxiliary entry comes from AuxDesignPosition of the two auxiliary fields.
// The previous loading_ is restored rather than cleared, so a caller that is itself loading stays
// guarded.
void TFormOptions::ShowDesigns() {
    const Settings& s = host_.settings();
    const bool wasLoading = loading_;
    loading_ = true;
    RadioMenuDesign[s.menuDesign == kPurpleDesign ? 1 : 0]->setChecked(true);
    RadioTableDesign[s.tableDesign == kPurpleDesign ? 1 : 0]->setChecked(true);
    RadioAuxDesign[static_cast<std::size_t>(
                       table::AuxDesignPosition(s.auxDesignPurple, s.auxDesign))]
        ->setChecked(true);
    loading_ = wasLoading;
}

// Returns true, changing nothing, when the test picture loads from the graphics library. Otherwise
// it resets all four design fields to FirstDesignChoices and reloads the menu or the table only if
// its design changed. It then names the missing library, calls ShowDesigns, ShowBackground and
// ApplyLook, and returns false so the click handler drops the choice.
bool TFormOptions::CheckGraphicsLibrary() {
    QImage picture;
    if (LoadPngResource(QString::fromLatin1(kTestPicture), GraphicsLibrary(), picture,
                        host_.programFolder())) {
        return true;
    }
    // Every design choice returns to its first entry; the menu and the table take it at once.
    Settings& s = host_.settings();
    const table::DesignChoices first = table::FirstDesignChoices();
    // These flags are taken before the assignments below; computed afterwards they would always be
    // false and nothing would be reloaded.
    const bool menuChanged = s.menuDesign != first.menuDesign;
    const bool tableChanged = s.tableDesign != first.tableDesign;
    s.menuDesign = first.menuDesign;
    s.tableDesign = first.tableDesign;
    s.auxDesignPurple = first.auxDesignPurple;
    s.auxDesign = first.auxDesign;
    if (menuChanged) {
        host_.ReloadMenuDesign();
    }
    if (tableChanged) {
        host_.ApplyTableDesign();
    }
    host_.showNotice(widgets::MissingFileMessage(GraphicsLibrary()));
    ShowDesigns();
    ShowBackground();
    ApplyLook();
    return false;
}

// No library check here. The value is kept only if ReloadMenuDesign succeeds, otherwise design 0
// is stored. ShowDesigns then checks the radio that matches what was stored.
void TFormOptions::MenuDesignClick(int position) {
    if (loading_) {
        return;
    }
    host_.settings().menuDesign = position;
    // A menu background that cannot be loaded leaves the customizable design.
    if (!host_.ReloadMenuDesign()) {
        host_.settings().menuDesign = 0;
    }
    ShowDesigns();
    ShowBackground();
}

void TFormOptions::TableDesignClick(int position) {
    if (loading_) {
        return;
    }
    // Only choices that need the graphics library are checked. On failure CheckGraphicsLibrary has
    // already reset the settings and the radios, so the handler just leaves.
    if (table::ChoiceNeedsGraphicsLibrary(table::DesignList::GameTable, position) &&
        !CheckGraphicsLibrary()) {
        return;
    }
    host_.settings().tableDesign = position;
    host_.ApplyTableDesign();
    ShowBackground();
}

void TFormOptions::AuxDesignClick(int position) {
    if (loading_) {
        return;
    }
    if (table::ChoiceNeedsGraphicsLibrary(table::DesignList::AuxiliaryWindow, position) &&
        !CheckGraphicsLibrary()) {
        return;
    }
    Settings& s = host_.settings();
    // Splits the single radio position into the two stored auxiliary fields, the reverse of
    // AuxDesignPosition in ShowDesigns.
    table::ApplyAuxDesignPosition(position, s.auxDesignPurple, s.auxDesign);
    ApplyLook();
}

// The salute boxes only store their state; nothing is applied at once.
void TFormOptions::CheckSaluteButtonsClick() {
    host_.settings().saluteButtons = CheckSaluteButtons->isChecked();
}

void TFormOptions::CheckSaluteCardsClick() {
    host_.settings().saluteCards = CheckSaluteCards->isChecked();
}

}  // namespace falbrin::records
