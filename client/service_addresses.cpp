#include "client/service_addresses.h"

#include "client/web_address.h"
#include "wire/advertising.h"
#include "wire/web_status.h"

namespace falbrin::net {

namespace {

std::size_t RouteIndex(WebRoute route) {
    return static_cast<std::size_t>(route);
}

}  // namespace

ServiceAddresses::ServiceAddresses(std::string base) : base_(std::move(base)) {
    for (WebRoute route : {WebRoute::Account, WebRoute::Board, WebRoute::Tournament,
                           WebRoute::Usage, WebRoute::Stat}) {
        routes_[RouteIndex(route)] = RouteAddress(base_, route);
    }
}

const std::string& ServiceAddresses::Address(WebRoute route) const {
    return routes_[RouteIndex(route)];
}

bool ServiceAddresses::SetAddress(WebRoute route, std::string_view address) {
    std::optional<std::string> usable = NormalServiceBase(address);
    if (!usable) {
        return false;
    }
    routes_[RouteIndex(route)] = std::move(*usable);
    return true;
}

std::string ServiceAddresses::StatusPageAddress() const {
    return base_ + "/status";
}

StatusOutcome ServiceAddresses::ApplyStatusPage(const std::optional<std::string>& page) {
    if (!page) {
        chatPaused_ = false;
        return StatusOutcome::Old;
    }
    const ServiceStatus status = ReadStatusPage(*page);
    chatPaused_ = status.chatPaused;
    for (auto [address, kept] : {std::pair{&status.mobileAddress, &mobileAddress_},
                                 std::pair{&status.storeAddress, &storeAddress_}}) {
        if (*address && IsWebAddress(**address)) {
            *kept = **address;
        }
    }
    if (status.statisticsAddress) {
        SetAddress(WebRoute::Stat, *status.statisticsAddress);
    }
    if (status.accountAddress) {
        SetAddress(WebRoute::Account, *status.accountAddress);
    }
    if (status.boardsPaused) {
        boardsPaused_ = true;
        return StatusOutcome::Pause;
    }
    // The first board address, else the second; either must be a usable address.
    for (const auto& board : {status.boardAddress, status.secondBoardAddress}) {
        if (board && SetAddress(WebRoute::Board, *board)) {
            return StatusOutcome::New;
        }
    }
    return StatusOutcome::Old;
}

ServiceAddresses StartingAddresses(const std::string& base, bool chosenByUser,
                                   std::string_view storedBoard, std::string_view storedUsage) {
    ServiceAddresses addresses(base);
    if (!chosenByUser) {
        addresses.SetAddress(WebRoute::Board, storedBoard);
        addresses.SetAddress(WebRoute::Usage, storedUsage);
    }
    return addresses;
}

}  // namespace falbrin::net
