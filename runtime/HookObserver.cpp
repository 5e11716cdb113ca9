#include "runtime/HookObserver.h"

#include <utility>

namespace {
std::function<void(const char*)>& Observer() {
    static std::function<void(const char*)> observer;
    return observer;
}
} // namespace

void SetHookObserver(std::function<void(const char* hookName)> observer) {
    Observer() = std::move(observer);
}

void NotifyHook(const char* hookName) {
    // A copy, so an observer that replaces itself while it runs stays alive until it returns.
    const std::function<void(const char*)> observer = Observer();
    if (observer) {
        observer(hookName);
    }
}
