#include "runtime/FileWrite.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr uid_t kOtherUser = 12345;

const std::string kOld = "old\n";
// Larger than the small file system of the disk-full case.
const std::string kNew = std::string(96 * 1024, 'n');

enum class Content { Old, New, NotARegularFile, Missing };
enum class Owner { Kept, Writer, Unchecked };
// Plain: what a plain write gives a new file, 0666 less the umask.
enum class Mode { Kept, Plain, Unchecked };

// One kind of path written with ReplaceFileText: what is there before, who writes, and what
// the write must leave.
struct TargetCase {
    const char* name;
    // Builds the scene in the folder; false where this machine cannot (the case is skipped).
    bool (*make)(const fs::path& folder);
    const char* written; // the path given to the writer, in the folder
    bool asNobody;       // written by an unprivileged user, in a child process
    bool result;
    const char* checked; // the file whose content, owner and mode are checked afterwards
    Content content;
    Owner owner;
    Mode mode;
    const char* link;    // a symbolic link that must still be one afterwards, or empty
    const char* listing; // everything in the folder afterwards: nothing else is left behind
};

void PrintTo(const TargetCase& target, std::ostream* os) {
    *os << target.name;
}

void Put(const fs::path& path, fs::perms perms) {
    std::ofstream(path, std::ios::binary) << kOld;
    fs::permissions(path, perms);
}

bool Owns(const fs::path& path, uid_t uid, gid_t gid) {
    return ::chown(path.c_str(), uid, gid) == 0;
}

// A file system of 64 KiB at the path (where this process may mount one).
bool MountSmall(const fs::path& path) {
    fs::create_directory(path);
    return ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
}

const fs::perms k640 = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
const fs::perms k666 = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
const fs::perms k755 = fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write);

const TargetCase kTargets[] = {
    {"RegularFile",
     [](const fs::path& f) {
         Put(f / "Facts.cnf", k640);
         return true;
     },
     "Facts.cnf", false, true, "Facts.cnf", Content::New, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    {"Missing", [](const fs::path&) { return true; }, "Facts.cnf", false, true, "Facts.cnf",
     Content::New, Owner::Writer, Mode::Plain, "", "Facts.cnf\n"},
    {"NamedPipe", [](const fs::path& f) { return ::mkfifo((f / "Facts.cnf").c_str(), 0666) == 0; },
     "Facts.cnf", false, false, "Facts.cnf", Content::NotARegularFile, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    {"DeviceNode",
     [](const fs::path& f) {
         return ::mknod((f / "Facts.cnf").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     "Facts.cnf", false, false, "Facts.cnf", Content::NotARegularFile, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    {"Folder", [](const fs::path& f) { return fs::create_directory(f / "Facts.cnf"); }, "Facts.cnf",
     false, false, "Facts.cnf", Content::NotARegularFile, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    {"ReadOnlyFile",
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::all);
         Put(f / "Facts.cnf",
             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return true;
     },
     "Facts.cnf", true, false, "Facts.cnf", Content::Old, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    // The folder refuses new files, the file itself may be written.
    {"UnwritableFolder",
     [](const fs::path& f) {
         fs::permissions(f, k755);
         Put(f / "Facts.cnf", k666);
         return true;
     },
     "Facts.cnf", true, true, "Facts.cnf", Content::New, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    // New files may be made, but another user's file may not be renamed over.
    {"StickyFolder",
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::all | fs::perms::sticky_bit);
         Put(f / "Facts.cnf", k666);
         return true;
     },
     "Facts.cnf", true, true, "Facts.cnf", Content::New, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    // A group folder: the file belongs to another member, who must still own it afterwards.
    {"ForeignOwnerInGroupFolder",
     [](const fs::path& f) {
         Put(f / "Facts.cnf", k666 & ~fs::perms::others_write);
         fs::permissions(f, fs::perms::all & ~fs::perms::others_write);
         fs::permissions(f, fs::perms::set_gid, fs::perm_options::add);
         return Owns(f, 0, kNoGroup) && Owns(f / "Facts.cnf", kOtherUser, kNoGroup);
     },
     "Facts.cnf", true, true, "Facts.cnf", Content::New, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\n"},
    {"HardLink",
     [](const fs::path& f) {
         Put(f / "Facts.cnf", k640);
         fs::create_hard_link(f / "Facts.cnf", f / "other.cnf");
         return true;
     },
     "Facts.cnf", false, true, "other.cnf", Content::New, Owner::Kept, Mode::Kept, "",
     "Facts.cnf\nother.cnf\n"},
    {"SymbolicLink",
     [](const fs::path& f) {
         Put(f / "real.cnf", k640);
         fs::create_symlink("real.cnf", f / "Facts.cnf");
         return true;
     },
     "Facts.cnf", false, true, "real.cnf", Content::New, Owner::Kept, Mode::Kept, "Facts.cnf",
     "Facts.cnf\nreal.cnf\n"},
    {"DanglingLink",
     [](const fs::path& f) {
         fs::create_symlink("real.cnf", f / "Facts.cnf");
         return true;
     },
     "Facts.cnf", false, true, "real.cnf", Content::New, Owner::Writer, Mode::Plain, "Facts.cnf",
     "Facts.cnf\nreal.cnf\n"},
    {"LinkIntoMissingFolder",
     [](const fs::path& f) {
         fs::create_symlink("missing/real.cnf", f / "Facts.cnf");
         return true;
     },
     "Facts.cnf", false, false, "missing/real.cnf", Content::Missing, Owner::Unchecked,
     Mode::Unchecked, "Facts.cnf", "Facts.cnf\n"},
    {"LinkLoop",
     [](const fs::path& f) {
         fs::create_symlink("other.cnf", f / "Facts.cnf");
         fs::create_symlink("Facts.cnf", f / "other.cnf");
         return true;
     },
     "Facts.cnf", false, false, "Facts.cnf", Content::NotARegularFile, Owner::Unchecked,
     Mode::Unchecked, "Facts.cnf", "Facts.cnf\nother.cnf\n"},
    {"DiskFull",
     [](const fs::path& f) {
         if (!MountSmall(f / "small")) {
             return false;
         }
         Put(f / "small/Facts.cnf", k640);
         return true;
     },
     "small/Facts.cnf", false, false, "small/Facts.cnf", Content::Old, Owner::Kept, Mode::Kept, "",
     "small\nsmall/Facts.cnf\n"},
    // Written in place: the lack of room must show before the old content goes.
    {"HardLinkOnFullDisk",
     [](const fs::path& f) {
         if (!MountSmall(f / "small")) {
             return false;
         }
         Put(f / "small/Facts.cnf", k640);
         fs::create_hard_link(f / "small/Facts.cnf", f / "small/other.cnf");
         return true;
     },
     "small/Facts.cnf", false, false, "small/other.cnf", Content::Old, Owner::Kept, Mode::Kept, "",
     "small\nsmall/Facts.cnf\nsmall/other.cnf\n"},
};

// Every entry under the folder, links not followed, sorted, one per line.
std::string Everything(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return text;
}

// Becomes an unprivileged user, writes and ends with 1 when written, 0 when not.
[[noreturn]] void WriteAsNobody(const std::string& path) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
        std::_Exit(2);
    }
    std::_Exit(ReplaceFileText(path, kNew) ? 1 : 0);
}

class ReplaceFileTextTargetDeathTest : public ::testing::TestWithParam<TargetCase> {
protected:
    void TearDown() override { ::umount2((m_folder.Path() / "small").c_str(), MNT_DETACH); }
    TempFolder m_folder;
};

TEST_P(ReplaceFileTextTargetDeathTest, WritesOnlyWhatAPlainWriteWould) {
    const TargetCase& target = GetParam();
    const bool root = ::geteuid() == 0;
    if ((target.asNobody && !root) || !target.make(m_folder.Path())) {
        GTEST_SKIP() << "needs privileges this process does not have";
    }
    const fs::path checked = m_folder.Path() / target.checked;
    struct stat before {};
    const bool existed = ::lstat(checked.c_str(), &before) == 0;

    const std::string path = (m_folder.Path() / target.written).string();
    if (target.asNobody) {
        EXPECT_EXIT(WriteAsNobody(path), ::testing::ExitedWithCode(target.result ? 1 : 0), "");
    } else {
        EXPECT_EQ(ReplaceFileText(path, kNew), target.result);
    }

    struct stat after {};
    const bool exists = ::lstat(checked.c_str(), &after) == 0;
    switch (target.content) {
    case Content::Old:
        EXPECT_EQ(ReadBytes(checked), kOld);
        break;
    case Content::New:
        EXPECT_EQ(ReadBytes(checked), kNew);
        break;
    case Content::NotARegularFile:
        ASSERT_TRUE(exists);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        break;
    case Content::Missing:
        EXPECT_FALSE(exists);
        break;
    }
    if (target.owner == Owner::Kept) {
        ASSERT_TRUE(existed && exists);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    } else if (target.owner == Owner::Writer) {
        EXPECT_EQ(after.st_uid, target.asNobody ? kNobody : ::geteuid());
    }
    if (target.mode == Mode::Kept) {
        EXPECT_EQ(after.st_mode, before.st_mode);
    } else if (target.mode == Mode::Plain) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(after.st_mode, S_IFREG | (0666 & ~mask));
    }
    if (*target.link != '\0') {
        EXPECT_TRUE(fs::is_symlink(m_folder.Path() / target.link));
    }
    EXPECT_EQ(Everything(m_folder.Path()), target.listing);
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplaceFileTextTargetDeathTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
