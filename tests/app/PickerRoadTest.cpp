// A whole position built without typing a fact name: the main window's "View Facts", the
// editor's Add, the seven attributes picked in the condition picker, OK in both, then "&Run"
// from the facts file, which asks nothing.

#include "RunFixture.h"

#include "dialogs/ConditionEntry.h"
#include "dialogs/FactFile.h"
#include "platform/FlexGrid.h"
#include "resources/ConditionEntryTemplate.h"
#include "resources/FactFileTemplate.h"
#include "resources/MainWindowTemplate.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The user picks the condition from its list and, unless the list offers it selected already,
// types the value.
void PickCondition(CConditionEntry& picker, const QString& condition, const QString& value) {
    QComboBox* conditions = picker.m_comboCondition;
    const int index = conditions->findText(condition, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << condition.toStdString();
    conditions->setCurrentIndex(index);
    emit conditions->activated(index);
    if (picker.m_comboValue->currentText() != value) {
        picker.m_comboValue->lineEdit()->clear();
        QTest::keyClicks(picker.m_comboValue->lineEdit(), value);
    }
    QTest::mouseClick(picker.ControlAs<QPushButton>(conditionentry::kSelect), Qt::LeftButton);
}

using PickerRoad = RunFixture;

TEST_F(PickerRoad, PicksInTheEditorDecideTheNextRunFromTheFactsFile) {
    CFactFile::ResetStorage();
    CConditionEntry::ResetStorage();
    RunnableDlg main;
    main.show();

    int picked = 0;
    const ModalAction onEditor([&](QDialog& modal) {
        CFactFile* editor = As<CFactFile>(modal);
        ASSERT_NE(editor, nullptr);
        const ModalAction onPicker(
            [&](QDialog& inner) {
                CConditionEntry* picker = As<CConditionEntry>(inner);
                ASSERT_NE(picker, nullptr);
                const std::vector<std::pair<QString, QString>> position = {
                    {u"King2Knight"_s, u"1"_s},     {u"King2Rook"_s, u"1"_s},
                    {u"Knight2WKing"_s, u"1"_s},    {u"KRKInLine"_s, u"FALSE"_s},
                    {u"Rook2WKing"_s, u"1"_s},      {u"RookOnKing"_s, u"FALSE"_s},
                    {u"RookOnKnight"_s, u"FALSE"_s}};
                for (const auto& [condition, value] : position) {
                    PickCondition(*picker, condition, value);
                }
                picked = picker->m_grid->Rows() - 2;
                QTest::mouseClick(picker->ControlAs<QPushButton>(conditionentry::kOK),
                                  Qt::LeftButton);
            },
            editor);
        QTest::mouseClick(editor->ControlAs<QPushButton>(factfile::kAdd), Qt::LeftButton);
        EXPECT_EQ(editor->m_grid->Rows(), 8);
        QTest::mouseClick(editor->ControlAs<QPushButton>(factfile::kOk), Qt::LeftButton);
    });
    QTest::mouseClick(main.ControlAs<QPushButton>(mainwindow::kViewFacts), Qt::LeftButton);
    EXPECT_EQ(picked, 7);
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), "King2Knight$1$100$EndGame$ from the User\n"
                                           "King2Rook$1$100$EndGame$ from the User\n"
                                           "Knight2WKing$1$100$EndGame$ from the User\n"
                                           "KRKInLine$FALSE$100$EndGame$ from the User\n"
                                           "Rook2WKing$1$100$EndGame$ from the User\n"
                                           "RookOnKing$FALSE$100$EndGame$ from the User\n"
                                           "RookOnKnight$FALSE$100$EndGame$ from the User\n");
    EXPECT_TRUE(g_bFactsEdited); // the picks count as edits

    main.m_checkUseFactFile->setChecked(true);
    main.m_editFactFile->setText(QString::fromStdString(Path("Facts.cnf")));
    main.Run();

    EXPECT_TRUE(asker.Requests().empty()); // no question asked
    EXPECT_TRUE(messages.empty());
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Lines(windows[0]->m_listSolutionLines),
              std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    // The rule fired on the picked facts, whose source the editor saved as the user's.
    EXPECT_EQ(ReadFile(Path("Explanation.dat")), kSafeExplanation);
}

} // namespace
