// The game server's record reader and result reader on arbitrary bytes, fed in pieces of every
// size the input's first byte chooses: the reader never holds more than its bound and gives back
// exactly the bytes it took, cut in records of 20.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wire/table_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    falbrin::net::TableRecordReader reader;
    std::string taken;
    std::string given;
    for (std::size_t at = 0; at < input.size(); at += piece) {
        const std::string_view part = input.substr(at, piece);
        if (!reader.Append(part)) {
            std::abort();  // pieces this small are always taken
        }
        taken.append(part);
        while (auto record = reader.Next()) {
            if (record->size() != falbrin::net::kTableRecordLength) {
                std::abort();
            }
            (void)falbrin::net::ReadResultRecord(*record);
            (void)falbrin::net::RecordSeat(*record);
            given += *record;
        }
    }
    if (taken.compare(0, given.size(), given) != 0 ||
        taken.size() - given.size() >= falbrin::net::kTableRecordLength) {
        std::abort();
    }
    return 0;
}
