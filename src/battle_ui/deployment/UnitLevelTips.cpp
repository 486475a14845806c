/*
 * Places a tip with name, level and two buttons over a group on the board, and turns the buttons
 * into dialog messages about the selected group. Show fills the tip and resets the buttons to
 * hidden; ShowHuiShou then scales them in or out. The tip follows one node, while the buttons act
 * on the current selection, so the two need to be the same group.
 */
#include "battle_ui/deployment/UnitLevelTips.h"

#include "battle/board/DragGroup.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace fc {
namespace {

constexpr float kButtonPopSeconds = 0.1f;

} // namespace

UnitLevelTips::UnitLevelTips(Node& node) : WidgetComponent(node)
{
    Handle("OnHuiShou", [this] { OnHuiShou(); });
    Handle("OnShuXing", [this] { OnShuXing(); });
}

void UnitLevelTips::Show(Node& target, SoldierType type, int level, float height)
{
    m_target = target;
    m_offset = m_worldOffset + kUp * height;
    Root().SetActive(true);
    m_soliderName.SetText(GetSoldierTips::instance->GetSoldierName(type));
    m_soliderName.color = GetSoldierTips::instance->GetSoldierColor(type);
    m_level.SetLevel(level);

    m_showHuiShou = false;
    // A tween still running from the last target would go on writing the scales that are set to
    // zero next.
    m_buttonsPop.Kill();
    m_huiShou.scale = m_shuXing.scale = Vec3(0);
    // Reads the selection and not the target, so the group must be selected before the tip is
    // shown.
    m_huiShou.SetActive(!(DragGroup::currSelected && DragGroup::currSelected->tmp));

    // FollowTarget measures the plate, whose size depends on the texts just set.
    Root().Layout();
    FollowTarget();
}

void UnitLevelTips::ShowHuiShou(bool show)
{
    // Asking for the present state again returns here and does not restart the animation.
    if (std::exchange(m_showHuiShou, show) == show)
        return;

    const float scale = show ? 1 : 0;
    Animate(m_buttonsPop, Tween::Scale(m_huiShou, scale, kButtonPopSeconds)
                              .Insert(0, Tween::Scale(m_shuXing, scale, kButtonPopSeconds)));
}

void UnitLevelTips::Hide()
{
    Root().SetActive(false);
}

void UnitLevelTips::FollowTarget()
{
    if (!m_target)
        return;

    const Camera& camera = *GetNode().GetScene().mainCamera;
    const Vec2 screen = Root().ParentWidget()->Size();
    const Vec2 over = camera.WorldToScreenPoint(m_target->WorldPosition() + m_offset);
    const Vec2 under = camera.WorldToScreenPoint(m_target->WorldPosition() + m_hangingOffset);

    // The barracks push the front rows up to the top bar. There the tip hangs under the group: mirrored as a
    // whole, with each row turned upright again.
    const bool hangs = over.y + m_plate.Size().y > screen.y - m_headroom;
    const Vec2 point = hangs ? under : over;
    Root().SetWorldPosition({point, 0});
    Root().scale.y = hangs ? -1 : 1;
    for (Node* row : m_plate.Children())
        row->scale.y = Root().scale.y;

    // Over an outer column the pointer stays on the group, and the plate gives way to the screen's edge.
    const float reach = m_plate.Size().x / 2;
    // On a screen 1000 wide with a plate 300 wide, a point at 100 shifts the plate by 50, and one
    // at 500 leaves it centred. The plate must not be wider than the screen, or the clamp's bounds
    // would cross.
    m_plate.position.x = glm::clamp(point.x, reach, screen.x - reach) - point.x;
}

void UnitLevelTips::OnHuiShou()
{
    if (!DragGroup::currSelected)
        return;
    // Published before the deselection, since the message needs the group that is still selected.
    MessageHub::Publish(ShowHuiShouDialogMessage{{this}, *DragGroup::currSelected});
    DragGroup::DeselectCurrent();
}

void UnitLevelTips::OnShuXing()
{
    const DragGroup* group = DragGroup::currSelected;
    if (!group)
        return;
    MessageHub::Publish(ShowShuXingDialogMessage{{this}, group->type, group->level});
    DragGroup::DeselectCurrent();
}

} // namespace fc
