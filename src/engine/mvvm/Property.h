#pragma once

#include "engine/base/Signal.h"

namespace fc {

/// A value that tells its observers when it changes. A copy takes the value and not the observers.
template <class T>
class Property {
public:
    Property() = default;
    Property(T value) : m_value(std::move(value)) {}
    Property(const Property& other) : m_value(other.m_value) {}

    Property& operator=(const Property& other) { return *this = other.m_value; }
    Property& operator=(const T& value)
    {
        Set(value);
        return *this;
    }

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }

    void Set(const T& value)
    {
        if (value == m_value)
            return;
        m_value = value;
        m_changed.Emit(m_value);
    }

    [[nodiscard]] Subscription Observe(std::function<void(const T&)> observer) const
    {
        return m_changed.Connect(std::move(observer));
    }

private:
    T m_value{};
    mutable Signal<const T&> m_changed;
};

} // namespace fc
