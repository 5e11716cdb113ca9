/*
 * Checks that the global runtime state has its documented values at start-up and gets them back
 * from ResetRuntimeState. One helper holds the expected values and serves both tests, while a
 * second one moves the state away from them. Other tests rely on this reset to clear what they
 * leave behind. A new global that a run can change needs a line in both helpers, or a reset that
 * forgets it would go unnoticed.
 */
#include "runtime/RuntimeState.h"

#include <gtest/gtest.h>

namespace {

// Checks every object against its value at start-up.
void ExpectInitialState() {
    // The expectations here do not stop at the first mismatch, so one run lists each object that
    // is off.
    EXPECT_TRUE(g_runLog.empty());
    EXPECT_TRUE(g_facts.empty());
    EXPECT_EQ(g_strExternalValue, "");
    EXPECT_TRUE(g_explanation.empty());
    EXPECT_TRUE(g_nameList.empty());
    EXPECT_EQ(g_strExplainLine, "");
    EXPECT_EQ(g_strExplainSource, "");
    EXPECT_EQ(g_strNoSource, "");
    EXPECT_EQ(g_strFactSource, "");
    EXPECT_EQ(g_strConditionValue, "");
    EXPECT_EQ(g_strConclusionValues, "");
    // One of the few texts that do not start empty, so a reset that merely cleared the strings
    // would fail here.
    EXPECT_EQ(g_strValueSeparator, ";");
    EXPECT_EQ(g_strFactName, "");
    EXPECT_EQ(g_strFactValue, "");
    EXPECT_EQ(g_strFactCluster, "");
    EXPECT_EQ(g_strWorkDir, "");
    EXPECT_TRUE(g_goalNames.empty());
    EXPECT_EQ(g_strProjectName, "Kelvaroth");
    EXPECT_TRUE(g_defaultValues.empty());
    EXPECT_EQ(g_strDataFile, "");

    EXPECT_TRUE(g_bFactFileUi);
    EXPECT_TRUE(g_bExplanationUi);
    EXPECT_TRUE(g_bAcquirePass);
    // The default and overall certainties start at 100, while the premise and explanation
    // certainties below start at 0.
    EXPECT_EQ(g_dDefaultCnf, 100.0);
    EXPECT_EQ(g_dOverallCnf, 100.0);
    EXPECT_TRUE(g_bRunRules);
    EXPECT_EQ(g_dPremiseCnf, 0.0);
    EXPECT_EQ(g_dExplainCnf, 0.0);
    EXPECT_EQ(g_pszWorkDir, "");
    EXPECT_FALSE(g_bStopRun);
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(g_tStart, 0);
    EXPECT_EQ(g_tEnd, 0);
    EXPECT_EQ(g_dwStartTicks, 0u);
    EXPECT_EQ(g_dwEndTicks, 0u);
    EXPECT_FALSE(g_bScheduledMode);
    EXPECT_EQ(g_nRunIntervalMinutes, 0);
    EXPECT_FALSE(g_bErrorsToFile);
}

// Changes every object that a consultation can change.
void DirtyEveryObject() {
    // Each assignment must differ from the initial value, or the reset test would pass for that
    // object without proving anything.
    g_runLog.push_back("log");
    g_facts.push_back({"Game", "Safe", "100.000000", "EndGame", " from the Rules"});
    g_strExternalValue = "x";
    g_explanation.push_back("line\n");
    g_nameList.push_back("name");
    g_strExplainLine = "x";
    g_strExplainSource = "x";
    g_strFactSource = "x";
    g_strConditionValue = "x";
    g_strConclusionValues = "x";
    g_strValueSeparator = ",";
    g_strFactName = "x";
    g_strFactValue = "x";
    g_strFactCluster = "x";
    g_strWorkDir = "/tmp";
    g_goalNames.push_back("Game");
    g_strProjectName = "Other";
    // An empty string is enough, because the check is on the list being empty and not on its
    // content.
    g_defaultValues.push_back("");
    g_strDataFile = "/tmp/Kelvaroth.dat";
    g_bFactFileUi = false;
    g_bExplanationUi = false;
    g_bAcquirePass = false;
    // 1.0 differs from both starting values in use, 0 and 100.
    g_dDefaultCnf = 1.0;
    g_dOverallCnf = 1.0;
    g_bRunRules = false;
    g_dPremiseCnf = 1.0;
    g_dExplainCnf = 1.0;
    g_pszWorkDir = "/tmp";
    g_bStopRun = true;
    g_bFactsEdited = true;
    g_tStart = 1;
    g_tEnd = 2;
    g_dwStartTicks = 3;
    g_dwEndTicks = 4;
    g_bScheduledMode = true;
    g_nRunIntervalMinutes = 5;
    g_bErrorsToFile = true;
}

// Nothing else in this executable touches the runtime state.
TEST(RuntimeStateTest, StartsWithTheInitialValues) {
    // Must see the state before anything has changed it, so no reset is called first: that would
    // hide a wrong initializer.
    ExpectInitialState();
}

TEST(RuntimeStateTest, ResetRestoresEveryObject) {
    // Without this step the test would pass even if ResetRuntimeState did nothing.
    DirtyEveryObject();
    ResetRuntimeState();
    ExpectInitialState();
}

} // namespace
