/*
 * Checks that WriteHandDump replaces the dump file with two CRLF-ended lines, "Co: " and then "Me:
 * " each followed by its hand, and reports a failure through the optional error string.
 */
#include "records/hand_dump.h"

#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

using HandDump = TempFolderTest;

TEST_F(HandDump, TwoLinesWithTheirPrefixesReplacingTheOldDump) {
    const std::filesystem::path file = folder() / std::string(kHandDumpFileName);
    // Empty hands still write both prefixes.
    ASSERT_TRUE(WriteHandDump(file, "", ""));
    EXPECT_EQ(ReadAll(file), "Co: \r\nMe: \r\n");
    ASSERT_TRUE(WriteHandDump(file, "7h8h", "AsTs"));
    EXPECT_EQ(ReadAll(file), "Co: 7h8h\r\nMe: AsTs\r\n");
    // A folder standing where the file should be: reported, nothing else written.
    std::filesystem::create_directories(folder() / "taken");
    std::string error;
    // The path is a folder, so the write fails and the folder stays as it was.
    EXPECT_FALSE(WriteHandDump(folder() / "taken", "7h", "8h", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "taken"));
}

}  // namespace
}  // namespace falbrin::records
