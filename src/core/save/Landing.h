#pragma once

#include "engine/time/Routine.h"

#include <memory>

namespace fc {

/// The moment at which a change reaches the disk. Whatever owes or grants hands one back, and what shows
/// the outcome waits for it: `co_await landing.Wait()`.
class Landing {
public:
    /// Nothing to wait for.
    Landing() = default;
    /// Set by the save service when the write that carries the change has landed.
    explicit Landing(std::shared_ptr<const bool> landed) : m_landed(std::move(landed)) {}

    bool HasLanded() const { return !m_landed || *m_landed; }
    Pause Wait() const
    {
        return Until([landed = m_landed] { return !landed || *landed; });
    }

private:
    std::shared_ptr<const bool> m_landed;
};

} // namespace fc
