/*
 * Serves the files kept under the data folder: capped reads of pages, music and pictures, the
 * built news page, and the defaults put in place at start. InstallDefaults runs before the HTTP
 * server is made. It creates the four folders, copies shipped tracks only when no playlist or
 * track is found, and copies shipped pictures without replacing any. It writes the station list
 * and the advertising file only when they are absent. Playlist, File, RadioList, Advertising and
 * RadioPieces read the disk on every call, so edits in the data folder show on the next request;
 * RadioList and Advertising put the base address in place of each {BASE}.
 */
#include "service/pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

namespace falbrin::service {

namespace {

// Cap for the text files read whole: 1 << 20 is 1,048,576 bytes.
constexpr std::uintmax_t kMaxPageBytes = 1 << 20;
// Cap for a file served by File or read by RadioPieces: 32 << 20 is 33,554,432 bytes; a bigger
// file reads as absent.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
constexpr std::size_t kMaxNameLength = 100;

// The service's own stations (GET /radio/stream/N plays our pieces). They are listed under the
// first country of the program's filter, where its radio window opens.
constexpr const char* kDefaultRadio =
    "# The radio station list: one station a line, fields separated by \"#\":\n"
    "# country code (3 characters), station key (7 characters), name, country, stream address,\n"
    "# logo resource name. {BASE} is this service's address. A line may name any stream, for\n"
    "# example a mount point of an Icecast server.\n"
    "RUS#ZIB0001#Falbrin Radio#Russian Federation#{BASE}/radio/stream/1#RRADIO_LOGO_FALBRIN1\n"
    "RUS#ZIB0002#Falbrin Radio Two#Russian Federation#{BASE}/radio/stream/2#"
    "RRADIO_LOGO_FALBRIN2\n";

// The first line's value, 006, matches the six numbered entries after it, each with a picture
// address, a name and a link.
constexpr const char* kDefaultAdvertising =
    "SecAdv0000=006\n"
    "SecAdv001I={BASE}/pictures/adv-falbrin.jpg\n"
    "SecAdv001N=Falbrin\n"
    "SecAdv001L={BASE}/news\n"
    "SecAdv002I={BASE}/pictures/adv-aisleriot.jpg\n"
    "SecAdv002N=AisleRiot_Solitaire\n"
    "SecAdv002L=https://wiki.gnome.org/Apps/Aisleriot\n"
    "SecAdv003I={BASE}/pictures/adv-kpat.jpg\n"
    "SecAdv003N=KPatience\n"
    "SecAdv003L=https://apps.kde.org/kpat/\n"
    "SecAdv004I={BASE}/pictures/adv-pysol.jpg\n"
    "SecAdv004N=PySolFC\n"
    "SecAdv004L=https://pysolfc.sourceforge.io/\n"
    "SecAdv005I={BASE}/pictures/adv-lskat.jpg\n"
    "SecAdv005N=LSkat\n"
    "SecAdv005L=https://apps.kde.org/lskat/\n"
    "SecAdv006I={BASE}/pictures/adv-pokerth.jpg\n"
    "SecAdv006N=PokerTH\n"
    "SecAdv006L=https://www.pokerth.net/\n";

// The whole file, or nullopt when the path is not a regular file, its size is above the cap or
// cannot be had, or the stream fails.
std::optional<std::string> ReadCapped(const std::filesystem::path& path, std::uintmax_t cap) {
    std::error_code ec;
    // With ec set, file_size returns the largest uintmax_t on failure, which is above any cap, so
    // an unknown size also gives nullopt.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > cap) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // The size is checked before this read, which takes everything, so a file that grows past the
    // cap in between is still read whole.
    s << in.rdbuf();
    return in ? std::optional(s.str()) : std::nullopt;
}

// Writes through a temporary file and a rename, so readers see the old or the new file whole.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    // The process number in the temporary name keeps two processes sharing one data folder from
    // writing into the same temporary file.
    const auto temporary = path.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // A failed open or write returns here before the rename, so the target keeps its old
        // contents.
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

// Escapes the four characters that could open a tag or an entity or end a double-quoted attribute;
// other bytes, UTF-8 included, pass unchanged.
std::string Html(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "{BASE}" in a page becomes the service's address.
std::optional<std::string> WithBase(std::optional<std::string> text, const std::string& base) {
    if (text) {
        for (std::size_t at = text->find("{BASE}"); at != std::string::npos;
             at = text->find("{BASE}", at + base.size())) {
            text->replace(at, 6, base);
        }
    }
    return text;
}

}  // namespace

// A name at most 100 characters long, not starting with '.', longer than the extension and ending
// in it, made only of ASCII letters, digits, '_', '-' and '.'. No '/' can pass, so the name stays
// one entry of its folder: "adv-kpat.jpg" passes for ".jpg", while ".jpg" and "a/b.jpg" fail.
bool IsPlainFileName(const std::string& name, const std::string& extension) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' ||
        name.size() <= extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

Pages::Pages(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

void Pages::InstallDefaults(const std::filesystem::path& shipped) const {
    std::error_code ec;
    for (const char* folder : {"pages", "music", "pictures", "download"}) {
        std::filesystem::create_directories(dir_ / folder, ec);
    }
    const auto copyShipped = [&](const char* folder, const char* extension) {
        // With ec, a missing shipped folder gives an empty loop instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(shipped / folder, ec)) {
            if (IsPlainFileName(entry.path().filename().string(), extension)) {
                // skip_existing leaves any file already in the data folder as it is.
                std::filesystem::copy_file(entry.path(), dir_ / folder / entry.path().filename(),
                                           std::filesystem::copy_options::skip_existing, ec);
            }
        }
    };
    if (!shipped.empty()) {
        // Tracks are copied only when Playlist yields nothing: no non-empty playlist.txt and no
        // .mp3 in music/.
        if (Playlist().empty()) {
            copyShipped("music", ".mp3");
        }
        copyShipped("pictures", ".jpg");
    }
    // Only when absent, so a list edited in the data folder is never overwritten.
    if (!std::filesystem::exists(dir_ / "pages" / "ZibRadio.ser", ec)) {
        WriteWhole(dir_ / "pages" / "ZibRadio.ser", kDefaultRadio);
    }
    if (!std::filesystem::exists(dir_ / "pages" / "adv.txt", ec)) {
        WriteWhole(dir_ / "pages" / "adv.txt", kDefaultAdvertising);
    }
}

std::string Pages::NewsPage(const std::vector<NewsItem>& items) {
    // The last item is taken as the newest and the page lists from the end, so items must come in
    // ascending number for the newest to head it; newest 42 gives the marker ZibNews00042, and no
    // items give ZibNews00000.
    const long long newest = items.empty() ? 0 : items.back().number;
    char marker[24];
    std::snprintf(marker, sizeof marker, "ZibNews%05lld", newest);
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Falbrin news"
        "</title></head><body>\n<!-- " +
        std::string(marker) + " -->\n<h1>Falbrin news</h1>\n";
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        page += "<h2>" + std::to_string(it->number) + ". " + Html(it->date) + "</h2>\n<p>" +
                Html(it->text) + "</p>\n";
    }
    return page + "</body></html>\n";
}

std::string Pages::Playlist() const {
    // A playlist.txt of at most 1 MiB wins; otherwise the list is built from the .mp3 names.
    if (const auto list = ReadCapped(dir_ / "music" / "playlist.txt", kMaxPageBytes)) {
        return *list;
    }
    std::vector<std::string> tracks;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "music", ec)) {
        const std::string name = entry.path().filename().string();
        if (IsPlainFileName(name, ".mp3")) {
            tracks.push_back(name);
        }
    }
    std::sort(tracks.begin(), tracks.end());
    std::string list;
    for (const auto& t : tracks) {
        // Sorted names, one line each: b.mp3 and a.mp3 give "Falbrin~a.mp3\nFalbrin~b.mp3\n".
        list += "Falbrin~" + t + "\n";
    }
    return list;
}

std::optional<std::string> Pages::File(const std::string& folder, const std::string& name,
                                       const std::string& extension) const {
    // The folder comes from the caller; only the name is checked here.
    if (!IsPlainFileName(name, extension)) {
        return std::nullopt;
    }
    return ReadCapped(dir_ / folder / name, kMaxFileBytes);
}

std::optional<std::string> Pages::RadioList(const std::string& base) const {
    return WithBase(ReadCapped(dir_ / "pages" / "ZibRadio.ser", kMaxPageBytes), base);
}

std::optional<std::string> Pages::Advertising(const std::string& base) const {
    return WithBase(ReadCapped(dir_ / "pages" / "adv.txt", kMaxPageBytes), base);
}

// Every accepted track is held in memory at once, in path order; a track above 32 MiB or
// unreadable is left out, so the numbering of the remaining pieces shifts.
std::vector<std::string> Pages::RadioPieces() const {
    std::vector<std::filesystem::path> tracks;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "music", ec)) {
        if (IsPlainFileName(entry.path().filename().string(), ".mp3")) {
            tracks.push_back(entry.path());
        }
    }
    std::sort(tracks.begin(), tracks.end());
    std::vector<std::string> pieces;
    for (const auto& t : tracks) {
        if (auto bytes = ReadCapped(t, kMaxFileBytes)) {
            pieces.push_back(std::move(*bytes));
        }
    }
    return pieces;
}

}  // namespace falbrin::service
