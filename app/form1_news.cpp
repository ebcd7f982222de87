// The main window's news and the side pictures around it: the news notice and the chat notice on
// the menu screen (ShowNotices), the look at the news page every third tick of the calendar
// timer, opening the news page, the advertising and thanks windows, the online help picture and
// the mobile edition's pictures (its download or store page, or the notice without them).
#include <QFileDialog>
#include <QUrl>
#include <chrono>

#include "app/form1.h"
#include "app/form1_club.h"
#include "app/form1_online.h"
#include "client/async_request.h"
#include "client/mobile_edition.h"
#include "client/web_curl_transport.h"
#include "common/atomic_file.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "windows/about/thanks_window.h"
#include "windows/online/advertising_window.h"
#include "windows/shared/notice_window.h"
#include "wire/advertising.h"

namespace falbrin {

namespace {

using namespace std::chrono_literals;

constexpr auto kNewsTimeout = 5s;
constexpr auto kMobileTimeout = 120s;
// The two pages of ours the help picture opens, one chosen at random.
const std::array<QString, 2> kOnlineHelpPages{QStringLiteral("index.html"),
                                              QStringLiteral("rules.html")};

}  // namespace

void TForm1::CreateNotices() {
    notices_ = new app::NoticeDisplay(this, paint_);
    connect(notices_, &app::NoticeDisplay::NewsClicked, this, &TForm1::OpenNews);
    connect(notices_, &app::NoticeDisplay::ChatClicked, this, [this] { online_->OpenChat(); });
    connect(calendar_, &table::HolidayCalendar::Ticked, this, &TForm1::NewsTick);
}

void TForm1::ShowNotices() {
    if (!menuShown_) {
        notices_->Hide();
        return;
    }
    notices_->ShowNotices(news_.newNews, online_->Chat().newChat, menu_->Places(),
                          settings_.gifAnimation);
}

void TForm1::NewsTick() {
    if (!newsCounter_.Tick(news_.newNews || newsChecking_, menuShown_) || !serviceClient_) {
        return;
    }
    // CheckNews off the window's thread; a failed download is no news and says nothing.
    // The check works on a copy of what is known of the news; the window takes it over with
    // the answer.
    newsChecking_ = true;
    struct Checked {
        net::NewsState news;
        bool fresh = false;
    };
    net::RunRequest(
        this,
        [base = serviceClient_->Addresses().Base(), folder = online_->Context().sharedFolder,
         news = news_]() mutable {
            const bool fresh = net::CheckNews(
                [](const std::string& address) {
                    return net::CurlGet(address, net::LimitedTimeout(kNewsTimeout),
                                        net::kMaxNewsPageBytes)
                        .reply;
                },
                base, folder, news);
            return Checked{news, fresh};
        },
        [this](const Checked& checked) {
            newsChecking_ = false;
            news_.newest = checked.news.newest;
            if (checked.fresh) {
                news_.newNews = true;
                ShowNotices();
            }
        },
        net::Waiting::Quiet);
}

void TForm1::OpenNews() {
    if (!serviceClient_) {
        return;
    }
    const std::string base = serviceClient_->Addresses().Base();
    const QUrl page(QString::fromStdString(net::NewsPageAddress(base)));
    PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
    // Without a browser the news stays unread.
    if (!OpenWebPage(page)) {
        return;
    }
    (void)net::OpenNews(base, online_->Context().sharedFolder, news_);
    ShowNotices();
}

bool TForm1::OpenWebPage(const QUrl& page) {
    if (urlOpener_(page)) {
        return true;
    }
    const QStringList lines = records::NoBrowserNotice(page);
    ShowNotice(lines[0], lines[1]);
    return false;
}

void TForm1::OpenAdvertising() {
    net::OpenAdvertisingWindow(
        *host_, serviceClient_ ? serviceClient_->Addresses().Base() : std::string(), this);
}

void TForm1::OpenOnlineHelp() {
    PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
    OpenHelpPage(kOnlineHelpPages[static_cast<std::size_t>(random_.Below(2))]);
}

void TForm1::MobileEditionClick(table::SideIcon icon) {
    PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
    // The addresses come with the status page; until it is in, there are none.
    const bool known = serviceClient_ && serviceClient_->StatusApplied();
    const std::string download = known ? serviceClient_->Addresses().MobileAddress() : "";
    const std::string store = known ? serviceClient_->Addresses().StoreAddress() : "";
    if (icon == table::SideIcon::AdvL3 && !store.empty()) {
        OpenWebPage(QUrl(QString::fromStdString(store)));
        return;
    }
    if (icon != table::SideIcon::AdvL2 || download.empty()) {
        ShowNotice(qText("The mobile edition is temporarily unavailable!"));
        return;
    }
    // The save dialog offers the file's own name; the file is downloaded whole, bounded in size,
    // and takes the chosen place only when it is all there.
    const std::string name = net::MobileFileName(download);
    const QString target = saveFileChooser_(QString::fromStdString(name),
                                            QString::fromStdString(net::MobileFileFilter(name)));
    if (target.isEmpty()) {
        return;
    }
    if (net::StillRunning(mobileDownload_)) {
        return;
    }
    mobileDownload_ = net::RunRequest(
        this,
        [download] { return net::CurlGet(download, kMobileTimeout, net::kMaxMobileEditionBytes); },
        [this, target](net::WebTransfer transfer) { MobileEditionLoaded(target, transfer); });
}

void TForm1::MobileEditionLoaded(const QString& target, net::WebTransfer& transfer) {
    std::string error = transfer.error;
    if (transfer.reply && !WriteFileAtomically(ToPath(target), *transfer.reply, &error)) {
        transfer.reply.reset();
    }
    if (!transfer.reply) {
        PlayNamedSound(game::sound::kRefused, false, settings_.soundOn);
        ShowNotice(qText("Could not download the mobile edition!"), QString::fromStdString(error));
        return;
    }
    PlayNamedSound(game::sound::kChatLine, false, settings_.soundOn);
}

}  // namespace falbrin
