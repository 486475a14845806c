/*
 * Declares a label that is given a node to follow and calls FollowTarget on each late update.
 * Callers reach it through IUnitLevelTips, while the two button handlers stay private.
 */
#pragma once

#include "battle/board/IUnitLevelTips.h"
#include "core/widgets/LevelStars.h"

namespace fc {

/// The name and level over the selected group, with its recycle and attribute buttons.
class UnitLevelTips : public WidgetComponent, public IUnitLevelTips {
public:
    explicit UnitLevelTips(Node& node);

    void Show(Node& target, SoldierType type, int level, float height) override;
    void ShowHuiShou(bool show) override;
    void Hide() override;

private:
    void LateUpdate() override { FollowTarget(); }

    void FollowTarget();
    void OnHuiShou();
    void OnShuXing();

    // Bound by name as the object is built and held as references, so the layout has to supply
    // these names.
    Widget& m_plate = Find("plate");
    Text& m_soliderName = Find<Text>("soliderName");
    LevelStars& m_level = Attach<LevelStars>("stars");
    Widget& m_huiShou = Find("huiShou");
    Widget& m_shuXing = Find("shuXing");
    const Vec3 m_worldOffset = Authored<Vec3>("worldOffset");
    const Vec3 m_hangingOffset = Authored<Vec3>("hangingOffset");
    const float m_headroom = Authored<float>("headroom");

    Ref<Node> m_target;
    Vec3 m_offset{0};
    bool m_showHuiShou = false;
    TweenHandle m_buttonsPop;
};

} // namespace fc
