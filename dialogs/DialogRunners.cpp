/*
 * Opens three modal windows through replaceable functions. Each Run function looks at its slot
 * first: a runner stored there handles the request alone, and an empty slot leads to the real
 * window. A Set function changes its slot for the whole process until the next call. The real fact
 * editor and explanation viewer read their input while opening, so it has to be stored before
 * DoModal.
 */
#include "dialogs/DialogRunners.h"

#include "dialogs/ConditionEntry.h"
#include "dialogs/Explanation.h"
#include "dialogs/FactFile.h"

#include <utility>

namespace {

using FactEditorRunner = std::function<FactTable(const FactEditorRun&)>;
using ExplanationViewerRunner = std::function<void(const ExplanationRun&)>;
using ConditionPickerRunner = std::function<FactTable(const ConditionPickerRun&)>;

// The slot is built at the first call, so it is ready even for code that runs during static
// initialization. The reference lets the setter assign to it.
FactEditorRunner& FactEditor() {
    static FactEditorRunner runner;
    return runner;
}

ExplanationViewerRunner& ExplanationViewer() {
    static ExplanationViewerRunner runner;
    return runner;
}

ConditionPickerRunner& ConditionPicker() {
    static ConditionPickerRunner runner;
    return runner;
}

// The real editor, prepared in the order its openers use.
FactTable RunFactFileWindow(const FactEditorRun& run) {
    CFactFile editor;
    if (run.inMemory) {
        editor.SetFacts(run.facts);
        editor.m_bInMemory = true;
    } else {
        CFactFile::SetFileData(run.goalNames, run.factsPath);
        editor.m_bInMemory = false;
    }
    if (run.catalog) {
        CFactFile::SetConditionCatalog(*run.catalog);
    }
    editor.DoModal();
    // After Cancel the shared facts are still those SetFacts stored, so memory mode returns what
    // was handed in. File mode returns run.facts even when OK has written other rows to the file.
    return run.inMemory ? CFactFile::GetFacts() : run.facts;
}

void RunExplanationWindow(const ExplanationRun& run) {
    CExplanation viewer;
    if (run.inMemory) {
        CExplanation::SetLines(run.lines);
        viewer.m_bInMemory = true;
    } else {
        viewer.m_bInMemory = false;
        CExplanation::SetFolder(run.folder);
    }
    viewer.DoModal();
}

} // namespace

FactTable RunFactEditor(const FactEditorRun& run) {
    return FactEditor() ? FactEditor()(run) : RunFactFileWindow(run);
}

void RunExplanationViewer(const ExplanationRun& run) {
    if (ExplanationViewer()) {
        ExplanationViewer()(run);
    } else {
        RunExplanationWindow(run);
    }
}

FactTable RunConditionPicker(const ConditionPickerRun& run) {
    return ConditionPicker() ? ConditionPicker()(run) : RunConditionEntry(run.catalog, run.facts);
}

void SetFactEditorRunner(FactEditorRunner runner) {
    FactEditor() = std::move(runner);
}

void SetExplanationViewerRunner(ExplanationViewerRunner runner) {
    ExplanationViewer() = std::move(runner);
}

void SetConditionPickerRunner(ConditionPickerRunner runner) {
    ConditionPicker() = std::move(runner);
}
