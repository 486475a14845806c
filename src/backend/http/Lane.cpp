/*
 * Runs submitted work on a fixed set of threads, within limits per address and token. Submit
 * counts a job and queues it; Serve takes it, runs `work`, gives its share back through Release,
 * then calls `then`. One mutex guards the queues, counts and stop flag, and is not held while a
 * job's functions run.
 */
#include "backend/http/Lane.h"

namespace fc {
namespace {

bool IsFull(const std::unordered_map<std::string, std::size_t>& counts, const std::string& key,
            std::size_t most)
{
    if (key.empty() || most == 0)
        return false;
    const auto count = counts.find(key);
    return count != counts.end() && count->second >= most;
}

void Count(std::unordered_map<std::string, std::size_t>& counts, const std::string& key, int change)
{
    if (key.empty())
        return;
    std::size_t& count = counts[key];
    // A change of -1 becomes the largest size_t and the sum wraps: 2 comes to 1, and 1 to 0, which
    // drops the key.
    count += static_cast<std::size_t>(change);
    if (count == 0)
        counts.erase(key);
}

} // namespace

Lane::Lane(const LaneLimits& limits) : m_limits(limits)
{
    for (int i = 0; i < limits.threads; ++i)
        m_threads.emplace_back(&Lane::Serve, this);
}

Lane::~Lane()
{
    {
        const std::scoped_lock lock(m_waiting);
        m_stopping = true;
        // Jobs still queued are dropped with neither `work` nor `then` called; one already running
        // finishes both before its thread is joined.
        m_jobs.clear();
        m_jobsAhead.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

Lane::Verdict Lane::Submit(const std::string& address, const std::string& token, std::function<void()> work,
                           std::function<void()> then, bool ahead)
{
    {
        const std::scoped_lock lock(m_waiting);
        if (IsFull(m_byAddress, address, m_limits.perAddress) || IsFull(m_byToken, token, m_limits.perToken))
            return Verdict::OverShare;
        std::deque<Job>& jobs = ahead ? m_jobsAhead : m_jobs;
        if (jobs.size() >= m_limits.queue || m_stopping)
            return Verdict::Busy;
        Count(m_byAddress, address, 1);
        Count(m_byToken, token, 1);
        jobs.push_back({address, token, std::move(work), std::move(then)});
    }
    m_wake.notify_one();
    return Verdict::Taken;
}

void Lane::Serve()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_waiting);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty() || !m_jobsAhead.empty(); });
            if (m_stopping)
                return;
            std::deque<Job>& jobs = m_jobsAhead.empty() ? m_jobs : m_jobsAhead;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job.work();
        // Comes before `then` so that `then` can submit again for the same address: with a share
        // of 1 it would otherwise count against itself.
        Release(job);
        job.then();
    }
}

void Lane::Release(const Job& job)
{
    const std::scoped_lock lock(m_waiting);
    Count(m_byAddress, job.address, -1);
    Count(m_byToken, job.token, -1);
}

} // namespace fc
