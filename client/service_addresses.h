// Where each part of the web service is for this run of the program: one address per route
// (accounts, boards, tournament, usage counters, statistics), the base for the status page and
// the pictures, and whether the operator has paused the games chat or the boards. They start
// from the chosen base (client/web_address.h); without an explicit service the settings' stored
// board and usage addresses are used; the status page read at start-up may then move the boards,
// the statistics and the accounts, or pause the chat and the boards until the next start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wire/web_operations.h"

namespace falbrin::net {

inline constexpr std::size_t kRouteCount = 5;

/// What the status page did to the addresses.
enum class StatusOutcome {
    Old,    // no page or no board address in it: the stored board address stays
    Pause,  // the boards are paused for this run
    New,    // a new board address (the settings store it)
};

class ServiceAddresses {
  public:
    /// Every route under the base ("BASE/account", ...).
    explicit ServiceAddresses(std::string base);

    const std::string& Base() const { return base_; }
    const std::string& Address(WebRoute route) const;
    /// Replaces a route's address; an address that is no http:// or https:// address is refused
    /// (false) and the old one stays.
    bool SetAddress(WebRoute route, std::string_view address);

    /// The status page's address: BASE + "/status".
    std::string StatusPageAddress() const;

    /// Reads the status page (nothing when the download failed): the pauses and the new board,
    /// statistics and account addresses. Addresses from the page that are not usable are left
    /// out.
    StatusOutcome ApplyStatusPage(const std::optional<std::string>& page);

    bool ChatPaused() const { return chatPaused_; }
    /// The mobile edition's file and store page the status page named (empty: none, or not a
    /// usable address).
    const std::string& MobileAddress() const { return mobileAddress_; }
    const std::string& StoreAddress() const { return storeAddress_; }
    bool BoardsPaused() const { return boardsPaused_; }

  private:
    std::string base_;
    std::array<std::string, kRouteCount> routes_;
    bool chatPaused_ = false;
    bool boardsPaused_ = false;
    std::string mobileAddress_;
    std::string storeAddress_;
};

/// The addresses of this run: the base chosen (explicit, environment or built-in); when neither
/// an explicit address nor the environment chose it, the settings' board address (line 26) and
/// usage address (line 31) replace the built-in ones where they are usable.
ServiceAddresses StartingAddresses(const std::string& base, bool chosenByUser,
                                   std::string_view storedBoard, std::string_view storedUsage);

}  // namespace falbrin::net
