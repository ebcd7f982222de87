// Fuzz target: the user file reader on any bytes; what it reads is written and read back alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/user_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto account = ParseUserFile(bytes);
    if (account) {
        const auto again = ParseUserFile(FormatUserFile(*account));
        if (!again || again->nick != account->nick || again->password != account->password) {
            std::abort();
        }
    }
    return 0;
}
