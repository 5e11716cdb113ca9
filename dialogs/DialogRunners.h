#pragma once
// The seams through which windows open the fact editor, the explanation viewer and the
// condition picker. Each runner runs its window modally and returns when it has closed. The
// windows that open them (the main window, the question dialog, the "Consultation Complete"
// window, the fact editor's Add) call the Run functions; without a runner installed these open
// the real windows, and tests install fakes where a modal loop would block.

#include "runtime/Tables.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The fact editor. In memory mode it works on `facts` and writes no file; in file mode it
// works on the facts file at `factsPath` and `facts` is unused. `goalNames` serve its
// "Clear Action", `catalog` its condition picker; without one, the picker offers what the last
// opener that handed one in left with the editor.
struct FactEditorRun {
    bool inMemory = true;
    FactTable facts;
    std::vector<std::string> goalNames;
    std::string factsPath;
    std::optional<ConditionCatalog> catalog;
};

// The explanation viewer. In memory mode it shows `lines`; in file mode it reads
// Explanation.dat in `folder`.
struct ExplanationRun {
    bool inMemory = true;
    ExplanationList lines;
    std::string folder;
};

// The condition picker: offers `catalog` and appends its picks to `facts`.
struct ConditionPickerRun {
    ConditionCatalog catalog;
    FactTable facts;
};

// Runs the fact editor modally; returns the editor's facts afterwards (its rows after OK in
// memory mode, otherwise the facts handed in). The editor sets and clears g_bFactsEdited.
FactTable RunFactEditor(const FactEditorRun& run);
// Runs the explanation viewer modally.
void RunExplanationViewer(const ExplanationRun& run);
// Runs the condition picker modally; returns the facts handed in, followed by the picks after
// its OK. The picker sets g_bFactsEdited for each pick; its Cancel puts back the value the flag
// had when it opened.
FactTable RunConditionPicker(const ConditionPickerRun& run);

// An empty runner restores the default.
void SetFactEditorRunner(std::function<FactTable(const FactEditorRun&)> runner);
void SetExplanationViewerRunner(std::function<void(const ExplanationRun&)> runner);
void SetConditionPickerRunner(std::function<FactTable(const ConditionPickerRun&)> runner);
