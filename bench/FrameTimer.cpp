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

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instancecount)
{
    CallDriver<glDrawArraysInstanced>(__func__, mode, first, count, instancecount);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices,
                             GLsizei instancecount)
{
    CallDriver<glDrawElementsInstanced>(__func__, mode, count, type, indices, instancecount);
}

void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0,
                       GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter)
{
    CallDriver<glBlitFramebuffer>(__func__, srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask,
                                  filter);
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
