/*
 * Checks the record helpers: framing a message with a seat digit, reading its text, seat and
 * result back, cutting a byte stream into whole records, and the layout of the record built from a
 * shuffled pack.
 */
#include "wire/table_record.h"

#include <gtest/gtest.h>

#include "game/deal_setup.h"
#include "game/deal_state.h"

namespace falbrin::net {
namespace {

TEST(TableRecord, FramingAndItsParts) {
    // The 8 characters are padded with 11 '#' to 19, and the seat digit sits at index 19.
    EXPECT_EQ(FrameTableRecord("connect1", 1), "connect1###########1");
    EXPECT_EQ(FrameTableRecord("", 2), "###################2");
    // A longer message keeps its length, and the character at index 19 becomes the seat digit.
    EXPECT_EQ(FrameTableRecord(std::string(25, 'x'), 2), std::string(19, 'x') + "2xxxxx");
    EXPECT_EQ(RecordText("sHello#############2"), "sHello");
    EXPECT_EQ(RecordSeat("sHello#############2"), 2);
    // Any digit but 1 or 2, or a record too short to hold one, reads as seat 0.
    EXPECT_EQ(RecordSeat("sHello#############3"), 0);
    EXPECT_EQ(RecordSeat("short"), 0);
}

TEST(TableRecord, ResultRecords) {
    // Each score is right-aligned in five characters after the 'o', so 120 becomes "  120".
    EXPECT_EQ(ResultMessage({120, -120}), "o  120 -120");
    EXPECT_EQ(ResultMessage({-1000, 1000}), "o-1000 1000");
    const std::pair<std::string, std::optional<std::pair<int, int>>> cases[] = {
        {FrameTableRecord("o  120 -120", 1), std::pair{120, -120}},
        {"o    0    0", std::pair{0, 0}},
        {"o  12x -120", std::nullopt},
        {"o  120", std::nullopt},
        {"x  120 -120", std::nullopt},
        {"o           ", std::nullopt},
    };
    for (const auto& [record, expected] : cases) {
        const auto read = ReadResultRecord(record);
        ASSERT_EQ(read.has_value(), expected.has_value()) << record;
        if (read) {
            EXPECT_EQ(read->seat1, expected->first);
            EXPECT_EQ(read->seat2, expected->second);
        }
    }
}

TEST(TableRecord, ReaderCutsAStreamIntoRecordsWithinItsBound) {
    TableRecordReader reader;
    const std::string a = FrameTableRecord("h000", 1);
    const std::string b = FrameTableRecord("hh30", 1);
    // Five bytes are not yet a whole record, so Next has nothing.
    ASSERT_TRUE(reader.Append(a.substr(0, 5)));
    EXPECT_FALSE(reader.Next());
    // The remaining part of a, all of b and two stray bytes arrive together. Two records come out,
    // and "xs" stays pending.
    ASSERT_TRUE(reader.Append(a.substr(5) + b + "xs"));
    EXPECT_EQ(reader.Next(), a);
    EXPECT_EQ(reader.Next(), b);
    EXPECT_FALSE(reader.Next());
    // On top of the two pending bytes, this append would go past kMaxPending.
    EXPECT_FALSE(reader.Append(std::string(TableRecordReader::kMaxPending, 'x')));
    EXPECT_FALSE(reader.Next());  // a refused append leaves nothing behind
}

TEST(TableRecord, DealRecordOfADeal) {
    game::DealState s;
    game::SeededRandom random(7);
    game::ShuffleAndDeal(s, random);
    // Layout as asserted: 'b', then the ranks of cards 1 to 64 at indexes 1 to 64, the suits at 65
    // to 128, the rank values as digits from 129, the points as two zero-padded digits from 193,
    // and two fixed bytes from 321.
    const std::string record = DealRecord(s.PackOrder);
    ASSERT_EQ(record.size(), kDealRecordLength);
    EXPECT_EQ(record[0], 'b');
    EXPECT_EQ(static_cast<unsigned char>(record[1]), s.PackOrder[1].rank);
    EXPECT_EQ(static_cast<unsigned char>(record[128]), s.PackOrder[64].suit);
    EXPECT_EQ(record[129] - '0', game::RankValue(s.PackOrder[1]));
    EXPECT_EQ(record.substr(193 + 2 * 63, 2),
              (game::CardPoints(s.PackOrder[64]) < 10 ? "0" : "") +
                  std::to_string(game::CardPoints(s.PackOrder[64])));
    EXPECT_EQ(record.substr(321), "\xC8\xC8");
}

}  // namespace
}  // namespace falbrin::net
