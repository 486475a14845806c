#pragma once

#include "core/types/SoldierType.h"
#include "engine/mvvm/WidgetComponent.h"
#include "engine/scene/ObjectPool.h"

namespace fc {

/// Knows how the interface presents a soldier type, and shows the floating tips.
class GetSoldierTips : public WidgetComponent, public SceneSingleton<GetSoldierTips> {
public:
    explicit GetSoldierTips(Node& node);

    /// The colour of the type's grade; white for what is no soldier.
    Color GetSoldierColor(SoldierType type) const;
    int GetSoldierLevel(SoldierType type) const { return GradeOf(type); }

    /// In the present language; empty for a type that has none.
    std::string GetSoldierName(SoldierType type) const;
    std::string GetSoldierSkillName(SoldierType type) const;

    /// A text that pops in `offset` above the usual place, stays a second, then rises and fades.
    void NewTips(Color color, std::string tips, float offset = 0, bool coin = false);
    void NewGetSoldierTips(SoldierType type, int level, float showTime);

    /// Tells one tip from another, to take it back; 0 is none.
    using TipId = std::uint64_t;

    /// A white tip with the text of a key, for services, which also run in scenes that have no tips.
    static void Announce(std::string_view key) { Tell(key); }
    /// As `Announce`, and says which tip it showed.
    static TipId Tell(std::string_view key);

    /// Fades a tip out at once, for what it says no longer holds. One that has gone is left alone.
    static void Withdraw(TipId tip);

    /// The text of the last coin tip while it is on the screen, which a video's bonus rewrites.
    Ref<Text> lastCoinText;

private:
    /// A tip on the screen.
    struct Showing {
        TipId id;
        Widget* tip;
        TweenHandle track;
    };

    Text& ShowTip(Color color, std::string text, float offset, float showTime);
    void Free(Widget& tip);

    const Widget& m_start = Find("start");
    const Widget& m_end = Find("end");
    const std::array<Color, 3> m_gradeColors{Authored<Color>("level1Color"), Authored<Color>("level2Color"),
                                             Authored<Color>("level3Color")};
    ObjectPool<Widget> m_pool;
    std::vector<Showing> m_showing;
    TipId m_lastTip = 0;
};

} // namespace fc
