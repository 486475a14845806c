#include "engine/storage/FileWriter.h"

#include "engine/base/Error.h"
#include "engine/storage/AtomicFile.h"

namespace fc {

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

void FileWriter::Write(std::filesystem::path file, std::string bytes, bool promised, Done done)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_queued.push_back({std::move(file), std::move(bytes), promised, std::move(done), {}});
        ++m_asked;
        if (promised)
            m_lastPromised = m_asked;
    }
    m_changed.notify_all();
}

void FileWriter::Collect()
{
    std::vector<Job> ended;
    {
        const std::scoped_lock lock(m_mutex);
        ended.swap(m_ended);
    }
    for (Job& job : ended)
        if (job.done)
            job.done(job.failure);
}

void FileWriter::WaitForPromised()
{
    std::unique_lock lock(m_mutex);
    WaitUntil(lock, m_lastPromised);
}

void FileWriter::WaitForAll()
{
    std::unique_lock lock(m_mutex);
    WaitUntil(lock, m_asked);
}

void FileWriter::WaitUntil(std::unique_lock<std::mutex>& lock, std::uint64_t ticket)
{
    m_changed.wait(lock, [&] { return m_finished >= ticket; });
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

        lock.unlock();
        try {
            WriteFileAtomically(job.file, job.bytes);
        } catch (const Error& error) {
            job.failure = error.what();
        }
        lock.lock();

        m_ended.push_back(std::move(job));
        ++m_finished;
        m_changed.notify_all();
    }
}

} // namespace fc
