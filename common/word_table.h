// The word table: every text the program shows, in ten interface languages. A row holds ten
// texts in language order and is named by its English text; rows that carry variants of one
// item stand one after another, and the variant picks the row.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace falbrin {

inline constexpr int kLanguageCount = 10;

/// Language indices in word-table column order.
enum LanguageIndexValue : int {
    kEnglish = 0,
    kRussian = 1,
    kGerman = 2,
    kFrench = 3,
    kSpanish = 4,
    kChinese = 5,
    kItalian = 6,
    kCzech = 7,
    kJapanese = 8,
    kKorean = 9
};

using WordRow = std::array<std::string, kLanguageCount>;

class WordTable {
  public:
    struct ParseError {
        int line = 0;
        std::string reason;
    };

    /// Reads the text form: UTF-8, one row per line, ten fields separated by tabs, English first;
    /// lines starting with '#' and blank lines are skipped; "\n", "\r", "\t" and "\\" are escapes.
    /// Malformed lines are reported in errors() and left out.
    static WordTable Parse(std::string_view data);

    /// The text of a row in a language; the English key itself when the row is missing.
    const std::string& text(std::string_view english, int language, int variant = 0) const;
    /// True when a row with this English text exists.
    bool has(std::string_view english) const;
    /// The row of an English key, or nullptr.
    const WordRow* row(std::string_view english, int variant = 0) const;

    const std::vector<WordRow>& rows() const { return rows_; }
    const std::vector<ParseError>& errors() const { return errors_; }

  private:
    std::vector<WordRow> rows_;
    std::unordered_map<std::string, std::size_t> first_row_;
    std::vector<ParseError> errors_;
    mutable std::deque<std::string> missing_;  // stable references to missing keys
};

/// The program's built-in word table (compiled in).
const WordTable& Words();

/// The interface language, 0..9 (English, Russian, German, French, Spanish, Chinese, Italian,
/// Czech, Japanese, Korean). Out-of-range values are taken as English.
int LanguageIndex();
void SetLanguageIndex(int language);

/// The text of an item in the interface language (UTF-8).
const std::string& Text(std::string_view english, int variant = 0);

/// The three-letter suffix of pictures that exist per language ("Eng" for Japanese and Korean).
std::string_view LanguageSuffix();
std::string_view LanguageSuffix(int language);

/// The name of a language as the options list shows it, in that language.
std::string_view LanguageOwnName(int language);

/// The built-in flag picture of a language: "FlagO" + its picture suffix, "FlagOJap" for
/// Japanese and "FlagOKor" for Korean (whose picture suffix is the English one).
std::string LanguageFlagName(int language);

}  // namespace falbrin
