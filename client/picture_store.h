// Where the account pictures live: the FTP store the program uploads a photo to (host, port,
// user, password, folder) and the names the pictures go by. The built-in store, kept scrambled
// like the program's other addresses, is the companion service's local set-up (docs/service.md);
// a club's own store is chosen by an explicit address or the environment variable FALBRIN_FTP,
// written "ftp://USER:PASSWORD@HOST:PORT/FOLDER". The service hands the pictures out again at
// BASE/pictures/NAME.jpg.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin::net {

/// The environment variable that names another picture store.
inline constexpr std::string_view kFtpVariable = "FALBRIN_FTP";

struct FtpStore {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
    std::string folder;  // "" for the store's root; no leading or trailing "/"

    friend bool operator==(const FtpStore&, const FtpStore&) = default;
};

/// The built-in store (unscrambled).
FtpStore DefaultFtpStore();

/// Reads "ftp://USER:PASSWORD@HOST[:PORT][/FOLDER]"; nothing for anything else (another scheme,
/// no user, a port outside 1..65535, blanks or control bytes).
std::optional<FtpStore> ReadFtpAddress(std::string_view address);

struct FtpStoreChoice {
    std::optional<FtpStore> store;
    std::string error;
};

/// The explicit address when there is one, else the environment's value when set and not empty,
/// else the built-in store; an unusable address is an error, never a fall-back.
FtpStoreChoice ChooseFtpStore(std::optional<std::string_view> explicitAddress,
                              std::optional<std::string_view> environment);

/// The same, with the environment read from the process.
FtpStoreChoice ChooseFtpStore(std::optional<std::string_view> explicitAddress);

/// The file name of a nick's picture (the nick in Windows-1251): letters, digits and "-" stay,
/// every other byte becomes "_" and two upper-case hex digits, then ".jpg". Every nick gets a
/// name of its own that any FTP server and the service's picture route take as a plain name.
std::string PictureFileName(std::string_view nickCp1251);

/// The upload address of a file in the store: "ftp://HOST:PORT/FOLDER/NAME".
std::string FtpFileAddress(const FtpStore& store, std::string_view fileName);

/// The address a picture is loaded from: BASE + "/pictures/" + NAME.
std::string PictureAddress(std::string_view serviceBase, std::string_view fileName);

}  // namespace falbrin::net
