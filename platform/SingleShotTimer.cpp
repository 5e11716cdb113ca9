#include "platform/SingleShotTimer.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Handler = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

Handler& Installed() {
    static Handler handler;
    return handler;
}

// The longest delay one Qt timer waits for: its interval is an int of milliseconds, and Qt
// rounds a long one to whole seconds, so the step is the last whole second below the int's end
// (INT_MAX itself would round up past it).
constexpr std::chrono::milliseconds kLongestStep{std::numeric_limits<int>::max() / 1000 * 1000};

void StartStep(QObject* context, std::chrono::milliseconds remaining,
               std::function<void()> callback) {
    const std::chrono::milliseconds step = std::min(remaining, kLongestStep);
    QTimer::singleShot(step, context,
                       [context, rest = remaining - step, callback = std::move(callback)] {
                           if (rest.count() > 0) {
                               StartStep(context, rest, callback);
                           } else {
                               callback();
                           }
                       });
}

} // namespace

void StartSingleShot(QObject* context, std::chrono::milliseconds delay,
                     std::function<void()> callback) {
    delay = std::max(delay, std::chrono::milliseconds{0});
    if (Installed()) {
        Installed()(delay, std::move(callback));
        return;
    }
    StartStep(context, delay, std::move(callback));
}

void SetSingleShotForTest(Handler handler) {
    Installed() = std::move(handler);
}
