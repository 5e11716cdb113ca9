#pragma once
// The condition picker "Condition Entry" on template 141: the user picks a cluster, one of its
// conditions, a value and a CNF from the condition catalogue; each Select lists one pick in the
// grid, and OK appends the picks as facts after the rows handed in.
//
// Calling: construct without a parent, SetData(catalogue, facts), DoModal, then GetFacts
// whatever closed the dialog (RunConditionEntry does all of it). After Cancel GetFacts returns
// the rows handed in, unchanged; after OK those rows followed by one four-text row per pick
// (condition, value, CNF as typed, cluster or "&ExtVar&"), in pick order. The catalogue, the
// picks and the facts live in storage shared by every instance: SetData replaces the catalogue
// and the facts, each opening empties the picks, and a pick withdraws its condition only from
// that copy of the catalogue.
//
// g_bFactsEdited: every accepted Select sets it, OK leaves it, Cancel puts back the value it
// had when the dialog opened.

#include "platform/Dialog.h"
#include "runtime/Tables.h"

#include <QString>

#include <string>
#include <vector>

class FlexGrid;
class QComboBox;
class QLineEdit;
class UpDownControl;

// One pick: [0] cluster, [1] condition, [2] value, [3] CNF text as typed.
using ConditionPick = std::vector<std::string>;
using ConditionPicks = std::vector<ConditionPick>;

class CConditionEntry : public Dialog {
    Q_OBJECT

public:
    explicit CConditionEntry(QWidget* parent = nullptr);
    ~CConditionEntry() override;

    static void SetData(ConditionCatalog catalog, FactTable facts);
    static FactTable GetFacts();
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    // Bound to the controls by the data exchange, in this order.
    QLineEdit* m_editCnf = nullptr;
    UpDownControl* m_spinCnf = nullptr;
    QComboBox* m_comboValue = nullptr;
    QComboBox* m_comboCondition = nullptr;
    QComboBox* m_comboCluster = nullptr;
    QString m_strCnf = QStringLiteral("100");
    FlexGrid* m_grid = nullptr;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnSelect();
    virtual void OnSelchangeCluster();
    virtual void OnSelchangeCondition();

private:
    // The three linked lists.
    void FillClusterCombo();
    void FillConditionCombo();
    void FillValueCombo();

    // Select. TakeText returns false after a refusal.
    bool TakeText(QComboBox* combo, const QString& emptyMessage, const QString& fieldName,
                  ConditionPick& pick);
    void Refuse(const QString& text, const QString& caption, QWidget* focus);

    // The grid of picks.
    void InitGridHeader();
    void ShowSelections(ConditionPicks picks);
    void CollectGridRows();

    bool m_bFactsEditedAtOpen = false; // g_bFactsEdited when the dialog opened
};

// Runs the picker modally on copies of the catalogue and the facts, as the fact editor's Add
// does, and returns GetFacts.
FactTable RunConditionEntry(const ConditionCatalog& catalog, const FactTable& facts);
