/*
 * Shows the outcome of a finished run in two lists and opens the fact editor or the explanation
 * viewer on it. The static setters fill file-level storage, which OnInitDialog copies into the
 * lists once and the button handlers read at each press. The setters for the lists must therefore
 * run before the window is initialised.
 */
#include "app/Consultation.h"

#include "dialogs/DialogRunners.h"
#include "dialogs/DisplayFlags.h"
#include "platform/DataExchange.h"
#include "platform/ListControls.h"
#include "resources/ConsultationTemplate.h"
#include "runtime/RuntimeState.h"

#include <utility>

using namespace consultation;

namespace {

// Shared by every window; each setter replaces its objects whole.
std::vector<std::string> g_consultationSolutionLines;
std::vector<std::string> g_consultationNameList;
std::vector<std::string> g_consultationGoalNames;
ConditionCatalog g_consultationCatalog;
std::string g_strConsultationFolder;
std::string g_strConsultationFactFile;

} // namespace

// Qt deletes the object on close, so it must be created with new, and a pointer to it must not be
// used after that.
CConsultation::CConsultation(QWidget* parent) : Dialog(ConsultationTemplate(), parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    ConnectClicked(kExplanation, &CConsultation::OnExplanation);
    ConnectClicked(kViewFacts, &CConsultation::OnViewFacts);
}

void CConsultation::SetSolutionLines(std::vector<std::string> lines) {
    g_consultationSolutionLines = std::move(lines);
}

void CConsultation::SetNameList(std::vector<std::string> names) {
    g_consultationNameList = std::move(names);
}

// The two values serve different buttons: the goal names go to OnViewFacts, the folder to
// OnExplanation.
void CConsultation::SetGoalNamesAndFolder(std::vector<std::string> goalNames, std::string folder) {
    g_consultationGoalNames = std::move(goalNames);
    g_strConsultationFolder = std::move(folder);
}

void CConsultation::SetFactFilePath(std::string path) {
    g_strConsultationFactFile = std::move(path);
}

void CConsultation::SetConditionCatalog(ConditionCatalog catalog) {
    g_consultationCatalog = std::move(catalog);
}

// Rows already listed in an open window stay, but its buttons then pass on empty values.
void CConsultation::ResetStorage() {
    g_consultationSolutionLines.clear();
    g_consultationNameList.clear();
    g_consultationGoalNames.clear();
    g_consultationCatalog.clear();
    g_strConsultationFolder.clear();
    g_strConsultationFactFile.clear();
}

// The member pointers are null until this has run, and OnInitDialog dereferences both lists.
void CConsultation::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kViewFacts, m_btnViewFacts);
    DDX_Control(dx, kExplanation, m_btnExplanation);
    DDX_Control(dx, kSolutionLines, m_listSolutionLines);
    DDX_Control(dx, kNameList, m_listNames);
}

bool CConsultation::OnInitDialog() {
    Dialog::OnInitDialog();
    HideByDisplayFlags(m_btnExplanation, {m_btnViewFacts});
    // The text is copied and read as UTF-8, so a later setter does not change a window that is
    // already filled.
    for (const std::string& line : g_consultationSolutionLines) {
        AddString(*m_listSolutionLines, QString::fromStdString(line));
    }
    for (const std::string& name : g_consultationNameList) {
        AddString(*m_listNames, QString::fromStdString(name));
    }
    return true;
}

void CConsultation::OnCancel() {
    Dialog::OnCancel();
}

// Works on the facts file by its path. The table that RunFactEditor returns is dropped here,
// whereas the question dialog keeps it as its new facts.
void CConsultation::OnViewFacts() {
    FactEditorRun run;
    run.inMemory = false;
    run.goalNames = g_consultationGoalNames;
    run.factsPath = g_strConsultationFactFile;
    run.catalog = g_consultationCatalog;
    RunFactEditor(run);
}

// Hands over the folder instead of the explanation lines that the question dialog passes in
// memory.
void CConsultation::OnExplanation() {
    ExplanationRun run;
    run.inMemory = false;
    run.folder = g_strConsultationFolder;
    RunExplanationViewer(run);
}
