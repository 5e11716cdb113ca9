/*
 * Ends the process through one shared handler slot, which stays empty unless SetProcessEndForTest
 * fills it.
 */
#include "platform/ProcessEnd.h"

#include <cstdlib>

namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void EndProcess(int status) {
    if (Handler()) {
        Handler()(status);
        std::abort(); // the handler broke its contract by returning
    }
    // Reached only with an empty handler slot.
    std::exit(status);
}

void SetProcessEndForTest(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}
