// The external value sources, the database connection, the external-variable question, the
// question-interface registry and the hook seam.

#include "runtime/ExternalSources.h"
#include "runtime/Errors.h"
#include "runtime/HookObserver.h"
#include "runtime/RuntimeState.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The calls under test share g_facts, g_bStopRun and g_strExternalValue, so each test starts and
// ends with a reset state.
class ExternalSourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }
};

TEST_F(ExternalSourcesTest, ValueSourcesDeliverNothing) {
    const std::string text = "x";
    const int number = 5;
    EXPECT_TRUE(GetValuesFromDatabase(text, text).empty());
    EXPECT_TRUE(GetValuesFromSocket(text, number, number, text, 0).empty());
    EXPECT_TRUE(GetValuesFromCom(text, number, number, number, number, 0).empty());
    EXPECT_TRUE(GetValuesFromFtp(text, text, text, text, text).empty());
    const std::string none;
    const int zero = 0;
    EXPECT_TRUE(GetValuesFromSocket(none, zero, zero, none, 0).empty());
    SourceNoOp2("a", "b");
    SourceNoOp4("a", "b", "c", "d");
    EXPECT_TRUE(g_facts.empty());
}

// A connection that records the calls made on it.
class RecordingConnection : public DatabaseConnection {
public:
    // The log is held by reference and must outlive the connection. The starting state and the
    // failing close are chosen by each test.
    RecordingConnection(std::vector<std::string>& log, int state, bool failClose)
        : m_log(log), m_state(state), m_failClose(failClose) {}
    void Open(const std::string& text, const std::string& user, const std::string& password,
              int options) override {
        // The bars keep empty arguments visible: an open without user and password is logged with
        // "|||" before the options.
        m_log.push_back("Open " + text + "|" + user + "|" + password + "|" +
                        std::to_string(options));
        m_state = kStateOpen;
    }
    // Queries are logged too, which lets a test see that closing asks for the state first.
    int State() override {
        m_log.push_back("State");
        return m_state;
    }
    void Close() override {
        m_log.push_back("Close");
        // The call is logged before the exception, so a failed close still leaves its trace.
        if (m_failClose) {
            throw PlatformError("close failed");
        }
    }

private:
    std::vector<std::string>& m_log;
    int m_state;
    bool m_failClose;
};

TEST_F(ExternalSourcesTest, DefaultConnectionReportsThatNoDatabaseLibraryIsPresent) {
    DatabaseConnectionPtr connection = CreateDatabaseConnection();
    ASSERT_TRUE(connection);
    // Caught by hand because the description is compared too. FAIL leaves the test at once if
    // nothing is thrown.
    try {
        OpenDbConnection(connection, "DSN=x");
        FAIL() << "the open succeeded";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.Description(), "No database library is available on this system");
    }
    CloseDbConnection(connection); // never open: only released
    EXPECT_FALSE(connection);

    // An empty pointer is reported as a PlatformError by both calls.
    DatabaseConnectionPtr empty;
    EXPECT_THROW(OpenDbConnection(empty, "DSN=x"), PlatformError);
    EXPECT_THROW(CloseDbConnection(empty), PlatformError);
}

TEST_F(ExternalSourcesTest, OpenAndCloseGoThroughTheConnection) {
    std::vector<std::string> log;
    // While this guard lives, CreateDatabaseConnection hands out recording connections that all
    // write to the one log.
    ScopedDatabaseFactory factory([&] {
        return std::make_unique<RecordingConnection>(log, DatabaseConnection::kStateClosed, false);
    });
    DatabaseConnectionPtr connection = CreateDatabaseConnection();
    EXPECT_TRUE(OpenDbConnection(connection, "Provider=p;Data Source=d"));
    CloseDbConnection(connection);
    EXPECT_FALSE(connection);
    // Opening passes an empty user, an empty password and -1 as options. Closing asks for the
    // state and calls Close because Open had set it to open.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Open Provider=p;Data Source=d|||-1", "State", "Close"}));

    log.clear();
    // Never opened, so the state is queried but Close is not called; the pointer is emptied all
    // the same.
    DatabaseConnectionPtr closed = CreateDatabaseConnection();
    CloseDbConnection(closed);
    EXPECT_FALSE(closed);
    EXPECT_EQ(log, std::vector<std::string>{"State"});

    // Starts in the open state, so the close is really attempted and its exception must reach the
    // caller.
    DatabaseConnectionPtr failing =
        std::make_unique<RecordingConnection>(log, DatabaseConnection::kStateOpen, true);
    EXPECT_THROW(CloseDbConnection(failing), PlatformError);
}

TEST_F(ExternalSourcesTest, AskExternalVariableTakesANonEmptyFactWithoutAsking) {
    // The scripted answer "never" would turn up as the result if the window were asked by mistake.
    ScriptedExternalAsker asker(ScriptedExternalAsker::Close::Ok, "never");
    ScopedExternalAsker installed(&asker);
    // Both rows match once blanks are trimmed, and the later one supplies the answer, "2".
    g_facts = {{"Port", "1", "100"}, {" Port ", "2", "100"}};
    EXPECT_EQ(AskExternalVariable("Port", kTypeInteger), "2");
    EXPECT_TRUE(asker.Requests().empty());

    // A fact with an empty value does not count as an answer, so the window is asked once and is
    // given the name, the type and the current facts.
    g_facts = {{"Port", "", "100"}};
    EXPECT_EQ(AskExternalVariable("Port", kTypeInteger), "never");
    ASSERT_EQ(asker.Requests().size(), 1u);
    EXPECT_EQ(asker.Requests()[0].name, "Port");
    EXPECT_EQ(asker.Requests()[0].type, kTypeInteger);
    EXPECT_EQ(asker.Requests()[0].facts, g_facts);
}

TEST_F(ExternalSourcesTest, AskExternalVariableByHowTheWindowCloses) {
    using Close = ScriptedExternalAsker::Close;
    const FactTable facts = {{"Other", "x", "100"}};
    const FactTable edited = {{"Other", "x", "100"}, {"New", "y", "100"}};
    const auto addRow = [](FactTable& rows) { rows.push_back({"New", "y", "100"}); };
    struct Case {
        const char* what;
        Close close;
        bool edit;
        std::string result;
        bool stop;
        FactTable factsAfter;
    };
    // Abort normally sets g_bStopRun. When the facts were edited in the window, the edited table
    // is taken over and the run goes on.
    const Case cases[] = {
        {"OK", Close::Ok, false, "12", false, facts},
        {"Abort", Close::Abort, false, "12", true, facts},
        {"Abort after edited facts", Close::Abort, true, "12", false, edited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves g_bStopRun set, so every case needs a fresh state for its flag to
        // mean anything.
        ResetRuntimeState();
        g_facts = facts;
        ScriptedExternalAsker asker(c.close, "12",
                                    c.edit ? ScriptedAsker::FactsEdit(addRow) : nullptr);
        ScopedExternalAsker installed(&asker);
        EXPECT_EQ(AskExternalVariable("Count", kTypeInteger), c.result);
        EXPECT_EQ(g_bStopRun, c.stop);
        EXPECT_EQ(g_facts, c.factsAfter);
    }
}

TEST_F(ExternalSourcesTest, ExitAbandonsTheRunSilentlyWithoutTakingTheFactsBack) {
    g_facts = {{"Other", "x", "100"}};
    // The script clears the rows it is given, yet g_facts keeps its row afterwards, so an edit
    // followed by Exit does not reach the global table.
    ScriptedExternalAsker asker(ScriptedExternalAsker::Close::Exit, "",
                                [](FactTable& rows) { rows.clear(); });
    ScopedExternalAsker installed(&asker);
    try {
        AskExternalVariable("Count", kTypeInteger);
        FAIL() << "no exception";
    } catch (const TextError& error) {
        // The empty text is what makes the exit silent: the exception ends the run but carries no
        // message.
        EXPECT_EQ(error.Text(), "");
    }
    EXPECT_EQ(g_facts, (FactTable{{"Other", "x", "100"}}));
}

TEST_F(ExternalSourcesTest, WithoutAWindowTheLastReportedValueStands) {
    g_facts = {{"Other", "x", "100"}};
    // With no asker installed the call returns the last reported value, which is empty after the
    // reset and "7" once SetExternalVariableResult has stored it. The flag given there goes to
    // g_bStopRun.
    EXPECT_EQ(AskExternalVariable("Count", kTypeInteger), "");
    SetExternalVariableResult("7", true);
    EXPECT_EQ(g_strExternalValue, "7");
    EXPECT_TRUE(g_bStopRun);
    EXPECT_EQ(AskExternalVariable("Count", kTypeInteger), "7");
    EXPECT_EQ(g_facts, (FactTable{{"Other", "x", "100"}}));
}

TEST_F(ExternalSourcesTest, AskersAreInstalledAndRemoved) {
    EXPECT_EQ(GetQuestionAsker(), nullptr);
    EXPECT_EQ(GetExternalVariableAsker(), nullptr);
    ScriptedAsker question;
    ScriptedExternalAsker external(ScriptedExternalAsker::Close::Ok, "");
    {
        // Each guard installs its asker for the length of this block only, and both lookups give
        // null again after it.
        ScopedQuestionAsker a(&question);
        ScopedExternalAsker b(&external);
        EXPECT_EQ(GetQuestionAsker(), &question);
        EXPECT_EQ(GetExternalVariableAsker(), &external);
    }
    EXPECT_EQ(GetQuestionAsker(), nullptr);
    EXPECT_EQ(GetExternalVariableAsker(), nullptr);
}

TEST_F(ExternalSourcesTest, HooksReachTheObserver) {
    // Without an observer a notification does nothing and must not fail.
    NotifyHook("Unobserved");
    std::vector<std::string> calls;
    {
        ScopedHookObserver observer([&](const char* name) { calls.push_back(name); });
        NotifyHook("OnConsultationStart");
        NotifyHook("OnRunFinished");
        EXPECT_EQ(calls, (std::vector<std::string>{"OnConsultationStart", "OnRunFinished"}));
        // Replace swaps the callback under the same guard, so this call is no longer recorded, and
        // what the new callback throws passes through NotifyHook.
        observer.Replace([](const char*) { throw TextError("hook failed"); });
        EXPECT_THROW(NotifyHook("OnConsultationEnd"), TextError);
    }
    // Gone with its guard.
    NotifyHook("OnConsultationEnd");
    // Still the two names recorded first: neither the throwing call nor the one after the guard
    // was added.
    EXPECT_EQ(calls.size(), 2u);
}

} // namespace
