/*
 * Limits how often something may happen for a key, with one map entry per key under a mutex.
 * `Throttle` counts in fixed windows and refuses once the count is full; `Spacing` counts wrong
 * tries and then lets tries through one share apart. A refusal is thrown as a `Refusal` before
 * anything is counted, so refused calls neither add to a count nor lengthen a wait. Both sweep
 * ended entries only while adding, and treat an ended entry that is still stored as if it were
 * absent.
 */
#include "backend/accounts/Throttle.h"

#include "backend/Refusal.h"

#include <algorithm>

namespace fc {
namespace {

/// Windows that have ended are swept out once there are this many, so that a crowd of made-up names leaves
/// nothing behind.
constexpr std::size_t kSweepAt = 10'000;

} // namespace

Throttle::Throttle(int most, std::chrono::seconds window)
    : m_most(most), m_window(window), m_sweepAt(kSweepAt)
{
}

void Throttle::Check(const std::string& key, std::string_view what) const
{
    const std::scoped_lock lock(m_counting);
    CheckLocked(key, what, Clock::now());
}

void Throttle::Take(const std::string& key, std::string_view what)
{
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(m_counting);
    CheckLocked(key, what, now);
    if (m_windows.size() >= m_sweepAt) {
        // Must come before the key's entry is made: a new entry's end is the clock's epoch, so the
        // sweep would erase it and leave the reference dangling.
        std::erase_if(m_windows, [now](const auto& entry) { return entry.second.end <= now; });
        // While most windows are still open, the next sweep waits until there are twice as many.
        m_sweepAt = std::max(kSweepAt, 2 * m_windows.size());
    }
    Window& window = m_windows[key];
    // True for a new entry as well as an ended one, so both start a fresh window here.
    if (window.end <= now)
        window = {now + m_window, 0};
    ++window.count;
}

void Throttle::GiveBack(const std::string& key)
{
    const std::scoped_lock lock(m_counting);
    const auto window = m_windows.find(key);
    // The entry may have been forgotten or swept since it was counted; the count never drops below
    // zero.
    if (window != m_windows.end() && window->second.count > 0)
        --window->second.count;
}

void Throttle::Forget(const std::string& key)
{
    const std::scoped_lock lock(m_counting);
    m_windows.erase(key);
}

int Throttle::Count(const std::string& key) const
{
    const std::scoped_lock lock(m_counting);
    const auto window = m_windows.find(key);
    return window == m_windows.end() || window->second.end <= Clock::now() ? 0 : window->second.count;
}

void Throttle::CheckLocked(const std::string& key, std::string_view what, Clock::time_point now) const
{
    const auto window = m_windows.find(key);
    if (window == m_windows.end() || window->second.end <= now || window->second.count < m_most)
        return;
    // Rounded up, so that the wait told is long enough: with 39.5 s left, the sender hears 40 s.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(window->second.end - now);
    throw Refusal(HttpStatus::TooManyRequests, "too many {}, wait {} s", what, wait.count());
}

Spacing::Spacing(int allowed, std::chrono::seconds window)
    : m_allowed(allowed), m_window(window), m_share(window / std::max(allowed, 1)), m_sweepAt(kSweepAt)
{
}

void Spacing::Take(const std::string& key, std::string_view what)
{
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(m_counting);
    // Checked and moved on under one lock, so two callers cannot both use the same due try.
    if (Record* record = DueLocked(key, what, now))
        record->nextDue = now + m_share;
}

void Spacing::Check(const std::string& key, std::string_view what)
{
    const std::scoped_lock lock(m_counting);
    DueLocked(key, what, Clock::now());
}

// The pointer leads into `m_records`, so it may be used only while the caller still holds
// `m_counting`.
Spacing::Record* Spacing::DueLocked(const std::string& key, std::string_view what, Clock::time_point now)
{
    const auto record = m_records.find(key);
    if (record == m_records.end() || record->second.windowEnd <= now || record->second.wrong < m_allowed)
        return nullptr;
    if (record->second.nextDue > now) {
        const auto wait = std::chrono::ceil<std::chrono::seconds>(record->second.nextDue - now);
        throw Refusal(HttpStatus::TooManyRequests, "too many {}, wait {} s", what, wait.count());
    }
    return &record->second;
}

void Spacing::CountWrong(const std::string& key)
{
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(m_counting);
    if (m_records.size() >= m_sweepAt) {
        std::erase_if(m_records, [now](const auto& entry) { return entry.second.windowEnd <= now; });
        m_sweepAt = std::max(kSweepAt, 2 * m_records.size());
    }
    Record& record = m_records[key];
    // The next try is due at once, so the first one after the limit is reached still passes. With
    // 10 allowed in 900 s, the eleventh `Take` goes through and puts the next 90 s later.
    if (record.windowEnd <= now)
        record = {now + m_window, now, 0};
    ++record.wrong;
    // Each wrong try while spaced keeps the window open.
    if (record.wrong >= m_allowed)
        record.windowEnd = std::max(record.windowEnd, now + m_window);
}

} // namespace fc
