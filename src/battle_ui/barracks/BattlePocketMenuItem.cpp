/*
 * Turns touches on a list cell into messages: a short, still press becomes a click and a longer
 * one a drag. The cell asks for its card by index and gets it through ShowData, which also clears
 * the mask and the highlight of the entry shown before.
 */
#include "battle_ui/barracks/BattlePocketMenuItem.h"

#include "core/messages/BoardMessages.h"
#include "engine/Engine.h"
#include "engine/input/TouchSelectable.h"

namespace fc {
namespace {

// The gap between the two times is deliberate dead space: a finger lifted after 0.25 seconds
// neither taps nor drags.
constexpr double kTapSeconds = 0.2;
constexpr double kHoldSeconds = 0.3;

/// How far a finger may stray, in canvas units. Neither a mouse nor a thumb keeps quite still for a tap.
constexpr float kTapSlip = 12;
constexpr float kHoldSlip = 20;

// Measures from the start to the present position, so a finger that strayed and came back counts
// as still.
float Slip(const TouchFinger& finger)
{
    return glm::distance(finger.position, finger.startPosition);
}

} // namespace

BattlePocketMenuItem::BattlePocketMenuItem(Node& node) : BarracksCard(node)
{
    auto& selectable = node.Add<TouchSelectable>();
    Keep(selectable.selectSet.Connect([this](const TouchFinger& finger) { OnSelectSet(finger); }));
    Keep(selectable.selectUp.Connect([this](const TouchFinger& finger) { OnSelectUp(finger); }));
}

void BattlePocketMenuItem::ScrollCellIndex(int idx)
{
    MessageHub::Publish(BattlePocketMenuListItem{{this}, idx});
}

void BattlePocketMenuItem::ShowData(SoldierDataPtr data)
{
    ShowCard(std::move(data));
    OpenMask(false);
    OpenSelect(false);
}

void BattlePocketMenuItem::OnSelectSet(const TouchFinger& finger)
{
    if (Answers(finger) && GetClock().RealTime() - finger.downTime > kHoldSeconds && Slip(finger) < kHoldSlip)
        Publish(BattlePocketMenuClickType::Drag);
}

void BattlePocketMenuItem::OnSelectUp(const TouchFinger& finger)
{
    const double now = GetClock().RealTime();
    const bool tapped = now - finger.downTime < kTapSeconds && Slip(finger) < kTapSlip;
    // A second tap within 0.2 seconds of the last answered one is dropped: after one at 10.0,
    // 10.15 is ignored and 10.25 counts. The first always passes this test, as the stored time
    // starts at minus infinity.
    if (!Answers(finger) || !tapped || now - m_clickTime <= kTapSeconds)
        return;

    m_clickTime = now;
    Publish(BattlePocketMenuClickType::Click);
}

bool BattlePocketMenuItem::Answers(const TouchFinger& finger) const
{
    return &finger == GetEngine().input.FirstFinger() && GetData() && Root().IsInteractableInHierarchy();
}

void BattlePocketMenuItem::Publish(BattlePocketMenuClickType type)
{
    MessageHub::Publish(BattlePocketMenuViewClickType{{this}, type, GetData()});
}

} // namespace fc
