// The commands of falbrin-cli. Each takes the arguments after its name and returns the exit code.
#pragma once

#include <span>
#include <string_view>

namespace falbrin::cli {

using Args = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(Args args);
};

}  // namespace falbrin::cli
