/*
 * Writes and reads the service's status page: lines of a word, a separator, an address and "#",
 * plus bare pause words. WriteStatusPage builds the two board addresses, the statistics address
 * and the account address from one base, and adds the mobile lines only when they are given.
 * ReadStatusPage looks for each word anywhere in the page and takes the text up to the next "#";
 * each pause flag is set when its word occurs at all.
 */
#include "wire/web_status.h"

namespace falbrin::net {

namespace {

constexpr std::string_view kBoard = "WTGamesPath";
constexpr std::string_view kSecondBoard = "WTGamesPatt";
constexpr std::string_view kStatistics = "StatPath";
constexpr std::string_view kAccount = "AccPath";
constexpr std::string_view kMobile = "MobilePath";
constexpr std::string_view kStore = "StorePath";
constexpr std::string_view kChatPause = "CTGamesPause";
constexpr std::string_view kBoardsPause = "WTGamesPause";
constexpr char kSeparator = '=';
constexpr char kEnd = '#';

// E.g. Entry("StatPath", "b/stat") gives "StatPath=b/stat#\n".
std::string Entry(std::string_view word, std::string_view address) {
    return std::string(word) + kSeparator + std::string(address) + kEnd + "\n";
}

// Uses the first occurrence of the word and skips the one character after it whatever it is; a
// word at the very end of the page or with no "#" after it gives nothing.
std::optional<std::string> AddressAfter(std::string_view page, std::string_view word) {
    const std::size_t at = page.find(word);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + word.size() + 1;  // the word and one separator character
    if (start > page.size()) {
        return std::nullopt;
    }
    const std::size_t end = page.find(kEnd, start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(page.substr(start, end - start));
}

}  // namespace

std::string WriteStatusPage(std::string_view base, bool chatPaused, bool boardsPaused,
                            const MobileEdition& mobile) {
    const std::string b(base);
    // Both board words get the same "/board" address.
    std::string page = Entry(kBoard, b + "/board") + Entry(kSecondBoard, b + "/board") +
                       Entry(kStatistics, b + "/stat") + Entry(kAccount, b + "/account");
    if (!mobile.download.empty()) {
        page += Entry(kMobile, mobile.download);
    }
    if (!mobile.store.empty()) {
        page += Entry(kStore, mobile.store);
    }
    // Pause words stand alone on their line with no separator or "#", so AddressAfter never reads
    // them.
    if (chatPaused) {
        page += std::string(kChatPause) + "\n";
    }
    if (boardsPaused) {
        page += std::string(kBoardsPause) + "\n";
    }
    return page;
}

ServiceStatus ReadStatusPage(std::string_view page) {
    ServiceStatus s;
    s.chatPaused = page.find(kChatPause) != std::string_view::npos;
    s.boardsPaused = page.find(kBoardsPause) != std::string_view::npos;
    s.boardAddress = AddressAfter(page, kBoard);
    s.secondBoardAddress = AddressAfter(page, kSecondBoard);
    s.statisticsAddress = AddressAfter(page, kStatistics);
    s.accountAddress = AddressAfter(page, kAccount);
    s.mobileAddress = AddressAfter(page, kMobile);
    s.storeAddress = AddressAfter(page, kStore);
    return s;
}

}  // namespace falbrin::net
