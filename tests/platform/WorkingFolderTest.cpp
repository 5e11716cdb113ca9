// The working folder: the current directory whole; a folder that cannot be read ends the program.

#include "platform/WorkingFolder.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"
#include "support/PlatformSeamGuards.h"

#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;

namespace {

// Stands in for the end of the process, so that the test can go on and check the status and the
// message.
struct ProcessEnded {
    int status;
};

class WorkingFolder : public ::testing::Test {
protected:
    // The current directory belongs to the whole process, so each test has to hand it back, even
    // after a failure.
    void TearDown() override { fs::current_path(original); }
    // Read when the fixture is built, before a test body changes the directory.
    const fs::path original = fs::current_path();
    std::vector<MessageBoxRequest> shown;
    // Declared after shown, so the handler is removed before the list it writes to is destroyed.
    ScopedMessageBox messageBox{[this](const MessageBoxRequest& request) {
        shown.push_back(request);
        return IDOK;
    }};
    ScopedProcessEnd processEnd{[](int status) { throw ProcessEnded{status}; }};
};

TEST_F(WorkingFolder, IsTheCurrentDirectory) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    fs::current_path(first.path().toStdString());
    // Compared with what the system reports, not with first.path(), because a temporary path may
    // lead through a symbolic link.
    EXPECT_EQ(ReadWorkingFolder(nullptr), fs::current_path().string());
    fs::current_path(second.path().toStdString());
    EXPECT_EQ(ReadWorkingFolder(nullptr), fs::current_path().string());
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorkingFolder, LongFolderIsKeptWhole) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    fs::path deep = root.path().toStdString();
    // Six names of 60 characters with their separators add 366 characters to the root, which puts
    // the path above the 360 checked below whatever the root's length.
    for (int i = 0; i < 6; ++i) {
        deep /= std::string(60, static_cast<char>('a' + i));
    }
    fs::create_directories(deep);
    fs::current_path(deep);
    const std::string folder = ReadWorkingFolder(nullptr);
    EXPECT_GT(folder.size(), 360u);
    EXPECT_EQ(fs::path(folder), fs::current_path());
}

TEST_F(WorkingFolder, UnreadableFolderIsReportedAndEndsWithStatusOne) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const fs::path gone = fs::path(root.path().toStdString()) / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone); // the current directory no longer exists: it cannot be read
    QWidget owner;
    try {
        // The message has to be shown before the process end, since the exception thrown there
        // leaves ReadWorkingFolder at once.
        ReadWorkingFolder(&owner);
        FAIL() << "the program went on";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 1);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"Error"_s);
    EXPECT_EQ(shown[0].owner, &owner);
}

} // namespace
