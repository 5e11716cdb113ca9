#pragma once
// Local time is UTC for the scope, so texts of local time are the same on every machine.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class ScopedUtcZone {
public:
    ScopedUtcZone() {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    ~ScopedUtcZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedUtcZone(const ScopedUtcZone&) = delete;
    ScopedUtcZone& operator=(const ScopedUtcZone&) = delete;

private:
    std::optional<std::string> saved_;
};
