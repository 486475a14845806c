#include "FrameTimer.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <ctime>
#include <utility>

namespace {

double drawingMilliseconds = 0;

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

template <auto Function, class... Arguments>
void CallDriver(const char* name, Arguments... arguments)
{
    static const auto original = reinterpret_cast<decltype(Function)>(dlsym(RTLD_NEXT, name));
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    original(arguments...);
    drawingMilliseconds += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

} // namespace

// These take the place of the GL calls that put pixels into a target. Uploads and compiling a shader's source
// are left to count as the game's own time.

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances)
{
    CallDriver<glDrawArraysInstanced>(__func__, mode, first, count, instances);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances)
{
    CallDriver<glDrawElementsInstanced>(__func__, mode, count, type, indices, instances);
}

void glBlitFramebuffer(GLint x0, GLint y0, GLint x1, GLint y1, GLint toX0, GLint toY0, GLint toX1, GLint toY1,
                       GLbitfield mask, GLenum filter)
{
    CallDriver<glBlitFramebuffer>(__func__, x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter);
}

namespace fc {

FrameTime FrameTimer::Lap()
{
    const FrameTime start = std::exchange(m_start, Now());
    return {m_start.elapsed - start.elapsed, m_start.process - start.process, m_start.thread - start.thread,
            m_start.own - start.own};
}

FrameTime FrameTimer::Now()
{
    const double thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID), thread,
            thread - drawingMilliseconds};
}

} // namespace fc
