#include "core/widgets/UIRefInstance.h"

#include "core/types/RankTiers.h"
#include "engine/Engine.h"

#include <algorithm>

namespace fc {

const Sprite& UIRefInstance::GetRankIcon(int score) const
{
    return GetEngine().sprites.Get(Format("ranks/tier{0}", RankTierOf(score)));
}

const Sprite* UIRefInstance::GetCountryTex(std::string_view country) const
{
    // The code comes from another player, and is about to become part of a path.
    if (country.size() != 2 || !std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return nullptr;

    SpriteLibrary& sprites = GetEngine().sprites;
    const std::string flag = Format("flags/{0}", country);
    return sprites.Has(flag) ? &sprites.Get(flag) : nullptr;
}

} // namespace fc
