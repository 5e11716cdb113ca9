#pragma once
// The fact editor opened without a modal loop, on a facts file in a fresh folder or on facts
// in memory, with its message boxes and its condition picker recorded.

#include "dialogs/DialogRunners.h"
#include "dialogs/FactFile.h"
#include "platform/AppFont.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "resources/FactFileTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/DialogSeamGuards.h"
#include "support/PlatformSeamGuards.h"
#include "support/TempFolder.h"

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The grid's rows as "cluster|name|value|cnf", header first.
using GridRows = std::vector<std::string>;

class FactEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CFactFile::ResetStorage();
        SetApplicationFont();
    }
    void TearDown() override {
        CFactFile::ResetStorage();
        ResetRuntimeState();
    }

    std::unique_ptr<CFactFile> OpenFile(const std::string& path,
                                        std::vector<std::string> goalNames = {"Game"}) {
        auto editor = std::make_unique<CFactFile>();
        CFactFile::SetFileData(std::move(goalNames), path);
        editor->m_bInMemory = false;
        editor->show();
        return editor;
    }

    std::unique_ptr<CFactFile> OpenBytes(const std::string& bytes) {
        return OpenFile(folder.Write("Facts.cnf", bytes));
    }

    static std::unique_ptr<CFactFile> OpenMemory(const FactTable& facts) {
        auto editor = std::make_unique<CFactFile>();
        editor->SetFacts(facts);
        editor->show();
        return editor;
    }

    static GridRows Shown(const CFactFile& editor) {
        GridRows rows;
        for (int row = 0; row < editor.m_grid->Rows(); ++row) {
            std::string text;
            for (int col = 1; col <= 4; ++col) {
                text += (col > 1 ? "|" : "") + editor.m_grid->TextMatrix(row, col).toStdString();
            }
            rows.push_back(text);
        }
        return rows;
    }

    static void Press(CFactFile& editor, int id) { editor.ControlAs<QPushButton>(id)->click(); }

    static inline const std::string kHeader = "Cluster Name|Condition Name|Cluster Value|Cnf";

    TempFolder folder;
    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBox messageBox{RecordingBoxes(boxes)};
    // The real picker unless a test replaces it.
    ScopedConditionPicker conditionPicker{nullptr};
};
