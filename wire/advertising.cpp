/*
 * Parses the advertising document the service sends. AdvCount reads how many entries it names,
 * ChooseAdvEntries draws four different entry numbers, and AdvEntryOf pulls each entry's picture,
 * name and link by its key. ReadAdvertising runs these in that order on a document cut to its size
 * limit. IsWebAddress screens addresses taken from the document, and AdvertisingAddress builds the
 * address the document is fetched from.
 */
#include "wire/advertising.h"

#include <algorithm>
#include <cstdio>

namespace falbrin::net {

namespace {

constexpr std::string_view kCountKey = "SecAdv0000=";
constexpr int kCountDigits = 3;
constexpr int kMostEntries = 999;

// The value after `key` up to the end of its line, at most kMaxAdvValueBytes long.
std::optional<std::string_view> ValueAfter(std::string_view document, std::string_view key) {
    // Only the first occurrence of a key counts; a key repeated later in the document is ignored.
    const std::size_t at = document.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = document.substr(at + key.size());
    // A value with no line end gives npos, which is larger than any limit, so min keeps the limit:
    // a 5000-byte value with no line break comes back as its first 1024 bytes.
    value = value.substr(0, std::min(value.find_first_of("\r\n"), kMaxAdvValueBytes));
    return value;
}

std::string EntryKey(int k, char field) {
    char key[16];
    // AdvEntryOf keeps k within 1..999, so the key always has three digits and fits the buffer: k
    // 7 and field 'N' give "SecAdv007N=".
    std::snprintf(key, sizeof key, "SecAdv%03d%c=", k, field);
    return key;
}

}  // namespace

std::optional<int> AdvCount(std::string_view document) {
    const auto value = ValueAfter(document, kCountKey);
    if (!value || value->size() < kCountDigits) {
        return std::nullopt;
    }
    int count = 0;
    for (const char c : value->substr(0, kCountDigits)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        count = count * 10 + (c - '0');
    }
    // Fewer than kAdvShown entries could not give four different ones to choose from.
    if (count < kAdvShown) {
        return std::nullopt;
    }
    return count;
}

AdvEntry AdvEntryOf(std::string_view document, int k) {
    // Outside 1..999 the key would not have three digits, so every field stays empty.
    if (k < 1 || k > kMostEntries) {
        return {};
    }
    const auto value = [&](char field) {
        return std::string(ValueAfter(document, EntryKey(k, field)).value_or(""));
    };
    return {value('I'), value('N'), value('L')};
}

std::array<int, kAdvShown> ChooseAdvEntries(int count, game::RandomSource& random) {
    std::array<int, kAdvShown> chosen{};
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // The r-th number not taken yet, so that every draw gives a new entry.
        int free = random.Below(count - static_cast<int>(i));
        const auto taken = [&](int k) {
            return std::find(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(i), k) !=
                   chosen.begin() + static_cast<std::ptrdiff_t>(i);
        };
        // Walks upward from 1, skipping numbers already chosen and counting free down on each
        // untaken one, and stops at the first untaken number once free is 0: with 2 already chosen
        // and free 1, number 1 uses up free, 2 is skipped as taken, and 3 is chosen.
        int k = 1;
        for (; taken(k) || free > 0; ++k) {
            if (!taken(k)) {
                --free;
            }
        }
        chosen[i] = k;
    }
    return chosen;
}

std::optional<std::array<AdvEntry, kAdvShown>> ReadAdvertising(std::string_view document,
                                                               game::RandomSource& random) {
    // The cut comes before any search, so keys beyond the first 64 KiB are never found.
    document = document.substr(0, kMaxAdvDocumentBytes);
    const auto count = AdvCount(document);
    if (!count) {
        return std::nullopt;
    }
    std::array<AdvEntry, kAdvShown> shown;
    const auto chosen = ChooseAdvEntries(*count, random);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = AdvEntryOf(document, chosen[i]);
    }
    return shown;
}

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (address.starts_with("http://")) {
        rest = address.substr(7);
    } else if (address.starts_with("https://")) {
        rest = address.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
}

std::string AdvertisingAddress(std::string_view base) {
    return std::string(base) + "/adv";
}

}  // namespace falbrin::net
