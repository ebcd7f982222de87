// The options window's "DLL" page: a download button per resource library, with a balloon hint
// that names the file, and where the radio station list is read from first.
#include <QApplication>
#include <QGridLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "windows/options/library_download.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

constexpr int kDownloadColumns = 3;

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// The balloon hint of a download button: the title "Download" over the file name.
QString DownloadHint(const DownloadButton& library) {
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(qText("Download").toHtmlEscaped(), Latin(library.fileName).toHtmlEscaped());
}

}  // namespace

void TFormOptions::BuildDllPage(QWidget* page) {
    auto* buttons = new QGridLayout;
    for (std::size_t i = 0; i < kLibraryDownloads.size(); ++i) {
        const DownloadButton& library = kLibraryDownloads[i];
        widgets::TZibCardsButton* button = NewDownloadButton(page, library);
        button->setText(Latin(library.caption));
        // The balloon shows while the mouse is over the button and closes when it leaves.
        connect(button, &widgets::TZibCardsButton::OnMouseEnter, this, [button, &library] {
            QToolTip::showText(button->mapToGlobal(QPoint(button->width() / 2, button->height())),
                               DownloadHint(library), button);
        });
        connect(button, &widgets::TZibCardsButton::OnMouseLeave, this,
                [] { QToolTip::hideText(); });
        ButtonsDownload.push_back(button);
        const int row = static_cast<int>(i) / kDownloadColumns;
        const int column = static_cast<int>(i) % kDownloadColumns;
        buttons->addWidget(button, row, column);
    }
    GroupRadioList = new QGroupBox(page);
    RadioFromServer = new QRadioButton(GroupRadioList);
    RadioFromDisk = new QRadioButton(GroupRadioList);
    auto* source = new QVBoxLayout(GroupRadioList);
    source->addWidget(RadioFromServer);
    source->addWidget(RadioFromDisk);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(GroupRadioList);
    layout->addStretch(1);
    connect(RadioFromServer, &QRadioButton::clicked, this, [this] { RadioListSourceClick(true); });
    connect(RadioFromDisk, &QRadioButton::clicked, this, [this] { RadioListSourceClick(false); });
}

void TFormOptions::TranslateDllPage() {
    GroupRadioList->setTitle(qText("Reading the list of radio stations"));
    RadioFromServer->setText(qText("From the server"));
    RadioFromDisk->setText(qText("From disk"));
}

void TFormOptions::DownloadClick(const DownloadButton& library) {
    // 1. The waiting cursor on this window while the file is fetched into the parent of the
    // program folder; 2. the sound of success or failure; 3. the cursor back and the page
    // refreshed.
    if (downloading_) {
        return;  // one download at a time
    }
    downloading_ = true;
    setCursor(host_.cursor(widgets::CursorRole::Wait));
    const QString fileName = Latin(library.fileName);
    DownloadLibrary(fileName, host_.programFolder(), LibraryDownloadUrl(fileName), this,
                    [this](bool stored) { Downloaded(stored); });
}

void TFormOptions::Downloaded(bool stored) {
    downloading_ = false;
    host_.playSound(SoundName(stored ? game::sound::kChatLine : game::sound::kRefused));
    unsetCursor();
    PageControl1->update();
}

void TFormOptions::RadioListSourceClick(bool fromServer) {
    host_.settings().radioListFromServer = fromServer;
    if (!loading_) {
        host_.ReloadRadioList();
    }
}

}  // namespace falbrin::records
