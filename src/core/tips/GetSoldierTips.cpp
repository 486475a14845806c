#include "core/tips/GetSoldierTips.h"

#include "core/widgets/TemplateFactory.h"

#include <cctype>

namespace fc {
namespace {

constexpr int kPooledTips = 3;

using GetSoldierTipsFactory = TemplateFactory;

} // namespace

GetSoldierTips::GetSoldierTips(Node& node)
    : WidgetComponent(node), SceneSingleton(this),
      m_pool(std::make_unique<GetSoldierTipsFactory>(Authored<std::string>("getSoldierTipsTemplate"), Root()),
             kPooledTips, kPooledTips)
{
}

Color GetSoldierTips::GetSoldierColor(SoldierType type) const
{
    return IsSoldierType(type) ? m_gradeColors[GradeOf(type) - kCommonGrade] : kWhite;
}

std::string GetSoldierTips::GetSoldierName(SoldierType type) const
{
    if (!IsSoldierType(type))
        return "";

    const std::string_view name = NameOf(type);
    const auto initial = static_cast<char>(std::tolower(name.front()));
    return GetEngine().localization.GetText(fmt::format("soldier.{}{}", initial, name.substr(1)));
}

std::string GetSoldierTips::GetSoldierSkillName(SoldierType type) const
{
    if (!IsHeroType(type))
        return "";

    const int hero = static_cast<int>(type) - static_cast<int>(SoldierType::JingYingHuoFaShi);
    return GetEngine().localization.GetText(fmt::format("skill.skill{}", hero + 1));
}

void GetSoldierTips::NewTips(Color color, std::string tips, float offset, bool coin)
{
    Text& text = ShowTip(color, std::move(tips), offset, 1);
    if (coin)
        lastCoinText = text;
}

void GetSoldierTips::NewGetSoldierTips(SoldierType type, int level, float showTime)
{
    ShowTip(GetSoldierColor(type), Localize("tips.getSoldier", level, GetSoldierName(type)), 0, showTime);
}

void GetSoldierTips::Announce(std::string_view key)
{
    if (instance)
        instance->NewTips(kWhite, instance->Localize(key));
}

Text& GetSoldierTips::ShowTip(Color color, std::string text, float offset, float showTime)
{
    Widget& tip = m_pool.Allocate();
    tip.SetParent(Root());
    tip.SetActive(true);
    tip.position = m_start.position + kUp * offset;
    tip.alpha = 1;

    // The last coin tip may have been this very text, which a bonus must not write over now.
    Text& label = tip.Find<Text>("text");
    if (lastCoinText == &label)
        lastCoinText = nullptr;
    label.SetText(std::move(text));
    label.color = color;

    Animate(Tween::PopIn(tip, 0.25f)
                .Wait(showTime)
                .Append(Tween::Move(tip, m_end.position + kUp * offset, 1))
                .Join(Tween::Fade(tip, 0, 1))
                .Then([this, &tip, &label] {
                    // Gone from the screen, so a bonus can no longer join it.
                    if (lastCoinText == &label)
                        lastCoinText = nullptr;
                    m_pool.Free(tip);
                }));
    return label;
}

} // namespace fc
