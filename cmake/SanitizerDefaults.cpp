// Linked into every program of the sanitized build, which reads these options before its own environment's.

// The thread-local block of a library opened at run time is an ordinary heap block that the thread's table of
// such blocks points to, so the leak check finds what it holds without being told where it lies. Told, it is
// worse: the sanitizer takes a block that begins 16 bytes past a page boundary for one with an older C
// library's header in front, reads its range from that "header", and the leak check's tracer dies reading
// memory that is not there. The GL driver's libraries open such blocks in every test that draws.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
