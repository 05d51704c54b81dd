// Where progress goes when no --data-dir is given: the per-user data folder by
// the base-directory rules, the password database standing in for a missing home.

#include "platform/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// False for null, an unset variable, and for an empty string, whose first character is the
// terminating zero.
bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be looked
// up counts as no folder.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// The home folder of this process's user, as the password database has it.
std::optional<std::string> passwordHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest, hence the fallback. An entry too big for
    // the buffer makes getpwuid_r fail, which ends as no home.
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves `found` null,
    // so both are checked.
    if (::getpwuid_r(::geteuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return std::nullopt;
    // pw_dir points into `buf`, which dies on return, so the text is copied out.
    return std::string(found->pw_dir);
}

}  // namespace

DataFolder defaultDataFolder(const char* xdgDataHome, const char* home,
                             const std::optional<std::string>& passwdHome,
                             const std::string& currentFolder) {
    // Unlike the home folders below, this one need not exist yet: "/data" gives "/data/carpark/"
    // at once.
    if (isAbsolute(xdgDataHome)) return {withSlash(xdgDataHome) + "carpark/", {}};
    if (isAbsolute(home) && isFolder(home)) return {withSlash(home) + ".local/share/carpark/", {}};
    // An empty HOME counts as unset, so falling back to the password database then brings no
    // notice.
    const bool homeSet = home && *home;
    if (passwdHome && isAbsolute(passwdHome->c_str()) && isFolder(*passwdHome)) {
        DataFolder out{withSlash(*passwdHome) + ".local/share/carpark/", {}};
        if (homeSet)
            out.notice = "carpark: HOME (" + std::string(home) +
                         ") is not an absolute path to a folder; progress is kept in " + out.path +
                         "leveldata.txt\n";
        return out;
    }
    // Here the file goes straight into the current folder, with no carpark/ level between.
    DataFolder out{withSlash(currentFolder), {}};
    out.notice =
        "carpark: found no home folder (no usable XDG_DATA_HOME or HOME, and none in the "
        "password database); progress is kept in " +
        out.path + "leveldata.txt\n";
    return out;
}

DataFolder defaultDataFolder() {
    std::vector<char> cwd(4096);
    // getcwd fails when the path does not fit the buffer or the folder is gone; "." then still
    // names the working folder, as "./" in the result.
    const std::string current = ::getcwd(cwd.data(), cwd.size()) ? cwd.data() : ".";
    return defaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), passwordHome(),
                             current);
}

}  // namespace platform
