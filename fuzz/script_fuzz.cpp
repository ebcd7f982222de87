// Feeds arbitrary text to the script reader of falbrin-cli: game records come from players and
// bug reports, so no line may crash it or corrupt the deal it replays.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tools/cli/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    falbrin::cli::RunScript(in, out);
    return 0;
}
