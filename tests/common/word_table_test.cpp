/*
 * Tests WordTable and the built-in table from Words(). The first tests cover parsing tab-separated
 * rows with one text per language, comments, escapes and rows of the wrong width. They then cover
 * lookups by key, language and variant, and the language suffixes and flag names. The last test
 * scans the source tree for string literals passed to Text, qText or Word and fails for each one
 * the built-in table lacks. Adding such a call therefore needs a matching row in the table.
 */
#include "common/word_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace falbrin {
namespace {

// One row is the key in the English column followed by nine more texts, ten tab-separated columns
// in all with the default.
std::string Row(std::string_view english, std::string_view rest = "b\tc\td\te\tf\tg\th\ti\tj") {
    return std::string(english) + "\t" + std::string(rest) + "\n";
}

TEST(WordTable, ParsesRowsCommentsAndEscapes) {
    // The comment line and the blank line yield no rows, so two remain. Escaped n, t and backslash
    // in a cell come out as newline, tab and a single backslash, and the key is looked up in its
    // unescaped form.
    const std::string data =
        "# comment\n\n" + Row("Yes") + Row("Two\\nlines", "a\\tb\tc\td\te\tf\tg\th\ti\tj\\\\");
    const WordTable t = WordTable::Parse(data);
    EXPECT_TRUE(t.errors().empty());
    ASSERT_EQ(t.rows().size(), 2u);
    EXPECT_EQ(t.text("Yes", kRussian), "b");
    EXPECT_EQ(t.text("Two\nlines", kEnglish), "Two\nlines");
    EXPECT_EQ(t.text("Two\nlines", kRussian), "a\tb");
    // Korean is the tenth column, whose doubled backslash was read as one.
    EXPECT_EQ(t.text("Two\nlines", kKorean), "j\\");
}

TEST(WordTable, ReportsRowsOfTheWrongWidth) {
    // The second line has two columns and the fourth has eleven; both are reported by their
    // 1-based line number and left out, while the good rows still load.
    const WordTable t = WordTable::Parse(Row("Ok") + "short\tline\n" + Row("Ok2") +
                                         "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\n");
    ASSERT_EQ(t.errors().size(), 2u);
    EXPECT_EQ(t.errors()[0].line, 2);
    EXPECT_EQ(t.errors()[1].line, 4);
    EXPECT_EQ(t.rows().size(), 2u);
}

TEST(WordTable, VariantsAreConsecutiveRowsAndMissingKeysShowThemselves) {
    const WordTable t =
        WordTable::Parse(Row("Club view 1") + Row("Club view 2", "x\tc\td\te\tf\tg\th\ti\tj"));
    // Variant 1 is the row right after the key's row, so this reads the Russian text of "Club view
    // 2".
    EXPECT_EQ(t.text("Club view 1", kRussian, 1), "x");
    EXPECT_EQ(t.text("Club view 1", kEnglish, 2), "Club view 1");  // no third variant
    // Asked twice: a missing key comes back as itself on repeated lookups as well.
    EXPECT_EQ(t.text("Nowhere", kGerman), "Nowhere");
    EXPECT_EQ(t.text("Nowhere", kGerman), "Nowhere");
    // "Yes" has no row in this table, so the key itself comes back even with a negative variant.
    EXPECT_EQ(t.text("Yes", kEnglish, -1), "Yes");
    EXPECT_FALSE(t.has("Nowhere"));
}

TEST(WordTable, LanguageSuffixesAndOutOfRangeLanguage) {
    struct Case {
        int language;
        std::string_view suffix;
    };
    // Japanese (8), Korean (9) and any index out of range all get "Eng" from LanguageSuffix.
    for (const Case& c : {Case{0, "Eng"}, Case{1, "Rus"}, Case{2, "Deu"}, Case{3, "Fra"},
                          Case{4, "Spa"}, Case{5, "Chi"}, Case{6, "Ita"}, Case{7, "Cze"},
                          Case{8, "Eng"}, Case{9, "Eng"}, Case{10, "Eng"}, Case{-1, "Eng"}}) {
        EXPECT_EQ(LanguageSuffix(c.language), c.suffix) << c.language;
    }
    SetLanguageIndex(kJapanese);
    EXPECT_EQ(LanguageIndex(), kJapanese);
    EXPECT_EQ(LanguageSuffix(), "Eng");
    // An index out of range is stored as English.
    SetLanguageIndex(42);
    EXPECT_EQ(LanguageIndex(), kEnglish);
}

TEST(WordTable, FlagNamesFollowTheSuffixExceptJapaneseAndKorean) {
    struct Case {
        int language;
        std::string_view flag;
    };
    // Flag names are "FlagO" plus a suffix, but Japanese and Korean get suffixes of their own
    // instead of "Eng"; 12 is out of range and falls back to "FlagOEng".
    for (const Case& c :
         {Case{0, "FlagOEng"}, Case{1, "FlagORus"}, Case{5, "FlagOChi"}, Case{7, "FlagOCze"},
          Case{8, "FlagOJap"}, Case{9, "FlagOKor"}, Case{12, "FlagOEng"}}) {
        EXPECT_EQ(LanguageFlagName(c.language), c.flag) << c.language;
    }
}

TEST(BuiltInWordTable, EveryRowHasTenNonEmptyTexts) {
    const WordTable& t = Words();
    // Each parse error of the built-in data becomes its own failure with its line and reason.
    for (const auto& e : t.errors()) {
        ADD_FAILURE() << "word table line " << e.line << ": " << e.reason;
    }
    ASSERT_FALSE(t.rows().empty());
    for (const WordRow& row : t.rows()) {
        for (int l = 0; l < kLanguageCount; ++l) {
            // row[0] is the English column, which is also the key.
            EXPECT_FALSE(row[l].empty()) << "\"" << row[0] << "\" has no text in language " << l;
        }
    }
}

// Every literal handed to Text(), qText() or Word() in the program's sources must have a row.
TEST(BuiltInWordTable, EveryTextTheCodeAsksForHasARow) {
    namespace fs = std::filesystem;
    // Captures the first argument when it is a string literal, with its escapes kept as written.
    // The \b keeps longer identifiers that end in Text or Word from matching.
    const std::regex call(R"re(\b(?:Text|qText|Word)\(\s*"((?:[^"\\]|\\.)*)")re");
    // Any folder whose name begins with "build" is skipped as well as these.
    const std::set<std::string> skip_dirs{"tests", "build", ".git", "fuzz", "bench"};
    std::set<std::string> missing;
    int asked = 0;
    // The FALBRIN_SOURCE_DIR macro names the tree that is scanned.
    const fs::path root = FALBRIN_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory() && (skip_dirs.count(it->path().filename().string()) ||
                                   it->path().filename().string().starts_with("build"))) {
            // disable_recursion_pending keeps the iterator out of this folder and its children.
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        std::ifstream in(it->path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string source = buffer.str();
        for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
            std::string key = (*m)[1];
            // Undo the C++ escapes that the word table writes the same way.
            std::string unescaped;
            // Only n, r and t become control characters; any other escaped character, such as a
            // quote or a backslash, stands for itself.
            for (std::size_t i = 0; i < key.size(); ++i) {
                if (key[i] == '\\' && i + 1 < key.size()) {
                    const char n = key[++i];
                    unescaped += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
                } else {
                    unescaped += key[i];
                }
            }
            ++asked;
            if (!Words().has(unescaped)) {
                // A set, so a key missing from several places is reported once per file and never
                // twice for the same file.
                missing.insert(unescaped + "  (" + it->path().lexically_relative(root).string() +
                               ")");
            }
        }
    }
    // Keeps a scan that found no calls at all, for example with a wrong root, from passing
    // silently.
    EXPECT_GT(asked, 0);
    for (const std::string& m : missing) {
        ADD_FAILURE() << "no word-table row for \"" << m;
    }
}

}  // namespace
}  // namespace falbrin
