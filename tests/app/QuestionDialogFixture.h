#pragma once
// Shared set-up of the question dialog tests: clean process state, captured message boxes,
// and a way to open a dialog for an attribute without blocking (RunModal and the other hands
// on a dialog are in DialogInput.h).

#include "app/FactsDlg.h"
#include "dialogs/Explanation.h"
#include "dialogs/FactFile.h"
#include "platform/AppFont.h"
#include "runtime/RuntimeState.h"
#include "support/DialogInput.h"
#include "support/PlatformSeamGuards.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// The attribute a question is about, as its opener hands it in.
struct Attribute {
    Attribute(int type_, bool multiValued_ = false, double min_ = 0.0, double max_ = 0.0,
              QStringList values_ = {}, QString pictureFile_ = {}, QString helpFile_ = {})
        : type(type_), multiValued(multiValued_), min(min_), max(max_), values(std::move(values_)),
          pictureFile(std::move(pictureFile_)), helpFile(std::move(helpFile_)) {}
    int type;
    bool multiValued;
    double min;
    double max;
    QStringList values;
    QString pictureFile;
    QString helpFile;
};

class QuestionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CFactsDlg::ResetStorage();
        SetApplicationFont();
        QCoreApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    }
    void TearDown() override {
        CFactFile::ResetStorage();
        CExplanation::ResetStorage();
        CFactsDlg::ResetStorage();
        ResetRuntimeState();
    }

    static std::unique_ptr<CFactsDlg> Make(const Attribute& attribute) {
        auto dlg = std::make_unique<CFactsDlg>();
        dlg->m_strName = QStringLiteral("King2Rook");
        dlg->m_strQuestion = QStringLiteral("What is the distance from the King to the Rook?");
        dlg->m_nType = attribute.type;
        dlg->m_bMultiValued = attribute.multiValued;
        dlg->m_arrValues = attribute.values;
        dlg->m_dMin = attribute.min;
        dlg->m_dMax = attribute.max;
        dlg->m_strPictureFile = attribute.pictureFile;
        dlg->m_strHelpFile = attribute.helpFile;
        return dlg;
    }

    // Opened without a modal loop.
    static std::unique_ptr<CFactsDlg> Open(const Attribute& attribute) {
        auto dlg = Make(attribute);
        dlg->show();
        return dlg;
    }

    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBox messageBox{RecordingBoxes(boxes)};
};
