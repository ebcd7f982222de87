#include "common/atomic_file.h"

#include "common/file_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/resource.h>
#include <csignal>
#endif

namespace falbrin {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("falbrin-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Everything in the folder but the given file: temporary files must not be left behind.
    std::vector<fs::path> Others(const fs::path& keep) const {
        std::vector<fs::path> others;
        for (const auto& e : fs::directory_iterator(folder_)) {
            if (e.path() != keep) {
                others.push_back(e.path());
            }
        }
        return others;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, CreatesAndReplacesFiles) {
    const fs::path target = folder_ / "Falbrin.ini";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "first\r\n", &error)) << error;
    EXPECT_EQ(ReadAll(target), "first\r\n");
    const std::string binary("\x00\xFF\r\n\x1A", 5);
    ASSERT_TRUE(WriteFileAtomically(target, binary, &error)) << error;
    EXPECT_EQ(ReadAll(target), binary);
    ASSERT_TRUE(WriteFileAtomically(target, "", &error)) << error;
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_TRUE(Others(target).empty());
}

TEST_F(AtomicFileTest, MissingFolderIsReported) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder_ / "no such folder" / "Falbrin.sta", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(WriteFileAtomically(folder_ / "no such folder" / "Falbrin.sta", "x"));
}

TEST_F(AtomicFileTest, FailedRenameKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    // A folder with something in it cannot be replaced by a file.
    const fs::path target = folder_ / "History";
    fs::create_directories(target);
    std::ofstream(target / "Falbrin_I0001.hst") << "old";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(target / "Falbrin_I0001.hst"), "old");
    EXPECT_TRUE(Others(target).empty());
}

#ifndef _WIN32
// A file-size limit makes the write itself fail part way, as a full disk would.
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    const fs::path target = folder_ / "Falbrin.clb";
    ASSERT_TRUE(WriteFileAtomically(target, "old contents"));

    constexpr rlim_t kLimit = 1024;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = kLimit;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteFileAtomically(target, std::string(4 * kLimit, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(target), "old contents");
    EXPECT_TRUE(Others(target).empty());
}
#endif

// The stamp that lets a check be skipped changes with the file: written, rewritten to another
// size, replaced at another time, removed.
TEST_F(AtomicFileTest, FileStampChangesWhenTheFileDoes) {
    const fs::path file = folder_ / "stats";
    EXPECT_FALSE(StampOf(file).exists);
    ASSERT_TRUE(WriteFileAtomically(file, "one"));
    const FileStamp first = StampOf(file);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 3u);
    EXPECT_EQ(StampOf(file), first);
    ASSERT_TRUE(WriteFileAtomically(file, "three"));
    EXPECT_NE(StampOf(file), first);
    // Same size, a later modification time.
    const FileStamp second = StampOf(file);
    ASSERT_TRUE(WriteFileAtomically(file, "THREE"));
    fs::last_write_time(file, second.modified + std::chrono::seconds(2));
    EXPECT_NE(StampOf(file), second);
    fs::remove(file);
    EXPECT_EQ(StampOf(file), FileStamp{});
}

}  // namespace
}  // namespace falbrin
