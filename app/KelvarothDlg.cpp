/*
 * Feeds the window's fields into a consultation and shows what comes back. Commands that use the
 * fields pull the controls into the members with UpdateData(true), work on the members, and push
 * changes back with UpdateData(false). The working folder and the data-file path are globals,
 * which OnInitDialog fills before a command can use them. Run, View Facts, Explanation and the
 * facts-file chooser do nothing while ConsultationBusy() holds, since the timed mode can be asking
 * questions with this window still usable.
 */
#include "app/KelvarothDlg.h"

#include "app/Consultation.h"
#include "app/ConsultationGate.h"
#include "app/ConsultationRun.h"
#include "app/RunFailure.h"
#include "dialogs/DialogRunners.h"
#include "dialogs/DisplayFlags.h"
#include "knowledge/InferenceEngine.h"
#include "platform/DataExchange.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/WorkingFolder.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/ConditionCatalog.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/WorkFiles.h"

#include <optional>
#include <utility>

using namespace mainwindow;

namespace {

// The chooser of the facts file, and of command 1023's data file, which has no filter.
std::optional<QString> ChooseFile(QWidget* owner, const QString& initialFile, bool factFile) {
    FileChooserRequest request;
    request.owner = owner;
    request.initialFile = initialFile;
    if (factFile) {
        request.filter = QStringLiteral("Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||");
        request.defaultExtension = QStringLiteral("cnf");
    }
    return ChooseFileToOpen(request);
}

} // namespace

CKelvarothDlg::CKelvarothDlg(QWidget* parent) : Dialog(MainWindowTemplate(), parent) {
    ConnectClicked(kViewFacts, &CKelvarothDlg::OnViewFacts);
    ConnectClicked(kExplanation, &CKelvarothDlg::OnExplanation);
    ConnectClicked(kBrowseFactFile, &CKelvarothDlg::OnBrowseFactFile);
    ConnectClicked(kRunScheduled, &CKelvarothDlg::OnRunScheduled);
}

// The control pointers start null and are bound here, so no code may use them before the first
// exchange.
void CKelvarothDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kUseFactFile, m_checkUseFactFile);
    DDX_Control(dx, kExplanation, m_btnExplanation);
    DDX_Control(dx, kViewFacts, m_btnViewFacts);
    DDX_Control(dx, kBrowseFactFile, m_btnBrowseFactFile);
    DDX_Control(dx, kRunScheduled, m_btnRunScheduled);
    DDX_Control(dx, kRun, m_btnRun);
    DDX_Control(dx, kFactFile, m_editFactFile);
    DDX_Text(dx, kStatus, m_strStatus);
    DDX_Text(dx, kFactFile, m_strFactFile);
    DDX_Check(dx, kUseFactFile, m_bUseFactFile);
}

bool CKelvarothDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    HideByDisplayFlags(m_btnExplanation,
                       {m_editFactFile, m_checkUseFactFile, m_btnBrowseFactFile, m_btnViewFacts});
    if (g_bScheduledMode) {
        m_btnRun->hide();
        m_btnRunScheduled->show();
    } else {
        m_btnRunScheduled->hide();
    }
    setWindowTitle(QStringLiteral("Tamsoril - Project_Kelvaroth"));
    if (g_pszWorkDir.empty()) { // taken once: a later change of directory changes nothing
        g_pszWorkDir = ReadWorkingFolder(this);
    }
    // Make has to come before the UpdateData(false) below: it keeps the path's bytes for
    // FactFilePath and returns the text which that call puts into the field.
    m_strFactFile = m_factFileField.Make(JoinPath(g_pszWorkDir, kFactsFileName));
    g_strDataFile = JoinPath(g_pszWorkDir, "Kelvaroth.dat");
    UpdateData(false);
    return true;
}

void CKelvarothDlg::OnOK() {
    // A Run never starts inside another consultation (a cycle of the timed repeat mode).
    if (ConsultationBusy()) {
        return;
    }
    // Lives until the function returns, so the error box of a failed run still counts as part of
    // the consultation.
    const ConsultationScope scope;
    // Nothing recovers from a failed run: it calls its hook, reports the failure (an int
    // reports nothing, the empty text shows nothing) and ends the program.
    if (const std::optional<ConsultationFailure> failure =
            GuardConsultation([this] { RunConsultation(); })) {
        failure->hook();
        if (!failure->userCode) {
            ReportError(failure->reason, this);
        }
        EndFailedRun(failure->exitStatus);
    }
}

void CKelvarothDlg::OnCancel() {
    // Stopping comes first, so that a question left open by a timed cycle is rejected before this
    // window ends its own modal run.
    m_scheduledRun.Stop();
    Dialog::OnCancel();
}

void CKelvarothDlg::RunConsultation() {
    ConsultationRun run;
    UpdateData(true);
    // The check box as read here decides the whole run.
    ConsultationChoice choice;
    choice.workDir = g_pszWorkDir;
    choice.dataFile = g_strDataFile;
    choice.useFactFile = m_bUseFactFile != 0;
    choice.factFile = FactFilePath();
    run.Consult(choice);
    const ConsultationOutcome& outcome = run.Outcome();
    // Leaves before Conclude, so a run without a facts-file path changes neither the status line
    // nor the recorded solution, and OnRunFinished is not called.
    if (outcome.missingFactFile) {
        ShowMessageBox(this, QStringLiteral("Enter the Path for Facts"), QStringLiteral("Error"));
        m_editFactFile->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed write-back is only reported; the status and solution of the run are still shown
    // afterwards.
    if (outcome.writeBackFailed) {
        ShowMessageBox(this,
                       QStringLiteral("The facts could not be written to %1").arg(m_strFactFile),
                       QStringLiteral("Error"));
    }
    // Conclude works on a copy. If the run was stopped the copy is dropped, and the status line
    // keeps its earlier text.
    std::string status = m_strStatus.toStdString();
    run.Conclude(status);
    if (!outcome.stopped) {
        m_strStatus = QString::fromStdString(status);
    }
    if (outcome.solved) {
        run.RecordSolution();
        // The outcome is const here, so its lists are copied into the by-value parameters and the
        // window's data does not depend on `run`, which ends with this function.
        OpenConsultationWindow(outcome.lines, outcome.goalNames, outcome.resultFactFile);
    }
    UpdateData(false);
    OnRunFinished();
}

std::string CKelvarothDlg::FactFilePath() const {
    return m_factFileField.PathOf(m_strFactFile);
}

void CKelvarothDlg::OpenConsultationWindow(std::vector<std::string> lines,
                                           std::vector<std::string> goalNames,
                                           std::string factFilePath) {
    // The window frees itself when it closes; the run keeps no reference to it.
    auto* window = new CConsultation(this);
    // The setters are static, so what they receive belongs to the class and not to this one
    // window; all of them are called before show().
    CConsultation::SetSolutionLines(std::move(lines));
    CConsultation::SetNameList(g_nameList);
    CConsultation::SetGoalNamesAndFolder(std::move(goalNames), g_pszWorkDir);
    CConsultation::SetFactFilePath(std::move(factFilePath));
    CConsultation::SetConditionCatalog(GetConditionCatalog());
    window->show();
}

void CKelvarothDlg::OnViewFacts() {
    if (ConsultationBusy()) {
        return;
    }
    UpdateData(true);
    FactEditorRun run;
    run.inMemory = false;
    // With the box clear, the default facts file in the working folder is opened whatever the path
    // field says; the field counts only when the box is checked.
    if (m_bUseFactFile == 0) {
        run.factsPath = JoinPath(g_pszWorkDir, kFactsFileName);
    } else if (m_strFactFile.isEmpty()) { // only the empty text: blanks count as a path
        ShowMessageBox(this, QStringLiteral("Enter the Path for Facts"), QStringLiteral("Error"));
        m_editFactFile->setFocus(Qt::OtherFocusReason);
        return;
    } else {
        run.factsPath = FactFilePath();
    }
    run.goalNames = CInferenceEngine().GetGoalNames();
    run.catalog = GetConditionCatalog();
    RunFactEditor(run);
}

void CKelvarothDlg::OnExplanation() {
    if (ConsultationBusy()) {
        return;
    }
    // No UpdateData is needed, because the viewer depends on the working folder alone and on none
    // of the window's fields.
    ExplanationRun run;
    run.inMemory = false;
    run.folder = g_pszWorkDir;
    RunExplanationViewer(run);
}

void CKelvarothDlg::OnBrowseFactFile() {
    if (ConsultationBusy()) {
        return;
    }
    // Picks up the check box and the typed path first; otherwise the later UpdateData(false) would
    // set the controls back to older member values.
    UpdateData(true);
    // A name that does not exist yet is accepted; "Use Fact File" is left as it is.
    if (const std::optional<QString> chosen = ChooseFile(this, m_strFactFile, true)) {
        m_strFactFile = *chosen;
        UpdateData(false);
    }
}

void CKelvarothDlg::OnBrowseDataFile() {
    UpdateData(true);
    if (const std::optional<QString> chosen = ChooseFile(this, m_strFactFile, false)) {
        // The choice goes into the global that the next Run reads as its data file. The facts-file
        // path only gives the chooser its starting point and stays unchanged.
        g_strDataFile = chosen->toStdString();
        UpdateData(false);
    }
}

void CKelvarothDlg::OnRunScheduled() {
    m_scheduledRun.Start();
}
