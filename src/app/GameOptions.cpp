/*
 * Finds the default save directory and reads a window size, throwing an Error where there is no
 * usable answer.
 */
#include "app/GameOptions.h"

#include "engine/base/Error.h"

#include <sstream>

namespace fc {

std::filesystem::path DefaultDataDir()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "fennowcrag";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/fennowcrag";
    throw Error("neither XDG_DATA_HOME nor HOME is set; say where to save with --data-dir");
}

IVec2 ParseWindowSize(const std::string& text)
{
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;

    IVec2 size(0);
    char times = 0;
    std::istringstream stream(text);
    stream >> size.x >> times >> size.y;
    // In "540x960 " the space stops the reading before the end; "540x" leaves the height at 0, and
    // clamping turns 32 into 64, so all three are refused.
    if (!stream.eof() || times != 'x' || size != glm::clamp(size, kSmallest, kLargest))
        throw Error("\"{}\" is no size; write it like 540x960", text);
    return size;
}

} // namespace fc
