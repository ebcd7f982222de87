// The guarded reader of the data files: what it accepts and the reason it gives for the rest.
#include "records/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/records/temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace falbrin::records {
namespace {

namespace fs = std::filesystem;

class FileBytesTest : public TempFolderTest {};

TEST_F(FileBytesTest, RegularFilesUpToTheCapAreRead) {
    WriteAll(folder() / "small", "line\r\n");
    const DataFile small = ReadDataFile(folder() / "small");
    EXPECT_EQ(small.fault, FileFault::kNone);
    EXPECT_EQ(small.bytes, "line\r\n");

    WriteAll(folder() / "empty", "");
    EXPECT_EQ(ReadDataFile(folder() / "empty").bytes, "");

    // Sparse files: quick to make, read as zeros.
    WriteAll(folder() / "at-cap", "");
    fs::resize_file(folder() / "at-cap", kMaxDataFileBytes);
    const DataFile at_cap = ReadDataFile(folder() / "at-cap");
    EXPECT_EQ(at_cap.fault, FileFault::kNone);
    EXPECT_EQ(at_cap.bytes.value_or("").size(), kMaxDataFileBytes);
}

TEST_F(FileBytesTest, FilesThatCannotBeUsedGiveTheirReason) {
    WriteAll(folder() / "over-cap", "");
    fs::resize_file(folder() / "over-cap", kMaxDataFileBytes + 1);
    fs::create_directories(folder() / "folder");
    struct Case {
        fs::path path;
        FileFault fault;
        std::string_view reason;
    };
    std::vector<Case> cases = {
        {folder() / "nothing", FileFault::kMissing, "missing"},
        {folder() / "nothing" / "below", FileFault::kMissing, "missing"},
        {folder() / "folder", FileFault::kNotRegular, "not-a-regular-file"},
        {folder() / "over-cap", FileFault::kTooLarge, "too-large"},
    };
#ifndef _WIN32
    // A pipe with no writer and an endless device: both must answer at once.
    ASSERT_EQ(mkfifo((folder() / "pipe").c_str(), 0600), 0);
    cases.push_back({folder() / "pipe", FileFault::kNotRegular, "not-a-regular-file"});
    cases.push_back({"/dev/zero", FileFault::kNotRegular, "not-a-regular-file"});
    // A loop of links exists but can never be opened, whoever asks (root included).
    fs::create_symlink("loop-b", folder() / "loop-a");
    fs::create_symlink("loop-a", folder() / "loop-b");
    cases.push_back({folder() / "loop-a", FileFault::kUnreadable, "unreadable"});
    // A link to nothing reads as the missing file it names.
    fs::create_symlink("nothing", folder() / "dangling");
    cases.push_back({folder() / "dangling", FileFault::kMissing, "missing"});
#endif
    for (const Case& c : cases) {
        const DataFile file = ReadDataFile(c.path);
        EXPECT_EQ(file.fault, c.fault) << c.path;
        EXPECT_FALSE(file.bytes.has_value()) << c.path;
        EXPECT_EQ(FileFaultReason(file.fault), c.reason) << c.path;
        EXPECT_FALSE(ReadFileBytes(c.path).has_value()) << c.path;
    }
}

#ifndef _WIN32
// Permissions do not stop root, who runs the tests in CI; the loop of links above covers
// "unreadable" there.
TEST_F(FileBytesTest, FileWithoutReadPermissionIsUnreadable) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file whatever its mode; the link-loop case covers "
                        "unreadable files for root";
    }
    WriteAll(folder() / "locked", "secret");
    fs::permissions(folder() / "locked", fs::perms::none);
    EXPECT_EQ(ReadDataFile(folder() / "locked").fault, FileFault::kUnreadable);
}
#endif

}  // namespace
}  // namespace falbrin::records
