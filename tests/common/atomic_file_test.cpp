#include "common/atomic_file.h"

#include "common/file_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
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

TEST_F(AtomicFileTest, TemporaryNamesAreRecognisedOnlyForTheirTarget) {
    const fs::path target = folder_ / "Falbrin.ini";
    EXPECT_TRUE(IsTemporaryFileOf(target, folder_ / "Falbrin.ini.tmp-123"));
    EXPECT_FALSE(IsTemporaryFileOf(target, folder_ / "Falbrin.ini.tmp-"));
    EXPECT_FALSE(IsTemporaryFileOf(target, folder_ / "Falbrin.ini.tmp-12x"));
    EXPECT_FALSE(IsTemporaryFileOf(target, folder_ / "Falbrin.sta.tmp-123"));
    EXPECT_FALSE(IsTemporaryFileOf(target, folder_ / "Falbrin.ini"));
}

// What a killed writer left (a named temporary file no one holds) goes with the next write;
// files of other names stay.
TEST_F(AtomicFileTest, AbandonedTemporaryFilesAreRemovedByTheNextWrite) {
    const fs::path target = folder_ / "Falbrin.ini";
    std::ofstream(folder_ / "Falbrin.ini.tmp-1") << "half";
    std::ofstream(folder_ / "Falbrin.ini.tmp-22") << "";
    std::ofstream(folder_ / "Falbrin.sta.tmp-3") << "another file's";
    std::ofstream(folder_ / "Falbrin.ini.tmp-4x") << "not ours";
    for (const TemporaryFileKind kind :
         {TemporaryFileKind::kUnnamedWherePossible, TemporaryFileKind::kNamed}) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(target, "new", &error, kind)) << error;
        EXPECT_FALSE(fs::exists(folder_ / "Falbrin.ini.tmp-1"));
        EXPECT_FALSE(fs::exists(folder_ / "Falbrin.ini.tmp-22"));
        EXPECT_TRUE(fs::exists(folder_ / "Falbrin.sta.tmp-3"));
        EXPECT_TRUE(fs::exists(folder_ / "Falbrin.ini.tmp-4x"));
        EXPECT_EQ(ReadAll(target), "new");
    }
}

#ifndef _WIN32

// The kill loop: a child process writes the target and is killed at a random moment, or right
// after its temporary file appears. The target must always hold the old or the new contents,
// and the next write must leave no temporary file behind.
void RunKillLoop(const fs::path& folder, TemporaryFileKind kind, int rounds, int& kills_after_temp,
                 int& leftovers) {
    const fs::path target = folder / "Falbrin.clb";
    ASSERT_TRUE(WriteFileAtomically(target, "initial"));
    std::mt19937 random(12345);
    const auto contents = [](int round) {
        // Large enough that the write itself takes a while.
        return "round " + std::to_string(round) + std::string(64 * 1024, 'a' + round % 26);
    };
    std::string old = "initial";
    for (int round = 0; round < rounds; ++round) {
        const std::string fresh = contents(round);
        const bool wait_for_temporary = round % 2 == 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFileAtomically(target, fresh, nullptr, kind);
            _exit(0);
        }
        if (wait_for_temporary) {
            // Kill as soon as a temporary name shows, within a bounded time.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            bool seen = false;
            while (!seen && std::chrono::steady_clock::now() < until) {
                for (const auto& e : fs::directory_iterator(folder)) {
                    seen = seen || IsTemporaryFileOf(target, e.path());
                }
            }
            kills_after_temp += seen ? 1 : 0;
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string now = ReadAll(target);
        ASSERT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size();
        for (const auto& e : fs::directory_iterator(folder)) {
            leftovers += IsTemporaryFileOf(target, e.path()) ? 1 : 0;
        }
        const std::string next = "after round " + std::to_string(round);
        ASSERT_TRUE(WriteFileAtomically(target, next, nullptr, kind));
        old = next;
        for (const auto& e : fs::directory_iterator(folder)) {
            ASSERT_EQ(e.path(), target) << "round " << round;
        }
    }
}

TEST_F(AtomicFileTest, KilledWriterLeavesOldOrNewAndNothingAfterTheNextWrite) {
    for (const TemporaryFileKind kind :
         {TemporaryFileKind::kUnnamedWherePossible, TemporaryFileKind::kNamed}) {
        int kills_after_temp = 0;
        int leftovers = 0;
        RunKillLoop(folder_, kind, 200, kills_after_temp, leftovers);
        // Every write of the named kind shows its temporary file, so the loop must have hit it.
        if (kind == TemporaryFileKind::kNamed) {
            EXPECT_GT(kills_after_temp, 0);
        }
        std::printf("kind %d: %d kills after the temporary file appeared, %d left behind\n",
                    static_cast<int>(kind), kills_after_temp, leftovers);
    }
}

// Only a regular file is replaced; a pipe (as a device would be) stays what it is.
TEST_F(AtomicFileTest, TargetThatIsNotARegularFileIsRefused) {
    const fs::path pipe = folder_ / "Falbrin.ini";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(pipe, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    // A link to the pipe is refused the same way.
    fs::create_symlink(pipe, folder_ / "link");
    EXPECT_FALSE(WriteFileAtomically(folder_ / "link", "new", &error));
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(Others(pipe), std::vector<fs::path>{folder_ / "link"});
}

// A symbolic link is written through: the link stays, its real file (in another folder, by a
// relative link, through a chain of links) gets the contents. A link to nothing creates the file
// it names; a loop of links is refused.
TEST_F(AtomicFileTest, SymbolicLinksAreWrittenThrough) {
    fs::create_directories(folder_ / "real");
    const fs::path real = folder_ / "real" / "Falbrin.ini";
    std::ofstream(real) << "old";
    fs::create_symlink("real/Falbrin.ini", folder_ / "first");
    fs::create_symlink(folder_ / "first", folder_ / "Falbrin.ini");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder_ / "Falbrin.ini", "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "Falbrin.ini"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "first"));
    EXPECT_EQ(ReadAll(real), "new");
    EXPECT_EQ(fs::read_symlink(folder_ / "Falbrin.ini"), folder_ / "first");

    fs::create_symlink("real/Falbrin.sta", folder_ / "Falbrin.sta");
    ASSERT_TRUE(WriteFileAtomically(folder_ / "Falbrin.sta", "created", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "Falbrin.sta"));
    EXPECT_EQ(ReadAll(folder_ / "real" / "Falbrin.sta"), "created");

    fs::create_symlink("loop-b", folder_ / "loop-a");
    fs::create_symlink("loop-a", folder_ / "loop-b");
    EXPECT_FALSE(WriteFileAtomically(folder_ / "loop-a", "x", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "loop-a"));
}

TEST_F(AtomicFileTest, NewFileKeepsTheOldPermissions) {
    const fs::path target = folder_ / "Falbrin.clb";
    for (const mode_t mode : {0600, 0640, 0444, 0755}) {
        ASSERT_TRUE(WriteFileAtomically(target, "old"));
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        for (const TemporaryFileKind kind :
             {TemporaryFileKind::kUnnamedWherePossible, TemporaryFileKind::kNamed}) {
            std::string error;
            ASSERT_TRUE(WriteFileAtomically(target, "new", &error, kind)) << error;
            struct stat after {};
            ASSERT_EQ(stat(target.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
            EXPECT_EQ(ReadAll(target), "new");
        }
        ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    }
}

#endif

}  // namespace
}  // namespace falbrin
