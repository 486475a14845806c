#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cmath>

namespace fc {

/// An empty engine on a virtual clock, with a data folder of its own. An exception that reaches the frame
/// loop fails the test, unless the test takes it out of `unhandled`.
class EngineTest : public testing::Test {
protected:
    /// 2025-03-10, 04:00 UTC.
    static constexpr std::int64_t kStartTime = 1'741'579'200;
    static constexpr double kFrame = 1.0 / 30;

    EngineTest() { engine.clock.SetCalendar(kStartTime); }
    ~EngineTest() override { EXPECT_THAT(unhandled, testing::IsEmpty()); }

    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine.Step(kFrame);
    }

    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::vector<std::string> unhandled;
    Subscription logListener = Log::Listen([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Unhandled)
            unhandled.emplace_back(text);
    });
    TempDir dataDir;
    Engine engine{{.dataDir = dataDir.Path(), .deviceLanguage = Language::English}};
};

} // namespace fc
