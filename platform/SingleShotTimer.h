#pragma once
// The single-shot timer seam: calls a function once, on the thread of a context object, after a
// delay, unless the context is destroyed first. Tests install a handler that keeps the calls,
// so they fire them when they choose instead of waiting.

#include <chrono>
#include <functional>

class QObject;

// A negative delay counts as none. Delays longer than a Qt timer can hold are waited for in
// steps, so a long interval never wraps into a short one.
void StartSingleShot(QObject* context, std::chrono::milliseconds delay,
                     std::function<void()> callback);

// Receives every call in place of the real timer; an empty handler restores it.
void SetSingleShotForTest(
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> handler);
