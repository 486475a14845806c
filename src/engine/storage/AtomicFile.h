#pragma once

#include "engine/base/Error.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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
    int folderFailure = 0;              ///< the `errno` that each sync of a folder fails with; 0 for none
    std::function<void()> beforeSync{}; ///< runs on the writing thread before each sync, and may throw
};

/// The copy kept beside a file: the last content of it known to be whole.
struct KeptCopy {
    std::filesystem::path path;
    /// None when no whole content is known: the copy there, if any, goes.
    std::optional<std::string> content;
};

/// Replaces a file, creating its folder if need be. Whenever the process or the machine stops, the path holds
/// the whole old content or the whole new one. Only the owner can read the file. A failure, also of a sync of
/// the file or of its folder, throws `WriteError`; it leaves the old file in place, but for a failed sync of
/// the folder after the rename, which leaves the new one there, not known to last.
///
/// With a `keep` path, that copy holds `keep.content` before the new content is put in place: the file that
/// is replaced takes that name too when it holds just that, and otherwise the copy is written anew.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, const KeptCopy& keep = {},
                         const DiskSeam& seam = {});

} // namespace fc
