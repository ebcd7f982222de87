// The status page of the web service: where the boards, the statistics and the accounts are
// served, and whether the operator has paused the games chat or the boards. The service writes
// it; the program reads it at start-up. Each address follows its word and one separator
// character and ends before the next "#".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin::net {

struct ServiceStatus {
    bool chatPaused = false;
    bool boardsPaused = false;
    std::optional<std::string> boardAddress;        // after "WTGamesPath"
    std::optional<std::string> secondBoardAddress;  // after "WTGamesPatt"
    std::optional<std::string> statisticsAddress;   // after "StatPath"
    std::optional<std::string> accountAddress;      // after "AccPath"
    std::optional<std::string> mobileAddress;       // after "MobilePath": the mobile edition's file
    std::optional<std::string> storeAddress;        // after "StorePath": its store page
};

/// Where the operator offers the game's mobile edition (empty: not offered).
struct MobileEdition {
    std::string download;
    std::string store;
};

/// The page for a service at `base` (no trailing "/"), one entry a line.
std::string WriteStatusPage(std::string_view base, bool chatPaused, bool boardsPaused,
                            const MobileEdition& mobile = {});

/// Reads a page. An address whose word is missing, or that has no "#" after it, is left out (the
/// reader keeps the address it had).
ServiceStatus ReadStatusPage(std::string_view page);

}  // namespace falbrin::net
