/*
 * Tracks whether the service has news the user has not opened. The news page carries a number
 * after a marker, and the number the user last opened is kept as one line in a small file in the
 * given folder. CheckNews compares the two and records the page's number in the state; OpenNews
 * stores that number as seen and returns the page's address. NewsCheckCounter spaces the checks
 * over timer ticks.
 */
#include "wire/news.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "common/atomic_file.h"

namespace falbrin::net {

long long NewsNumber(std::string_view page) {
    const std::size_t at = page.find(kNewsMarker);
    if (at == std::string_view::npos) {
        return 0;
    }
    // Exactly kNewsNumberWidth digits must follow the marker; a short page or any non-digit among
    // them gives 0, the same as no news.
    const std::string_view digits = page.substr(at + kNewsMarker.size(), kNewsNumberWidth);
    if (digits.size() != kNewsNumberWidth ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    long long number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

long long ReadNewsNotice(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    long long seen = 0;
    // The whole first line must be the number: "12\r\n" reads as 12, while "12x", an empty file or
    // a number too large for long long read as 0.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), seen);
    return error == std::errc{} && end == line.data() + line.size() && !line.empty() ? seen : 0;
}

std::string WriteNewsNotice(long long seen) {
    // ReadNewsNotice strips this CRLF again when it reads the line back.
    return std::to_string(seen) + "\r\n";
}

std::string NewsPageAddress(std::string_view base) {
    return std::string(base) + "/news";
}

namespace {

constexpr std::streamsize kNoticeLimit = 64;

std::filesystem::path NoticePath(const std::filesystem::path& folder) {
    return folder / std::string(kNewsNoticeFile);
}

}  // namespace

long long LoadNewsNotice(const std::filesystem::path& folder) {
    std::ifstream in(NoticePath(folder), std::ios::binary);
    if (!in) {
        return 0;
    }
    // At most 64 bytes are read, enough for one number and its line end; a missing file has
    // already read as 0.
    std::string text(static_cast<std::size_t>(kNoticeLimit), '\0');
    in.read(text.data(), kNoticeLimit);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadNewsNotice(text);
}

bool SaveNewsNotice(const std::filesystem::path& folder, long long seen) {
    std::error_code ignored;
    // A missing folder is not created, so the save just fails.
    if (!std::filesystem::is_directory(folder, ignored)) {
        return false;
    }
    return WriteFileAtomically(NoticePath(folder), WriteNewsNotice(seen));
}

bool CheckNews(const PageFetch& fetch, std::string_view base, const std::filesystem::path& folder,
               NewsState& state) {
    const long long seen = LoadNewsNotice(folder);
    const std::optional<std::string> page = fetch(NewsPageAddress(base));
    // A failed fetch or a page without a valid number sets newest to 0, so no news is reported
    // while the stored number is 0 or more.
    state.newest = page ? NewsNumber(*page) : 0;
    return seen < state.newest;
}

std::string OpenNews(std::string_view base, const std::filesystem::path& folder, NewsState& state) {
    (void)SaveNewsNotice(folder, state.newest);
    state.newNews = false;
    return NewsPageAddress(base);
}

bool NewsCheckCounter::Tick(bool newsPending, bool menuShown) {
    ++ticks_;
    // Ticks keep counting while news waits or the menu is hidden, so once both conditions clear,
    // the check fires on the next tick if enough ticks have passed; each check resets the count.
    if (newsPending || !menuShown || ticks_ < kTicksBetweenChecks) {
        return false;
    }
    ticks_ = 0;
    return true;
}

}  // namespace falbrin::net
