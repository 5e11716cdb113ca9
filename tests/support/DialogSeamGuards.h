#pragma once
// Scoped guards for the runners of the nested windows (see SeamGuards.h).

#include "dialogs/DialogRunners.h"
#include "support/SeamGuards.h"

#include <functional>

// The fact editor the windows open.
using ScopedFactEditor =
    ScopedSeam<std::function<FactTable(const FactEditorRun&)>, &SetFactEditorRunner>;
// The explanation viewer the windows open.
using ScopedExplanationViewer =
    ScopedSeam<std::function<void(const ExplanationRun&)>, &SetExplanationViewerRunner>;
// The condition picker the fact editor's Add opens.
using ScopedConditionPicker =
    ScopedSeam<std::function<FactTable(const ConditionPickerRun&)>, &SetConditionPickerRunner>;
