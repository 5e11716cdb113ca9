#pragma once
// Shared set-up of the tests of the auxiliary windows: clean process state, captured message
// boxes, and the ways a user closes a window (the hands on a window are in DialogInput.h).

#include "dialogs/DialogRunners.h"
#include "dialogs/ExternalVariable.h"
#include "platform/AppFont.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "runtime/RuntimeState.h"
#include "support/DialogInput.h"
#include "support/DialogSeamGuards.h"
#include "support/PlatformSeamGuards.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CExternalVariable::ResetStorage();
        SetApplicationFont();
        QApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    }
    void TearDown() override {
        CExternalVariable::ResetStorage();
        ResetRuntimeState();
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : boxes) {
            texts.push_back(box.text.toStdString());
        }
        return texts;
    }

    std::vector<MessageBoxRequest> boxes;
    std::function<void(const MessageBoxRequest&)> onBox;
    ScopedMessageBox messageBox{[this](const MessageBoxRequest& request) {
        boxes.push_back(request);
        if (onBox) {
            onBox(request);
        }
        return IDOK;
    }};
    // The real windows unless a test replaces them.
    ScopedFactEditor factEditor{nullptr};
    ScopedExplanationViewer explanationViewer{nullptr};
};

// The three ways out that every window maps to its cancel command.
enum class Leave { ExitButton, Escape, CloseBox };

inline const char* LeaveName(Leave leave) {
    switch (leave) {
    case Leave::ExitButton:
        return "ExitButton";
    case Leave::Escape:
        return "Escape";
    case Leave::CloseBox:
        return "CloseBox";
    }
    return "";
}

inline void LeaveBy(Dialog& dlg, Leave leave, QWidget* focus) {
    switch (leave) {
    case Leave::ExitButton:
        dlg.ControlAs<QPushButton>(IDCANCEL)->click();
        break;
    case Leave::Escape:
        PressKey(focus, Qt::Key_Escape);
        break;
    case Leave::CloseBox:
        dlg.close();
        break;
    }
}

inline const auto kLeaveNames = [](const ::testing::TestParamInfo<Leave>& param) {
    return std::string(LeaveName(param.param));
};
