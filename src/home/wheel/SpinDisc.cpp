/*
 * Lays out the prize wheel and animates its spin. Draw puts a new set of prizes on the disc at
 * angle 0, while TurnTo and Flash hand their main tweens back, so the caller decides when those
 * run. Update derives the upright seats, the flicks of the pointer and the bulbs from the disc's
 * angle. Code that sets this angle by hand must set m_lastAngle too, or Update takes the jump for
 * motion.
 */
#include "home/wheel/SpinDisc.h"

#include "engine/Engine.h"
#include "home/wheel/SpinRewardView.h"
#include "home/wheel/SpinTips.h"

namespace fc {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSlotDegrees = kFullTurn / kSpinSlotCount;

/// Just under half a slot, so that the pointer never rests on a border.
constexpr float kMostOffCentre = 22.4f;

constexpr float kRattleDegrees = -15;
constexpr float kRattleSeconds = 1.5f;

long SlotsTurned(float angle)
{
    return std::lround(angle / kSlotDegrees);
}

} // namespace

SpinDisc::SpinDisc(Node& node) : WidgetComponent(node)
{
    for (int slot = 0; slot < kSpinSlotCount; ++slot) {
        Icon(slot).Add<SpinTips>(SpinItemType::JinBi);
        Widget& seat = *m_seats.emplace_back(Icon(slot).ParentWidget());
        seat.ParentWidget()->rotation.z = -kSlotDegrees * static_cast<float>(slot);
    }
}

void SpinDisc::Draw(const SpinInitData& data, const SpinRewardView& strip)
{
    m_pan.rotation.z = m_zhiZhenBK.rotation.z = m_lastAngle = 0;
    m_shading.Complete();
    m_focusLine.alpha = 0;
    KeepSeatsUpright();

    for (const SpinItem& item : data.items) {
        Image& icon = Icon(item.index);
        icon.sprite = strip.GetSpinSprite(item.type);
        icon.SetNativeSize();
        icon.Get<SpinTips>()->type = item.type;
        SlotPart<Text>("SpinItemTips", item.index).SetText(item.tips);
        SlotPart<Text>("rewardTips", item.index).SetKey(std::string(SpinKind::Of(item.type).nameKey));
    }
}

Tween SpinDisc::TurnTo(int slot)
{
    const float offset = GetEngine().random.Range(-kMostOffCentre, kMostOffCentre);
    // Dropping whole turns leaves the picture unchanged. The target below is absolute, so without
    // this a second spin would start close to its own target and hardly move.
    m_pan.rotation.z = m_lastAngle = std::fmod(m_pan.rotation.z, kFullTurn);
    m_zhiZhenBK.rotation.z = -offset;
    m_focusLine.alpha = 0;

    m_rattle.Complete();
    m_rattle = Animate(Tween::PunchRotation(m_spinZhiZhenTrans, {0, 0, kRattleDegrees}, kRattleSeconds));

    // For slot 2, an offset of 10 and a circle number of 4, turn is 10 + 1800 - 90 = 1720. A disc
    // at -1720 looks as it does at 80, which brings the slot, laid out at -90, to -10, the same
    // angle that m_zhiZhenBK was given above.
    const float turn = offset + (m_spinCircleNum + 1) * kFullTurn - kSlotDegrees * static_cast<float>(slot);
    return Tween::Rotate(m_pan, {0, 0, -turn}, m_spinRotDuration).With(m_spinAnimCurve);
}

Tween SpinDisc::Flash()
{
    const Tween shading = Tween::Fade(m_shade, 1, m_spinFlashDuration)
                              .Wait(m_shadeSeconds)
                              .Append(Tween::Fade(m_shade, 0, m_spinFlashDuration));
    // The shading runs as a tween of its own, so the returned sequence ends when the focus line is
    // in, while the shade may still be up; Draw completes it if need be.
    return Tween::Sequence()
        .Then([this, shading] { Animate(m_shading, shading); })
        .Append(Tween::Fade(m_focusLine, 1, m_spinFlashDuration));
}

void SpinDisc::KeepSeatsUpright() const
{
    // With the disc at 80 and the seat's parent at -90 the seat gets 10, and the three add up to
    // 0.
    for (Widget* seat : m_seats)
        seat->rotation.z = -m_pan.rotation.z - seat->ParentWidget()->rotation.z;
}

void SpinDisc::Update(float deltaTime)
{
    KeepSeatsUpright();

    const float angle = m_pan.rotation.z;
    const float before = std::exchange(m_lastAngle, angle);

    // Every border between two slots flicks the pointer.
    if (SlotsTurned(angle) != SlotsTurned(before)) {
        m_flapper.rotation.z = m_flapDegrees;
        Animate(m_flap, Tween::Rotate(m_flapper, Vec3(0), m_flapSeconds).With(Ease::OutBack));
    }

    // The bulbs keep pace with the disc, between a stroll and what the eye can follow.
    const float slotsPassed = std::abs(angle - before) / kSlotDegrees;
    const Vec2 limits = m_bulbStepsPerSecond * deltaTime;
    // One slot passed makes two steps, a full swap of the rims and back, so 9 degrees in a frame
    // ask for 0.4. The lower limit keeps the bulbs going while the disc rests.
    m_bulbSteps = std::fmod(m_bulbSteps + std::clamp(2 * slotsPassed, limits.x, limits.y), 2.0f);
    m_rim.SetActive(m_bulbSteps < 1);
    m_rimLit.SetActive(m_bulbSteps >= 1);
}

} // namespace fc
