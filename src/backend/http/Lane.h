#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace fc {

/// How much of one lane's work a caller may have waiting or running at once.
struct LaneLimits {
    int threads = 2;
    /// Waiting, from all callers together.
    std::size_t queue = 64;
    /// Waiting or running; 0 is no limit.
    std::size_t perAddress = 4;
    std::size_t perToken = 2;
};

/// Threads of their own for one kind of costly work, so that a crowd of it keeps no other kind waiting.
/// A caller past its share, or a full queue, is told so at once instead of waiting.
class Lane {
public:
    enum class Verdict {
        Taken,
        Busy,      ///< the queue is full
        OverShare, ///< the address or token has as much under way as it may
    };

    explicit Lane(const LaneLimits& limits);
    ~Lane();
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    /// `work` runs on one of the lane's threads, and `then` after the caller's share is given back. An
    /// empty `address` or `token` is not counted. Work `ahead` has a queue of its own, as long as the other,
    /// and is taken first: room kept for callers who are known, whatever a crowd of others does.
    Verdict Submit(const std::string& address, const std::string& token, std::function<void()> work,
                   std::function<void()> then, bool ahead = false);

private:
    struct Job {
        std::string address;
        std::string token;
        std::function<void()> work;
        std::function<void()> then;
    };

    void Serve();
    void Release(const Job& job);

    const LaneLimits m_limits;
    std::mutex m_waiting;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::deque<Job> m_jobsAhead;
    std::unordered_map<std::string, std::size_t> m_byAddress;
    std::unordered_map<std::string, std::size_t> m_byToken;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace fc
