/*
 * Loads the compiled-in word table from tab-separated text and answers lookups by English key,
 * variant and language. Parse splits each line into ten unescaped fields, keeps well-formed rows
 * in file order and maps each English text to the index of its first row. Variants are reached by
 * counting rows on from that index. The current interface language lives in g_language, and every
 * setter and lookup passes languages through ClampLanguage. Text and the LanguageSuffix overload
 * without an argument read it directly.
 */
#include "common/word_table.h"

#include <algorithm>

#include "common/data_lines.h"

// Raw bytes and length of the compiled-in table text that Words parses.
extern const unsigned char* const falbrin_word_table;
extern const std::size_t falbrin_word_table_size;

namespace falbrin {

namespace {

// Japanese and Korean use the English picture suffix.
constexpr std::array<std::string_view, kLanguageCount> kSuffixes{"Eng", "Rus", "Deu", "Fra", "Spa",
                                                                 "Chi", "Ita", "Cze", "Eng", "Eng"};
constexpr std::array<std::string_view, kLanguageCount> kOwnNames{
    "English", "Русский",  "Deutsche", "Français", "Español",
    "中文",    "Italiano", "Čeština",  "日本",     "한국인"};

// Shared by Text and LanguageSuffix(); SetLanguageIndex only ever stores clamped values, so
// indexing with it stays in range.
int g_language = kEnglish;

std::string Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field has no partner, so it is copied as it stands.
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            switch (next) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    // Unknown escapes keep both characters, so "\q" stays "\q".
                    out += '\\';
                    out += next;
            }
        } else {
            out += field[i];
        }
    }
    return out;
}

int ClampLanguage(int language) {
    return (language >= 0 && language < kLanguageCount) ? language : kEnglish;
}

}  // namespace

WordTable WordTable::Parse(std::string_view data) {
    WordTable table;
    ForEachDataLine(data, [&table](int line_number, std::string_view line) {
        WordRow row;
        int field = 0;
        bool too_many = false;
        while (true) {
            const auto tab = line.find('\t');
            // Checked before storing, so an eleventh field is refused and never written past the
            // row's ten slots.
            if (field == kLanguageCount) {
                too_many = true;
                break;
            }
            row[field++] = Unescape(line.substr(0, tab));
            if (tab == std::string_view::npos) {
                break;
            }
            line = line.substr(tab + 1);
        }
        if (too_many || field != kLanguageCount) {
            table.errors_.push_back(
                {line_number, "expected " + std::to_string(kLanguageCount) + " fields"});
            return;
        }
        // try_emplace keeps the first row of a repeated English key; the repeats that follow it
        // are reached as variants 1, 2 and so on.
        table.first_row_.try_emplace(row[kEnglish], table.rows_.size());
        table.rows_.push_back(std::move(row));
    });
    return table;
}

const WordRow* WordTable::row(std::string_view english, int variant) const {
    const auto it = first_row_.find(std::string(english));
    if (it == first_row_.end() || variant < 0) {
        return nullptr;
    }
    // Variant counts plain rows onward: if "Ace" is at row 5, variant 1 is row 6, whatever that
    // row's key.
    const std::size_t index = it->second + static_cast<std::size_t>(variant);
    return index < rows_.size() ? &rows_[index] : nullptr;
}

bool WordTable::has(std::string_view english) const {
    return row(english) != nullptr;
}

const std::string& WordTable::text(std::string_view english, int language, int variant) const {
    if (const WordRow* r = row(english, variant)) {
        return (*r)[ClampLanguage(language)];
    }
    // A missing row shows its key; the tests keep this from happening in the program.
    auto it = std::find(missing_.begin(), missing_.end(), english);
    if (it == missing_.end()) {
        missing_.emplace_back(english);
        return missing_.back();
    }
    return *it;
}

const WordTable& Words() {
    // Built on the first call and shared after that.
    static const WordTable table = WordTable::Parse(std::string_view(
        reinterpret_cast<const char*>(falbrin_word_table), falbrin_word_table_size));
    return table;
}

int LanguageIndex() {
    return g_language;
}
void SetLanguageIndex(int language) {
    g_language = ClampLanguage(language);
}

const std::string& Text(std::string_view english, int variant) {
    return Words().text(english, g_language, variant);
}

std::string_view LanguageSuffix() {
    return kSuffixes[g_language];
}
std::string_view LanguageSuffix(int language) {
    return kSuffixes[ClampLanguage(language)];
}
std::string_view LanguageOwnName(int language) {
    return kOwnNames[ClampLanguage(language)];
}

std::string LanguageFlagName(int language) {
    const std::string prefix = "FlagO";
    // These two are special-cased because their suffix is "Eng", which would give the English
    // flag.
    switch (ClampLanguage(language)) {
        case kJapanese:
            return prefix + "Jap";
        case kKorean:
            return prefix + "Kor";
        default:
            return prefix + std::string(LanguageSuffix(language));
    }
}

}  // namespace falbrin
