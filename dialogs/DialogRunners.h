#pragma once
// The seam through which windows open the fact editor and the explanation viewer. Each runner
// runs its window modally and returns when it has closed. The windows that open them (the
// question dialog, the "Consultation Complete" window) call RunFactEditor and
// RunExplanationViewer; the real windows plug themselves in with the setters, and tests
// install fakes. Without a runner installed, a message box says the window is not available.

#include "runtime/Tables.h"

#include <functional>
#include <string>
#include <vector>

// The fact editor. In memory mode it works on `facts` and writes no file; in file mode it
// works on the facts file at `factsPath` and `facts` is unused. `goalNames` serve its
// "Clear Action", `catalog` its condition picker.
struct FactEditorRun {
    bool inMemory = true;
    FactTable facts;
    std::vector<std::string> goalNames;
    std::string factsPath;
    ConditionCatalog catalog;
};

// The explanation viewer. In memory mode it shows `lines`; in file mode it reads
// Explanation.dat in `folder`.
struct ExplanationRun {
    bool inMemory = true;
    ExplanationList lines;
    std::string folder;
};

// Runs the fact editor modally; returns the editor's facts afterwards (its rows after OK in
// memory mode, otherwise the facts handed in). The editor sets and clears g_bFactsEdited.
FactTable RunFactEditor(const FactEditorRun& run);
// Runs the explanation viewer modally.
void RunExplanationViewer(const ExplanationRun& run);

// An empty runner restores the default.
void SetFactEditorRunner(std::function<FactTable(const FactEditorRun&)> runner);
void SetExplanationViewerRunner(std::function<void(const ExplanationRun&)> runner);
