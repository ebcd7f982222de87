#include "app/form1_radio.h"

#include <QPainter>

#include "app/menu_screen.h"
#include "client/service_client.h"
#include "client/web_curl_transport.h"
#include "common/program_folder.h"
#include "common/qt_path.h"
#include "widgets/png_resource.h"
#include "windows/radio/radio_window.h"

namespace falbrin {

namespace {

constexpr std::chrono::seconds kListTimeout{5};
constexpr std::size_t kMaxPlaylistBytes = 1 << 20;
constexpr int kRightEdgeGap = 53;
constexpr int kFootGap = 8;

bool Overlap(const QRect& a, const Rect& b) {
    return a.intersects(QRect(b.left, b.top, b.width(), b.height()));
}

// The radio stands at the right edge under the side icons; where that would cover "Options" or
// "Mode" (the smallest windows), it stands at the foot beside the right animated picture.
QRect RadioPicturePlace(const table::MenuPlaces& places, int clientWidth) {
    const int side = table::kSideIconSize;
    const QRect edge(clientWidth - kRightEdgeGap, kRadioPictureTop, side, side);
    if (!Overlap(edge, places.options) && !Overlap(edge, places.mode)) {
        return edge;
    }
    const Rect& picture = places.animations[1];
    return {picture.left - kFootGap - side, places.exit.bottom - side, side, side};
}

// The current folder, or none when the system cannot tell it.
std::filesystem::path CurrentFolder() {
    std::error_code ec;
    auto folder = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path() : folder;
}

}  // namespace

TForm1::Radio::Radio(TForm1& form, widgets::DesignHost& host)
    : form_(form),
      host_(host),
      radio_(std::make_unique<net::InternetRadio>(
          net::RadioFolders{form.programFolder_, FolderAbove(form.programFolder_), CurrentFolder(),
                            FolderAbove(DeliveredFolder())})),
      player_(std::make_unique<net::TMyMediaPL>(&form, [&form](widgets::TImage& image) {
          // The player's pictures have transparent corners: what lies under them shows.
          form.paint_.Background(image);
          widgets::PaintControlsBelow(image);
      })) {
    ImRadio = new widgets::TImage(&form);
    ImRadio->hide();
    ImRadio->setCursor(host.cursor(widgets::CursorRole::Hand));
    // The right button opens the radio window (on its release): the press must not reach the
    // main window and open its pop-up menu.
    ImRadio->setContextMenuPolicy(Qt::PreventContextMenu);
    QObject::connect(ImRadio, &widgets::TImage::MouseUp, &form,
                     [this](Qt::MouseButton button, QPoint) {
                         if (button == Qt::RightButton) {
                             OpenWindow();
                         } else {
                             ToggleRadio();
                         }
                     });
    QObject::connect(radio_.get(), &net::InternetRadio::changed, &form, [this] { DrawImRadio(); });
    // A radio left on at the last close plays again, and the background tune makes way.
    QObject::connect(radio_.get(), &net::InternetRadio::startedAtLaunch, &form, [&form] {
        form.settings_.musicOn = false;
        form.music_->StopMusic();
    });
    QObject::connect(player_.get(), &net::TMyMediaPL::loaded, &form, [this, &form] {
        player_->ShowPictures(form.menuShown_, form.scaling_.clientHeight);
    });
}

std::string TForm1::Radio::ServiceBase() const {
    return form_.serviceClient_ ? form_.serviceClient_->Addresses().Base() : std::string();
}

void TForm1::Radio::Prepare() {
    ReloadRadioList();
    const std::string base = ServiceBase();
    if (!base.empty()) {
        player_->LoadPlaylist(
            [base] {
                return net::CurlGet(base + "/playlist", kListTimeout, kMaxPlaylistBytes).reply;
            },
            base + "/music/");
    }
}

void TForm1::Radio::ReloadRadioList() {
    const std::string base = ServiceBase();
    radio_->ReloadRadioList(form_.settings_.radioListFromServer, [base] {
        return base.empty() ? std::nullopt
                            : net::CurlGet(base + "/radio/ZibRadio.ser", kListTimeout,
                                           net::kMaxStationListBytes)
                                  .reply;
    });
}

void TForm1::Radio::StartAtLaunch() {
    radio_->StartAtLaunch();
}

void TForm1::Radio::OpenWindow() {
    net::OpenRadioWindow(*radio_, host_, &form_);
}

void TForm1::Radio::ToggleRadio() {
    if (!radio_->ToggleRadio()) {
        host_.showNotice(radio_->RefusalMessage());
    }
}

void TForm1::Radio::ShowPictures(bool shown) {
    if (shown) {
        ImRadio->Place(RadioPicturePlace(form_.menu_->Places(), form_.scaling_.clientWidth));
        DrawImRadio();
    }
    ImRadio->setVisible(shown);
    player_->ShowPictures(shown, form_.scaling_.clientHeight);
}

void TForm1::Radio::DrawImRadio() {
    if (ImRadio->Picture().isNull()) {
        return;
    }
    // The radio stands on the shelf picture, where the program has one.
    form_.paint_.Background(*ImRadio);
    QPainter p(&ImRadio->Picture());
    const QImage shelf = widgets::ReadPngResource(QStringLiteral("GPolkaNw"));
    if (!shelf.isNull()) {
        p.drawImage(QRect(QPoint(), ImRadio->size()), shelf);
    }
    p.drawImage(0, 0, widgets::ReadPngResource(radio_->PictureName()));
    p.end();
    ImRadio->setToolTip(radio_->Hint());
    // A screen reader names the picture by its balloon, as the menu's side pictures.
    ImRadio->setAccessibleName(radio_->Hint());
    ImRadio->Refresh();
}

void TForm1::Radio::Close() {
    player_->Close();
    radio_->SaveState();
}

}  // namespace falbrin
