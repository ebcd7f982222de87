// Generator of the calendar library "ZibCalendar01.dll": the blank page "R_BASE", the twelve
// zodiac medallions "R_01".."R_12", the twelve eastern year discs and one picture for every
// picture name of the built-in calendar table (emoji of Noto Color Emoji, a few drawn here),
// with the famfamfam flag of the row's country in the corner.
// Usage: falbrin-gen-calendar OUTPUT_FOLDER
#include <QImage>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "common/calendar_pictures.h"
#include "common/calendar_table.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/calendar_artwork.h"

namespace {

using namespace falbrin;

constexpr std::string_view kFlagFolder = "/usr/share/flags/countries/16x11/";

// What a holiday picture shows.
enum class Art {
    // The only kind HolidayPicture does not draw itself; it is rendered from the entry's emoji and
    // accent strings by EmojiPicture.
    Emoji,
    EasterEgg,
    Star,
    Tricolour,
    GoldChurch,
    BlueChurch,
    Terminal,
    Pi,
    WoodenCross,
    OrthodoxCross
};

// One row of kHolidayArt, found by its picture name; the string views refer to string literals, so
// the map built in MakeCalendarPictures can keep pointers to these entries for the whole run.
struct HolidayArt {
    std::string_view picture;
    Art art;
    std::string_view emoji;
    std::string_view accent;
    bool flagBadge;  ///< off for pictures that are a flag themselves
};

// An emoji picture with the country badge on; an empty accent becomes an empty QString, which
// EmojiPicture takes as no accent.
constexpr HolidayArt Emoji(std::string_view picture, std::string_view emoji,
                           std::string_view accent = {}) {
    return {picture, Art::Emoji, emoji, accent, true};
}
// A picture drawn from scratch; its emoji and accent stay empty because HolidayPicture returns
// before it reads them.
constexpr HolidayArt Drawn(std::string_view picture, Art art) {
    return {picture, art, {}, {}, true};
}
// A picture that is a flag itself gets no flag badge.
constexpr HolidayArt Flag(std::string_view picture, Art art, std::string_view emoji = {}) {
    // The badge stays off; the emoji is empty for drawn flags such as R_FLAGDAY's tricolour.
    return {picture, art, emoji, {}, false};
}

// One entry per picture name of the calendar table.
const std::array kHolidayArt{
    Drawn("R_PASHAPR", Art::EasterEgg),
    Emoji("R_MASLENI", "🥞"),
    Emoji("R_LENT000", "🕯️"),
    Emoji("R_VERBA00", "🌿"),
    Emoji("R_VOZNES0", "☁️", "✨"),
    Emoji("R_TROICA0", "🌳"),
    Emoji("R_PASHAKT", "🐣"),
    Emoji("R_ROSENMO", "🎊", "🌹"),
    Emoji("R_MARDIGR", "🎭"),
    Emoji("R_ASHWEDN", "🙏"),
    Emoji("R_MOTHERS", "💐"),
    Drawn("R_GOODFRI", Art::WoodenCross),
    Emoji("R_EASTMON", "🐰"),
    Emoji("R_HIMMELF", "☁️", "✨"),
    Emoji("R_PFINGST", "🕊️"),
    Emoji("R_FRONLEI", "🌸"),
    Emoji("R_MLKDAY0", "🎙️"),
    Emoji("R_MEMORDY", "🎖️"),
    Emoji("R_LABORDY", "🛠️"),
    Emoji("R_THANKSG", "🦃"),
    Emoji("R_MAMAUSA", "💝"),
    Emoji("R_FATHERS", "👔"),
    Emoji("R_BANKHOL", "🏖️"),
    Emoji("R_ERNTEDK", "🌾"),
    Emoji("R_SYSADMN", "🖥️"),
    Emoji("R_NAVYDAY", "⚓"),
    Emoji("R_MAMARUS", "🌹"),
    Emoji("R_NEWYEAR", "🥂"),
    Emoji("R_EPIPHAN", "👑"),
    Emoji("R_ROZDEST", "🌟"),
    Emoji("R_STARNG0", "☃️"),
    Emoji("R_KRESHEN", "💧", "✨"),
    Emoji("R_TATIANA", "🎓"),
    Emoji("R_BLOKADA", "🍞", "🕯️"),
    Drawn("R_STALING", Art::Star),
    Emoji("R_VALENTN", "💘"),
    Emoji("R_DEFENDR", "🪖"),
    Emoji("R_WOMENDY", "🌷"),
    Drawn("R_PIDAY00", Art::Pi),
    Emoji("R_PATRICK", "☘️"),
    Emoji("R_SANJOSE", "🔥"),
    Emoji("R_POETRY0", "✒️"),
    Emoji("R_APRIL01", "🃏"),
    Emoji("R_BLAGOVE", "👼"),
    Emoji("R_KOSMOS0", "🚀"),
    Emoji("R_EARTHDY", "🌍"),
    Emoji("R_STGEORG", "🐉"),
    Emoji("R_BOOKDAY", "📚"),
    Emoji("R_MAYDAY0", "🎈"),
    Emoji("R_VICTEUR", "🎖️"),
    Emoji("R_POBEDA0", "🎆"),
    Emoji("R_SLAVLIT", "📜"),
    Emoji("R_CHILDRN", "🧸"),
    Emoji("R_PUSHKIN", "🪶"),
    Flag("R_RUSSDAY", Art::Emoji, "🇷🇺"),
    Emoji("R_MUSIQUE", "🎶"),
    Emoji("R_PAMYAT0", "🕯️"),
    Emoji("R_SANJUAN", "🌞"),
    Emoji("R_INDEPEN", "🗽"),
    Emoji("R_SEMYA00", "🌼"),
    Flag("R_BASTILL", Art::Emoji, "🇫🇷"),
    Emoji("R_MOON000", "👨‍🚀", "🌕"),
    Emoji("R_SANTIAG", "🐚"),
    Emoji("R_ASSUMPT", "⛪"),
    Emoji("R_SPAS000", "🍎"),
    Flag("R_FLAGDAY", Art::Tricolour),
    Drawn("R_USPENIE", Art::GoldChurch),
    Emoji("R_ZNANIE0", "🎒", "🔔"),
    Drawn("R_PROGRAM", Art::Terminal),
    Drawn("R_ROZDBOG", Art::BlueChurch),
    Drawn("R_VOZDVIZ", Art::OrthodoxCross),
    Flag("R_EINHEIT", Art::Emoji, "🇩🇪"),
    Emoji("R_ANIMALS", "🐾"),
    Emoji("R_TEACHER", "🧑‍🏫"),
    Flag("R_HISPANI", Art::Emoji, "🇪🇸"),
    Emoji("R_HALLOWN", "🎃"),
    Emoji("R_REFORMA", "📖"),
    Emoji("R_TOUSSNT", "🏵️"),
    Emoji("R_EDINSTV", "🤝"),
    Emoji("R_ARMISTI", "🕊️"),
    Emoji("R_NIKOLAU", "🎅"),
    Emoji("R_KONSTIT", "⚖️"),
    Emoji("R_HEILIGA", "🎁"),
    Emoji("R_XMASKAT", "🎄"),
    Emoji("R_BOXINGD", "📦"),
    Emoji("R_NEWEVE0", "🍾"),
};

// The animals of the eastern years, rat to pig.
constexpr std::array<std::string_view, 12> kEasternAnimals{"🐀", "🐂", "🐅", "🐇", "🐉", "🐍",
                                                           "🐎", "🐐", "🐒", "🐓", "🐕", "🐖"};

// The famfamfam flag of a country code that has one.
const std::map<std::string_view, std::string_view> kCountryFlags{
    {"ENG", "gb"}, {"RUS", "ru"}, {"DEU", "de"}, {"FRA", "fr"}, {"ISP", "es"}, {"USA", "us"}};

// Converts with the view's explicit length, so views need no terminating zero and multi-code-point
// emoji (joiners, variation selectors) pass through byte for byte.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every holiday picture is made at calendar::kHolidayPictureSize; the two churches differ only in
// their dome colour, gold or blue.
QImage HolidayPicture(const HolidayArt& art) {
    constexpr int size = calendar::kHolidayPictureSize;
    switch (art.art) {
        case Art::EasterEgg:
            return artwork::RedEasterEgg(size);
        case Art::Star:
            return artwork::RedStar(size);
        case Art::Tricolour:
            return artwork::WavingTricolour(size);
        case Art::GoldChurch:
            return artwork::OnionDomeChurch(size, QColor(0xe3, 0xb1, 0x2f));
        case Art::BlueChurch:
            return artwork::OnionDomeChurch(size, QColor(0x2e, 0x6f, 0xc4));
        case Art::Terminal:
            return artwork::Terminal256(size);
        case Art::Pi:
            return artwork::PiDisc(size);
        case Art::WoodenCross:
            return artwork::WoodenCross(size);
        case Art::OrthodoxCross:
            return artwork::OrthodoxCross(size);
        case Art::Emoji:
            break;
    }
    // Reached only for Art::Emoji, because every other case returns inside the switch.
    return artwork::EmojiPicture(Q(art.emoji), size, Q(art.accent));
}

// Makes every picture of the library into the folder; false when one cannot be made.
bool MakeCalendarPictures(art::ResourceFolder& folder) {
    // Every picture is stored as kTypeRaw under its ASCII name; the lambda passes on savePng's
    // success flag.
    const auto save = [&folder](std::string_view name, const QImage& picture) {
        return folder.savePng(art::kTypeRaw, Q(name), picture);
    };
    // A failure clears ok but nothing stops early, so one bad picture still leaves all the others
    // written.
    bool ok = save(calendar::kPageBasePicture, artwork::CalendarPageBase());
    // 1. Zodiac and eastern years.
    for (int i = 0; i < 12; ++i) {
        // Index i runs 0..11, so kZodiacPictures, kEasternPictures and kEasternAnimals must each
        // hold at least 12 entries; the medallions use the zodiac size, the discs the holiday
        // size.
        ok &= save(calendar::kZodiacPictures[i],
                   artwork::ZodiacMedallion(i, calendar::kZodiacPictureSize));
        ok &= save(calendar::kEasternPictures[i],
                   artwork::EasternYearDisc(Q(kEasternAnimals[i]), calendar::kHolidayPictureSize));
    }
    // 2. One picture for each picture name of the table, with the flag of the row's country.
    std::map<std::string_view, const HolidayArt*> arts;
    for (const HolidayArt& art : kHolidayArt) {
        // If kHolidayArt named a picture twice, the later entry would replace the earlier one
        // here.
        arts[art.picture] = &art;
    }
    // Several table rows may share one picture name; only the first such row is drawn, so its
    // country alone decides the badge.
    std::set<std::string_view> made;
    for (const std::string& row : calendar::BuiltInCalendarTable().rows()) {
        const std::string_view picture = calendar::RowPictureName(row);
        // insert reports false for a name already made, and that row is skipped.
        if (!made.insert(picture).second) {
            continue;
        }
        const auto art = arts.find(picture);
        // A table name with no entry in kHolidayArt is reported and fails the run, while the
        // remaining names are still made.
        if (art == arts.end()) {
            std::fprintf(stderr, "falbrin-gen-calendar: no artwork for %.*s\n",
                         static_cast<int>(picture.size()), picture.data());
            ok = false;
            continue;
        }
        QImage image = HolidayPicture(*art->second);
        // Country codes missing from kCountryFlags get no badge, e.g. any code other than ENG,
        // RUS, DEU, FRA, ISP or USA.
        const auto flag = kCountryFlags.find(calendar::RowCountryCode(row));
        // Flag entries turn flagBadge off, so a flag picture is never badged with a second flag.
        if (art->second->flagBadge && flag != kCountryFlags.end()) {
            const QString flagPath = Q(kFlagFolder) + Q(flag->second) + QStringLiteral(".png");
            const QImage flagImage(flagPath);
            // An unreadable flag file is reported and fails the run; the picture is still badged
            // with the image as loaded and saved.
            if (flagImage.isNull()) {
                std::fprintf(stderr, "falbrin-gen-calendar: cannot read %s\n",
                             qPrintable(flagPath));
                ok = false;
            }
            artwork::AddFlagBadge(image, flagImage);
        }
        // The picture is saved under the table's name, badged or not, and a failed save also fails
        // the run.
        ok &= save(picture, image);
    }
    return ok;
}

}  // namespace

// Keeps RunGenerator's own exit code unless making the pictures failed, in which case it returns
// 1.
int main(int argc, char** argv) {
    bool ok = true;
    const int code =
        art::RunGenerator(argc, argv, [&ok](art::ResourceFolder& folder, const QStringList&) {
            // ok starts true, so if RunGenerator never calls this lambda, its return code decides
            // the exit status alone.
            ok = MakeCalendarPictures(folder);
        });
    return ok ? code : 1;
}
