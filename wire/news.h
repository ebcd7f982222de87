// The news notice: the newest news number on the news page (the word "ZibNews" followed by five
// characters), the notice file "ZibNewsZib.ini" that keeps the newest number the player has seen,
// the look at the page (CheckNews) and its opening (OpenNews), and the count of calendar ticks
// between two looks. The page is fetched through a function the caller gives (the program's
// HTTP client, or a fake in tests).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace falbrin::net {

/// The name of the notice file, in the folder above the program's folder.
inline constexpr std::string_view kNewsNoticeFile = "ZibNewsZib.ini";
/// The word on the news page that the newest number follows.
inline constexpr std::string_view kNewsMarker = "ZibNews";
inline constexpr std::size_t kNewsNumberWidth = 5;
/// The largest news page read; a real page is a few kilobytes.
inline constexpr std::size_t kMaxNewsPageBytes = 1 << 20;

/// The newest number on a news page: the five characters after the first "ZibNews" as a whole
/// number; 0 when the word is missing or the five characters are not all digits.
long long NewsNumber(std::string_view page);

/// The seen number of the notice file's text: its first line as a number, else 0.
long long ReadNewsNotice(std::string_view text);
/// The notice file's line (CR LF after it).
std::string WriteNewsNotice(long long seen);

/// The news page of a service at `base` (no trailing "/").
std::string NewsPageAddress(std::string_view base);

/// Counts the calendar timer's ticks between two looks at the news page: every third tick while
/// the menu screen is shown and no news is pending; the count starts again after each look.
class NewsCheckCounter {
  public:
    static constexpr int kTicksBetweenChecks = 3;
    /// One tick; true when the look is due now.
    bool Tick(bool newsPending, bool menuShown);

  private:
    int ticks_ = 0;
};

/// The news as the program holds it: the newest number of the last look and whether it is new.
struct NewsState {
    long long newest = 0;
    bool newNews = false;
};

/// Fetches a page; nothing when it could not be read.
using PageFetch = std::function<std::optional<std::string>(const std::string& address)>;

/// The seen number in the notice file of `folder`; 0 when the file is missing or no number.
long long LoadNewsNotice(const std::filesystem::path& folder);
/// Writes the notice file (whole or not at all); false when it could not be written.
bool SaveNewsNotice(const std::filesystem::path& folder, long long seen);

/// CheckNews: reads the notice file, fetches the news page of the service at `base` (a failure
/// counts as no news), keeps its newest number, and tells whether it is newer than the seen one.
bool CheckNews(const PageFetch& fetch, std::string_view base, const std::filesystem::path& folder,
               NewsState& state);

/// OpenNews without the sound and the browser: the newest number goes into the notice file and
/// the news is no longer new; returns the page's address to open.
std::string OpenNews(std::string_view base, const std::filesystem::path& folder, NewsState& state);

}  // namespace falbrin::net
