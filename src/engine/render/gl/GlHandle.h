#pragma once

#include <utility>

namespace fc {

/// Owns one GL object name. It must be destroyed while its context is still alive.
class GlHandle {
public:
    using Deleter = void (*)(unsigned id);

    GlHandle() = default;
    GlHandle(unsigned id, Deleter deleter) : m_id(id), m_deleter(deleter) {}
    GlHandle(GlHandle&& other) noexcept : m_id(std::exchange(other.m_id, 0)), m_deleter(other.m_deleter) {}

    GlHandle& operator=(GlHandle&& other) noexcept
    {
        std::swap(m_id, other.m_id);
        std::swap(m_deleter, other.m_deleter);
        return *this;
    }

    ~GlHandle()
    {
        if (m_id != 0)
            m_deleter(m_id);
    }

    unsigned Id() const { return m_id; }

private:
    unsigned m_id = 0;
    Deleter m_deleter = nullptr;
};

} // namespace fc
