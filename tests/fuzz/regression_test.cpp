// Every input kept under tests/fuzz/ (each one that ever made a fuzz target
// fail, and the seeds it started from) goes through the same checks on every
// test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

void feedEvery(const std::string& folder,
               const std::function<std::string(std::string_view)>& check) {
    const fs::path dir = fs::path(CARPARK_TEST_DIR) / "fuzz" / folder;
    int fed = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(check(bytes), "") << entry.path();
        ++fed;
    }
    EXPECT_GT(fed, 0) << dir;
}

TEST(FuzzRegressions, Script) { feedEvery("script", testing_support::checkScript); }

TEST(FuzzRegressions, Progress) { feedEvery("progress", testing_support::checkProgress); }

}  // namespace
