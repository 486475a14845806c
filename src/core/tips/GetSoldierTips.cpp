/*
 * Looks up colours and localized names for soldier types, and floats short texts over the
 * interface. Every tip goes through ShowTip, which takes a widget from the pool, gives it the next
 * id, records it in m_showing and animates it. Both ways out, the end of that animation and
 * Withdraw, finish in Free, which drops the record and returns the widget.
 */
#include "core/tips/GetSoldierTips.h"

#include "core/widgets/TemplateFactory.h"

#include <cctype>

namespace fc {
namespace {

constexpr int kPooledTips = 3;
constexpr float kWithdrawSeconds = 0.2f;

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
    // Grades start at 1 and the array at 0: a QiBing has grade 2 and gets m_gradeColors[1].
    return IsSoldierType(type) ? m_gradeColors[GradeOf(type) - kCommonGrade] : kWhite;
}

std::string GetSoldierTips::GetSoldierName(SoldierType type) const
{
    if (!IsSoldierType(type))
        return "";

    const std::string_view name = NameOf(type);
    const auto initial = static_cast<char>(std::tolower(name.front()));
    // Only the first letter is lowered, so the name "JianShi" gives the key "soldier.jianShi".
    return GetEngine().localization.GetText(fmt::format("soldier.{}{}", initial, name.substr(1)));
}

std::string GetSoldierTips::GetSoldierSkillName(SoldierType type) const
{
    if (!IsHeroType(type))
        return "";

    // Heroes are numbered from the first hero type, and the keys from 1: AiRenZhanShi is 14 - 11 =
    // 3, which gives "skill.skill4".
    const int hero = static_cast<int>(type) - static_cast<int>(SoldierType::JingYingHuoFaShi);
    return GetEngine().localization.GetText(fmt::format("skill.skill{}", hero + 1));
}

void GetSoldierTips::NewTips(Color color, std::string tips, float offset, bool coin)
{
    Text& text = ShowTip(color, std::move(tips), offset, 1);
    // Must follow ShowTip, which clears lastCoinText when the pool hands out the same text again.
    if (coin)
        lastCoinText = text;
}

void GetSoldierTips::NewGetSoldierTips(SoldierType type, int level, float showTime)
{
    ShowTip(GetSoldierColor(type), Localize("tips.getSoldier", level, GetSoldierName(type)), 0, showTime);
}

GetSoldierTips::TipId GetSoldierTips::Tell(std::string_view key)
{
    if (!instance)
        return 0;
    instance->NewTips(kWhite, instance->Localize(key));
    // ShowTip has just raised m_lastTip, so this is the id of the new tip. The first id is 1,
    // which leaves 0 free to mean none.
    return instance->m_lastTip;
}

void GetSoldierTips::Withdraw(TipId tip)
{
    if (!instance || tip == 0)
        return;
    // Searched by id and not by widget, because a pooled widget may by now be showing a later tip.
    const auto showing = std::ranges::find(instance->m_showing, tip, &Showing::id);
    if (showing == instance->m_showing.end())
        return;
    Widget& widget = *showing->tip;
    // The callback holds the widget and not the record, since records shift in the vector when
    // another tip is freed.
    instance->Animate(showing->track,
                      Tween::Fade(widget, 0, kWithdrawSeconds).Then([&widget] { instance->Free(widget); }));
}

Text& GetSoldierTips::ShowTip(Color color, std::string text, float offset, float showTime)
{
    Widget& tip = m_pool.Allocate();
    tip.SetParent(Root());
    tip.SetActive(true);
    // A pooled widget comes back moved and faded, so its position and alpha are set anew.
    tip.position = m_start.position + kUp * offset;
    tip.alpha = 1;

    // The last coin tip may have been this very text, which a bonus must not write over now.
    Text& label = tip.Find<Text>("text");
    if (lastCoinText == &label)
        lastCoinText = nullptr;
    label.SetText(std::move(text));
    label.color = color;

    Showing& showing = m_showing.emplace_back(Showing{++m_lastTip, &tip, {}});
    // The same offset is added to start and end, so tips at different heights rise in parallel.
    showing.track = Animate(Tween::PopIn(tip, 0.25f)
                                .Wait(showTime)
                                .Append(Tween::Move(tip, m_end.position + kUp * offset, 1))
                                .Join(Tween::Fade(tip, 0, 1))
                                .Then([this, &tip] { Free(tip); }));
    return label;
}

void GetSoldierTips::Free(Widget& tip)
{
    // Gone from the screen, so a bonus can no longer join it.
    if (lastCoinText == &tip.Find<Text>("text"))
        lastCoinText = nullptr;
    std::erase_if(m_showing, [&](const Showing& showing) { return showing.tip == &tip; });
    m_pool.Free(tip);
}

} // namespace fc
