#pragma once

#include <chrono>

namespace fc {

/// What one frame took, in milliseconds. All but the first are processor time, which a busy machine
/// stretches far less.
struct FrameTime {
    double elapsed = 0;
    /// Of all threads. On software GL that is the whole cost of the picture.
    double process = 0;
    /// Of the game's thread.
    double thread = 0;
    /// The same without the GL driver's drawing, part of which software GL does inside the call.
    double own = 0;
};

/// Times one frame after another.
class FrameTimer {
public:
    /// Since the last lap.
    FrameTime Lap();

private:
    static FrameTime Now();

    FrameTime m_start = Now();
};

} // namespace fc
