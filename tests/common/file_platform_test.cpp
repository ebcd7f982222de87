#include "common/file_platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace falbrin {
namespace {

namespace fs = std::filesystem;

// The exclusive, binary creation that the atomic writer's temporary files rely on, on each
// system's own spelling of it.
TEST(FilePlatform, CreateNewMakesABinaryFileOnlyWhereNoneIs) {
    const fs::path folder = fs::temp_directory_path() / "falbrin-platform-files";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path name = folder / "new.bin";

    platform::WriteHandle file = platform::CreateNew(name);
    ASSERT_TRUE(file.valid()) << std::strerror(errno);
    // Line ends go to the disk as given: no CR added before a line feed, none taken away.
    constexpr std::string_view kBytes =
        "a\nb\r\n\x1a"
        "c";
    EXPECT_TRUE(file.Write(kBytes));
    EXPECT_TRUE(file.Sync());
    EXPECT_TRUE(file.Close());
    platform::SyncFolder(folder);

    std::ifstream in(name, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), kBytes);
    in.close();

    // A file that is there already is neither opened nor changed.
    errno = 0;
    EXPECT_FALSE(platform::CreateNew(name).valid());
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(fs::file_size(name), kBytes.size());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace falbrin
