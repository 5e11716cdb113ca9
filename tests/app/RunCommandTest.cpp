// The Run command of the main window with a scripted question interface: the ways a run
// starts (with and without a facts file), runs again after edited facts, and ends.

#include "RunFixture.h"

#include "app/FileSizeSignal.h"
#include "dialogs/DialogRunners.h"
#include "platform/FileChooser.h"
#include "resources/ConsultationTemplate.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/ConditionCatalog.h"
#include "support/CaseNames.h"
#include "support/DialogSeamGuards.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class RunCommand : public MainWindowRun {
protected:
    void SetUp() override {
        MainWindowRun::SetUp();
        hooks.clear();
    }

    QString StatusShown() const { return dlg.ControlAs<QLabel>(mainwindow::kStatus)->text(); }
    void ShowStatus(const QString& text) {
        dlg.ControlAs<QLabel>(mainwindow::kStatus)->setText(text);
    }
};

TEST_F(RunCommand, WithoutFactFileAsksEveryQuestionAndOpensTheResultWindow) {
    AnswerSafe();
    ShowStatus(u"No Rules are satisfied"_s);
    now = 2000;
    dlg.Run();

    EXPECT_EQ(asker.AskedNames(), kAllQuestions);
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Lines(windows[0]->m_listSolutionLines),
              std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    EXPECT_EQ(windows[0]->m_listNames->count(), 0);
    EXPECT_EQ(windows[0]->parentWidget(), &dlg);
    EXPECT_EQ(StatusShown(), u""_s);
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), kSafeFacts);
    EXPECT_EQ(ReadFile(Path("Explanation.dat")), kSafeExplanation);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", "OnConsultationEnd",
                                               "OnSolutionFound", "OnRunFinished"}));
    EXPECT_EQ(g_tStart, 2000);
    EXPECT_EQ(g_dwStartTicks, 2000000u);
    EXPECT_EQ(g_tEnd, 2000);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(dlg.isVisible());

    // The window's buttons open the editor and the viewer on the files of the working folder.
    std::optional<FactEditorRun> editor;
    std::optional<ExplanationRun> viewer;
    ScopedFactEditor editorSeam([&](const FactEditorRun& run) {
        editor = run;
        return run.facts;
    });
    ScopedExplanationViewer viewerSeam([&](const ExplanationRun& run) { viewer = run; });
    windows[0]->ControlAs<QPushButton>(consultation::kViewFacts)->click();
    windows[0]->ControlAs<QPushButton>(consultation::kExplanation)->click();
    ASSERT_TRUE(editor && viewer);
    EXPECT_FALSE(editor->inMemory);
    EXPECT_EQ(editor->factsPath, Path("Facts.cnf"));
    EXPECT_EQ(editor->goalNames, std::vector<std::string>{"Game"});
    EXPECT_EQ(editor->catalog, GetConditionCatalog());
    EXPECT_FALSE(viewer->inMemory);
    EXPECT_EQ(viewer->folder, workDir);
}

TEST_F(RunCommand, DataFileFactsAnswerTheirQuestions) {
    WriteFile(Path("Kelvaroth.dat"), "QvFact$$King2Knight$$1$$100$$EndGame\n"
                                     "QvDB$$ignored\n"
                                     "QvFact$$RookOnKnight$$FALSE$$100$$EndGame\n");
    AnswerSafe();
    dlg.Run();
    EXPECT_EQ(asker.AskedNames(),
              (std::vector<std::string>{"King2Rook", "Knight2WKing", "KRKInLine", "Rook2WKing",
                                        "RookOnKing"}));
    ASSERT_EQ(ResultWindows().size(), 1u);
    const std::string fromDataFile = "King2Knight$1$100$EndGame\nRookOnKnight$FALSE$100$EndGame\n";
    EXPECT_EQ(ReadFile(Path("Facts.cnf")).substr(0, fromDataFile.size()), fromDataFile);
}

TEST_F(RunCommand, FactFileReplacesDataFileRowsAndIsWrittenBack) {
    // The data file says King2Knight is 3 (which the first rule would not take) and names
    // King2Rook in another cluster; the facts file's King2Knight replaces only the first.
    WriteFile(Path("Kelvaroth.dat"), "QvFact$$King2Knight$$3$$100$$EndGame\n"
                                     "QvFact$$King2Rook$$1$$100$$Other\n");
    WriteFile(Path("mine.cnf"), kSafeFactsFile);
    UseFactFile(QString::fromStdString(Path("mine.cnf")));
    dlg.Run();

    EXPECT_TRUE(asker.AskedNames().empty()); // the facts-only pass settles it
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Lines(windows[0]->m_listSolutionLines),
              std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    // The data file's remaining row first, then the file's rows, then the conclusion.
    EXPECT_EQ(ReadFile(Path("mine.cnf")),
              "King2Rook$1$100$Other\n" + kSafeFactsFile + "Game$Safe$100.000000$EndGame\n");
    EXPECT_FALSE(Exists(Path("Facts.cnf")));
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", "OnConsultationEnd",
                                               "OnSolutionFound", "OnRunFinished"}));

    std::optional<FactEditorRun> editor;
    ScopedFactEditor editorSeam([&](const FactEditorRun& run) {
        editor = run;
        return run.facts;
    });
    windows[0]->ControlAs<QPushButton>(consultation::kViewFacts)->click();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->factsPath, Path("mine.cnf"));
}

// A working folder whose name is not UTF-8: the default facts file is read and written under
// its real name although the field can only show the name with U+FFFD.
TEST_F(RunCommand, DefaultFactFileInAFolderNotNamedInUtf8IsReadAndWritten) {
    const std::string odd = Path("lat\xe9");
    std::filesystem::create_directory(odd);
    std::filesystem::current_path(odd);
    g_pszWorkDir.clear();
    WriteFile(odd + "/Facts.cnf", kSafeFactsFile);

    RunnableDlg window;
    window.show();
    EXPECT_TRUE(window.ControlAs<QLineEdit>(mainwindow::kFactFile)
                    ->text()
                    .endsWith(u"/lat\uFFFD/Facts.cnf"_s));
    window.ControlAs<QCheckBox>(mainwindow::kUseFactFile)->setChecked(true);
    window.Run();
    window.EndDialog(IDCANCEL);

    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(asker.AskedNames().empty());
    EXPECT_EQ(ReadFile(odd + "/Facts.cnf"), kSafeFactsFile + "Game$Safe$100.000000$EndGame\n");
    EXPECT_TRUE(Exists(odd + "/Explanation.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workDir),
                            std::filesystem::directory_iterator()),
              1); // nothing beside the folder, no file under the replaced name
}

TEST_F(RunCommand, EmptyFactFilePathIsRefusedBeforeAnything) {
    AnswerSafe();
    UseFactFile(u""_s);
    ShowStatus(u"earlier"_s);
    g_tEnd = 5;
    dlg.Run();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Enter the Path for Facts"_s);
    EXPECT_EQ(messages[0].caption, u"Error"_s);
    EXPECT_EQ(dlg.focusWidget(), dlg.Control(mainwindow::kFactFile));
    EXPECT_TRUE(asker.AskedNames().empty());
    EXPECT_TRUE(hooks.empty());
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_FALSE(Exists(Path("Facts.cnf")));
    EXPECT_FALSE(Exists(Path("Explanation.dat")));
    EXPECT_EQ(StatusShown(), u"earlier"_s);
    EXPECT_EQ(g_tStart, 1000);
    EXPECT_EQ(g_tEnd, 5);
}

TEST_F(RunCommand, CancelledQuestionStopsButRewritesTheFactFile) {
    WriteFile(Path("mine.cnf"), "King2Knight$1$100$EndGame$ from the User\n");
    asker.Answer("King2Rook", "1").Cancel("Knight2WKing");
    UseFactFile(u"mine.cnf"_s); // relative to the working folder
    ShowStatus(u"earlier"_s);
    g_tEnd = 5;
    dlg.Run();

    EXPECT_EQ(asker.AskedNames(), (std::vector<std::string>{"King2Rook", "Knight2WKing"}));
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_EQ(StatusShown(), u"earlier"_s);
    EXPECT_EQ(g_tEnd, 5);
    EXPECT_EQ(ReadFile(Path("mine.cnf")),
              "King2Knight$1$100$EndGame\nKing2Rook$1 $100.000000$EndGame\n");
    EXPECT_EQ(ReadFile(Path("Explanation.dat")), "\nOverall CNF is 100\n\n");
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", "OnConsultationEnd",
                                               "OnConsultationStopped", "OnRunFinished"}));
}

TEST_F(RunCommand, EditedFactsRunTheConsultationAgainFactsOnlyFirst) {
    // In the first question the user adds the seven facts through "View Facts" instead.
    asker.EditFacts("King2Knight", [](FactTable& facts) {
        std::istringstream lines(kSafeFactsFile);
        for (std::string line; std::getline(lines, line);) {
            FactRow row;
            std::istringstream fields(line);
            for (std::string field; std::getline(fields, field, '$');) {
                row.Append(field);
            }
            row.Append(" from the User");
            facts.push_back(row);
        }
    });
    dlg.Run();

    EXPECT_EQ(asker.AskedNames(), std::vector<std::string>{"King2Knight"});
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Lines(windows[0]->m_listSolutionLines),
              std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), kSafeFactsFile + "Game$Safe$100.000000$EndGame\n");
    // The second start is the engine's own run of the edited facts.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"OnConsultationStart", "OnConsultationStart",
                                        "OnConsultationEnd", "OnSolutionFound", "OnRunFinished"}));
}

TEST_F(RunCommand, GoalWithoutValueShowsNoRulesAndOpensNoWindow) {
    // Code in the end hook takes the stop back, so the stopped consultation's goal, which has
    // no value, is formatted.
    asker.Cancel("King2Knight");
    hookObserver.Replace([this](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnConsultationEnd") {
            g_bStopRun = false;
        }
    });
    g_tEnd = 5;
    g_dwEndTicks = 6;
    dlg.Run();

    EXPECT_EQ(StatusShown(), u"No Rules are satisfied"_s);
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_EQ(g_tEnd, 5);
    EXPECT_EQ(g_dwEndTicks, 6u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", "OnConsultationEnd",
                                               "OnConsultationFailed", "OnRunFinished"}));
}

TEST_F(RunCommand, SolutionHookComesBeforeTheEndTimeAndTheWindow) {
    AnswerSafe();
    ShowStatus(u"earlier"_s);
    g_tEnd = 5;
    bool sawHook = false;
    hookObserver.Replace([&](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnSolutionFound") {
            sawHook = true;
            EXPECT_EQ(dlg.m_strStatus, u""_s);
            EXPECT_TRUE(ResultWindows().empty());
            EXPECT_EQ(g_tEnd, 5);
            now += 3; // the time spent in the hook counts in the run
        }
    });
    dlg.Run();

    EXPECT_TRUE(sawHook);
    EXPECT_EQ(g_tEnd, 1003);
    EXPECT_EQ(g_dwEndTicks, 1003000u);
    EXPECT_EQ(ResultWindows().size(), 1u);
}

TEST_F(RunCommand, EachSolvedRunOpensItsOwnWindow) {
    AnswerSafe();
    dlg.Run();
    asker.Answer("King2Knight", "2")
        .Answer("King2Rook", "2")
        .Answer("Knight2WKing", "1")
        .Answer("KRKInLine", "TRUE")
        .Answer("Rook2WKing", "2")
        .Answer("RookOnKing", "TRUE")
        .Answer("RookOnKnight", "TRUE");
    dlg.Run();

    // Each window keeps the lines of its own run.
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 2u);
    std::vector<std::vector<std::string>> shown;
    for (CConsultation* window : windows) {
        shown.push_back(Lines(window->m_listSolutionLines));
    }
    using LineList = std::vector<std::string>;
    EXPECT_THAT(
        shown, ::testing::UnorderedElementsAre(LineList{"The Solution for Game is  Safe CNF 100"},
                                               LineList{"The Solution for Game is  Lost CNF 100"}));

    // A closed window is freed; the other stays.
    QPointer<CConsultation> first = windows[0];
    first->ControlAs<QPushButton>(consultation::kCancel)->click();
    EXPECT_EQ(ResultWindows(), std::vector<CConsultation*>{windows[1]});
    EXPECT_TRUE(first.isNull());
}

TEST_F(RunCommand, FailedWriteBackIsReportedAndTheRunGoesOn) {
    // A folder stands where the facts file should be written.
    std::filesystem::create_directory(Path("blocked.cnf"));
    WriteFile(Path("mine.cnf"), kSafeFactsFile);
    AnswerSafe();
    UseFactFile(QString::fromStdString(Path("blocked.cnf")));
    dlg.Run();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, u"Error"_s);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(Path("blocked.cnf"))))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].owner, &dlg);
    EXPECT_EQ(ResultWindows().size(), 1u);
    EXPECT_EQ(hooks.back(), "OnRunFinished");
}

// Under a file-size limit (ulimit -f) the written-back facts file is a failed write like any
// other: the run reports it and goes on, where SIGXFSZ would end the program without a word.
// The limit binds only the child process that runs the command.
class RunCommandDeathTest : public RunCommand {
protected:
    // Runs with the program's start-up signal handling under a limit of 150 bytes a file and
    // ends the process with 0 when the failed write of `path` was reported and the run went on.
    [[noreturn]] void RunUnderFileSizeLimit(const QString& path) {
        IgnoreFileSizeSignal();
        const rlimit small{150, 150};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            std::_Exit(2);
        }
        dlg.Run();
        const bool reported =
            std::any_of(messages.begin(), messages.end(), [&](const MessageBoxRequest& m) {
                return m.caption == u"Error"_s && m.text.contains(path);
            });
        std::_Exit(reported && ResultWindows().size() == 1 ? 0 : 1);
    }
};

TEST_F(RunCommandDeathTest, FileSizeLimitIsReportedAsAFailedWrite) {
    WriteFile(Path("mine.cnf"), kSafeFactsFile);
    const QString path = QString::fromStdString(Path("mine.cnf"));
    UseFactFile(path);
    EXPECT_EXIT(RunUnderFileSizeLimit(path), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(Path("mine.cnf")), kSafeFactsFile);
}

// Named pipes without a writer would block a plain open for good: as the data file and as
// the facts file they read as missing files, and the facts are not written into the pipe.
TEST_F(RunCommand, NamedPipesAreNeitherReadNorWritten) {
    ASSERT_EQ(::mkfifo(Path("Kelvaroth.dat").c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo(Path("mine.cnf").c_str(), 0666), 0);
    AnswerSafe();
    UseFactFile(QString::fromStdString(Path("mine.cnf")));
    dlg.Run();

    EXPECT_EQ(asker.AskedNames(), kAllQuestions);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              u"The facts could not be written to "_s + QString::fromStdString(Path("mine.cnf")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("mine.cnf")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("Kelvaroth.dat")));
    EXPECT_EQ(ResultWindows().size(), 1u);
}

struct ChooserCase {
    const char* name;
    std::optional<QString> chosen;
    QString shownAfter;
};

void PrintTo(const ChooserCase& c, std::ostream* os) {
    *os << c.name;
}

class FactFileChooser : public RunCommand, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(FactFileChooser, OffersFactFilesAndFillsThePathField) {
    std::optional<FileChooserRequest> request;
    ScopedFileChooser chooser([&](const FileChooserRequest& r) {
        request = r;
        return GetParam().chosen;
    });
    dlg.ControlAs<QLineEdit>(mainwindow::kFactFile)->setText(u"typed.cnf"_s);
    dlg.ControlAs<QPushButton>(mainwindow::kBrowseFactFile)->click();

    ASSERT_TRUE(request);
    EXPECT_EQ(request->filter, u"Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||"_s);
    EXPECT_EQ(request->defaultExtension, u"cnf"_s);
    EXPECT_EQ(request->initialFile, u"typed.cnf"_s); // the field as it stands
    EXPECT_EQ(request->owner, &dlg);
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(mainwindow::kFactFile)->text(), GetParam().shownAfter);
    EXPECT_FALSE(dlg.ControlAs<QCheckBox>(mainwindow::kUseFactFile)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Results, FactFileChooser,
                         ::testing::Values(ChooserCase{"Chosen", QString(u"/elsewhere/new.cnf"_s),
                                                       u"/elsewhere/new.cnf"_s},
                                           ChooserCase{"Cancelled", std::nullopt, u"typed.cnf"_s}),
                         CaseNameField{});

} // namespace
