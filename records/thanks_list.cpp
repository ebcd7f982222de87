/*
 * Holds the thanks window's entries as one constant table and hands it out as a view. The table
 * has static storage, so the returned span stays valid for the whole run and no entry is copied.
 */
#include "records/thanks_list.h"

#include <array>

namespace falbrin::records {

namespace {

// Each entry gives the project, what it supplies (English text the window translates through the
// word table), its licence and its Debian package. The order here is the order shown, so a new
// source is one more line placed where it should appear.
constexpr std::array kThanks{
    ThanksEntry{"GNOME AisleRiot", "card decks", "GPL-3+", "gnome-cards-data"},
    ThanksEntry{"KDE Games", "card decks", "GPL-2+, LGPL-2+, GPL-3+ (Tux: Larry Ewing)",
                "kdegames-card-data-kf5"},
    ThanksEntry{"Noto Color Emoji (Google)", "pictures", "OFL-1.1, Apache-2.0",
                "fonts-noto-color-emoji"},
    ThanksEntry{"famfamfam flags (Mark James)", "country flags", "public domain",
                "famfamfam-flag-png"},
    ThanksEntry{"iso-flags-svg", "language flags", "public domain", "iso-flags-svg"},
    ThanksEntry{"DejaVu fonts", "fonts", "Bitstream Vera licence", "fonts-dejavu-core"},
    ThanksEntry{"Liberation fonts", "fonts", "GPL-2 with font exception", "fonts-liberation"},
    ThanksEntry{"Comic Neue", "fonts", "OFL-1.1", "fonts-comic-neue"},
    ThanksEntry{"Andika (SIL)", "fonts", "OFL-1.1", "fonts-sil-andika"},
    ThanksEntry{"Terminus", "fonts", "OFL-1.1", "fonts-terminus"},
    ThanksEntry{"WenQuanYi Micro Hei", "fonts", "Apache-2.0, GPL-3", "fonts-wqy-microhei"},
    ThanksEntry{"eSpeak NG", "voices", "GPL-3+", "espeak-ng"},
    ThanksEntry{"FluidSynth", "music", "LGPL-2.1+", "libfluidsynth-dev"},
    ThanksEntry{"TimGM6mb", "music", "GPL-2", "timgm6mb-soundfont"},
    ThanksEntry{"Qt", "libraries", "LGPL-3", "qt6-base-dev"},
    ThanksEntry{"GStreamer", "libraries", "LGPL-2.1+", "gstreamer1.0-plugins-good"},
    ThanksEntry{"GIFLIB", "libraries", "MIT", "libgif-dev"},
    ThanksEntry{"curl", "libraries", "curl licence", "libcurl4-openssl-dev"},
    ThanksEntry{"cpp-httplib", "libraries", "MIT", "libcpp-httplib-dev"},
    ThanksEntry{"SQLite", "libraries", "public domain", "libsqlite3-dev"},
    ThanksEntry{"libsodium", "libraries", "ISC", "libsodium-dev"},
    ThanksEntry{"LAME", "music", "LGPL-2+", "lame"},
};

}  // namespace

// The span covers all 22 entries as read-only views; callers cannot change them.
std::span<const ThanksEntry> ThanksList() {
    return kThanks;
}

}  // namespace falbrin::records
