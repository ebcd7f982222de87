#include "client/picture_store.h"

#include <algorithm>
#include <cstdlib>

#include "common/scrambler.h"

namespace falbrin::net {

namespace {

// "ftp://falbrin:falbrin-pictures@127.0.0.1:25621/": the FTP server of the companion service's
// local set-up (docs/service.md), writing into the service's picture folder.
constexpr std::string_view kDefaultStoreScrambled =
    "+*g5xg30ZHBKqvywJZ+OMDYOZdTmqe9R5jhGaUl4cUF*XkZi1xolioxj16BsFys";

constexpr std::string_view kScheme = "ftp://";
constexpr int kLargestPort = 65535;

bool IsPlainByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsUsableAddressByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x7F;
}

std::optional<int> ReadPort(std::string_view text) {
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int port = std::atoi(std::string(text).c_str());
    if (port < 1 || port > kLargestPort) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

FtpStore DefaultFtpStore() {
    return ReadFtpAddress(Unscramble(kDefaultStoreScrambled).value_or(std::string()))
        .value_or(FtpStore{});
}

std::optional<FtpStore> ReadFtpAddress(std::string_view address) {
    if (address.substr(0, kScheme.size()) != kScheme ||
        !std::all_of(address.begin(), address.end(), IsUsableAddressByte)) {
        return std::nullopt;
    }
    address.remove_prefix(kScheme.size());
    const std::size_t pathStart = std::min(address.find('/'), address.size());
    std::string_view authority = address.substr(0, pathStart);
    std::string_view folder = address.substr(pathStart);
    const std::size_t at = authority.rfind('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view credentials = authority.substr(0, at);
    const std::string_view hostPort = authority.substr(at + 1);
    const std::size_t colon = credentials.find(':');
    FtpStore store;
    store.user = std::string(credentials.substr(0, colon));
    if (colon != std::string_view::npos) {
        store.password = std::string(credentials.substr(colon + 1));
    }
    const std::size_t portColon = hostPort.rfind(':');
    store.host = std::string(hostPort.substr(0, portColon));
    if (portColon != std::string_view::npos) {
        const std::optional<int> port = ReadPort(hostPort.substr(portColon + 1));
        if (!port) {
            return std::nullopt;
        }
        store.port = *port;
    }
    while (!folder.empty() && folder.front() == '/') {
        folder.remove_prefix(1);
    }
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    store.folder = std::string(folder);
    if (store.user.empty() || store.host.empty()) {
        return std::nullopt;
    }
    return store;
}

FtpStoreChoice ChooseFtpStore(std::optional<std::string_view> explicitAddress,
                              std::optional<std::string_view> environment) {
    std::string_view chosen;
    std::string_view source;
    if (explicitAddress) {
        chosen = *explicitAddress;
        source = "the picture store";
    } else if (environment && !environment->empty()) {
        chosen = *environment;
        source = kFtpVariable;
    } else {
        return {DefaultFtpStore(), {}};
    }
    if (auto store = ReadFtpAddress(chosen)) {
        return {std::move(store), {}};
    }
    // The address is not repeated: it holds a password.
    return {std::nullopt,
            std::string(source) + " is no ftp://USER:PASSWORD@HOST:PORT/FOLDER address"};
}

FtpStoreChoice ChooseFtpStore(std::optional<std::string_view> explicitAddress) {
    const char* environment = std::getenv(std::string(kFtpVariable).c_str());
    return ChooseFtpStore(
        explicitAddress, environment ? std::optional<std::string_view>(environment) : std::nullopt);
}

std::string PictureFileName(std::string_view nickCp1251) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : nickCp1251) {
        if (IsPlainByte(c)) {
            name += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            name += '_';
            name += kHex[b >> 4];
            name += kHex[b & 0x0F];
        }
    }
    return name + ".jpg";
}

std::string FtpFileAddress(const FtpStore& store, std::string_view fileName) {
    std::string address =
        std::string(kScheme) + store.host + ":" + std::to_string(store.port) + "/";
    if (!store.folder.empty()) {
        address += store.folder + "/";
    }
    return address + std::string(fileName);
}

std::string PictureAddress(std::string_view serviceBase, std::string_view fileName) {
    return std::string(serviceBase) + "/pictures/" + std::string(fileName);
}

}  // namespace falbrin::net
