/*
 * Picks and normalizes the web service's base address. NormalServiceBase checks the scheme, the
 * bytes and the host and trims trailing slashes. ChooseServiceBase takes an explicit address
 * first, then a non-empty environment value, then the built-in one, and turns an unusable chosen
 * address into an error text. RouteAddress appends a route name to a normalized base.
 */
#include "client/web_address.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/scrambler.h"

namespace falbrin::net {

namespace {

// "http://127.0.0.1:25680": the companion service's own default address on this machine.
constexpr std::string_view kDefaultBaseScrambled = "E5hBERoYIO2H9qmrM0kJ03ByWLBQhl";

// The prefix must be written in lower case, since only the text's characters are lowered before
// comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

std::string DefaultServiceBase() {
    return Unscramble(kDefaultBaseScrambled).value_or(std::string());
}

std::optional<std::string> NormalServiceBase(std::string_view address) {
    std::size_t schemeEnd = 0;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(address, scheme)) {
            schemeEnd = scheme.size();
        }
    }
    if (schemeEnd == 0) {
        return std::nullopt;
    }
    const bool usable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        // Rejects blanks, control bytes, DEL and bytes above 0x7E.
        return b > 0x20 && b < 0x7F && c != '?' && c != '#';
    });
    while (address.size() > schemeEnd && address.back() == '/') {
        address.remove_suffix(1);
    }
    const std::size_t pathStart = std::min(address.find('/', schemeEnd), address.size());
    const std::string_view host = address.substr(schemeEnd, pathStart - schemeEnd);
    // A host that starts with ":" has only a port, and one that starts with "@" has empty user
    // info.
    if (!usable || host.empty() || host.front() == ':' || host.front() == '@') {
        return std::nullopt;
    }
    return std::string(address);
}

ServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> explicitBase,
                                    std::optional<std::string_view> environment) {
    std::string_view chosen;
    std::string_view source;
    if (explicitBase) {
        chosen = *explicitBase;
        source = "the service address";
    } else if (environment && !environment->empty()) {
        chosen = *environment;
        source = kServiceVariable;
    } else {
        // The built-in address is returned without the normal-form check.
        return {DefaultServiceBase(), {}};
    }
    if (auto base = NormalServiceBase(chosen)) {
        return {std::move(*base), {}};
    }
    // The error names where the address came from, so the user knows which setting to correct.
    return {{}, std::string(source) + " is no http:// or https:// address: " + std::string(chosen)};
}

ServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> explicitBase) {
    const char* environment = std::getenv(std::string(kServiceVariable).c_str());
    return ChooseServiceBase(
        explicitBase, environment ? std::optional<std::string_view>(environment) : std::nullopt);
}

std::string RouteAddress(std::string_view base, WebRoute route) {
    return std::string(base) + "/" + std::string(RouteName(route));
}

}  // namespace falbrin::net
