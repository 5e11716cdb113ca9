#pragma once
// Customisation hooks of the Run command and the timed repeat mode: empty in this program.
// They mark the outcomes of a consultation, so code added for a knowledge base can act on
// them; each reports its call to the hook observer (HookObserver.h), which is how tests watch
// them.

// A goal got a value; called once per run before the result window opens.
void OnSolutionFound();
// A goal ended without a value, or the run failed with anything but an int.
void OnConsultationFailed();
// The user cancelled a question.
void OnConsultationStopped();
// An int escaped from the run: a failure of code added to a hook or to the knowledge base.
void OnUserCodeFailure();
