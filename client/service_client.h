// The web service of this run: where its routes are — the program's "--service URL" switch, else
// the environment variable FALBRIN_SERVICE, else the built-in service with the settings' stored
// board and usage addresses — and the service's status page, read once at start-up off the
// window's thread; when it arrives it may move the boards, the statistics and the accounts, or
// pause the games chat or the boards for this run. It also holds the player's account: once the
// status page is in, the account of the user file "ZibUser.zib" is signed in, again off the
// window's thread. Nothing here waits: the account's requests run on workers (on a copy of the
// account, whose new state is taken over when the reply is in) and answer as events.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/account.h"
#include "client/async_request.h"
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

    /// The account's state for the menu's lamp: signed out until the start-up reading is done.
    records::AccountState AccountLamp() const;

    /// The player's account as it is known now (signed out while the start-up sign-in runs).
    net::Account& Account() { return *account_; }
    /// The web client of the addresses known now; a request off the window's thread keeps it.
    std::shared_ptr<net::WebClient> Client() const { return client_; }

    /// Runs `work(account)` off the window's thread on a copy of the account and hands its result
    /// to `done` on the window's thread while `context` lives. With Change::Keeps the account
    /// takes over the copy's state when the reply is in (even when `context` has gone), unless
    /// the ticket was cancelled; accountChanged is then emitted.
    enum class Change { Keeps, None };
    template <typename Work, typename Done>
    net::Ticket WithAccount(QObject* context, Work work, Done done, Change change,
                            Waiting waiting = Waiting::Shown) {
        auto copy = std::make_shared<net::Account>(*account_, *client_);
        const std::shared_ptr<net::WebClient> client = client_;
        QPointer<QObject> asker(context);
        return StartWork(
            this, waiting == Waiting::Shown ? context : nullptr,
            [copy, client, work = std::move(work), done = std::move(done), asker, change,
             self = QPointer<ServiceClient>(this)]() mutable -> std::function<void()> {
                auto result = std::make_shared<decltype(work(*copy))>(work(*copy));
                return [copy, done, asker, change, self, result]() mutable {
                    if (self && change == Change::Keeps) {
                        self->TakeAccountState(*copy);
                    }
                    if (asker) {
                        done(std::move(*result));
                    }
                };
            });
    }

    /// The JPEG bytes of an account's picture (nick in Windows-1251) from the service at `base`;
    /// nothing when it cannot be loaded. Blocks: run it off the window's thread.
    static std::optional<std::string> FetchAccountPicture(const std::string& base,
                                                          std::string_view nick);
    /// Uploads a picture as the account's (by FTP to the picture store); empty on success, else
    /// why not. Blocks likewise.
    static std::string UploadAccountPicture(std::string_view nick, std::string_view jpeg);

    /// The account pictures held for the windows, by slot (1, 2, 3, 11, 12, 13, 14); a null
    /// picture for an empty or unknown slot.
    QImage AccountPicture(int slot) const;
    void SetAccountPicture(int slot, const QImage& picture);

  signals:
    void statusApplied(net::StatusOutcome outcome);
    /// The account's state changed with a reply (signed in, a new record or balance).
    void accountChanged();

  private:
    void TakeAccountState(const net::Account& other);
    void FinishStatus(net::StatusOutcome outcome);

    net::ServiceAddresses addresses_;
    std::string error_;
    bool statusApplied_ = false;
    bool statusReading_ = false;
    std::shared_ptr<net::WebTransport> transport_;
    std::shared_ptr<net::WebClient> client_;
    std::unique_ptr<net::Account> account_;
    std::map<int, QImage> pictures_;
};

}  // namespace falbrin::net
