// The question interface answered through the question dialog, as the asking pass uses it.

#include "app/QuestionDialogAsker.h"
#include "QuestionDialogFixture.h"
#include "resources/QuestionTemplate.h"
#include "runtime/Variable.h"
#include "support/DialogSeamGuards.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using namespace question;

namespace {

// Runs `action` on the question dialog once it is open modally.
void WhenQuestionOpens(std::function<void(CFactsDlg&)> action) {
    // The timer fires only when an event loop runs, which is the dialog's modal loop, so this is
    // called before the question is asked. The action is copied into the lambda because this
    // function has returned by then; whatever the action itself captures by reference must outlive
    // the dialog.
    QTimer::singleShot(0, [action] {
        auto* dlg = qobject_cast<CFactsDlg*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test that called the helper.
        ASSERT_NE(dlg, nullptr);
        action(*dlg);
        // An action that leaves the question open would block the test for good, so the dialog is
        // ended here with -1, which is neither OK nor Cancel.
        if (dlg->isVisible()) {
            dlg->EndDialog(-1);
        }
    });
}

QuestionRequest IntegerRequest() {
    QuestionRequest request;
    request.name = "King2Knight";
    request.question = "What is the distance from the King to the Knight?";
    request.type = 3;
    request.offeredValues = {"<= 1", "> 2"};
    request.min = 1;
    request.max = 8;
    request.facts = {{"KRKInLine", "TRUE ", "100.000000", "EndGame", " from the User"}};
    request.explanation = {"line\n"};
    request.catalog = {{"EndGame", "King2Knight", "<= 1", "0"}};
    return request;
}

TEST_F(QuestionDialogTest, RequestFillsTheInputsAndReplyCarriesTheAnswerOnlyAfterOk) {
    QuestionRequest request = IntegerRequest();
    // The shared request has type 3, for which the offered values are not passed on; type 1 lets
    // them through.
    request.type = 1;
    request.multiValued = true;
    request.pictureFile = "board.png";
    request.helpFile = "help.html";
    CFactsDlg dlg;
    dlg.SetRequest(request);
    EXPECT_EQ(dlg.m_strName, u"King2Knight"_s);
    EXPECT_EQ(dlg.m_nType, 1);
    EXPECT_TRUE(dlg.m_bMultiValued);
    EXPECT_EQ(dlg.m_arrValues, (QStringList{u"<= 1"_s, u"> 2"_s}));
    EXPECT_EQ(dlg.m_strPictureFile, u"board.png"_s);
    EXPECT_EQ(dlg.m_strHelpFile, u"help.html"_s);
    EXPECT_EQ(CFactsDlg::GetFacts(), request.facts);

    dlg.m_strValue = u"Safe CNF 80"_s;
    dlg.m_strCnf = u"80"_s;
    // The fact table is static, shared by the dialogs. Replacing it after SetRequest shows that
    // Reply reads the current table and not the request's.
    CFactsDlg::SetFacts({{"Edited", "1", "100"}});
    const QuestionReply ok = dlg.Reply(IDOK);
    EXPECT_EQ(ok.result, IDOK);
    EXPECT_EQ(ok.answer, "Safe CNF 80");
    EXPECT_EQ(ok.cnf, "80");
    EXPECT_EQ(ok.facts, (FactTable{{"Edited", "1", "100"}}));
    // The dialog still holds "Safe CNF 80" and "80", yet any result but IDOK blanks both. The
    // edited facts are returned all the same.
    for (const int other : {IDCANCEL, -1}) {
        const QuestionReply reply = dlg.Reply(other);
        EXPECT_EQ(reply.result, other);
        EXPECT_EQ(reply.answer, "");
        EXPECT_EQ(reply.cnf, "");
        EXPECT_EQ(reply.facts, (FactTable{{"Edited", "1", "100"}}));
    }
}

TEST_F(QuestionDialogTest, AskerFillsTheDialogAndReturnsTheAnswer) {
    const QuestionRequest request = IntegerRequest();
    WhenQuestionOpens([&](CFactsDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), u"Enter the value of King2Knight"_s);
        EXPECT_EQ(dlg.m_strQuestion.toStdString(), request.question);
        EXPECT_EQ(dlg.m_nType, 3);
        EXPECT_TRUE(dlg.m_arrValues.isEmpty()); // only types 1 and 6 offer values
        EXPECT_EQ(dlg.m_dMin, 1.0);
        EXPECT_EQ(dlg.m_dMax, 8.0);
        EXPECT_EQ(CFactsDlg::GetFacts(), request.facts);
        // The spaces around the 3 are trimmed and the certainty is appended, which gives the
        // answer "3 CNF 90".
        dlg.ControlAs<QLineEdit>(kValueEdit)->setText(u" 3 "_s);
        dlg.ControlAs<QLineEdit>(kCnfEdit)->setText(u"90"_s);
        dlg.ControlAs<QPushButton>(kOK)->click();
    });
    QuestionDialogAsker asker;
    // Ask returns only after the dialog has closed, so the request captured by reference above is
    // still alive when the action uses it.
    const QuestionReply reply = asker.Ask(request);
    EXPECT_EQ(reply.result, IDOK);
    EXPECT_EQ(reply.answer, "3 CNF 90");
    EXPECT_EQ(reply.cnf, "90");
    EXPECT_EQ(reply.facts, request.facts);
}

TEST_F(QuestionDialogTest, AskerReturnsTheEditedFactsOfACancelledQuestion) {
    const FactTable edited{{"King2Knight", "2", "100", "EndGame", " from the User"}};
    // The fake editor raises the edited flag and returns a changed table, as if the user had
    // altered the facts from within the question.
    ScopedFactEditor editor([&](const FactEditorRun&) {
        g_bFactsEdited = true;
        return edited;
    });
    WhenQuestionOpens([](CFactsDlg& dlg) { dlg.ControlAs<QPushButton>(kViewFacts)->click(); });
    QuestionDialogAsker asker;
    const QuestionReply reply = asker.Ask(IntegerRequest());
    // The action pressed neither OK nor Cancel: the question ends as cancelled once the facts have
    // been edited.
    EXPECT_EQ(reply.result, IDCANCEL);
    EXPECT_EQ(reply.answer, "");
    EXPECT_EQ(reply.facts, edited);
}

TEST_F(QuestionDialogTest, AskingPassAsksThroughTheInstalledDialog) {
    // At the end, what the next line installs.
    ScopedQuestionAsker removed(nullptr);
    ScopedExternalAsker removedExternal(nullptr);
    InstallQuestionDialogAsker();
    ASSERT_NE(dynamic_cast<QuestionDialogAsker*>(GetQuestionAsker()), nullptr);
    CVariable variable;
    // Type 6 is the other type that offers its values, so the allowed values set below appear in
    // the dialog's list.
    variable.Define("RookOnKing", 6, 1, false, "Does the rook bear on the black king?", 0, 0,
                    "EndGame", "", "");
    variable.SetAllowedValues({"FALSE", "TRUE"});
    // Set before Acquire, as the question belongs to the asking pass.
    g_bAcquirePass = true;
    WhenQuestionOpens([](CFactsDlg& dlg) {
        EXPECT_EQ(dlg.m_arrValues, (QStringList{u"FALSE"_s, u"TRUE"_s}));
        dlg.ControlAs<QComboBox>(kValueCombo)->setCurrentIndex(1);
        dlg.ControlAs<QPushButton>(kOK)->click();
    });
    variable.Acquire();
    // Index 1 picked TRUE and no certainty was entered, so it counts as 100.
    EXPECT_EQ(variable.GetValues(), std::vector<std::string>{"TRUE CNF 100"});
    ASSERT_EQ(g_facts.size(), 1u);
    // The fact table keeps the value with a trailing space, unlike the variable's own value.
    EXPECT_EQ(g_facts[0][1], "TRUE ");
}

} // namespace
