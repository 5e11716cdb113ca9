#include "dialogs/Explanation.h"

#include "dialogs/ExplanationLines.h"
#include "platform/DataExchange.h"
#include "resources/ExplanationTemplate.h"
#include "runtime/FileRead.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/WorkFiles.h"

#include <optional>
#include <utility>
#include <vector>

using namespace explanation;

namespace {

std::string g_strExplanationDlgFolder;
ExplanationList g_explanationDlgLines;
std::int32_t g_nElapsedMs = 0;

} // namespace

CExplanation::CExplanation(QWidget* parent) : Dialog(ExplanationTemplate(), parent) {}

CExplanation::~CExplanation() = default;

void CExplanation::SetFolder(std::string folder) {
    g_strExplanationDlgFolder = std::move(folder);
}

void CExplanation::SetLines(ExplanationList lines) {
    g_explanationDlgLines = std::move(lines);
}

std::int32_t CExplanation::LastElapsedMs() {
    return g_nElapsedMs;
}

void CExplanation::ResetStorage() {
    g_strExplanationDlgFolder.clear();
    g_explanationDlgLines.clear();
    g_nElapsedMs = 0;
}

void CExplanation::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kList, m_listExplanation);
}

bool CExplanation::OnInitDialog() {
    Dialog::OnInitDialog();
    std::vector<std::string> lines =
        m_bInMemory ? MemoryTrailLines(g_explanationDlgLines)
                    : FileTrailLines(
                          ReadFileLines(JoinPath(g_strExplanationDlgFolder, kExplanationFileName)));
    const RunTimes times{g_tStart, g_tEnd, g_dwStartTicks, g_dwEndTicks};
    if (const std::optional<std::int32_t> elapsed = ElapsedMs(times)) {
        g_nElapsedMs = *elapsed;
    }
    for (std::string& line : TimeLines(times)) {
        lines.push_back(std::move(line));
    }
    // Not sorted: the entries keep the trail's order.
    for (const std::string& line : lines) {
        m_listExplanation->addItem(QString::fromStdString(line));
    }
    UpdateData(false);
    return true;
}
