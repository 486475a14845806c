#pragma once

#include "engine/text/Format.h"

namespace fc {

struct BuildVersion {
    /// The build number.
    static constexpr int verison = 1;

    static inline std::string versionString = Format("1.0.{0:D}", verison);
};

} // namespace fc
