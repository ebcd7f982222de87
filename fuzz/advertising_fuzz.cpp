// The advertising document on arbitrary bytes: a document that names enough entries gives four
// different entries within its count, every value within its limit and without a line end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "wire/advertising.h"
#include "wire/news.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::net;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)NewsNumber(input);
    (void)ReadNewsNotice(input);
    if (size > kMaxAdvDocumentBytes) {
        return 0;  // the window reads no more than this
    }
    const auto count = AdvCount(input);
    if (!count) {
        return 0;
    }
    if (*count < kAdvShown || *count > 999) {
        std::abort();
    }
    falbrin::game::SeededRandom random(size);
    const auto chosen = ChooseAdvEntries(*count, random);
    if (std::set<int>(chosen.begin(), chosen.end()).size() != kAdvShown) {
        std::abort();
    }
    const auto shown = ReadAdvertising(input, random);
    for (const AdvEntry& entry : shown.value()) {
        for (const std::string_view value :
             {std::string_view(entry.picture), std::string_view(entry.name),
              std::string_view(entry.link)}) {
            if (value.size() > kMaxAdvValueBytes || value.find_first_of("\r\n") != value.npos) {
                std::abort();
            }
        }
    }
    return 0;
}
