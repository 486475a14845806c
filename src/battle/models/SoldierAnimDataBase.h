#pragma once

#include "battle/models/GPUAnimationAsset.h"
#include "core/types/SoldierType.h"

namespace fc {

class Assets;

/// The animation assets of all fifteen soldier types.
class SoldierAnimDataBase {
public:
    struct Entry {
        SoldierType type;
        GPUAnimationAsset asset;
    };

    /// Reads "models/<SoldierType>.xml" for every type. A fault is an `Error` that names its file and line.
    explicit SoldierAnimDataBase(const Assets& assets);

    const GPUAnimationAsset& Get(SoldierType type) const;

    std::vector<Entry> entries;
};

} // namespace fc
