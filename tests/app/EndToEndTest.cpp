// The program offscreen from start-up to the result: the real main window and question
// dialogs, driven by simulated typing and clicks, the result windows' lines and the files the
// runs leave in the working folder.

#include "RunFixture.h"

#include "app/FactsDlg.h"
#include "app/KelvarothApp.h"
#include "app/QuestionDialogAsker.h"
#include "dialogs/FactFile.h"
#include "platform/FlexGrid.h"
#include "resources/ConsultationTemplate.h"
#include "resources/MainWindowTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

// Acts on whichever window is modal, one step at a time: answers each question dialog by
// typing, presses the main window's buttons in turn, and collects the result windows' lines.
class Driver {
public:
    // With `scheduled`, the main window's second Run starts the timed repeat mode instead, and
    // the driver closes the window once the first cycle has written its log.
    explicit Driver(std::map<QString, QString> answers, bool scheduled = false)
        : m_answers(std::move(answers)), m_scheduled(scheduled) {}

    void Start() {
        QTimer::singleShot(10, &m_context, [this] { Step(); });
    }

    std::vector<QString> asked;                  // attribute names, in the order asked
    std::vector<std::vector<std::string>> lines; // the result windows' lines after each run
    std::vector<std::size_t> askedBefore;        // questions asked before each run
    std::vector<std::string> facts;              // Facts.cnf and Explanation.dat after each run
    std::vector<std::string> explanation;
    int windowsOpen = 0;
    // When set: after the first run, the result window's "View Facts" opens the editor, which
    // this edits and closes, before the second run.
    std::function<void(CFactFile&)> editFacts;

private:
    void Step() {
        if (m_done) {
            return;
        }
        // The next step is due while this one may block in a run or a dialog.
        QTimer::singleShot(10, &m_context, [this] { Step(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (++m_steps > 3000) {
            ADD_FAILURE() << "the program did not finish";
            m_done = true;
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* question = qobject_cast<CFactsDlg*>(modal)) {
            Answer(*question);
        } else if (auto* main = qobject_cast<CKelvarothDlg*>(modal)) {
            OnMainWindow(*main);
        } else if (auto* editor = qobject_cast<CFactFile*>(modal); editor && editFacts) {
            editFacts(*editor);
        }
    }

    void Answer(CFactsDlg& question) {
        asked.push_back(question.m_strName);
        const QString value = m_answers[question.m_strName];
        if (question.m_editValue->isVisible()) {
            QTest::keyClicks(question.m_editValue, value);
        } else {
            QTest::keyClicks(question.m_comboValues, value); // the keyboard search picks it
            EXPECT_EQ(question.m_comboValues->currentText(), value);
        }
        question.m_editCnf->selectAll();
        QTest::keyClicks(question.m_editCnf, u"100"_s);
        QTest::mouseClick(question.m_btnOK, Qt::LeftButton);
    }

    void OnMainWindow(CKelvarothDlg& main) {
        if (m_scheduled) {
            OnScheduledMainWindow(main);
            return;
        }
        switch (m_phase++) {
        case 0: // the first run asks every question
            Run(main);
            break;
        case 1: // the second runs from the facts file the first one wrote
            Collect();
            if (editFacts) {
                const std::vector<CConsultation*> windows = RunFixture::ResultWindows();
                EXPECT_EQ(windows.size(), 1u);
                if (!windows.empty()) { // returns when the editor has closed
                    QTest::mouseClick(windows[0]->m_btnViewFacts, Qt::LeftButton);
                }
            }
            QTest::mouseClick(main.m_checkUseFactFile, Qt::LeftButton);
            Run(main);
            break;
        default:
            Collect();
            m_done = true;
            QTest::mouseClick(main.ControlAs<QPushButton>(mainwindow::kClose), Qt::LeftButton);
            break;
        }
    }

    void OnScheduledMainWindow(CKelvarothDlg& main) {
        if (m_phase == 0) {
            ++m_phase;
            QTest::mouseClick(main.m_btnRunScheduled, Qt::LeftButton); // returns at once
        } else if (RunFixture::Exists("Kelvaroth.log")) {
            Collect();
            m_done = true;
            QTest::mouseClick(main.ControlAs<QPushButton>(mainwindow::kClose), Qt::LeftButton);
        }
    }

    void Run(CKelvarothDlg& main) {
        askedBefore.push_back(asked.size());
        QTest::mouseClick(main.m_btnRun, Qt::LeftButton); // returns when the run has ended
    }

    void Collect() {
        const std::vector<CConsultation*> windows = RunFixture::ResultWindows();
        windowsOpen = static_cast<int>(windows.size());
        std::vector<std::string> all;
        for (CConsultation* window : windows) {
            const std::vector<std::string> shown = RunFixture::Lines(window->m_listSolutionLines);
            all.insert(all.end(), shown.begin(), shown.end());
        }
        lines.push_back(all);
        facts.push_back(RunFixture::ReadFile("Facts.cnf"));
        explanation.push_back(RunFixture::ReadFile("Explanation.dat"));
    }

    // The steps' timers go with the driver, so none is left for a later test.
    QObject m_context;
    std::map<QString, QString> m_answers;
    bool m_scheduled;
    int m_phase = 0;
    int m_steps = 0;
    bool m_done = false;
};

// The real program: no seam but the message box, which fails the test.
class EndToEnd : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        questions.Replace(nullptr);
        hookObserver.Replace({});
        currentTime.Replace({});
        tickCount.Replace({});
        processEnd.Replace({});
        messageBox.Replace([](const MessageBoxRequest& request) {
            ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
            return IDOK;
        });
        InstallQuestionDialogAsker();
    }
    void TearDown() override {
        CFactFile::ResetStorage();
        RunFixture::TearDown();
    }

    // The installed dialogs answer the external variables too; this takes that window back.
    ScopedExternalAsker externalAsker{nullptr};
};

// The answers that make the first rule decide "Safe".
const std::map<QString, QString> kSafeAnswers{
    {u"King2Knight"_s, u"1"_s},     {u"King2Rook"_s, u"1"_s},  {u"Knight2WKing"_s, u"1"_s},
    {u"KRKInLine"_s, u"FALSE"_s},   {u"Rook2WKing"_s, u"1"_s}, {u"RookOnKing"_s, u"FALSE"_s},
    {u"RookOnKnight"_s, u"FALSE"_s}};

TEST_F(EndToEnd, AnswersTheQuestionsThenRunsAgainFromTheFactsFile) {
    Driver driver(kSafeAnswers);
    driver.Start();
    CKelvarothApp app;
    app.InitInstance();

    std::vector<std::string> expectedAsked(kAllQuestions.begin(), kAllQuestions.end());
    std::vector<std::string> asked;
    for (const QString& name : driver.asked) {
        asked.push_back(name.toStdString());
    }
    EXPECT_EQ(asked, expectedAsked); // all in the first run, none in the second
    EXPECT_EQ(driver.askedBefore, (std::vector<std::size_t>{0, 7}));
    ASSERT_EQ(driver.lines.size(), 2u);
    EXPECT_EQ(driver.lines[0], std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    EXPECT_EQ(driver.lines[1],
              std::vector<std::string>(2, "The Solution for Game is  Safe CNF 100"));
    EXPECT_EQ(driver.windowsOpen, 2);
    // The first run asked and wrote both files; the second took the goal from the facts file
    // and wrote it back unchanged.
    const std::string factsFileExplanation =
        "Game is Safe CNF 100 from the Fact File\nOverall CNF is 100\n\n";
    EXPECT_EQ(driver.facts, (std::vector<std::string>{kSafeFacts, kSafeFacts}));
    EXPECT_EQ(driver.explanation,
              (std::vector<std::string>{kSafeExplanation, factsFileExplanation}));
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), kSafeFacts);
    EXPECT_EQ(ReadFile(Path("Explanation.dat")), factsFileExplanation);
    // Closing the main window took the result windows with it.
    EXPECT_TRUE(ResultWindows().empty());
}

TEST_F(EndToEnd, TimedCycleAsksInTheQuestionDialogAndWritesItsLog) {
    g_bScheduledMode = true;
    g_nRunIntervalMinutes = 10; // one cycle before the window closes
    Driver driver(kSafeAnswers, true);
    driver.Start();
    CKelvarothApp app;
    app.InitInstance();

    std::vector<std::string> asked;
    for (const QString& name : driver.asked) {
        asked.push_back(name.toStdString());
    }
    EXPECT_EQ(asked, std::vector<std::string>(kAllQuestions.begin(), kAllQuestions.end()));
    EXPECT_EQ(driver.windowsOpen, 0);
    EXPECT_EQ(driver.facts, std::vector<std::string>{kSafeFacts});
    EXPECT_EQ(driver.explanation, std::vector<std::string>{kSafeExplanation});
    const std::vector<std::string> lines = [] {
        std::vector<std::string> split;
        std::istringstream log(ReadFile("Kelvaroth.log"));
        for (std::string line; std::getline(log, line);) {
            split.push_back(line);
        }
        return split;
    }();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("START TIME :\t", 0), 0u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "The Solution for Game is  Safe CNF 100");
    EXPECT_EQ(lines[3].rfind("END TIME   :\t", 0), 0u);
    EXPECT_EQ(lines[4], "");
}

TEST_F(EndToEnd, AFactEditedAfterARunDecidesTheNextRun) {
    Driver driver(kSafeAnswers);
    // The result window's editor: the goal's CNF, last row, becomes 70.
    driver.editFacts = [](CFactFile& editor) {
        const int last = editor.m_grid->Rows() - 1;
        EXPECT_EQ(editor.m_grid->TextMatrix(last, 2), u"Game"_s);
        const QRect cell = editor.m_grid->visualRect(editor.m_grid->model()->index(last - 1, 3));
        QTest::mouseClick(editor.m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        editor.m_edit->selectAll();
        QTest::keyClicks(editor.m_edit, u"70"_s);
        QTest::mouseClick(editor.ControlAs<QPushButton>(IDOK), Qt::LeftButton);
    };
    driver.Start();
    CKelvarothApp app;
    app.InitInstance();

    EXPECT_EQ(driver.askedBefore, (std::vector<std::size_t>{0, 7}));
    EXPECT_EQ(driver.asked.size(), 7u); // the second run asked nothing
    ASSERT_EQ(driver.lines.size(), 2u);
    std::vector<std::string> second = driver.lines[1]; // both windows, in no particular order
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"The Solution for Game is  Safe CNF 100",
                                                "The Solution for Game is  Safe CNF 70"}));
    EXPECT_EQ(ReadFile(Path("Explanation.dat")),
              "Game is Safe CNF 70 from the Fact File\nOverall CNF is 100\n\n");
}

} // namespace
