#include "dialogs/DialogRunners.h"

#include "platform/MessageBox.h"

#include <utility>

namespace {

using FactEditorRunner = std::function<FactTable(const FactEditorRun&)>;
using ExplanationViewerRunner = std::function<void(const ExplanationRun&)>;

FactEditorRunner& FactEditor() {
    static FactEditorRunner runner;
    return runner;
}

ExplanationViewerRunner& ExplanationViewer() {
    static ExplanationViewerRunner runner;
    return runner;
}

} // namespace

FactTable RunFactEditor(const FactEditorRun& run) {
    if (FactEditor()) {
        return FactEditor()(run);
    }
    ShowMessageBox(nullptr, QStringLiteral("The Fact File window is not available yet."));
    return run.facts;
}

void RunExplanationViewer(const ExplanationRun& run) {
    if (ExplanationViewer()) {
        ExplanationViewer()(run);
        return;
    }
    ShowMessageBox(nullptr, QStringLiteral("The Explanation window is not available yet."));
}

void SetFactEditorRunner(FactEditorRunner runner) {
    FactEditor() = std::move(runner);
}

void SetExplanationViewerRunner(ExplanationViewerRunner runner) {
    ExplanationViewer() = std::move(runner);
}
