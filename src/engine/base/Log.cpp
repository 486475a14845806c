/*
 * Passes each line first to the listeners of the calling thread, whatever its level, and then, if
 * the level is high enough, to one logger that all threads share.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace fc::Log {
namespace {

Level lowestLevel = Level::Info;

// Made on first use, which the language guards against two threads at once; the sink locks for
// each line.
spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        spdlog::logger made("fennowcrag", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %l: %v");
        // Write does the filtering; the library's default level would drop Debug lines.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

// Each thread has its own listeners, so that a worker's line never runs the game's code.
Signal<Level, std::string_view>& Lines()
{
    thread_local Signal<Level, std::string_view> lines;
    return lines;
}

} // namespace

void SetLevel(Level lowestShown)
{
    lowestLevel = lowestShown;
}

void Write(Level level, std::string_view text)
{
    Lines().Emit(level, text);
    if (level < lowestLevel)
        return;

    switch (level) {
    case Level::Debug: return Logger().debug(text);
    case Level::Info: return Logger().info(text);
    case Level::Warn: return Logger().warn(text);
    case Level::Error: return Logger().error(text);
    case Level::Unhandled: return Logger().error("unhandled exception: {}", text);
    }
}

// Hears only lines written on the thread that subscribes.
Subscription Listen(std::function<void(Level, std::string_view)> listener)
{
    return Lines().Connect(std::move(listener));
}

} // namespace fc::Log
