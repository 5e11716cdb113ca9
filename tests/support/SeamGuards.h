#pragma once
// Scoped guards for the global seams: each installs a fake for its lifetime and restores the
// default when it goes, however the test ends. As members of a fixture they restore after
// TearDown, and a test swaps the fixture's fake with Replace: a second guard of the same seam
// would restore the default, not the fixture's fake, when it goes.
//
// The guards of the Qt layers (platform/ and what builds on it) are there for test targets
// that see Qt; the runtime and knowledge tests get the runtime's guards only.

#include "runtime/ExternalSources.h"
#include "runtime/HookObserver.h"
#include "runtime/QuestionInterface.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

// Calls `Install` with the fake now and with an empty value (the default) at the end.
template <class Fake, void (*Install)(Fake)> class ScopedSeam {
public:
    explicit ScopedSeam(Fake fake) { Install(std::move(fake)); }
    ~ScopedSeam() { Install(Fake{}); }
    // Another fake for the rest of the guard's life.
    void Replace(Fake fake) { Install(std::move(fake)); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;
};

// The question window of the asking pass (the asker stays the caller's).
using ScopedQuestionAsker = ScopedSeam<QuestionAsker*, &SetQuestionAsker>;
// The external-variable window (the asker stays the caller's).
using ScopedExternalAsker = ScopedSeam<ExternalVariableAsker*, &SetExternalVariableAsker>;
// The observer of the customisation hooks.
using ScopedHookObserver = ScopedSeam<std::function<void(const char* hookName)>, &SetHookObserver>;
// The factory of database connections.
using ScopedDatabaseFactory =
    ScopedSeam<std::function<DatabaseConnectionPtr()>, &SetDatabaseConnectionFactory>;

#if __has_include(<QString>)

#include "dialogs/DialogRunners.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpOpener.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"

// The message box: the handler answers in its place.
using ScopedMessageBox = ScopedSeam<MessageBoxHandler, &SetMessageBoxHandlerForTest>;
// The open-file dialog.
using ScopedFileChooser = ScopedSeam<FileChooserHandler, &SetFileChooserForTest>;
// The desktop's opener of help files.
using ScopedHelpOpener = ScopedSeam<HelpOpener, &SetHelpOpenerForTest>;
// The calendar time of CurrentTime.
using ScopedCurrentTime = ScopedSeam<std::function<std::time_t()>, &SetCurrentTimeForTest>;
// The millisecond ticks of TickCount.
using ScopedTickCount = ScopedSeam<std::function<std::uint32_t()>, &SetTickCountForTest>;
// The end of the process: a test handler throws instead of returning.
using ScopedProcessEnd = ScopedSeam<std::function<void(int status)>, &SetProcessEndForTest>;
// The fact editor the windows open.
using ScopedFactEditor =
    ScopedSeam<std::function<FactTable(const FactEditorRun&)>, &SetFactEditorRunner>;
// The explanation viewer the windows open.
using ScopedExplanationViewer =
    ScopedSeam<std::function<void(const ExplanationRun&)>, &SetExplanationViewerRunner>;

#endif
