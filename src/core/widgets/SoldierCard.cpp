/*
 * Picks a card's frame by grade and its portrait by type and level.
 */
#include "core/widgets/SoldierCard.h"

namespace fc {
namespace {

constexpr int kLevelsPerSkin = 3;

} // namespace

void SoldierCard::SetCardType(int index)
{
    if (index < kCommonGrade || index > kHeroGrade)
        return;
    for (Widget* card : m_cards)
        card->SetActive(card == m_cards[index - kCommonGrade]);
}

void SoldierCard::SetSoldier(SoldierType type, int level)
{
    SetCardType(GradeOf(type));
    // Three levels share a portrait: 1 to 3 give skin 0, 4 to 6 give 1. Only the portrait uses the
    // clamped level.
    const int skin = (std::clamp(level, 1, kMaxSoldierLevel) - 1) / kLevelsPerSkin;
    m_portrait.SetSprite(Format("portraits/{0}_{1}", NameOf(type), skin));
    m_level.SetLevel(level);
}

} // namespace fc
