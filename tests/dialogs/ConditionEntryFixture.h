#pragma once
// Shared set-up of the condition picker tests: clean process state, captured message boxes,
// and the user's actions on the picker's lists.

#include "dialogs/ConditionEntry.h"
#include "platform/AppFont.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "resources/ConditionEntryTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/DialogInput.h"
#include "support/PlatformSeamGuards.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

class ConditionEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CConditionEntry::ResetStorage();
        SetApplicationFont();
        QCoreApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    }
    void TearDown() override {
        CConditionEntry::ResetStorage();
        ResetRuntimeState();
    }

    // Opened without a modal loop on copies of the catalogue and the facts.
    static std::unique_ptr<CConditionEntry> Open(const ConditionCatalog& catalog,
                                                 const FactTable& facts = {}) {
        auto dlg = std::make_unique<CConditionEntry>();
        CConditionEntry::SetData(catalog, facts);
        dlg->show();
        return dlg;
    }

    static QComboBox& Combo(const CConditionEntry& dlg, int id) {
        return *dlg.ControlAs<QComboBox>(id);
    }

    static Texts Items(const QComboBox& combo) {
        Texts items;
        for (int i = 0; i < combo.count(); ++i) {
            items.push_back(combo.itemText(i).toStdString());
        }
        return items;
    }

    // The user picks the item with exactly this text from the list.
    static void Choose(QComboBox& combo, const std::string& text) {
        int index = 0;
        while (index < combo.count() && combo.itemText(index).toStdString() != text) {
            ++index;
        }
        ASSERT_LT(index, combo.count()) << text;
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    // The user types into the list's text field (replacing what stood there).
    static void Type(QComboBox& combo, const std::string& text) {
        combo.setEditText(QString::fromStdString(text));
    }

    static void SetCnf(const CConditionEntry& dlg, const std::string& text) {
        dlg.ControlAs<QLineEdit>(conditionentry::kCnfEdit)->setText(QString::fromStdString(text));
    }

    // Select of one condition of the selected cluster: its value picked from the list when the
    // list holds it, else typed.
    static void Pick(const CConditionEntry& dlg, const std::string& condition,
                     const std::string& value, const std::string& cnf = "100") {
        Choose(Combo(dlg, conditionentry::kConditionCombo), condition);
        QComboBox& values = Combo(dlg, conditionentry::kValueCombo);
        const Texts offered = Items(values);
        if (std::find(offered.begin(), offered.end(), value) != offered.end()) {
            Choose(values, value);
        } else {
            Type(values, value);
        }
        SetCnf(dlg, cnf);
        Click(dlg, conditionentry::kSelect);
    }

    static FlexGrid& Grid(const CConditionEntry& dlg) {
        return *dlg.ControlAs<FlexGrid>(conditionentry::kGrid);
    }

    // Rows 1 and below of the grid, columns 1 to 4.
    static std::vector<Texts> GridRows(const CConditionEntry& dlg) {
        std::vector<Texts> rows;
        const FlexGrid& grid = Grid(dlg);
        for (int row = 1; row < grid.Rows(); ++row) {
            Texts cells;
            for (int col = 1; col <= 4; ++col) {
                cells.push_back(grid.TextMatrix(row, col).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }

    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBox messageBox{RecordingBoxes(boxes)};
};
