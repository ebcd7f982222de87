// The service's pages, kept as files in its data folder so that the operator can edit them and
// every service process sharing the folder serves the same: the news page (its items, published
// with an admin command, are kept in the store), the playlist and the tracks of the music player,
// the radio station list, the advertising document and the account pictures. Names from a request
// are checked against a strict pattern before any file is opened, and files are read only up to
// a size limit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "service/store.h"

namespace falbrin::service {

class Pages {
  public:
    explicit Pages(std::filesystem::path dataDir);

    /// Puts the shipped radio list and advertising document into the data folder when missing,
    /// the shipped advertising pictures of `shipped`/pictures each when missing, and the shipped
    /// tracks of `shipped`/music when the data folder has none. An operator's own files stay.
    void InstallDefaults(const std::filesystem::path& shipped = {}) const;

    /// "ZibNews" and the five-digit newest number, then the items (oldest first as given),
    /// newest first, as an HTML page.
    static std::string NewsPage(const std::vector<NewsItem>& items);

    /// The playlist: the lines of music/playlist.txt, or one line "Falbrin~FILE" for each track.
    std::string Playlist() const;
    /// The tracks of the music folder (MP3 files with plain names) in name order, read whole:
    /// what the service's radio stations play. Tracks over the size limit are left out.
    std::vector<std::string> RadioPieces() const;
    /// A file of a folder of the data folder when the name is plain ([A-Za-z0-9_.-], no leading
    /// dot) and has the extension; nothing otherwise.
    std::optional<std::string> File(const std::string& folder, const std::string& name,
                                    const std::string& extension) const;
    /// The radio list and the advertising document ("{BASE}" becomes the service's address).
    std::optional<std::string> RadioList(const std::string& base) const;
    std::optional<std::string> Advertising(const std::string& base) const;

  private:
    std::filesystem::path dir_;
};

/// The most news items the page's five-digit number can count.
inline constexpr long long kMaxNews = 99999;

/// Whether a name from a request may name a file of ours.
bool IsPlainFileName(const std::string& name, const std::string& extension);

}  // namespace falbrin::service
