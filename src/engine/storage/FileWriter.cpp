/*
 * Hands file writes to one worker thread and brings their results back to the caller. Write queues
 * a job, Work takes it from the front and writes it without holding the lock, and Collect later
 * runs its callback. The mutex guards the queues and counters, and one condition variable wakes
 * both the worker and those waiting for it.
 */
#include "engine/storage/FileWriter.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace fc {

// m_thread is declared last, so the mutex and the queues exist before Work touches them.
FileWriter::FileWriter() : m_thread([this] { Work(); }) {}

FileWriter::~FileWriter()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
        m_queued.clear();
    }
    m_changed.notify_all();
    m_thread.join();
}

void FileWriter::Write(std::filesystem::path file, std::string bytes, KeptCopy keep, Done done)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_queued.push_back({std::move(file), std::move(bytes), std::move(keep), std::move(done), {}});
        ++m_asked;
    }
    m_changed.notify_all();
}

void FileWriter::Collect()
{
    std::vector<Job> ended;
    {
        const std::scoped_lock lock(m_mutex);
        // Swapped out so that the callbacks run without the lock and may call Write themselves.
        ended.swap(m_ended);
    }
    for (Job& job : ended)
        if (job.done)
            job.done(job.outcome);
}

bool FileWriter::WaitForAll(Clock::duration limit)
{
    std::unique_lock lock(m_mutex);
    // The count is taken now, so writes queued during the wait do not prolong it.
    const auto ended = [&, ticket = m_asked] { return m_finished >= ticket; };
    // Adding the largest duration to the present time would overflow, so this case waits without a
    // deadline.
    if (limit == Clock::duration::max()) {
        m_changed.wait(lock, ended);
        return true;
    }
    return m_changed.wait_for(lock, limit, ended);
}

void FileWriter::DropQueued()
{
    std::unique_lock lock(m_mutex);
    // With 5 asked, 2 finished and 2 queued, this leaves 3, so the wait below is for the one under
    // way.
    m_asked -= m_queued.size();
    m_queued.clear();
    m_changed.wait(lock, [&] { return m_finished >= m_asked; });
    m_ended.clear();
}

FileWriter::Clock::duration FileWriter::Busy() const
{
    const std::scoped_lock lock(m_mutex);
    return m_started ? Clock::now() - *m_started : Clock::duration::zero();
}

FileWriter::Clock::duration FileWriter::Longest() const
{
    const std::scoped_lock lock(m_mutex);
    return m_longest;
}

void FileWriter::SetSeam(const DiskSeam& seam)
{
    const std::scoped_lock lock(m_mutex);
    m_seam = seam;
}

FileWriter::Outcome FileWriter::Attempt(const Job& job, const DiskSeam& seam)
{
    // Whatever goes wrong is a write that failed: the thread lives on for the next one.
    try {
        WriteFileAtomically(job.file, job.bytes, job.keep, seam);
        return {};
    } catch (const WriteError& error) {
        // Code 0 would read as landed.
        return {error.code != 0 ? error.code : EIO, error.what()};
    } catch (const std::exception& error) {
        return {EIO, "Cannot write " + job.file.string() + ": " + error.what()};
    } catch (...) {
        return {EIO, "Cannot write " + job.file.string() + ": an unknown error"};
    }
}

void FileWriter::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || !m_queued.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_queued.front());
        m_queued.pop_front();
        m_started = Clock::now();
        const DiskSeam seam = m_seam;

        lock.unlock();
        job.outcome = Attempt(job, seam);
        lock.lock();

        m_longest = std::max(m_longest, Clock::now() - *std::exchange(m_started, std::nullopt));
        m_ended.push_back(std::move(job));
        ++m_finished;
        m_changed.notify_all();
    }
}

} // namespace fc
