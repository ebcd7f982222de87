// Where the web service is: one base address for all its routes ("BASE/account", "BASE/board",
// ...). The program has a built-in address, kept scrambled like its other addresses, which points
// at a companion service on the same machine; a club's own server is chosen by an explicit
// address (a command-line switch) or the environment variable FALBRIN_SERVICE, in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/web_operations.h"

namespace falbrin::net {

/// The environment variable that names another service.
inline constexpr std::string_view kServiceVariable = "FALBRIN_SERVICE";

/// The built-in base address (unscrambled).
std::string DefaultServiceBase();

/// The base address in its normal form: "http://" or "https://" (in any case), a host, an
/// optional port and path, no blanks or control bytes, no trailing "/"; nothing for anything
/// else (another scheme, an empty host, a query or fragment).
std::optional<std::string> NormalServiceBase(std::string_view address);

struct ServiceBaseChoice {
    std::string base;   // empty when the chosen address is no usable address
    std::string error;  // why not
};

/// The explicit address when there is one, else the environment's value when set and not
/// empty, else the built-in address. A chosen address that is not usable is an error, never a
/// silent fall-back to another service.
ServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> explicitBase,
                                    std::optional<std::string_view> environment);

/// The same, with the environment read from the process.
ServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> explicitBase);

/// The address of a route: BASE + "/" + the route's name.
std::string RouteAddress(std::string_view base, WebRoute route);

}  // namespace falbrin::net
