#include "platform/directory_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string p = (fs::temp_directory_path() / "carpark-storage-XXXXXX").string();
        path = mkdtemp(p.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(DirectoryStorage, ReplacesWholeFilesAndReadsThemBack) {
    TempDir dir;
    platform::DirectoryStorage s((dir.path / "nested" / "data").string());
    EXPECT_FALSE(s.exists("leveldata.txt"));
    EXPECT_FALSE(s.read("leveldata.txt").has_value());
    ASSERT_TRUE(s.replace("leveldata.txt", "0\n1\n"));  // creates the directory too
    EXPECT_TRUE(s.exists("leveldata.txt"));
    EXPECT_EQ(s.read("leveldata.txt"), "0\n1\n");
    ASSERT_TRUE(s.replace("leveldata.txt", "1\n"));
    EXPECT_EQ(s.read("leveldata.txt"), "1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "nested" / "data"),
                            fs::directory_iterator{}),
              1);
}

TEST(DirectoryStorage, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    TempDir dir;
    platform::DirectoryStorage s(dir.path.string());
    const std::string old(100, '0');
    ASSERT_TRUE(s.replace("leveldata.txt", old));
    s.failAfterBytes = 37;
    EXPECT_FALSE(s.replace("leveldata.txt", std::string(100, '1')));
    EXPECT_EQ(s.read("leveldata.txt"), old);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 1);
}

TEST(DirectoryStorage, AnUnwritableAreaReportsFailure) {
    TempDir dir;
    const fs::path blocker = dir.path / "not-a-directory";
    std::ofstream(blocker) << "x";
    platform::DirectoryStorage s(blocker.string());
    EXPECT_FALSE(s.replace("leveldata.txt", "0\n"));
    EXPECT_FALSE(s.exists("leveldata.txt"));
}

}  // namespace
