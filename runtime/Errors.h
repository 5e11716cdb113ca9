#pragma once
// The two failure types a consultation can raise besides int.

#include <stdexcept>
#include <string>

// A runtime data error carrying the exact text to report ("Operator == datatype mismatch").
// The empty text is the deliberate silent abandon of a run.
class TextError : public std::runtime_error {
public:
    explicit TextError(const std::string& text) : std::runtime_error(text) {}
    std::string Text() const { return what(); }
};

// A failure of a platform component (what a COM error was), with its description text.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& description) : std::runtime_error(description) {}
    std::string Description() const { return what(); }
};
