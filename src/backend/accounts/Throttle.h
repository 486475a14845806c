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
    /// Within the key's window.
    int Count(const std::string& key) const;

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

/// Counts the wrong tries at each key within a window that opens with the first, like `Throttle`; once there
/// are as many as it allows, it lets one more through only in each window's share, `window / allowed`: tries
/// are spaced out, never refused for the window's whole length.
class Spacing {
public:
    using Clock = std::chrono::steady_clock;

    Spacing(int allowed, std::chrono::seconds window);

    /// Throws a `Refusal` that says how long to wait when the key's next try is not due yet; otherwise the
    /// next is due a share later.
    void Take(const std::string& key, std::string_view what);
    /// Throws as `Take` does, but leaves the next try due when it was.
    void Check(const std::string& key, std::string_view what);
    void CountWrong(const std::string& key);

private:
    struct Record {
        Clock::time_point windowEnd;
        Clock::time_point nextDue;
        int wrong = 0;
    };

    /// The key's record when it is spaced and its next try is due; nothing when it is not spaced.
    Record* DueLocked(const std::string& key, std::string_view what, Clock::time_point now);

    const int m_allowed;
    const std::chrono::seconds m_window;
    const Clock::duration m_share;
    std::mutex m_counting;
    std::unordered_map<std::string, Record> m_records;
    std::size_t m_sweepAt;
};

} // namespace fc
