/*
 * Keeps a compile-time table of five elements, each with its text keys, colour, match-ups and a
 * function that writes its ultimate skill's figures into a pattern. Named finds a row by exact
 * comparison and returns a pointer into that static table, so the result stays valid and is not
 * the caller's to free.
 */
#include "home/detail/ElementLore.h"

#include "core/data/SoldierProp.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <array>

namespace fc {
namespace {

// Each instantiation fits `ElementLore::explainUltimate`, so a row chooses its figures by listing
// members. Their order is that of the pattern's arguments: fire gives damage, seconds, amount, but
// water gives damage, amount, seconds.
template <auto... Fields>
std::string Fill(std::string_view pattern, const SoldierProp& prop)
{
    return Format(pattern, prop.*Fields...);
}

constexpr auto kDamage = &SoldierProp::ultimateSkillDamage;
constexpr auto kBuffAmount = &SoldierProp::ultimateSkillBuffDamage;
constexpr auto kBuffSeconds = &SoldierProp::ultimateSkillBuffDuration;

// clang-format off
constexpr std::array kLore{
    ElementLore{"火", "soldier.fire", "#df3737", "电", "水",
                {"soldier.god", "soldier.sacred", "soldier.summon", "soldier.inflict"},
                Fill<kDamage, kBuffSeconds, kBuffAmount>},
    ElementLore{"水", "soldier.water", "#4dafff", "火", "电",
                {"soldier.thousand", "soldier.frost", "soldier.atregula", "soldier.inflicts"},
                Fill<kDamage, kBuffAmount, kBuffSeconds>},
    ElementLore{"电", "soldier.electricity", "#6d7afa", "水", "火",
                {"soldier.call", "soldier.lightning", "soldier.summonth", "soldier.deal"},
                Fill<kDamage, kBuffSeconds>},
    ElementLore{"光", "soldier.light", "#ffd12a", "暗", "光",
                {"soldier.fearless", "soldier.holy", "soldier.every", "soldier.all"},
                Fill<kBuffAmount>},
    ElementLore{"暗", "soldier.dark", "#ac4efa", "光", "暗",
                {"soldier.shock", "soldier.arrogant", "soldier.slam", "soldier.after"},
                Fill<kBuffSeconds>},
};
// clang-format on

} // namespace

const ElementLore* ElementLore::Named(std::string_view atteributName)
{
    const auto found = std::ranges::find(kLore, atteributName, &ElementLore::atteributName);
    return found == kLore.end() ? nullptr : &*found;
}

} // namespace fc
