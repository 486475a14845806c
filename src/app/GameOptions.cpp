#include "app/GameOptions.h"

#include "engine/base/Error.h"

#include <sstream>

namespace fc {

IVec2 ParseWindowSize(const std::string& text)
{
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;

    IVec2 size(0);
    char times = 0;
    std::istringstream stream(text);
    stream >> size.x >> times >> size.y;
    if (!stream.eof() || times != 'x' || size != glm::clamp(size, kSmallest, kLargest))
        throw Error("\"{}\" is no size; write it like 540x960", text);
    return size;
}

} // namespace fc
