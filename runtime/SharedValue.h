#pragma once
// A record's field that never changes once set: either the record's own value, kept on the heap
// and shared by the record's copies, or a value that lives longer than every record referring to
// it (a static definition), which costs neither a copy nor an allocation.

#include <memory>
#include <utility>

template <class T> class SharedValue {
public:
    SharedValue() = default;

    void Own(T value) {
        m_own = std::make_shared<const T>(std::move(value));
        m_value = m_own.get();
    }
    // The value must outlive the record and every copy of it.
    void Refer(const T& value) {
        if (m_own) { // a record defined from static definitions never owns one
            m_own.reset();
        }
        m_value = &value;
    }
    const T& Get() const { return *m_value; }

private:
    // A static member rather than a function's static, so no access pays for a guard. g++
    // initialises it when compiling; clang with this standard library cannot (its std::string
    // is not constant-initialisable there), so it is not declared constinit.
    static inline const T kEmpty{};

    std::shared_ptr<const T> m_own;
    const T* m_value = &kEmpty; // into m_own's value, a referred value or kEmpty
};
