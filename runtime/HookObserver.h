#pragma once
// The customisation hooks of a consultation do nothing in the program. Each reports its call
// here, so tests can watch the calling order (or make a hook fail by throwing).

#include <functional>

// Installs the observer that every hook call reaches; an empty function removes it.
void SetHookObserver(std::function<void(const char* hookName)> observer);

// Called by each hook with its own name; does nothing without an observer. What the observer
// throws passes to the hook's caller.
void NotifyHook(const char* hookName);
