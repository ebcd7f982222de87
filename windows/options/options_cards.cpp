// The options window's "Cards" and "Decks" pages: the deck styles with their pictures and a
// preview of four cards, the back styles with a back and the modification group, and the
// download buttons of the card libraries.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/library_files.h"
#include "common/qt_text.h"
#include "table/deck_previews.h"
#include "table/options_rules.h"
#include "table/picture_libraries.h"
#include "widgets/graph_picture.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

/// Icons of the face list: the small face scaled down.
constexpr QSize kFaceIcon(26, 35);
/// The preview: four small faces, each this far right of the one before.
constexpr int kPreviewStep = 30;
constexpr int kSmallCardWidth = 69;
constexpr int kSmallCardHeight = 94;
/// Width of the face list.
constexpr int kFaceListWidth = 180;
/// The download buttons of the "Cards" page name the libraries by their last letters.
constexpr std::array<std::string_view, 3> kFaceLibraryCaptions{"06A", "06B", "06C"};
/// The entries of the download table behind the buttons of the two pages.
constexpr std::array<std::size_t, 3> kFaceDownloads{0, 1, 2};
constexpr std::size_t kBackDownload = 1;

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// The preview picture: the faces fanned from the left, each overlapping the one before.
QPixmap FannedCards(const std::vector<QImage>& faces) {
    const int count = static_cast<int>(faces.size());
    QImage fan(kSmallCardWidth + kPreviewStep * std::max(0, count - 1) + 2, kSmallCardHeight + 2,
               QImage::Format_ARGB32_Premultiplied);
    fan.fill(Qt::transparent);
    QPainter p(&fan);
    for (int i = 0; i < count; ++i) {
        const int x = i * kPreviewStep;
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(x, 0, kSmallCardWidth + 1, kSmallCardHeight + 1);
        p.drawImage(x + 1, 1, faces[static_cast<std::size_t>(i)]);
    }
    p.end();
    return QPixmap::fromImage(fan);
}

}  // namespace

widgets::TZibCardsButton* TFormOptions::NewDownloadButton(QWidget* page,
                                                          const DownloadButton& library) {
    auto* button = new widgets::TZibCardsButton(page);
    connect(button, &QPushButton::clicked, this, [this, &library] { DownloadClick(library); });
    return button;
}

void TFormOptions::BuildCardsPage(QWidget* page) {
    ListFaces = new QListWidget(page);
    ListFaces->setIconSize(kFaceIcon);
    ListFaces->setFixedWidth(kFaceListWidth);
    const std::vector<QImage> pictures = table::DeckListPictures(host_.programFolder());
    for (int style = 0; style < table::kDeckStyleChoices; ++style) {
        const QImage& picture = pictures[static_cast<std::size_t>(style)];
        auto* item = new QListWidgetItem(ListFaces);
        if (!picture.isNull()) {
            item->setIcon(QIcon(QPixmap::fromImage(
                picture.scaled(kFaceIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
        }
    }
    ImPreview = new QLabel(page);
    ImPreview->setAlignment(Qt::AlignCenter);
    auto* downloads = new QHBoxLayout;
    for (std::size_t i = 0; i < kFaceDownloads.size(); ++i) {
        ButtonsFacesDownload[i] = NewDownloadButton(page, kLibraryDownloads[kFaceDownloads[i]]);
        ButtonsFacesDownload[i]->setText(Latin(kFaceLibraryCaptions[i]));
        downloads->addWidget(ButtonsFacesDownload[i]);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(ImPreview, 1);
    right->addLayout(downloads);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(ListFaces);
    layout->addLayout(right, 1);
    connect(ListFaces, &QListWidget::currentRowChanged, this, &TFormOptions::ListFacesChange);
}

void TFormOptions::BuildDecksPage(QWidget* page) {
    ListBacks = new QListWidget(page);
    ListBacks->setFixedWidth(kBackListMinWidth);
    for (int style = 0; style < table::kBackStyleChoices; ++style) {
        new QListWidgetItem(ListBacks);
    }
    ImBack = new QLabel(page);
    ImBack->setAlignment(Qt::AlignCenter);
    ImBack->setFixedSize(kSmallCardWidth + 2, kSmallCardHeight + 2);
    GroupModification = new QGroupBox(page);
    auto* modification = new QVBoxLayout(GroupModification);
    for (std::size_t i = 0; i < RadioModification.size(); ++i) {
        RadioModification[i] = new QRadioButton(GroupModification);
        modification->addWidget(RadioModification[i]);
        connect(RadioModification[i], &QRadioButton::clicked, this,
                [this, i] { ModificationClick(static_cast<int>(i)); });
    }
    ButtonBacksDownload = NewDownloadButton(page, kLibraryDownloads[kBackDownload]);
    ButtonBacksDownload->setText(Latin(kLibraryDownloads[kBackDownload].caption));
    auto* right = new QGridLayout;
    right->addWidget(ImBack, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    right->addWidget(GroupModification, 0, 1, Qt::AlignTop);
    right->addWidget(ButtonBacksDownload, 1, 0, 1, 2);
    right->setRowStretch(2, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(ListBacks);
    layout->addLayout(right, 1);
    connect(ListBacks, &QListWidget::currentRowChanged, this, &TFormOptions::ListBacksChange);
}

void TFormOptions::TranslateCardsPages() {
    for (int style = 0; style < table::kDeckStyleChoices; ++style) {
        ListFaces->item(style)->setText(style == 0 ? qText("Standard")
                                                   : qText("Deck") + QLatin1Char(' ') +
                                                         QString::number(style));
    }
    const std::array<QString, table::kBackStyleChoices> backs{
        qText("Classical-1"), qText("Medieval-1"), qText("Medieval-2"), qText("Carpet"),
        qText("Cross"),       qText("Chess"),      qText("Diamond"),    qText("Knightly"),
        qText("Animals"),     qText("Flowers"),    qText("Places"),     qText("Other"),
        qText("Russian")};
    for (int style = 0; style < table::kBackStyleChoices; ++style) {
        ListBacks->item(style)->setText(backs[static_cast<std::size_t>(style)]);
    }
    GroupModification->setTitle(qText("Modification"));
    RadioModification[0]->setText(qText("To change decks"));
    RadioModification[1]->setText(qText("Always one"));
    RadioModification[2]->setText(qText("Random"));
}

void TFormOptions::ShowPreview() {
    const Settings& s = host_.settings();
    const auto faces = table::DeckPreview(s.faceStyle, host_.programFolder());
    ImPreview->setPixmap(faces ? FannedCards(*faces) : QPixmap());
}

void TFormOptions::ListFacesChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    Settings& s = host_.settings();
    s.faceStyle = position;
    // 1. The preview reads the style's library; without it the choice falls back to the
    //    built-in deck and the missing file is named.
    if (!table::DeckPreview(position, host_.programFolder())) {
        host_.showNotice(widgets::MissingFileMessage(Latin(table::FaceLibrary(position))));
        s.faceStyle = 0;
    }
    // 2. The table takes the deck; a library it cannot read resets the style there too.
    host_.ReloadDeckStyle();
    loading_ = true;
    ListFaces->setCurrentRow(s.faceStyle);
    loading_ = false;
    ShowPreview();
    ShowBack();
}

void TFormOptions::ShowBack() {
    const auto back = table::BackPreview(host_.settings().backStyle, host_.programFolder());
    ImBack->setPixmap(back && !back->isNull() ? QPixmap::fromImage(*back) : QPixmap());
}

void TFormOptions::ShowBackModification() {
    const Settings& s = host_.settings();
    const table::BackModificationState state =
        table::BackModificationFor(s.backStyle, table::BackModificationOf(s.backStyle, s.oneBack));
    RadioModification[0]->setEnabled(state.toChangeAvailable);
    RadioModification[1]->setEnabled(state.alwaysOneAvailable);
    RadioModification[2]->setEnabled(state.randomAvailable);
    RadioModification[static_cast<std::size_t>(state.choice)]->setChecked(true);
}

void TFormOptions::ListBacksChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    Settings& s = host_.settings();
    s.backStyle = position;
    // 1. The back's library; without it the choice falls back to the built-in backs.
    if (!table::BackPreview(position, host_.programFolder())) {
        host_.showNotice(widgets::MissingFileMessage(Latin(table::BackLibrary())));
        s.backStyle = 0;
    }
    // 2. The modification group follows the style: the random styles force "Random", the
    //    others turn "Random" into "To change decks".
    const auto checked = [this] {
        for (std::size_t i = 0; i < RadioModification.size(); ++i) {
            if (RadioModification[i]->isChecked()) {
                return static_cast<table::BackModification>(i);
            }
        }
        return table::BackModification::ToChangeDecks;
    }();
    const table::BackModificationState state = table::BackModificationFor(s.backStyle, checked);
    s.oneBack = state.choice == table::BackModification::AlwaysOne;
    host_.ReloadCardBacks();
    loading_ = true;
    ListBacks->setCurrentRow(s.backStyle);
    ShowBackModification();
    loading_ = false;
    ShowBack();
}

void TFormOptions::ModificationClick(int position) {
    host_.settings().oneBack =
        static_cast<table::BackModification>(position) == table::BackModification::AlwaysOne;
    if (!loading_) {
        host_.ReloadCardBacks();
    }
}

}  // namespace falbrin::records
