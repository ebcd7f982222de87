/*
 * Maps view numbers and platforms to their sources and boards, and turns a web call's result
 * fields into rows for the ranking screens. A result holds each entry's values under names made of
 * the entry's index from 1 and a key, such as "3.nick". EntryField and EntryNumber build these
 * names, and each *Entries function reads entries 1 to 10 into a vector of ten. Numbers that are
 * missing or not whole read as 0. RatingText writes a rating for display with three decimals and a
 * comma.
 */
#include "client/world_top_ten.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace falbrin::net {

namespace {

// ViewOf indexes this table by number - 1, so each entry's number must equal its position plus
// one. The board is used only by Board views and is 0 elsewhere.
constexpr std::array<TopTenView, kViewCount> kViews{{
    {1, "ACCOUNT. RATING. ALL GAMES", ViewSource::AccountRatings, 0},
    {2, "ACCOUNT. SCORE. GAMES IN CYCLE", ViewSource::Board, kAccountBoard},
    {3, "WINDOWS. SCORE. GAMES IN CYCLE", ViewSource::Board, kOwnBoard},
    {4, "ANDROID. SCORE. GAMES IN CYCLE", ViewSource::Board, kOtherPlatformBoard},
    {5, "WINDOWS. ONLINE TOURNAMENT", ViewSource::Tournament, 0},
    {6, "WINDOWS. LOCAL GAMES WITH PC", ViewSource::LocalComputer, 0},
    {7, "WINDOWS. NET GAMES", ViewSource::LocalNetwork, 0},
}};

constexpr int kDefaultView = 3;

std::string EntryField(const WebCallResult& result, int entry, std::string_view name) {
    return std::string(result.Field(std::to_string(entry) + "." + std::string(name)));
}

long long EntryNumber(const WebCallResult& result, int entry, std::string_view name) {
    return NumberField(result, std::to_string(entry) + "." + std::string(name)).value_or(0);
}

// The player of the k-th entry of a ranking.
void FillPlayer(RankedPlayer& player, const WebCallResult& result, int k) {
    player.nick = EntryField(result, k, "nick");
    player.city = EntryField(result, k, "city");
    player.country = EntryField(result, k, "country");
    const std::string sex = EntryField(result, k, "sex");
    // An empty sex field reads as "M".
    player.sex = sex.empty() ? "M" : sex;
}

}  // namespace

// Example: ViewOf(0) and ViewOf(8) both give kViews[2], view 3, and ViewOf(5) gives kViews[4], the
// tournament view.
const TopTenView& ViewOf(int number) {
    if (number < 1 || number > kViewCount) {
        number = kDefaultView;
    }
    return kViews[static_cast<std::size_t>(number - 1)];
}

// Only the three board views 2 to 4 are kept. Any other view, such as 1 or 6, opens view 3.
int PictureView(int current) {
    return current >= 2 && current <= 4 ? current : kDefaultView;
}

// Platform 1 and any value outside 1 to 3 give this program's own board.
int PlatformBoard(int platform) {
    switch (platform) {
        case 2:
            return kOtherPlatformBoard;
        case 3:
            return kAccountBoard;
        default:
            return kOwnBoard;
    }
}

std::string RatingText(double rating) {
    // NaN or infinity is shown as "0,000".
    if (!std::isfinite(rating)) {
        rating = 0;
    }
    // Rounded once to thousandths, so that the text never shows "-0,000".
    const double thousandths = std::round(rating * 1000.0);
    // Example: -0.0004 gives -0.4, which rounds to -0.0; that compares equal to 0 and becomes
    // +0.0. Likewise 12.3456 gives 12346, which becomes 12.346 and then "12,346".
    const double rounded = thousandths == 0 ? 0.0 : thousandths / 1000.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rounded);
    std::string out(text);
    for (char& c : out) {
        if (c == '.') {
            c = ',';
        }
    }
    return out;
}

std::optional<long long> NumberField(const WebCallResult& result, std::string_view name) {
    const std::string_view text = result.Field(name);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" and " 12" give nothing, "-5" gives -5, and "+5"
    // gives nothing because from_chars takes no plus sign. A value out of range also gives
    // nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<BoardEntry> BoardEntries(const WebCallResult& result) {
    std::vector<BoardEntry> entries(kTopTenRows);
    for (int i = 0; i < kTopTenRows; ++i) {
        BoardEntry& e = entries[static_cast<std::size_t>(i)];
        const int k = i + 1;
        // An entry is filled only when its nick is non-empty. Otherwise it keeps the "#" presets,
        // so Empty() stays true for it.
        if (result.Field(std::to_string(k) + ".nick").empty()) {
            continue;  // a failed or short result keeps the preset entry
        }
        e.place = EntryNumber(result, k, "place");
        e.score = EntryNumber(result, k, "score");
        e.nick = EntryField(result, k, "nick");
        e.country = EntryField(result, k, "country");
        e.city = EntryField(result, k, "city");
        e.sex = EntryField(result, k, "R07");
        e.version = EntryField(result, k, "R08");
        e.stamp = EntryField(result, k, "R09");
        e.text = EntryField(result, k, "R10");
    }
    return entries;
}

// Unlike BoardEntries, this overwrites every entry, even one whose fields are missing. A rating
// that is not wholly a number becomes 0: "12.5" gives 12.5, while "12,5" stops at the comma and
// gives 0.
std::vector<RatingEntry> RatingEntries(const WebCallResult& result) {
    std::vector<RatingEntry> entries(kTopTenRows);
    for (int i = 0; i < kTopTenRows; ++i) {
        RatingEntry& e = entries[static_cast<std::size_t>(i)];
        const int k = i + 1;
        FillPlayer(e, result, k);
        const std::string rating = EntryField(result, k, "rating");
        double value = 0;
        const auto [end, error] =
            std::from_chars(rating.data(), rating.data() + rating.size(), value);
        e.rating = error == std::errc{} && end == rating.data() + rating.size() ? value : 0;
    }
    return entries;
}

// Any kind other than 'r' or 'k', not only 's', gives the score.
long long TournamentEntry::Value(char kind) const {
    switch (kind) {
        case 'r':
            return rating;
        case 'k':
            return games;
        default:
            return score;
    }
}

std::vector<TournamentEntry> TournamentEntries(const WebCallResult& result) {
    std::vector<TournamentEntry> entries(kTopTenRows);
    for (int i = 0; i < kTopTenRows; ++i) {
        TournamentEntry& e = entries[static_cast<std::size_t>(i)];
        const int k = i + 1;
        FillPlayer(e, result, k);
        e.score = EntryNumber(result, k, "score");
        // The games count is read from the field "kon".
        e.games = EntryNumber(result, k, "kon");
        e.rating = EntryNumber(result, k, "rating");
    }
    return entries;
}

}  // namespace falbrin::net
