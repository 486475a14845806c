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

    /// A white tip with the text of a key, for services, which also run in scenes that have no tips.
    static void Announce(std::string_view key);

    /// The text of the last coin tip while it is on the screen, which a video's bonus rewrites.
    Ref<Text> lastCoinText;

private:
    Text& ShowTip(Color color, std::string text, float offset, float showTime);

    const Widget& m_start = Find("start");
    const Widget& m_end = Find("end");
    const std::array<Color, 3> m_gradeColors{Authored<Color>("level1Color"), Authored<Color>("level2Color"),
                                             Authored<Color>("level3Color")};
    ObjectPool<Widget> m_pool;
};

} // namespace fc
