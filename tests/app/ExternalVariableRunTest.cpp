// An external variable acquired through the real runtime and answered in the real "External
// Variable" window: OK makes the value a fact, Abort stops the pass, editing facts takes the
// Abort path, and Exit abandons the run silently, ending the program with status 0.

#include "RunFixture.h"

#include "app/QuestionDialogAsker.h"
#include "dialogs/DialogRunners.h"
#include "dialogs/ExternalVariable.h"
#include "resources/ExternalVariableTemplate.h"
#include "runtime/Errors.h"
#include "runtime/FactTable.h"
#include "support/DialogInput.h"
#include "support/DialogSeamGuards.h"
#include "support/PlatformSeamGuards.h"

#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>

using namespace externalvariable;

namespace {

using WindowAction = std::function<void(CExternalVariable&)>;

// Acts on the External Variable window once it runs modally. Records whether one opened; a
// window that the action leaves open is ended, so that the test never blocks.
class WindowScript {
public:
    void Then(WindowAction action) {
        opened = false;
        QTimer::singleShot(0, qApp, [this, action] {
            auto* window = qobject_cast<CExternalVariable*>(QApplication::activeModalWidget());
            if (window == nullptr) {
                return;
            }
            opened = true;
            prompt = window->m_strPrompt.toStdString();
            action(*window);
            if (window->isVisible()) {
                window->EndDialog(-1);
            }
        });
    }

    bool opened = false;
    std::string prompt;
};

void Type(CExternalVariable& window, const char* text) {
    window.ControlAs<QLineEdit>(kValueEdit)->setText(QString::fromUtf8(text));
}

const FactTable kStoredFacts{{"King2Rook", "1 ", "100.000000", "EndGame", " from the User"}};

// The test's own knowledge: one integer variable "Port" from an external source. A pass that
// acquires it starts with clean run flags, ends when the user stopped or edited facts, and
// otherwise records the value as a fact of the external-variable cluster.
class ExternalVariableAcquisition : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CExternalVariable::ResetStorage();
        QApplication::setApplicationName(QStringLiteral("Kelvaroth"));
        g_facts = kStoredFacts;
    }
    void TearDown() override {
        CExternalVariable::ResetStorage();
        ResetRuntimeState();
    }

    // True when the pass may go on to its rules.
    static bool AcquirePort() {
        g_bStopRun = false;
        g_strExternalValue.clear();
        const std::string value = AskExternalVariable("Port", kTypeInteger);
        if (g_bStopRun || g_bFactsEdited) {
            return false;
        }
        AddFact("Port", value, 100, "&ExtVar&", " from the User");
        return true;
    }

    ExternalVariableDialogAsker windowAsker;
    WindowScript window;
    std::vector<std::string> messages;
    ScopedMessageBox messageBox{[this](const MessageBoxRequest& request) {
        messages.push_back(request.text.toStdString());
        return IDOK;
    }};
    ScopedExternalAsker externalAsker{&windowAsker};
    ScopedFactEditor factEditor{nullptr}; // the real editor until a test replaces it
};

TEST_F(ExternalVariableAcquisition, OkHandsTheValueToTheFacts) {
    window.Then([](CExternalVariable& w) {
        Type(w, "80.5");
        Click(w, kOK); // refused: an integer
        Type(w, "8080");
        Click(w, kOK);
    });
    EXPECT_TRUE(AcquirePort());
    EXPECT_TRUE(window.opened);
    EXPECT_EQ(window.prompt, "Enter a integer value for external variable Port");
    EXPECT_EQ(messages, std::vector<std::string>{"Illegal integer Value"});
    FactTable expected = kStoredFacts;
    expected.push_back({"Port", "8080", "100.000000", "&ExtVar&", " from the User"});
    EXPECT_EQ(g_facts, expected);
    EXPECT_FALSE(g_bStopRun);
}

TEST_F(ExternalVariableAcquisition, AKnownValueOpensNoWindow) {
    g_facts.push_back({"Port", "21", "100.000000", "&ExtVar&"});
    window.Then([](CExternalVariable& w) { Click(w, kOK); });
    EXPECT_EQ(AskExternalVariable("Port", kTypeInteger), "21");
    QCoreApplication::processEvents(); // the scripted action finds no window
    EXPECT_FALSE(window.opened);
}

TEST_F(ExternalVariableAcquisition, AbortStopsThePass) {
    window.Then([](CExternalVariable& w) {
        Type(w, "8080");
        Click(w, kAbort);
    });
    EXPECT_FALSE(AcquirePort());
    EXPECT_TRUE(window.opened);
    EXPECT_TRUE(g_bStopRun);
    EXPECT_EQ(g_facts, kStoredFacts);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExternalVariableAcquisition, EditingFactsTakesTheAbortPathWithTheEditedFacts) {
    factEditor.Replace([](const FactEditorRun& run) {
        EXPECT_TRUE(run.inMemory);
        EXPECT_EQ(run.facts, kStoredFacts);
        g_bFactsEdited = true; // every fact deleted, then OK
        return FactTable{};
    });
    window.Then([](CExternalVariable& w) { Click(w, kViewFacts); });
    EXPECT_FALSE(AcquirePort());
    EXPECT_TRUE(window.opened);
    EXPECT_FALSE(g_bStopRun);
    EXPECT_TRUE(g_facts.empty());
}

TEST_F(ExternalVariableAcquisition, ExitThrowsTheEmptyTextOnceTheWindowHasClosed) {
    factEditor.Replace([](const FactEditorRun&) { return FactTable{}; }); // edited, not marked
    window.Then([](CExternalVariable& w) {
        Click(w, kViewFacts);
        Type(w, "8080");
        Click(w, kExit);
    });
    std::optional<std::string> thrown;
    try {
        AcquirePort();
    } catch (const TextError& error) {
        thrown = error.Text();
    }
    EXPECT_EQ(thrown, std::optional<std::string>(""));
    EXPECT_TRUE(window.opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(g_facts, kStoredFacts); // the window's facts are not taken back
    EXPECT_EQ(g_strExternalValue, "");
    EXPECT_TRUE(messages.empty());
}

// The same variable acquired at the start of a consultation that the main window's Run runs.
class ExternalVariableRun : public MainWindowRun {
protected:
    void SetUp() override {
        MainWindowRun::SetUp();
        hookObserver.Replace([this](const char* hook) {
            hooks.emplace_back(hook);
            if (hooks.back() == "OnConsultationStart") {
                value = AskExternalVariable("Port", kTypeInteger);
            }
        });
    }
    void TearDown() override {
        CExternalVariable::ResetStorage();
        MainWindowRun::TearDown();
    }

    ExternalVariableDialogAsker windowAsker;
    ScopedExternalAsker externalAsker{&windowAsker};
    WindowScript window;
    std::string value;
};

TEST_F(ExternalVariableRun, ExitAbandonsTheRunSilentlyWithStatusZero) {
    window.Then([](CExternalVariable& w) { PressKey(w.Control(kValueEdit), Qt::Key_Escape); });
    std::optional<int> status;
    try {
        dlg.Run();
    } catch (const ProcessEnded& ended) {
        status = ended.status;
    }
    EXPECT_EQ(status, std::optional<int>(0));
    EXPECT_TRUE(window.opened);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(hooks.back(), "OnConsultationFailed");
    EXPECT_TRUE(asker.AskedNames().empty()); // no question after it
    EXPECT_FALSE(Exists(Path("Facts.cnf")));
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_EQ(g_tEnd, now); // the end of the run is recorded
}

TEST_F(ExternalVariableRun, OkLetsTheConsultationGoOn) {
    AnswerSafe();
    window.Then([](CExternalVariable& w) {
        Type(w, "8080");
        Click(w, kOK);
    });
    dlg.Run();
    EXPECT_TRUE(window.opened);
    EXPECT_EQ(value, "8080");
    EXPECT_EQ(asker.AskedNames(), kAllQuestions);
    EXPECT_EQ(ResultWindows().size(), 1u);
}

} // namespace
