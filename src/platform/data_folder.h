#pragma once

// Where the game keeps its progress when no --data-dir is given: the
// per-user data folder of the base-directory rules.

#include <optional>
#include <string>

namespace platform {

struct DataFolder {
    std::string path;    // ends in '/'
    std::string notice;  // to say on stderr before the folder is used; empty when all is usual
};

// $XDG_DATA_HOME/carpark/ when XDG_DATA_HOME is an absolute path (empty or
// relative counts as unset), else HOME/.local/share/carpark/. HOME is $HOME
// when it is an absolute path to a folder, else the home folder that the
// password database gives (`passwdHome`), said in a notice when $HOME was set.
// With no home folder at all, the current folder, with a notice saying so.
// Null stands for a variable that is not set.
DataFolder defaultDataFolder(const char* xdgDataHome, const char* home,
                             const std::optional<std::string>& passwdHome,
                             const std::string& currentFolder);

// The same for this process: its environment, its user's entry in the
// password database and its working folder.
DataFolder defaultDataFolder();

}  // namespace platform
