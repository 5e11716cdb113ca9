#include "KelvarothDlg.h"

#include "DataExchange.h"
#include "MainWindowTemplate.h"
#include "Paths.h"
#include "RuntimeState.h"
#include "WorkingFolder.h"

using namespace mainwindow;

CKelvarothDlg::CKelvarothDlg(QWidget* parent) : Dialog(MainWindowTemplate(), parent) {
    ConnectClicked(kViewFacts, &CKelvarothDlg::OnViewFacts);
    ConnectClicked(kExplanation, &CKelvarothDlg::OnExplanation);
    ConnectClicked(kBrowseFactFile, &CKelvarothDlg::OnBrowseFactFile);
    ConnectClicked(kRunScheduled, &CKelvarothDlg::OnRunScheduled);
}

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
    if (!g_bFactFileUi) {
        m_editFactFile->hide();
        m_checkUseFactFile->hide();
        m_btnBrowseFactFile->hide();
        m_btnViewFacts->hide();
    }
    if (!g_bExplanationUi) {
        m_btnExplanation->hide();
    }
    if (g_bScheduledMode) {
        m_btnRun->hide();
        m_btnRunScheduled->show();
    } else {
        m_btnRunScheduled->hide();
    }
    setWindowTitle(QStringLiteral("Tamsoril - Project_Kelvaroth"));
    const std::string& folder = RecordWorkingFolder(this);
    m_strFactFile = QString::fromStdString(JoinPath(folder, "Facts.cnf"));
    g_strDataFile = JoinPath(folder, "Kelvaroth.dat");
    UpdateData(false);
    return true;
}

void CKelvarothDlg::OnOK() {}

void CKelvarothDlg::OnViewFacts() {}

void CKelvarothDlg::OnExplanation() {}

void CKelvarothDlg::OnBrowseFactFile() {}

void CKelvarothDlg::OnBrowseDataFile() {}

void CKelvarothDlg::OnRunScheduled() {}
