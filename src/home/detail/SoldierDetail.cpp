/*
 * Fills the detail window from the current type and level, and refills it whenever the level or
 * the explained skill changes. The handlers only change that state and then call FlushData, which
 * looks up the statistics and, if the type has a known element, goes on to the skill and element
 * texts. The 3D preview is shared with the screen beneath: the constructor notes what it showed,
 * and OnDismiss puts that back.
 */
#include "home/detail/SoldierDetail.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/preview/ShowUIHero.h"
#include "core/tips/GetSoldierTips.h"
#include "home/detail/ElementLore.h"

namespace fc {
namespace {

constexpr float kCheerDelay = 0.4f;

} // namespace

// The preview is noted here because the first InitSoldier may replace it.
SoldierDetail::SoldierDetail(Node& node) : Window(node), m_previewBefore(ShowUIHero::instance->Shown())
{
    Handle("OnClose", [this] { Dismiss(); });
    Handle("OnNextLevel", [this] { StepLevel(1); });
    Handle("OnLastLevel", [this] { StepLevel(-1); });
    Handle("OnShowElements", [this] { OnAttributeClick(false); });
    Handle("OnShowStatistics", [this] { OnAttributeClick(true); });
    Handle("OnExplainFirstSkill", [this] { OnSkillExplainClick(Explained::FirstSkill); });
    Handle("OnExplainUltimate", [this] { OnSkillExplainClick(Explained::Ultimate); });
    Handle("OnCloseExplanation", [this] { OnSkillExplainClick(Explained::Nothing); });
}

void SoldierDetail::InitSoldier(SoldierType type, int level)
{
    m_type = type;
    m_level = level;
    FlushData();
}

void SoldierDetail::OnDismiss()
{
    // An empty value means the preview was hidden before, so it is hidden again.
    if (m_previewBefore)
        ShowUIHero::instance->Show(m_previewBefore->type, m_previewBefore->level, 0);
    else
        ShowUIHero::instance->Hide();
    Find("figure").SetActive(false);
}

void SoldierDetail::FlushData()
{
    const SoldierProp* prop = m_gameDataService.GetSoldierProp(m_type, m_level);
    // Without statistics for this type and level, the widgets keep their former contents.
    if (!prop)
        return;
    ShowFigure(*prop);
    ShowStatistics(*prop);

    const SoldierHeroSkill* hero = BattleZoneProp::instance->GetSoldierHeroSkill(m_type);
    // A type with no hero skill, or with an element name the table lacks, gets no lore. Both
    // panels are then hidden and the rest is skipped, so the functions below can take references.
    const ElementLore* lore = hero ? ElementLore::Named(hero->AtteributName) : nullptr;
    Find("skills").SetActive(lore != nullptr);
    Find("element").SetActive(lore != nullptr);
    if (!lore)
        return;

    SetText("skillOneName", Localize(lore->role.skillName1));
    SetText("skillTwoName", Localize(lore->role.skillName2));
    Find<Image>("skillOneImage").SetSprite(hero->HeroOneImage);
    Find<Image>("skillTwoImage").SetSprite(hero->HeroTwoImage);
    SetColorAndSkillExplanation(*hero, *lore);
    // The explanation is filled even while its panel is closed, so it is up to date when opened.
    SetExplaination(*lore, *prop);
}

void SoldierDetail::ShowFigure(const SoldierProp& prop)
{
    for (const int grade : {kCommonGrade, kEliteGrade, kHeroGrade})
        Find(Format("grade{0}", grade)).SetActive(grade == GradeOf(m_type));

    SetText("soldierName", GetSoldierTips::instance->GetSoldierName(m_type));
    Find<Text>("soldierName").color = GetSoldierTips::instance->GetSoldierColor(m_type);
    Find<Text>("soldierLevel").SetNumber(prop.level);
    // The buttons stop at the same limits to which StepLevel clamps.
    Find<Button>("OnLastLevel").SetEnabled(m_level > 1);
    Find<Button>("OnNextLevel").SetEnabled(m_level < kMaxSoldierLevel);

    // The model makes its entrance anew only for a new suit of armour.
    if (std::exchange(m_shownSkin, prop.skin) != prop.skin)
        ShowUIHero::instance->Show(m_type, m_level, kCheerDelay);
}

void SoldierDetail::ShowStatistics(const SoldierProp& prop)
{
    Find<Text>("health").SetNumber(prop.hp);
    Find<Text>("attack").SetNumber(prop.attack);
    SetText("attackSpeed", Format("{0:F1}", prop.attackSpeed));
    Find<Text>("attackRange").SetNumber(prop.attackRange);
    Find<Text>("count").SetNumber(prop.num);
}

void SoldierDetail::SetColorAndSkillExplanation(const SoldierHeroSkill& hero, const ElementLore& lore)
{
    // The lookups are dereferenced unchecked, because each match-up in the table names an element
    // that has its own row. A new row must keep to this.
    const ElementLore& strong = *ElementLore::Named(lore.strongAgainst);
    const ElementLore& weak = *ElementLore::Named(lore.weakAgainst);
    Find<Image>("attributeImage").SetSprite(hero.AttributeImage);
    SetText("attributeName", Localize(lore.nameKey));
    // The pattern takes three names and then three colours, both in the order own, strong, weak.
    SetText("attributeText", Localize("soldier.heros", Localize(lore.nameKey), Localize(strong.nameKey),
                                      Localize(weak.nameKey), lore.color, strong.color, weak.color));
}

void SoldierDetail::SetExplaination(const ElementLore& lore, const SoldierProp& prop)
{
    const RoleSkillContent& role = lore.role;
    // Only x changes, which puts the arrow level with the button of the skill being explained.
    Find("arrows").position.x = Find(m_isSkill ? "OnExplainUltimate" : "OnExplainFirstSkill").position.x;
    SetText("skillExplainName", Localize(m_isSkill ? role.skillName2 : role.skillName1));
    SetText("skillExplainCaption", Localize(m_isSkill ? "soldier.energy" : "soldier.skillTime"));
    Find<Image>("skillExplainIcon").SetSprite(m_isSkill ? "icons/energy" : "icons/cooldown");
    if (m_isSkill) {
        Find<Text>("skillExplainHarm").SetNumber(prop.ultimateSkillDamage);
        Find<Text>("skillExplainTime").SetNumber(prop.maxEnergyPoint);
        // The localized text is itself a pattern, and the element's own function knows which
        // figures it takes.
        SetText("skillExplainExplanation",
                lore.explainUltimate(Localize(role.skillExplainExplanation2), prop));
        return;
    }
    // Splash damage is a multiple of the attack: 1.5 with an attack of 50 shows 75.
    SetText("skillExplainHarm", Format("{0:F0}", prop.splashDamage * static_cast<float>(prop.attack)));
    SetText("skillExplainTime", Format("{0:F1}", prop.skillCD));
    SetText("skillExplainExplanation", Localize(role.skillExplainExplanation1));
}

void SoldierDetail::StepLevel(int step)
{
    const int level = std::clamp(m_level + step, 1, kMaxSoldierLevel);
    // The exchange stores the new level before FlushData reads it, and tells whether it differs.
    // At level 1 a step of -1 clamps back to 1, so nothing is redrawn.
    if (std::exchange(m_level, level) != level)
        FlushData();
}

void SoldierDetail::OnAttributeClick(bool isTrue)
{
    Find("chartCatcher").interactable = !isTrue;
    // Going over to the chart also closes an open skill explanation.
    if (!isTrue)
        OnSkillExplainClick(Explained::Nothing);
    Find("group").SetActive(isTrue);
    Find("attribute").SetActive(!isTrue);
}

void SoldierDetail::OnSkillExplainClick(Explained explained)
{
    const bool open = explained != Explained::Nothing;
    // Must be set before FlushData, since SetExplaination picks the skill by it. Closing also
    // resets it to the first skill.
    m_isSkill = explained == Explained::Ultimate;
    Find("skillExplain").SetActive(open);
    Find("explanationCatcher").SetActive(open);
    if (open)
        FlushData();
}

void SoldierDetail::SetText(std::string_view widget, std::string text) const
{
    Find<Text>(widget).SetText(std::move(text));
}

} // namespace fc
