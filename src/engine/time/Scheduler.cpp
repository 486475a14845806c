#include "engine/time/Scheduler.h"

#include "engine/base/Log.h"

namespace fc {

void Scheduler::Step()
{
    // By index: a task may start others, which take their first step in this same pass.
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        Task& task = *m_tasks[i];
        if (!task.IsOver() && !Log::Guarded([&] { task.Step(); }))
            task.Cancel();
    }
    std::erase_if(m_tasks, [](const auto& task) { return task->IsOver(); });
}

} // namespace fc
