#pragma once
// Scoped guards for the global seams: each installs a fake for its lifetime and restores the
// default when it goes, however the test ends. As members of a fixture they restore after
// TearDown, and a test swaps the fixture's fake with Replace: a second guard of the same seam
// would restore the default, not the fixture's fake, when it goes.
// This header holds the runtime's guards; PlatformSeamGuards.h and DialogSeamGuards.h add those
// of the layers above it.

#include "runtime/ExternalSources.h"
#include "runtime/HookObserver.h"
#include "runtime/QuestionInterface.h"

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
