// The storage directory and the data folder: whole replaces, bounded reads,
// links, leftovers, locks, and where progress goes by default.

#include "platform/directory_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "platform/data_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileContents;
using State = engine::FileContents::State;

// More than any file of these tests holds.
constexpr std::size_t kWhole = 1 << 20;

// A fresh folder for one test or one table row, deleted with all it holds at the end of the scope.
// Declare it before the storage and any lock holder, so that it is destroyed after them.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string
        // and not a literal.
        std::string p = (fs::temp_directory_path() / "carpark-storage-XXXXXX").string();
        path = mkdtemp(p.data());
    }
    ~TempDir() {
        // The error_code overloads keep the destructor from throwing. Many tests have no
        // data/leveldata.txt, and in the loop row it cannot be followed, so a failure of the first
        // call is expected and ignored.
        std::error_code ec;
        fs::permissions(path / "data" / "leveldata.txt", fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};

// Replaces a file with a text, whatever it held.
bool put(platform::DirectoryStorage& s, const std::string& text) {
    return s.update("leveldata.txt", kWhole, [&](const FileContents&) { return text; });
}

// Reads with a plain stream, past the storage under test, so that a fault in its read cannot hide
// one in its write. A file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory order is unspecified, so the names go into a set that can be compared whole. Dot files
// are listed too, so a stray temporary or lock file of any name shows up.
std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

// The same file goes from missing, through a blind write and a write based on the old text, to an
// update that gives nothing. The steps build on one another, so their order matters.
TEST(DirectoryStorage, ReplacesWholeFilesFromWhatTheyHeld) {
    TempDir dir;
    platform::DirectoryStorage s((dir.path / "nested" / "data").string());
    EXPECT_EQ(s.read("leveldata.txt", kWhole).state, State::Missing);
    ASSERT_TRUE(put(s, "0\n1\n"));  // creates the directory too
    EXPECT_EQ(s.read("leveldata.txt", kWhole).state, State::Read);
    EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "0\n1\n");
    std::string seen;
    // The callback gets the present text and returns the next one. The new text has 2 bytes where
    // the old had 4, so writing over the start without cutting the rest would leave "1\n1\n" and
    // fail below.
    ASSERT_TRUE(s.update("leveldata.txt", kWhole, [&](const FileContents& now) {
        seen = now.text;
        return std::string("1\n");
    }));
    EXPECT_EQ(seen, "0\n1\n");
    EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "1\n");
    // Giving nothing leaves the file as it is and counts as a failed write.
    EXPECT_FALSE(
        s.update("leveldata.txt", kWhole, [](const FileContents&) { return std::nullopt; }));
    EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "1\n");
    // After two writes and one refused update the file stands alone: neither a temporary nor a
    // lock file stays in the folder.
    EXPECT_EQ(names(dir.path / "nested" / "data"), std::set<std::string>{"leveldata.txt"});
}

// Only as much of a file is read as is asked for, however long it says it is;
// the next replace writes the new text alone.
TEST(DirectoryStorage, AFileIsReadOnlyAsFarAsAsked) {
    // The limit the table is built around: 4096 bytes are read whole, and 4097 are the first
    // length that counts as cut.
    constexpr std::size_t most = 4096;
    struct Case {
        const char* what;
        std::size_t size;  // the file's length: a sparse file of zeros after "0\n1\n"
        bool cut;
    };
    const Case cases[] = {
        {"shorter than asked", 100, false},
        {"exactly as long as asked", most, false},
        {"one byte longer", most + 1, true},
        {"a sparse gigabyte", std::size_t{1} << 30, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path file = dir.path / "leveldata.txt";
        // The unnamed stream closes at the end of this statement, so the four bytes are in the
        // file before resize_file lengthens it with zeros.
        std::ofstream(file) << "0\n1\n";
        fs::resize_file(file, c.size);
        platform::DirectoryStorage s(dir.path.string());
        const FileContents got = s.read("leveldata.txt", most);
        EXPECT_EQ(got.state, State::Read) << c.what;
        EXPECT_EQ(got.cut, c.cut) << c.what;
        // The first row gives all its 100 bytes, the others 4096, the gigabyte included.
        EXPECT_EQ(got.text.size(), std::min(c.size, most)) << c.what;
        EXPECT_EQ(got.text.substr(0, 4), "0\n1\n") << c.what;
        std::size_t seen = 0;
        ASSERT_TRUE(s.update("leveldata.txt", most, [&](const FileContents& now) {
            seen = now.text.size();
            return std::string("0\n");
        })) << c.what;
        // The limit passed to update bounds what the callback sees in the same way as it bounds
        // read.
        EXPECT_EQ(seen, std::min(c.size, most)) << c.what;
        // Two bytes are "0\n" alone: the part that was never read is not carried over into the new
        // file.
        EXPECT_EQ(fs::file_size(file), 2u) << c.what;
    }
}

TEST(DirectoryStorage, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    TempDir dir;
    platform::DirectoryStorage s(dir.path.string());
    // Old and new text are equally long and differ in every byte, so a file written in place would
    // show: 37 ones followed by 63 zeros.
    const std::string old(100, '0');
    ASSERT_TRUE(put(s, old));
    // Makes the write break off after 37 of its 100 bytes with the error of a full disk, which
    // writeProblem must then report with the path of the file itself, not of a temporary one.
    s.failAfterBytes = 37;
    EXPECT_FALSE(put(s, std::string(100, '1')));
    EXPECT_EQ(s.writeProblem(),
              (dir.path / "leveldata.txt").string() + ": No space left on device");
    EXPECT_EQ(s.read("leveldata.txt", kWhole).text, old);
    // No temporary file is left behind.
    EXPECT_EQ(names(dir.path), std::set<std::string>{"leveldata.txt"});
}

TEST(DirectoryStorage, AnUnwritableAreaReportsFailure) {
    TempDir dir;
    // A regular file where the storage expects its folder. This fails for root as well, which a
    // folder without write permission would not. Reading counts it as a missing file, while
    // writing gives the reason.
    const fs::path blocker = dir.path / "not-a-directory";
    std::ofstream(blocker) << "x";
    platform::DirectoryStorage s(blocker.string());
    EXPECT_FALSE(put(s, "0\n"));
    EXPECT_EQ(s.writeProblem(), blocker.string() + "/: Not a directory");
    EXPECT_EQ(s.read("leveldata.txt", kWhole).state, State::Missing);
}

// What stands in the file's place but is no regular file that can be read is
// unreadable: reading it never blocks, and it is never replaced.
TEST(DirectoryStorage, WhatCannotBeReadAsAFileIsNeverReplaced) {
    struct Case {
        const char* what;
        // Puts the obstacle at the very path the storage will open; the folder around it already
        // exists.
        std::function<void(const fs::path& file)> make;
        // False where the row rests on permission bits, which do not stop root.
        bool asRootToo;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& f) { fs::create_directory(f); }, true},
        {"a fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, true},
        {"a loop of links",
         [](const fs::path& f) {
             // Link targets are resolved from the link's own folder, so leveldata.txt leads to
             // other and other back to leveldata.txt, without end.
             fs::create_symlink("other", f);
             fs::create_symlink("leveldata.txt", f.parent_path() / "other");
         },
         true},
        {"a file without read permission",
         [](const fs::path& f) {
             std::ofstream(f) << "0\n1\n";
             fs::permissions(f, fs::perms::none);
         },
         false},
    };
    for (const Case& c : cases) {
        if (!c.asRootToo && ::geteuid() == 0) continue;  // root reads it anyway
        TempDir dir;
        const fs::path file = dir.path / "data" / "leveldata.txt";
        fs::create_directory(dir.path / "data");
        c.make(file);
        // symlink_status looks at the entry itself; status would follow the looping link and
        // throw.
        const auto before = fs::symlink_status(file).type();
        platform::DirectoryStorage s((dir.path / "data").string());
        EXPECT_EQ(s.read("leveldata.txt", kWhole).state, State::Unreadable) << c.what;
        // Stays false only if update gives up before asking for a text. Asking with empty contents
        // would let a caller take an unreadable file for a new one and start progress afresh.
        bool asked = false;
        EXPECT_FALSE(s.update("leveldata.txt", kWhole, [&](const FileContents&) {
            asked = true;
            return std::string("0\n");
        })) << c.what;
        EXPECT_FALSE(asked) << c.what;
        EXPECT_EQ(fs::symlink_status(file).type(), before) << c.what;
    }
}

// Each row links data/leveldata.txt to real/progress.txt in a different way. In the third the path
// goes through ../real/middle, whose own target, progress.txt, is resolved inside real. The text
// must change at the far end while the links stay as they were.
TEST(DirectoryStorage, ALinkedFileIsReplacedWhereTheLinkPoints) {
    struct Case {
        const char* what;
        std::string link;     // as the link holds it
        std::string viaLink;  // a second link between, or empty
        bool targetExists;
    };
    const Case cases[] = {
        {"a relative link", "../real/progress.txt", "", true},
        {"an absolute link", "(absolute)", "", true},
        {"a link to a link", "../real/middle", "progress.txt", true},
        {"a link to nothing yet", "../real/progress.txt", "", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path / "data");
        fs::create_directory(dir.path / "real");
        const fs::path real = dir.path / "real" / "progress.txt";
        if (c.targetExists) std::ofstream(real) << "old\n";
        // The temporary folder's name is known only at run time, so the table holds a marker that
        // is replaced here by the full path.
        const std::string link = c.link == "(absolute)" ? real.string() : c.link;
        fs::create_symlink(link, dir.path / "data" / "leveldata.txt");
        if (!c.viaLink.empty()) fs::create_symlink(c.viaLink, dir.path / "real" / "middle");
        platform::DirectoryStorage s((dir.path / "data").string());
        // A starting value no file holds: with the target missing the callback must see an empty
        // text, which could not be told from never being called if this began empty.
        std::string seen = "(not asked)";
        ASSERT_TRUE(s.update("leveldata.txt", kWhole, [&](const FileContents& now) {
            seen = now.text;
            return std::string("new\n");
        })) << c.what;
        EXPECT_EQ(seen, c.targetExists ? "old\n" : "") << c.what;
        EXPECT_EQ(slurp(real), "new\n") << c.what;
        // Renaming a new file onto this path would turn the link into a regular file and leave the
        // real one old, so both the link's kind and its target are checked.
        EXPECT_TRUE(fs::is_symlink(dir.path / "data" / "leveldata.txt")) << c.what;
        EXPECT_EQ(fs::read_symlink(dir.path / "data" / "leveldata.txt"), link) << c.what;
        EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "new\n") << c.what;
        EXPECT_EQ(names(dir.path / "data"), std::set<std::string>{"leveldata.txt"}) << c.what;
        // The folder the link leads to must be free of temporary files too; middle is there only
        // in the row with two links.
        std::set<std::string> inReal{"progress.txt"};
        if (!c.viaLink.empty()) inReal.insert("middle");
        EXPECT_EQ(names(dir.path / "real"), inReal) << c.what;
    }
}

TEST(DirectoryStorage, TemporaryFilesLeftByAKilledWriterGoAndNothingElse) {
    TempDir dir;
    // Near misses of the pattern. A leftover begins with the file's full name followed by ".tmp."
    // and may end right there; without the second dot, with something before the name, or with
    // another file's name, it stays.
    const std::set<std::string> kept = {"leveldata.txt.tmp", "leveldata.txt.tmpx",
                                        "leveldata.txt~",    "xleveldata.txt.tmp.1",
                                        "other.txt.tmp.12",  "leveldata.txt.bak"};
    const std::set<std::string> leftovers = {"leveldata.txt.tmp.1", "leveldata.txt.tmp.99999",
                                             "leveldata.txt.tmp."};
    for (const auto& n : kept) std::ofstream(dir.path / n) << "keep";
    for (const auto& n : leftovers) std::ofstream(dir.path / n) << "half a fi";
    platform::DirectoryStorage s(dir.path.string());
    ASSERT_TRUE(put(s, "0\n"));
    // The write adds leveldata.txt itself, which was not there before.
    std::set<std::string> expected = kept;
    expected.insert("leveldata.txt");
    EXPECT_EQ(names(dir.path), expected);
    for (const auto& n : kept) EXPECT_EQ(slurp(dir.path / n), "keep") << n;
}

// Two games writing one file take turns: the second waits until the first has
// written and starts from what it left, whether they share the folder or the
// file is reached from two folders by links.
TEST(DirectoryStorage, TwoWritersOfOneFileTakeTurns) {
    struct Case {
        const char* what;
        std::string firstLink;   // first's leveldata.txt links here; empty: a file of its own
        std::string secondLink;  // the same for second's
        std::string file;        // where the text lies, under the test's folder
        bool oneFolder;
    };
    const Case cases[] = {
        {"one folder", "", "", "a/leveldata.txt", true},
        {"two folders linked to one file", "../real/progress.txt", "../real/progress.txt",
         "real/progress.txt", false},
        {"a folder linked to the other's file", "", "../a/leveldata.txt", "a/leveldata.txt", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // All three folders are made for every row, used or not, because the check at the end
        // lists each of them.
        for (const char* sub : {"a", "b", "real"}) fs::create_directory(dir.path / sub);
        if (!c.firstLink.empty()) fs::create_symlink(c.firstLink, dir.path / "a" / "leveldata.txt");
        if (!c.secondLink.empty())
            fs::create_symlink(c.secondLink, dir.path / "b" / "leveldata.txt");
        platform::DirectoryStorage first((dir.path / "a").string());
        // another game, on the same folder or on its own
        platform::DirectoryStorage second((dir.path / (c.oneFolder ? "a" : "b")).string());
        ASSERT_TRUE(put(first, "0\n")) << c.what;
        // Atomic because the second thread may set it while the first reads it. secondSaw can be a
        // plain string, since it is read only after join.
        std::atomic<bool> secondAsked{false};
        std::string secondSaw;
        // Lives outside the callback because the thread starts inside it but can finish only after
        // the first update has returned. Joining within the callback would hold up the very write
        // the second is waiting for.
        std::thread other;
        ASSERT_TRUE(first.update("leveldata.txt", kWhole, [&](const FileContents& now) {
            other = std::thread([&] {
                second.update("leveldata.txt", kWhole, [&](const FileContents& then) {
                    secondAsked = true;
                    secondSaw = then.text;
                    return then.text + "b\n";
                });
            });
            // Gives the second writer time to run into the lock, yet stays well under the second
            // or so that a writer waits before it fails. If the thread starts late the check
            // proves less but does not fail wrongly.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_FALSE(secondAsked) << c.what << ": the second writer read while the first wrote";
            return now.text + "a\n";
        })) << c.what;
        other.join();
        // The text goes from "0\n" to "0\na\n" by the first and to "0\na\nb\n" by the second. Had
        // the second read too early, it would have seen "0\n" and its write would have lost the
        // "a".
        EXPECT_EQ(secondSaw, "0\na\n") << c.what;
        EXPECT_EQ(slurp(dir.path / c.file), "0\na\nb\n") << c.what;
        EXPECT_EQ(first.read("leveldata.txt", kWhole).text, "0\na\nb\n") << c.what;
        EXPECT_EQ(second.read("leveldata.txt", kWhole).text, "0\na\nb\n") << c.what;
        // Links stay links, and no temporary file is left anywhere.
        EXPECT_EQ(fs::is_symlink(dir.path / "a" / "leveldata.txt"), !c.firstLink.empty());
        EXPECT_EQ(fs::is_symlink(dir.path / "b" / "leveldata.txt"), !c.secondLink.empty());
        for (const char* sub : {"a", "b", "real"})
            for (const std::string& n : names(dir.path / sub))
                EXPECT_EQ(n.find(".tmp"), std::string::npos) << c.what << ": " << sub << "/" << n;
    }
}

// Something else holding the folder's lock, until it goes.
class LockHolder {
public:
    // Holders are destroyed through a pointer to this base, so without a virtual destructor the
    // derived one, which lets go of the lock, would not be run properly.
    virtual ~LockHolder() = default;
};

// A second descriptor of the folder in this process: flock locks belong to
// the open descriptor, so this one shuts out the storage's own.
class DescriptorHolder : public LockHolder {
public:
    explicit DescriptorHolder(const fs::path& dir)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY)) {
        // LOCK_NB makes a lock that is already taken fail the check at once instead of blocking
        // the test.
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the only descriptor of this open folder drops its lock.
    ~DescriptorHolder() override { ::close(fd_); }

private:
    int fd_;
};

// Another process, as another game would be: it holds the lock until its
// pipe closes.
class ChildHolder : public LockHolder {
public:
    // Returns only after the child has reported on its lock, so the caller can go straight on to a
    // write that has to be shut out.
    explicit ChildHolder(const fs::path& dir) {
        // The child sends one byte through ready to say how locking went. Nothing is ever sent
        // through release; closing its write end is the signal to go.
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Opened after the fork, so the lock belongs to the child alone and ends with it.
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            const char ok = ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            ::close(release[1]);
            (void)!::write(ready[1], &ok, 1);
            // Blocks until the parent closes its end, when read returns 0. This works only because
            // the child has closed its own copy of the write end; otherwise the end of file would
            // never come.
            char c;
            while (::read(release[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 0;
        // The parent's copy of the write end is already closed, so a child that dies without
        // writing makes this return 0 instead of waiting for ever.
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 'y');
        ::close(ready[0]);
    }
    // The order matters: closing the pipe lets the child leave, and waiting for it makes sure the
    // lock is gone before the next write. Waiting first would never end.
    ~ChildHolder() override {
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

// A lock that something else keeps is waited for about a second, then the
// write fails and leaves everything as it was; once it is gone, the next
// write goes through.
TEST(DirectoryStorage, ALockHeldElsewhereFailsTheWriteWithinASecond) {
    struct Case {
        const char* holder;
        // Takes the lock on the given folder and gives back its owner; destroying that frees the
        // lock.
        std::function<std::unique_ptr<LockHolder>(const fs::path&)> hold;
    };
    const Case cases[] = {
        {"a second descriptor",
         [](const fs::path& d) { return std::make_unique<DescriptorHolder>(d); }},
        {"another process", [](const fs::path& d) { return std::make_unique<ChildHolder>(d); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        platform::DirectoryStorage s(dir.path.string());
        // Written before the holder exists, since this write needs the lock itself.
        ASSERT_TRUE(put(s, "0\n"));
        auto holder = c.hold(dir.path);
        bool asked = false;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(s.update("leveldata.txt", kWhole, [&](const FileContents&) {
            asked = true;
            return std::string("1\n");
        })) << c.holder;
        const double waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The lower bound shows that the write did wait and did not give up at the first try; the
        // upper one leaves a busy machine some room.
        EXPECT_GE(waited, 0.9) << c.holder;
        EXPECT_LT(waited, 3.0) << c.holder;
        EXPECT_FALSE(asked) << c.holder;
        EXPECT_NE(s.writeProblem().find("held locked by another program"), std::string::npos)
            << s.writeProblem();
        // The holder still has the lock here, so reading must work without waiting for it.
        EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "0\n") << c.holder;
        EXPECT_EQ(names(dir.path), std::set<std::string>{"leveldata.txt"}) << c.holder;
        // Frees the lock now and not at the end of the row, so that the next write can succeed.
        holder.reset();
        EXPECT_TRUE(put(s, "1\n")) << c.holder;
        EXPECT_EQ(s.read("leveldata.txt", kWhole).text, "1\n") << c.holder;
    }
}

// The folder the game uses without --data-dir, on every kind of environment.
TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    TempDir dir;
    const std::string home = (dir.path / "home").string();
    const std::string pw = (dir.path / "pw").string();
    const std::string file = (dir.path / "a-file").string();
    fs::create_directory(home);
    fs::create_directory(pw);
    std::ofstream(file) << "x";
    const std::string cwd = "/somewhere/current";
    struct Case {
        const char* what;
        const char* xdg;  // null: not set
        const char* home;
        // No value means the user has no entry at all; an empty string is an entry without a home.
        // Both end in the current folder.
        std::optional<std::string> passwd;
        std::string path;
        const char* notice;  // what the notice holds; empty: none
    };
    const char* noHome = "found no home folder";
    // The order of choice is an absolute XDG_DATA_HOME, then HOME, then the passwd home, then the
    // current folder. /data/me is taken without having been made here, whereas HOME must be a
    // folder. Unset or empty values are passed over silently, as is a relative XDG_DATA_HOME; a
    // HOME that is set but unusable gives a notice, and so does ending in the current folder.
    const Case cases[] = {
        {"XDG_DATA_HOME", "/data/me", home.c_str(), pw, "/data/me/carpark/", ""},
        {"XDG_DATA_HOME with a slash", "/data/me/", home.c_str(), pw, "/data/me/carpark/", ""},
        {"XDG_DATA_HOME not set", nullptr, home.c_str(), pw, home + "/.local/share/carpark/", ""},
        {"XDG_DATA_HOME empty", "", home.c_str(), pw, home + "/.local/share/carpark/", ""},
        {"XDG_DATA_HOME relative", "data", home.c_str(), pw, home + "/.local/share/carpark/", ""},
        {"HOME not set", nullptr, nullptr, pw, pw + "/.local/share/carpark/", ""},
        {"HOME empty", nullptr, "", pw, pw + "/.local/share/carpark/", ""},
        {"HOME relative", nullptr, "me", pw, pw + "/.local/share/carpark/",
         "HOME (me) is not an absolute path to a folder; progress is kept in "},
        {"HOME a file", nullptr, file.c_str(), pw, pw + "/.local/share/carpark/",
         "is not an absolute path to a folder"},
        {"no HOME, no entry", nullptr, nullptr, std::nullopt, cwd + "/", noHome},
        {"no HOME, an empty entry", nullptr, nullptr, "", cwd + "/", noHome},
        {"no HOME, an entry whose home is missing", nullptr, nullptr, "/nonexistent", cwd + "/",
         noHome},
    };
    for (const Case& c : cases) {
        const platform::DataFolder got = platform::defaultDataFolder(c.xdg, c.home, c.passwd, cwd);
        EXPECT_EQ(got.path, c.path) << c.what;
        // An empty string in the table means that no notice at all may come, which needs an exact
        // comparison: searching for an empty string succeeds in any text.
        if (*c.notice) {
            EXPECT_NE(got.notice.find(c.notice), std::string::npos) << c.what << ": " << got.notice;
            // It says where progress goes.
            EXPECT_NE(got.notice.find(c.path + "leveldata.txt\n"), std::string::npos) << got.notice;
        } else {
            EXPECT_EQ(got.notice, "") << c.what;
        }
    }
}

}  // namespace
