#include "client/service_client.h"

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

std::optional<std::string> ReadPage(const std::string& address) {
    return net::CurlGet(address, LimitedTimeout(kStatusTimeout), kStatusPageLimit).reply;
}

/// A client of `addresses` that keeps the transport alive as long as a request holds it.
std::shared_ptr<net::WebClient> MakeClient(const std::shared_ptr<net::WebTransport>& transport,
                                           const net::ServiceAddresses& addresses) {
    return {new net::WebClient(*transport, addresses),
            [transport](net::WebClient* client) { delete client; }};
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
    transport_ = std::make_shared<net::CurlTransport>();
    client_ = MakeClient(transport_, addresses_);
    account_ = std::make_unique<net::Account>(*client_);
}

// A request still out keeps its own client and transport; its reply is dropped.
ServiceClient::~ServiceClient() = default;

void ServiceClient::ReadStatusPage(Settings& settings, std::string userFile) {
    if (statusReading_ || statusApplied_) {
        return;
    }
    statusReading_ = true;
    struct Reading {
        net::ServiceAddresses addresses;
        net::StatusOutcome outcome = net::StatusOutcome::Old;
    };
    RunRequest(
        this,
        [addresses = addresses_]() mutable {
            Reading reading{addresses, {}};
            reading.outcome =
                reading.addresses.ApplyStatusPage(ReadPage(reading.addresses.StatusPageAddress()));
            return reading;
        },
        [this, &settings, userFile = std::move(userFile)](Reading reading) {
            addresses_ = reading.addresses;
            client_ = MakeClient(transport_, addresses_);
            account_->UseClient(*client_);
            if (reading.outcome == net::StatusOutcome::New) {
                settings.topTenAddress = addresses_.Address(net::WebRoute::Board);
            }
            const auto account = UserFileAccountOf(userFile);
            if (!account || account_->Status() != net::AccountStatus::SignedOut) {
                FinishStatus(reading.outcome);
                return;
            }
            WithAccount(
                this,
                [nick = account->nick, password = account->password](net::Account& signingIn) {
                    return signingIn.SignInAs(nick, password);
                },
                [this, outcome = reading.outcome](net::SignInOutcome) { FinishStatus(outcome); },
                Change::Keeps, Waiting::Quiet);
        },
        Waiting::Quiet);
}

void ServiceClient::FinishStatus(net::StatusOutcome outcome) {
    statusReading_ = false;
    statusApplied_ = true;
    emit statusApplied(outcome);
}

void ServiceClient::TakeAccountState(const net::Account& other) {
    account_->TakeStateOf(other);
    emit accountChanged();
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

std::optional<std::string> ServiceClient::FetchAccountPicture(const std::string& base,
                                                              std::string_view nick) {
    return net::CurlGet(net::PictureAddress(base, net::PictureFileName(nick)),
                        LimitedTimeout(kPictureTimeout), kPictureLimit)
        .reply;
}

std::string ServiceClient::UploadAccountPicture(std::string_view nick, std::string_view jpeg) {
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

}  // namespace falbrin::net
