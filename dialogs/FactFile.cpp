#include "dialogs/FactFile.h"

#include "dialogs/FactFileStorage.h"
#include "platform/DataExchange.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "resources/FactFileTemplate.h"
#include "runtime/FactsFile.h"
#include "runtime/RuntimeState.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <utility>

using namespace factfile;

namespace {

// The template's button widths suit a narrower font: a text that does not fit its button
// takes the condensed face of the font.
void CondenseToFit(QPushButton& button) {
    if (button.sizeHint().width() > button.width()) {
        QFont condensed = button.font();
        condensed.setStretch(QFont::SemiCondensed);
        button.setFont(condensed);
    }
}

} // namespace

std::string g_strFactFilePath;
std::vector<std::string> g_factFileGoalNames;
ConditionCatalog g_factFileCatalog;
FactTable g_factFileFacts;
int g_nFactFileRow = 0;
int g_nFactFileCol = 0;

CFactFile::CFactFile(QWidget* parent) : Dialog(FactFileTemplate(), parent) {
    // The grid as the template gives it: 2 rows, 5 columns, one fixed row and column.
    ReplaceControl(kGrid, new FlexGrid(2, 5, 1, 1));
    ConnectClicked(kClearAction, &CFactFile::OnClearAction);
    ConnectClicked(kAdd, &CFactFile::OnAdd);
    ConnectClicked(kDelete, &CFactFile::OnDelete);
    ConnectClicked(kClearFacts, &CFactFile::OnClearFacts);
    for (const int id : {kClearAction, kAdd, kDelete, kClearFacts, kOk, kCancel}) {
        CondenseToFit(*ControlAs<QPushButton>(id));
    }

    auto* edit = ControlAs<QLineEdit>(kEdit);
    // "$" and line breaks would split the fact when its file is read back.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^$\\r\\n]*")), edit));
    // textEdited comes only from the user's changes, never from the editor's own refreshes.
    connect(edit, &QLineEdit::textEdited, this, [this]() noexcept { OnChangeEdit(); });
    auto* grid = ControlAs<FlexGrid>(kGrid);
    connect(grid, &FlexGrid::EnterCell, this, [this]() noexcept { OnEnterCellGrid(); });
    connect(grid, &FlexGrid::LeaveCell, this, [this]() noexcept { OnLeaveCellGrid(); });
    connect(grid, &FlexGrid::Click, this, [this]() noexcept { OnClickGrid(); });
}

CFactFile::~CFactFile() = default;

void CFactFile::SetFileData(std::vector<std::string> goalNames, std::string path) {
    g_factFileGoalNames = std::move(goalNames);
    g_strFactFilePath = std::move(path);
}

void CFactFile::SetFacts(FactTable facts) {
    g_factFileFacts = std::move(facts);
    m_bInMemory = true;
}

void CFactFile::SetConditionCatalog(ConditionCatalog catalog) {
    g_factFileCatalog = std::move(catalog);
}

FactTable CFactFile::GetFacts() {
    return g_factFileFacts;
}

void CFactFile::ResetStorage() {
    g_strFactFilePath.clear();
    g_factFileGoalNames.clear();
    g_factFileCatalog.clear();
    g_factFileFacts.clear();
    g_nFactFileRow = 0;
    g_nFactFileCol = 0;
}

void CFactFile::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kEdit, m_edit);
    DDX_Control(dx, kGrid, m_grid);
    DDX_Text(dx, kEdit, m_strEdit);
}

bool CFactFile::OnInitDialog() {
    Dialog::OnInitDialog();
    m_edit->hide();
    InitGridHeader();
    if (m_bInMemory) {
        FillGrid(g_factFileFacts);
    } else {
        LoadFactFile();
    }
    return true;
}

void CFactFile::OnOK() {
    FactTable rows = GetGridRows();
    if (m_bInMemory) {
        g_factFileFacts = std::move(rows);
    } else if (!WriteTableFile(g_strFactFilePath, rows)) {
        // Staying open keeps the edits: the user can retry or cancel.
        ShowMessageBox(this,
                       QStringLiteral("The facts could not be written to %1")
                           .arg(QString::fromStdString(g_strFactFilePath)),
                       QStringLiteral("Error"));
        return;
    }
    Dialog::OnOK();
}

void CFactFile::OnCancel() {
    g_bFactsEdited = false;
    Dialog::OnCancel();
}
