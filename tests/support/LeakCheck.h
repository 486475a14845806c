#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace fc {

/// Looks for leaks now, while every thread that is left (the GL driver's among them) waits, rather than at
/// exit, where the sanitizer's tracer can meet a thread halfway through ending and crash on it. Ends the
/// program with the sanitizer's report if anything leaked; the check at exit is then skipped.
inline void CheckLeaksNow()
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

} // namespace fc
