#pragma once
// The "Consultation Complete" window (template 140): modeless, one per solved run. It lists the
// run's solution lines (1034, in the order given) and the name list (1033, sorted); "View
// Facts" opens the fact editor on the run's facts file and "Explanation" the explanation viewer
// on Explanation.dat of the working folder. The window frees itself when it closes.
//
// Its inputs come through setters that write storage shared by every window: the lists are
// filled from it when a window opens, the buttons read it when pressed (so an older window's
// buttons act on what the latest run stored).

#include "platform/Dialog.h"
#include "runtime/Tables.h"

#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

class CConsultation : public Dialog {
    Q_OBJECT

public:
    explicit CConsultation(QWidget* parent = nullptr);

    static void SetSolutionLines(std::vector<std::string> lines);
    static void SetNameList(std::vector<std::string> names);
    static void SetGoalNamesAndFolder(std::vector<std::string> goalNames, std::string folder);
    static void SetFactFilePath(std::string path);
    static void SetConditionCatalog(ConditionCatalog catalog);
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    // Bound to the controls by the data exchange.
    QPushButton* m_btnViewFacts = nullptr;
    QPushButton* m_btnExplanation = nullptr;
    QListWidget* m_listSolutionLines = nullptr;
    QListWidget* m_listNames = nullptr;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    virtual void OnExplanation();
    virtual void OnViewFacts();
};
