#pragma once
// The "Fact File" editor (template 132): facts on a grid, one per row, with the columns
// cluster, condition name, value and CNF under a fixed header row and a fixed column.
//
// Modes. File mode (m_bInMemory false) shows the facts file given to SetFileData, and OK
// rewrites it from the grid; a write that fails is reported and the editor stays open.
// Memory mode (SetFacts, which selects it) shows the facts handed in, and OK keeps the grid's
// rows for GetFacts. Cancel stores and writes nothing and clears g_bFactsEdited.
//
// Commands. Add offers the condition picker (see DialogRunners.h) and appends its picks;
// Delete removes the selected row; Clear Facts removes every row; Clear Action removes the
// rows of the goal names given to SetFileData. Delete, Clear Facts and Clear Action set
// g_bFactsEdited; Add leaves it to the picker.
//
// Editing. Entering a cell lays the edit box over it, loaded with the cell's text; whatever the
// user then types there goes into that cell at once and sets g_bFactsEdited. The edit box
// refuses "$" and line breaks, which would split the fact in its file. The row commands hide
// it, so a later keystroke cannot reach a row that has moved or gone; a click on any data cell
// brings it back, also on the cell that a row command left current.
//
// The inputs live in storage shared by every editor; each setter replaces its own part, and an
// input an opener does not hand in keeps what an earlier opening stored.

#include "platform/Dialog.h"
#include "runtime/Tables.h"

#include <QLineEdit>
#include <QString>

#include <string>
#include <vector>

class FlexGrid;

class CFactFile : public Dialog {
    Q_OBJECT

public:
    explicit CFactFile(QWidget* parent = nullptr);
    ~CFactFile() override;

    static void SetFileData(std::vector<std::string> goalNames, std::string path);
    void SetFacts(FactTable facts); // also selects memory mode
    static void SetConditionCatalog(ConditionCatalog catalog);
    static FactTable GetFacts();
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    bool m_bInMemory = false;
    QLineEdit* m_edit = nullptr;
    FlexGrid* m_grid = nullptr;
    QString m_strEdit; // the edit box's bound text, empty while the editor runs

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    virtual void OnAdd();
    virtual void OnDelete();
    virtual void OnClearFacts();
    virtual void OnClearAction();

    void OnEnterCellGrid();
    void OnLeaveCellGrid();
    void OnClickGrid();
    void OnChangeEdit();

private:
    void InitGridHeader();
    // Writes fact i into row i + 1 and leaves one row per fact; expects two rows on entry.
    void FillGrid(const FactTable& facts);
    // Reads the facts file line by line into the grid, as FillGrid would show its rows.
    void LoadFactFile();
    // Writes the fact's four shown texts into the grid's row.
    void ShowFact(int row, const FactRow& fact);
    FactTable GetGridRows() const;
    void PositionEdit();
    void HideEdit();
};
