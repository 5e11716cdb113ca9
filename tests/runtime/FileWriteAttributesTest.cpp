// A replaced file keeps its POSIX ACL and extended attributes, as a plain write would; where
// the writer cannot give them to a new file it writes the old one in place.

#include "runtime/FileWrite.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";

// One ACL entry as the kernel stores it in the access list attribute.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;
};
constexpr std::uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10,
                        kOther = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFFu;

std::string AclBytes(std::initializer_list<AclEntry> entries) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
        }
    };
    put(2, 4); // the format's version
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.perm, 2);
        put(entry.id, 4);
    }
    return bytes;
}

// rw-r--r-- with rw for the user nobody: the mask rw makes the mode 0664.
const std::string kNamedUserAcl = AclBytes({{kUserObj, 6, kNoId},
                                            {kUser, 6, kNobody},
                                            {kGroupObj, 4, kNoId},
                                            {kMask, 6, kNoId},
                                            {kOther, 4, kNoId}});
// The same list for the group nobody: new files in a folder with it as default inherit it.
const std::string kFolderDefaultAcl = AclBytes({{kUserObj, 7, kNoId},
                                                {kUser, 7, kNobody},
                                                {kGroupObj, 5, kNoId},
                                                {kMask, 7, kNoId},
                                                {kOther, 5, kNoId}});

bool Set(const fs::path& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

std::optional<std::string> Get(const fs::path& path, const char* name) {
    char buffer[1024];
    const ssize_t size = ::getxattr(path.c_str(), name, buffer, sizeof buffer);
    if (size < 0) {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(size));
}

// A file capability set, version 2: readable by anyone, set only with CAP_SETFCAP.
std::string CapabilityBytes() {
    std::string bytes(20, '\0');
    bytes[3] = 0x02;
    bytes[4] = 0x01; // CAP_CHOWN permitted
    return bytes;
}

struct AttributeCase {
    const char* name;
    // Builds Facts.cnf (and the folder around it); false where this machine cannot.
    bool (*make)(const fs::path& folder);
    bool asNobody;             // written by the unprivileged owner of the file, in a child process
    bool inPlace;              // the old file must be written in place (same inode)
    bool namedUserAcl;         // whether the file ends with the named user's access list
    const char* userAttribute; // the value of user.origin afterwards, or null for none
};

void PrintTo(const AttributeCase& c, std::ostream* os) {
    *os << c.name;
}

fs::path Facts(const fs::path& folder) {
    return folder / "Facts.cnf";
}

bool PutFacts(const fs::path& folder, mode_t mode) {
    std::ofstream(Facts(folder), std::ios::binary) << "old\n";
    return ::chmod(Facts(folder).c_str(), mode) == 0;
}

const AttributeCase kCases[] = {
    {"NamedUserAclKept",
     [](const fs::path& f) {
         return PutFacts(f, 0644) && Set(Facts(f), kAccessAcl, kNamedUserAcl);
     },
     false, false, true, nullptr},
    {"UserAttributeKept",
     [](const fs::path& f) { return PutFacts(f, 0640) && Set(Facts(f), "user.origin", "editor"); },
     false, false, false, "editor"},
    {"AclAndAttributeKeptByUnprivilegedOwner",
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::all);
         return PutFacts(f, 0644) && Set(Facts(f), kAccessAcl, kNamedUserAcl) &&
                Set(Facts(f), "user.origin", "editor") &&
                ::chown(Facts(f).c_str(), kNobody, kNoGroup) == 0;
     },
     true, false, true, "editor"},
    // The new file would inherit the folder's default list, which the old file does not have.
    {"FolderDefaultAclNotTakenOn",
     [](const fs::path& f) { return PutFacts(f, 0640) && Set(f, kDefaultAcl, kFolderDefaultAcl); },
     false, false, false, nullptr},
    // Its owner may not set a capability on a new file: the old one is written in place.
    {"CapabilityThatCannotBeKeptWritesInPlace",
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::all);
         return PutFacts(f, 0644) && ::chown(Facts(f).c_str(), kNobody, kNoGroup) == 0 &&
                Set(Facts(f), "security.capability", CapabilityBytes());
     },
     true, true, false, nullptr},
};

// Becomes the unprivileged owner, writes and ends with 1 when written, 0 when not.
[[noreturn]] void WriteAsNobody(const std::string& path) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
        std::_Exit(2);
    }
    std::_Exit(ReplaceFileText(path, "new\n") ? 1 : 0);
}

class ReplaceFileTextAttributesDeathTest : public ::testing::TestWithParam<AttributeCase> {
protected:
    void SetUp() override {
        const fs::path probe = m_folder.Path() / "probe";
        std::ofstream(probe, std::ios::binary).flush();
        const bool acl = Set(probe, kAccessAcl, kNamedUserAcl);
        const bool user = Set(probe, "user.probe", "1");
        fs::remove(probe);
        if (!acl || !user) {
            GTEST_SKIP() << "the file system of " << m_folder.Path()
                         << " keeps no POSIX ACLs or user extended attributes";
        }
    }
    TempFolder m_folder;
};

TEST_P(ReplaceFileTextAttributesDeathTest, KeepsWhatAPlainWriteKeeps) {
    const AttributeCase& c = GetParam();
    if ((c.asNobody && ::geteuid() != 0) || !c.make(m_folder.Path())) {
        GTEST_SKIP() << "needs privileges this process does not have";
    }
    const fs::path path = Facts(m_folder.Path());
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    if (c.asNobody) {
        EXPECT_EXIT(WriteAsNobody(path.string()), ::testing::ExitedWithCode(1), "");
    } else {
        EXPECT_TRUE(ReplaceFileText(path.string(), "new\n"));
    }

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(path.string()), "new\n");
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (c.inPlace) {
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(Get(path, kAccessAcl), c.namedUserAcl ? std::optional(kNamedUserAcl) : std::nullopt);
    EXPECT_EQ(Get(path, "user.origin"),
              c.userAttribute ? std::optional<std::string>(c.userAttribute) : std::nullopt);
    EXPECT_EQ(m_folder.Listing(), "Facts.cnf\n");
}

INSTANTIATE_TEST_SUITE_P(Attributes, ReplaceFileTextAttributesDeathTest,
                         ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AttributeCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
