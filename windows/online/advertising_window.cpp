/*
 * Loads the service's advertising and shows it in a modal window. LoadAdvertising fetches the
 * advertising document, lets ReadAdvertising pick entries from it with the random source, then
 * fetches each entry's picture. TFormAdv either takes a finished AdvShowing or shows "Please,
 * wait..." and runs LoadAdvertising through RunRequest off the window's thread; when the answer
 * arrives, Show fills the names and ArrangeContent lays out and scales the pictures. Show installs
 * the window as event filter on pictures with a web link, and eventFilter turns a left-button
 * release on one of them into ImageClick, which opens the link.
 */
#include "windows/online/advertising_window.h"

#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

#include "client/async_request.h"
#include "client/web_curl_transport.h"
#include "common/qt_text.h"
#include "game/sound_names.h"
#include "windows/online/online_service.h"
#include "windows/shared/modal_window.h"
#include "windows/shared/notice_window.h"

namespace falbrin::net {

namespace {

using namespace std::chrono_literals;

constexpr auto kAdvTimeout = 5s;
constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kNameHeight = 36;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 12;
constexpr int kButtonRoom = 50;
// The pictures keep the shape of the service's banners.
constexpr double kPictureAspect = 3.0 / 4.0;

// A non-web address gives nothing without any request; otherwise the result is CurlGet's reply,
// bounded by the five-second timeout and the byte limit.
std::optional<std::string> Fetch(const std::string& address, std::size_t limit) {
    if (!IsWebAddress(address)) {
        return std::nullopt;
    }
    return CurlGet(address, kAdvTimeout, limit).reply;
}

}  // namespace

// The result stays unconnected unless the document was fetched and read into entries.
AdvShowing LoadAdvertising(const std::string& base, game::RandomSource& random) {
    AdvShowing showing;
    const auto document = Fetch(AdvertisingAddress(base), kMaxAdvDocumentBytes);
    const auto entries = document ? ReadAdvertising(*document, random) : std::nullopt;
    if (!entries) {
        return showing;
    }
    showing.connected = true;
    showing.entries = *entries;
    // Entries and pictures share the same index, so picture i belongs to entry i.
    for (std::size_t i = 0; i < showing.entries.size(); ++i) {
        if (const auto bytes = Fetch(showing.entries[i].picture, kMaxAdvPictureBytes)) {
            // Bytes that do not decode leave a null QImage, and ArrangeContent then puts "No
            // Connect" in that place instead of a picture.
            showing.pictures[i] = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()),
                                                   static_cast<int>(bytes->size()));
        }
    }
    return showing;
}

TFormAdv::TFormAdv(widgets::DesignHost& host, AdvShowing showing, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormAdv, host, parent) {
    setWindowTitle(qText("Advertising"));
    for (std::size_t i = 0; i < Images.size(); ++i) {
        Images[i] = new QLabel(Content());
        Images[i]->setAlignment(Qt::AlignCenter);
        Names[i] = new QLabel(Content());
        Names[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Names[i]->setWordWrap(true);
    }
    Button1 = AddOkButton();
    Show(std::move(showing));
}

// Delegating with an empty AdvShowing makes Show write "No Connect" first; the loop below replaces
// it with the waiting text.
TFormAdv::TFormAdv(widgets::DesignHost& host, const std::string& base, QWidget* parent)
    : TFormAdv(host, AdvShowing{}, parent) {
    // While waiting_ is set, ArrangeContent does not put "No Connect" over places that have no
    // picture yet.
    waiting_ = true;
    for (QLabel* image : Images) {
        image->setText(qText("Please, wait..."));
    }
    RunRequest(
        this,
        [base] {
            game::ClockRandom random;
            random.BeginShuffle();
            return LoadAdvertising(base, random);
        },
        [this](AdvShowing showing) {
            waiting_ = false;
            Show(std::move(showing));
            ArrangeContent(CurrentLook());
        });
}

void TFormAdv::Show(AdvShowing showing) {
    showing_ = std::move(showing);
    for (std::size_t i = 0; i < Images.size(); ++i) {
        if (!showing_.connected) {
            Images[i]->setText(qText("No Connect"));
            continue;
        }
        Images[i]->clear();
        Names[i]->setText(ServiceText(showing_.entries[i].name));
        Images[i]->setToolTip(Names[i]->text());
        // Only entries with a web link are clickable, and only those images get the event filter.
        if (IsWebAddress(showing_.entries[i].link)) {
            Images[i]->setProperty(widgets::kLinkProperty, true);
            Images[i]->installEventFilter(this);
        }
    }
}

void TFormAdv::ImageClick(std::size_t i) {
    // The same checks run again so a direct call with a bad index or a non-web link does nothing.
    if (!showing_.connected || i >= showing_.entries.size() ||
        !IsWebAddress(showing_.entries[i].link)) {
        return;
    }
    records::OpenWebPage(Host(), QUrl(QString::fromStdString(showing_.entries[i].link)));
}

// Only a left-button release on one of the picture labels is consumed; every other event goes on
// to the base class.
bool TFormAdv::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < Images.size(); ++i) {
            if (watched == Images[i]) {
                ImageClick(i);
                return true;
            }
        }
    }
    return TDesignedForm::eventFilter(watched, event);
}

void TFormAdv::ArrangeContent(widgets::Look) {
    const int columns = static_cast<int>(Images.size());
    // With four columns and a content width of 900, each column is (900 - 32 - 30) / 4 = 209
    // pixels wide.
    const int width = (Content()->width() - 2 * kMargin - (columns - 1) * kGap) / columns;
    const int room = Content()->height() - kButtonRoom - kNameHeight - kGap;
    // The height keeps the 3:4 shape (209 * 0.75 gives 156) unless the room is smaller, and is
    // never below 1.
    const int height = std::max(1, std::min(room, static_cast<int>(width * kPictureAspect)));
    // The picture is centred vertically in the room, but never closer than kGap to the top.
    const int top = std::max(kGap, (room - height) / 2 + kGap / 2);
    const QFont names = RoleFont(widgets::FontRole::Small, widgets::kWindowTextHeight, true);
    for (std::size_t i = 0; i < Images.size(); ++i) {
        const int left = kMargin + static_cast<int>(i) * (width + kGap);
        Images[i]->setGeometry(left, top, width, height);
        if (!showing_.pictures[i].isNull()) {
            // Each arrange scales again from the full stored image, so resizing never rescales an
            // already-scaled pixmap.
            Images[i]->setPixmap(QPixmap::fromImage(showing_.pictures[i].scaled(
                width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        } else if (showing_.connected && !waiting_) {
            Images[i]->setText(qText("No Connect"));
        }
        Images[i]->setFont(names);
        Names[i]->setFont(names);
        Names[i]->setGeometry(left, top + height + 4, width, kNameHeight);
    }
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenAdvertisingWindow(widgets::DesignHost& host, const std::string& base, QWidget* parent) {
    records::OpenModal<TFormAdv>(host, records::OpeningSound::WindowOpens, host, base, parent);
}

}  // namespace falbrin::net
