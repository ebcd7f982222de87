#include "client/service_client.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>

#include "client/ftp_upload.h"
#include "client/picture_store.h"
#include "client/web_address.h"
#include "client/web_curl_transport.h"
#include "records/user_file.h"

namespace falbrin::net {

namespace {

const QString kSwitch = QStringLiteral("--service");
/// The slots account pictures are kept in.
constexpr std::array<int, 7> kPictureSlots{1, 2, 3, 11, 12, 13, 14};
/// A 200 x 250 JPEG is some tens of kilobytes; anything beyond 1 MiB is not one.
constexpr std::size_t kPictureLimit = 1024 * 1024;
constexpr std::chrono::milliseconds kPictureTimeout{5000};

/// The status page is a few lines; anything much longer is not the page.
constexpr std::size_t kStatusPageLimit = 64 * 1024;
constexpr std::chrono::milliseconds kStatusTimeout{3000};

std::unique_ptr<net::WebTransport> MakeTransport() {
    return std::make_unique<net::CurlTransport>();
}

std::optional<std::string> ReadPage(const std::string& address) {
    return net::CurlGet(address, kStatusTimeout, kStatusPageLimit).reply;
}

/// The account of the user file, when the file holds one.
std::optional<records::UserFileAccount> UserFileAccountOf(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    return records::ParseUserFile(bytes);
}

struct Chosen {
    std::string base;
    bool byUser = false;
    std::string error;
};

Chosen ChooseBase(const std::optional<std::string>& explicitBase) {
    const net::ServiceBaseChoice choice =
        explicitBase ? net::ChooseServiceBase(*explicitBase) : net::ChooseServiceBase(std::nullopt);
    const bool byUser = explicitBase.has_value() || choice.base != net::DefaultServiceBase();
    if (choice.base.empty()) {
        return {net::DefaultServiceBase(), false, choice.error};
    }
    return {choice.base, byUser, {}};
}

}  // namespace

std::optional<std::string> ServiceSwitch(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == kSwitch && i + 1 < arguments.size()) {
            return arguments[i + 1].toStdString();
        }
        if (arguments[i].startsWith(kSwitch + QLatin1Char('='))) {
            return arguments[i].mid(kSwitch.size() + 1).toStdString();
        }
    }
    return std::nullopt;
}

ServiceClient::ServiceClient(const std::optional<std::string>& explicitBase,
                             const Settings& settings, QObject* parent)
    : QObject(parent), addresses_(std::string()) {
    const Chosen chosen = ChooseBase(explicitBase);
    error_ = chosen.error;
    addresses_ = net::StartingAddresses(chosen.base, chosen.byUser, settings.topTenAddress,
                                        settings.statsAddress);
    transport_ = MakeTransport();
}

ServiceClient::~ServiceClient() {
    if (reader_) {
        reader_->wait();  // at most the status page's time-outs
    }
}

void ServiceClient::ReadStatusPage(Settings& settings, std::string userFile) {
    if (reader_) {
        return;
    }
    // The thread works on its own copy of the addresses and its own client and account; the
    // window's thread takes them over when the thread has finished.
    struct Reading {
        net::ServiceAddresses addresses;
        net::StatusOutcome outcome = net::StatusOutcome::Old;
        std::unique_ptr<net::WebClient> client;
        std::unique_ptr<net::Account> account;
    };
    auto reading = std::make_shared<Reading>(Reading{addresses_, {}, nullptr, nullptr});
    net::WebTransport& transport = *transport_;
    reader_ = QThread::create([reading, &transport, userFile = std::move(userFile)] {
        reading->outcome =
            reading->addresses.ApplyStatusPage(ReadPage(reading->addresses.StatusPageAddress()));
        reading->client = std::make_unique<net::WebClient>(transport, reading->addresses);
        reading->account = std::make_unique<net::Account>(*reading->client);
        if (const auto account = UserFileAccountOf(userFile)) {
            reading->account->SignIn(account->nick, account->password);
        }
    });
    reader_->setParent(this);
    connect(reader_, &QThread::finished, this, [this, reading, &settings] {
        addresses_ = reading->addresses;
        client_ = std::move(reading->client);
        account_ = std::move(reading->account);
        if (reading->outcome == net::StatusOutcome::New) {
            settings.topTenAddress = addresses_.Address(net::WebRoute::Board);
        }
        statusApplied_ = true;
        emit statusApplied(reading->outcome);
    });
    reader_->start();
}

net::WebClient& ServiceClient::Client() {
    if (reader_ && !statusApplied_) {
        reader_->wait();
        QCoreApplication::sendPostedEvents(this);  // the finished handler takes the client over
    }
    if (!client_) {
        client_ = std::make_unique<net::WebClient>(*transport_, addresses_);
        account_ = std::make_unique<net::Account>(*client_);
    }
    return *client_;
}

records::AccountState ServiceClient::AccountLamp() const {
    if (!statusApplied_ || !account_) {
        return records::AccountState::kSignedOut;
    }
    switch (account_->Status()) {
        case net::AccountStatus::SignedIn:
            return records::AccountState::kSignedIn;
        case net::AccountStatus::Playing:
            return records::AccountState::kPlaying;
        case net::AccountStatus::SignedOut:
            break;
    }
    return records::AccountState::kSignedOut;
}

std::optional<std::string> ServiceClient::FetchAccountPicture(std::string_view nick) const {
    return net::CurlGet(net::PictureAddress(addresses_.Base(), net::PictureFileName(nick)),
                        kPictureTimeout, kPictureLimit)
        .reply;
}

std::string ServiceClient::UploadAccountPicture(std::string_view nick,
                                                std::string_view jpeg) const {
    const net::FtpStoreChoice store = net::ChooseFtpStore(std::nullopt);
    if (!store.store) {
        return store.error;
    }
    return net::UploadToFtp(*store.store, net::PictureFileName(nick), jpeg);
}

QImage ServiceClient::AccountPicture(int slot) const {
    const auto found = pictures_.find(slot);
    return found == pictures_.end() ? QImage() : found->second;
}

void ServiceClient::SetAccountPicture(int slot, const QImage& picture) {
    if (std::find(kPictureSlots.begin(), kPictureSlots.end(), slot) != kPictureSlots.end()) {
        pictures_[slot] = picture;
    }
}

net::Account& ServiceClient::Account() {
    Client();
    return *account_;
}

}  // namespace falbrin::net
