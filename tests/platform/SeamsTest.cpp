// The seams: message box, file chooser, help opener, clock and process end.

#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpOpener.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProcessEnded {
    int status;
};

class Seams : public ::testing::Test {
protected:
    void TearDown() override {
        SetMessageBoxHandlerForTest({});
        SetFileChooserForTest({});
        SetHelpOpenerForTest({});
        SetClockForTest({}, {});
        SetProcessEndForTest({});
    }
};

TEST_F(Seams, MessageBoxHandlerSeesRequestAndDefaultCaption) {
    std::vector<MessageBoxRequest> shown;
    SetMessageBoxHandlerForTest([&](const MessageBoxRequest& request) {
        shown.push_back(request);
        return IDOK;
    });
    QCoreApplication::setApplicationName(u"Kelvaroth"_s);
    QWidget owner;
    EXPECT_EQ(ShowMessageBox(&owner, u"Enter the Path for Facts"_s, u"Error"_s), IDOK);
    EXPECT_EQ(ShowMessageBox(nullptr, u"Unspecified Error"_s), IDOK);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[0].text, u"Enter the Path for Facts"_s);
    EXPECT_EQ(shown[0].caption, u"Error"_s);
    EXPECT_EQ(shown[0].icon, MessageIcon::None);
    EXPECT_EQ(shown[1].caption, u"Kelvaroth"_s);
}

// The real box with a short text and a long caption is still wide enough for the caption.
TEST_F(Seams, RealMessageBoxIsWideEnoughForItsCaption) {
    const QString caption = u"Kelvaroth Knowledge Base Consultation"_s;
    int width = 0;
    // Runs inside the box's own event loop, once the box is shown.
    QTimer::singleShot(0, [&width] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                width = box->width();
                box->accept();
            }
        }
    });
    EXPECT_EQ(ShowMessageBox(nullptr, u"Hi"_s, caption), IDOK);
    EXPECT_GE(width, CaptionFitWidth(caption));
    EXPECT_GT(CaptionFitWidth(caption), CaptionFitWidth(u"K"_s));
}

TEST_F(Seams, FileChooserHandlerGetsRequestAndGivesAnswer) {
    FileChooserRequest seen;
    SetFileChooserForTest([&](const FileChooserRequest& request) -> std::optional<QString> {
        seen = request;
        return QString(u"/tmp/Picked.cnf"_s);
    });
    const auto chosen =
        ChooseFileToOpen({nullptr, u"Fact Files (*.cnf)|*.cnf||"_s, u"cnf"_s, u"x"_s});
    EXPECT_EQ(chosen, QString(u"/tmp/Picked.cnf"_s));
    EXPECT_EQ(seen.defaultExtension, u"cnf"_s);
    EXPECT_EQ(seen.initialFile, u"x"_s);

    SetFileChooserForTest([](const FileChooserRequest&) { return std::optional<QString>{}; });
    EXPECT_FALSE(ChooseFileToOpen({}).has_value());
}

TEST(NameFiltersFromList, TurnsPairsIntoQtFilters) {
    struct Case {
        const char* list;
        QStringList filters;
    };
    const Case cases[] = {
        {"Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||",
         {u"Fact Files (*.cnf)"_s, u"All Files (*)"_s}},
        {"Pictures|*.png;*.bmp||", {u"Pictures (*.png *.bmp)"_s}},
        {"", {}},
        {"Dangling|", {u"Dangling ()"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(NameFiltersFromList(QString::fromUtf8(c.list)), c.filters);
    }
}

TEST_F(Seams, HelpOpenerHandlerGetsPathUnchanged) {
    QString opened;
    SetHelpOpenerForTest([&](const QString& path) {
        opened = path;
        return true;
    });
    EXPECT_TRUE(OpenHelpFile(u"help/Game.html"_s));
    EXPECT_EQ(opened, u"help/Game.html"_s);
}

TEST_F(Seams, ClockCanBeReplacedAndTicksWrap) {
    SetClockForTest([] { return std::time_t{1000}; }, [] { return std::uint32_t{0xFFFFFFF0u}; });
    EXPECT_EQ(CurrentTime(), 1000);
    const std::uint32_t start = TickCount();
    SetClockForTest({}, [] { return std::uint32_t{0x10u}; });
    EXPECT_EQ(static_cast<std::uint32_t>(TickCount() - start), 0x20u);
    SetClockForTest({}, {});
    const std::time_t now = CurrentTime();
    EXPECT_LE(std::abs(now - std::time(nullptr)), 1);
    const std::uint32_t a = TickCount();
    const std::uint32_t b = TickCount();
    EXPECT_LT(static_cast<std::uint32_t>(b - a), 1000u);
}

TEST_F(Seams, ProcessEndGoesThroughHandler) {
    SetProcessEndForTest([](int status) { throw ProcessEnded{status}; });
    try {
        EndProcess(3);
        FAIL() << "EndProcess returned";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 3);
    }
}

} // namespace
