#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Every test runs without a display or sound card and with a private data
// home, so nothing touches the developer's own progress file.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string home = std::filesystem::temp_directory_path() / "carpark-tests-XXXXXX";
    if (mkdtemp(home.data())) setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
