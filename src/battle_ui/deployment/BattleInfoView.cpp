/*
 * Binds both troop counts to the level data and scales the "VS" as the panel comes and goes.
 */
#include "battle_ui/deployment/BattleInfoView.h"

namespace fc {

BattleInfoView::BattleInfoView(Node& node) : View(node)
{
    BindText(Find<Text>("myBingNum"), m_viewModel.levelData.myUnitNum);
    BindText(Find<Text>("enemyBingNum"), m_viewModel.levelData.enemyUnitNum);
    Handle("OnAutoMerge", [this] { m_viewModel.OnAutoMerge(); });
}

void BattleInfoView::Show(bool value)
{
    if (!value) {
        Disappear(Tween::Scale(m_vsTransform, 0, m_showDuration));
        return;
    }
    // Starts from nothing, even when an earlier hide was cut short.
    m_vsTransform.scale = Vec3(0);
    Appear(Tween::Scale(m_vsTransform, 1, m_showDuration));
}

} // namespace fc
