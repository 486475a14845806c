#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace fc {

/// The base of whatever a `Ref` may point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { Expire(); }

    /// Turns every `Ref` to this object null, though its memory may last a little longer.
    void Expire()
    {
        m_expired = true;
        m_token.reset();
    }

private:
    template <class T>
    friend class Ref;

    std::weak_ptr<void> Token() const
    {
        if (!m_token && !m_expired)
            m_token = std::make_shared<char>();
        return m_token;
    }

    mutable std::shared_ptr<void> m_token;
    bool m_expired = false;
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U& object) : m_object(&object), m_token(static_cast<const Tracked&>(object).Token())
    {
    }

    template <std::derived_from<T> U>
    Ref(U* object) : Ref(object ? Ref(*object) : Ref())
    {
    }

    T* Get() const { return m_token.expired() ? nullptr : m_object; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        assert(Get());
        return Get();
    }

    bool operator==(const T* object) const { return Get() == object; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_token;
};

} // namespace fc
