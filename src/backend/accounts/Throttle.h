#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace fc {

/// Counts what each caller or account has done within a window that opens with the first time, and refuses
/// more than so many. Kept in memory: a restart forgives everyone.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    Throttle(int most, std::chrono::seconds window);

    /// Throws a `Refusal` that says how long to wait, once `key` has had its due. `what` names the counted
    /// things for the sender.
    void Check(const std::string& key, std::string_view what) const;
    /// Checks and counts at once, so that callers who come together cannot pass the limit together.
    void Take(const std::string& key, std::string_view what);
    /// Uncounts one that `Take` counted after all.
    void GiveBack(const std::string& key);
    void Forget(const std::string& key);

private:
    struct Window {
        Clock::time_point end;
        int count = 0;
    };

    void CheckLocked(const std::string& key, std::string_view what, Clock::time_point now) const;

    const int m_most;
    const std::chrono::seconds m_window;
    mutable std::mutex m_counting;
    std::unordered_map<std::string, Window> m_windows;
    std::size_t m_sweepAt = 0;
};

} // namespace fc
