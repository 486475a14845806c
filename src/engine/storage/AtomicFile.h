#pragma once

#include "engine/base/Error.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

namespace fc {

/// A write that did not reach the disk; `code` is the `errno` that stopped it.
class WriteError : public Error {
public:
    template <class... Args>
    explicit WriteError(int code, fmt::format_string<Args...> format, Args&&... args)
        : Error(format, std::forward<Args>(args)...), code(code)
    {
    }

    int code;
};

/// What a test makes of the disk: a delay before each sync, or a failure of every write.
struct DiskSeam {
    std::chrono::milliseconds syncDelay{0};
    int failure = 0;                    ///< the `errno` that each write fails with; 0 for none
    std::function<void()> beforeSync{}; ///< runs on the writing thread before each sync, and may throw
};

/// Replaces a file, creating its folder if need be. Whenever the process or the machine stops, the path holds
/// the whole old content or the whole new one. Only the owner can read the file. A failure throws
/// `WriteError` and leaves the old file in place.
///
/// With `keep`, the file that is replaced moves there, as one more name of the same bytes put in place by a
/// rename: `keep` then holds the last whole content before the new one, or what it held before.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const std::filesystem::path& keep = {}, const DiskSeam& seam = {});

} // namespace fc
