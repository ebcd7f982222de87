// The advertising document's plain rules: the service's text document names n games ("SecAdv0000="
// and a three-digit n above 3), each entry k (three digits) with a picture address after
// "SecAdv" k "I=", a name after "N=" and a link after "L="; the window shows four different
// entries chosen at random. The document comes from the network: values are cut at the end of
// their line and at a length limit, and only web addresses are ever fetched or opened.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/random_source.h"

namespace falbrin::net {

/// How many entries the window shows.
inline constexpr int kAdvShown = 4;
/// The largest advertising document read, and the longest value taken from it.
inline constexpr std::size_t kMaxAdvDocumentBytes = 64 * 1024;
inline constexpr std::size_t kMaxAdvValueBytes = 1024;
/// The largest advertising picture downloaded.
inline constexpr std::size_t kMaxAdvPictureBytes = 2 << 20;

struct AdvEntry {
    std::string picture;  // the picture's address
    std::string name;     // Windows-1251, "_" for blanks
    std::string link;     // the page a click opens

    friend bool operator==(const AdvEntry&, const AdvEntry&) = default;
};

/// The number of entries the document names: the three digits after "SecAdv0000="; nothing when
/// they are missing, not digits, or 3 or less.
std::optional<int> AdvCount(std::string_view document);

/// Entry k (1..999) of the document; a value it lacks is empty.
AdvEntry AdvEntryOf(std::string_view document, int k);

/// kAdvShown different numbers from 1..count (count > kAdvShown - 1), drawn from `random`.
std::array<int, kAdvShown> ChooseAdvEntries(int count, game::RandomSource& random);

/// The four entries the window shows, or nothing when the document names too few.
std::optional<std::array<AdvEntry, kAdvShown>> ReadAdvertising(std::string_view document,
                                                               game::RandomSource& random);

/// Whether an address from the network may be fetched or opened: http:// or https:// with a
/// host, no blanks or control characters.
bool IsWebAddress(std::string_view address);

/// The advertising document of a service at `base` (no trailing "/").
std::string AdvertisingAddress(std::string_view base);

}  // namespace falbrin::net
