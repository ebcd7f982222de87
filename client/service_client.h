// The web service of this run: where its routes are — the program's "--service URL" switch, else
// the environment variable FALBRIN_SERVICE, else the built-in service with the settings' stored
// board and usage addresses — and the service's status page, read once at start-up on a thread
// of its own so that the window keeps painting; when it arrives it may move the boards, the
// statistics and the accounts, or pause the games chat or the boards for this run. It also holds
// the player's account: on the same thread, once the status page is in, the account of the user
// file "ZibUser.zib" is signed in.
#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/account.h"
#include "client/service_addresses.h"
#include "client/web_client.h"
#include "common/settings.h"
#include "records/game_info.h"

namespace falbrin::net {

/// The address after "--service" (or in "--service=URL"); nothing when the switch is missing.
std::optional<std::string> ServiceSwitch(const QStringList& arguments);

class ServiceClient : public QObject {
    Q_OBJECT
  public:
    /// The addresses of the run; an explicit or environment address that is not usable is an
    /// error (Error()) and leaves the built-in service in place.
    ServiceClient(const std::optional<std::string>& explicitBase, const Settings& settings,
                  QObject* parent = nullptr);
    ~ServiceClient() override;

    const net::ServiceAddresses& Addresses() const { return addresses_; }
    const std::string& Error() const { return error_; }
    /// True once the status page was read (or failed) and applied.
    bool StatusApplied() const { return statusApplied_; }

    /// Starts reading the status page without waiting for it, then signs in the account of the
    /// user file in `userFile` when there is one. When both are done, a new board address is
    /// stored in the settings (line 26) and statusApplied is emitted.
    void ReadStatusPage(Settings& settings, std::string userFile = {});

    /// The account's state for the menu's lamp, without waiting: signed out until the start-up
    /// reading is done.
    records::AccountState AccountLamp() const;

    /// The player's account (waits for the start-up reading when it still runs).
    net::Account& Account();
    /// The web client of the run's addresses (waits likewise).
    net::WebClient& Client();

    /// The JPEG bytes of an account's picture (nick in Windows-1251) from the service; nothing
    /// when it cannot be loaded. Blocks: run it off the window's thread.
    std::optional<std::string> FetchAccountPicture(std::string_view nick) const;
    /// Uploads a picture as the account's (by FTP to the picture store); empty on success, else
    /// why not. Blocks likewise.
    std::string UploadAccountPicture(std::string_view nick, std::string_view jpeg) const;

    /// The account pictures held for the windows, by slot (1, 2, 3, 11, 12, 13, 14); a null
    /// picture for an empty or unknown slot.
    QImage AccountPicture(int slot) const;
    void SetAccountPicture(int slot, const QImage& picture);

  signals:
    void statusApplied(net::StatusOutcome outcome);

  private:
    net::ServiceAddresses addresses_;
    std::string error_;
    bool statusApplied_ = false;
    QThread* reader_ = nullptr;
    std::unique_ptr<net::WebTransport> transport_;
    std::unique_ptr<net::WebClient> client_;
    std::unique_ptr<net::Account> account_;
    std::map<int, QImage> pictures_;
};

}  // namespace falbrin::net
