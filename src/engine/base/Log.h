#pragma once

#include "engine/base/Signal.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

/// The developers' log, on standard error.
namespace fc::Log {

/// `Unhandled` marks an exception that reached the frame loop: a fault of ours, which fails a test.
enum class Level { Debug, Info, Warn, Error, Unhandled };

void SetLevel(Level lowestShown);
void Write(Level level, std::string_view text);

/// Hears every line, whether or not it is shown.
[[nodiscard]] Subscription Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code for the frame loop, so that one failing piece does not take the others with it.
template <class Action>
bool Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Write(Level::Unhandled, error.what());
        return false;
    }
}

} // namespace fc::Log
