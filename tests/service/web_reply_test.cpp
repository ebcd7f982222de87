#include "wire/web_reply.h"

#include <gtest/gtest.h>

namespace falbrin::net {
namespace {

TEST(WebReply, WordsStayOneWordEach) {
    EXPECT_EQ(RecordWord(""), "_");
    EXPECT_EQ(RecordWord("New York"), "New_York");
    EXPECT_EQ(RecordWord("a$b*c~d"), "a_b_c_d");
    EXPECT_EQ(RecordReply({"Riga", "", "1-026", "M"}), "$Riga _ 1-026 M");
    EXPECT_EQ(TildeReply({"Ann Lee", "", "a~b$"}), "$Ann Lee~~a_b_");
}

TEST(WebReply, NumberReplies) {
    const std::pair<std::string, std::optional<long long>> cases[] = {
        {"$57", 57},
        {"$12 and $34", 34},  // the last "$" counts
        {"xx$0yy", 0},
        {"57", std::nullopt},  // no "$"
        {"$x57", std::nullopt},
        {"$", std::nullopt},
        {"$" + std::string(19, '9'), std::nullopt},  // more digits than a number holds
        {"no", std::nullopt},
    };
    for (const auto& [reply, number] : cases) {
        EXPECT_EQ(ReadNumberReply(reply), number) << reply;
    }
    EXPECT_EQ(NumberReply(57), "$57");
    EXPECT_EQ(NumberReply(-1), "no");
}

TEST(WebReply, MarkersAndRefusals) {
    EXPECT_TRUE(HasMarker("ok", kReplyOk));
    EXPECT_TRUE(HasMarker("okis", kReplyTaken));
    EXPECT_FALSE(HasMarker("o k", kReplyOk));
    EXPECT_TRUE(IsRefusal("no"));
    EXPECT_TRUE(IsRefusal("no$Riga 1-001"));
    EXPECT_FALSE(IsRefusal("$Sanok 1-036 _ M nobody@example.org"));
}

TEST(WebReply, RecordsAndTheirWords) {
    const std::string reply =
        MultiRecordReply({{"1", "38", "900", "Ann", "1-001"}, {"2", "38", "800", "Bob Li"}}, true);
    EXPECT_EQ(reply, "$1 38 900 Ann 1-001*$2 38 800 Bob_Li*");
    const auto records = ReadRecords(reply, '*', 10);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(RecordWords(records[1]), (std::vector<std::string>{"2", "38", "800", "Bob_Li"}));
    EXPECT_EQ(ReadRecords(reply, '*', 1).size(), 1u);

    // Records ended by the next "$" and a record running to the end of the reply.
    EXPECT_EQ(ReadRecords("$a b$c", '$', 10), (std::vector<std::string>{"a b", "c"}));
    EXPECT_TRUE(ReadRecords("no", '$', 10).empty());

    // Two blanks in a row make an empty word, as the readers count words by their blanks.
    EXPECT_EQ(RecordWords("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(RecordWords("A~B C~", '~'), (std::vector<std::string>{"A", "B C", ""}));
    EXPECT_EQ(ShownText("New_York"), "New York");
}

}  // namespace
}  // namespace falbrin::net
