#pragma once

#include "engine/base/Log.h"

#include <string>

namespace fc {

/// Gathers the warnings and errors logged while it lives.
struct LogCapture {
    std::string text;
    Subscription listener = Log::Listen([this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warn)
            text.append(line).append("\n");
    });
};

} // namespace fc
