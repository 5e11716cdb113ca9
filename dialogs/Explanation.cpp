#include "dialogs/Explanation.h"

#include "dialogs/ExplanationLines.h"
#include "platform/DataExchange.h"
#include "platform/LineList.h"
#include "resources/ExplanationTemplate.h"
#include "runtime/FileRead.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/WorkFiles.h"

#include <QAbstractScrollArea>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace explanation;

namespace {

std::string g_strExplanationDlgFolder;
ExplanationList g_explanationDlgLines;
std::int32_t g_nElapsedMs = 0;

} // namespace

CExplanation::CExplanation(QWidget* parent) : Dialog(ExplanationTemplate(), parent) {
    // The template's list box, as a list that holds a long trail once and paints only what shows.
    auto* box = ControlAs<QAbstractScrollArea>(kList);
    auto* list = new LineList;
    list->setVerticalScrollBarPolicy(box->verticalScrollBarPolicy());
    list->setHorizontalScrollBarPolicy(box->horizontalScrollBarPolicy());
    list->setFrameShape(box->frameShape());
    ReplaceControl(kList, list);
}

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
    // Not sorted: the entries keep the trail's order.
    TextLines lines;
    if (m_bInMemory) {
        for (const std::string& line : MemoryTrailLines(g_explanationDlgLines)) {
            lines.Append(line);
        }
    } else {
        // The file is read line by line into the list's own store, never held twice; a read that
        // fails keeps the lines before it. Nothing is reserved by the file's size, which a sparse
        // file can make far larger than its content.
        const std::string path = JoinPath(g_strExplanationDlgFolder, kExplanationFileName);
        FileTrailFilter trail;
        ForEachFileLine(path, [&](std::string_view line) {
            if (trail.Keep(line)) {
                lines.Append(line);
            }
        });
    }
    const RunTimes times{g_tStart, g_tEnd, g_dwStartTicks, g_dwEndTicks};
    if (const std::optional<std::int32_t> elapsed = ElapsedMs(times)) {
        g_nElapsedMs = *elapsed;
    }
    for (const std::string& line : TimeLines(times)) {
        lines.Append(line);
    }
    m_listExplanation->SetLines(std::move(lines));
    UpdateData(false);
    return true;
}
