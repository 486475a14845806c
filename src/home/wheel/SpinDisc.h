#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "home/wheel/SpinItem.h"

namespace fc {

class SpinRewardView;

/// The wheel itself: the disc with its slots, the pointer and the bulbs.
class SpinDisc : public WidgetComponent {
public:
    explicit SpinDisc(Node& node);

    /// Puts the disc back to its first slot, with the strip's icons on it.
    void Draw(const SpinInitData& data, const SpinRewardView& strip);

    /// Rattles the pointer, and gives the turn that ends somewhere in a slot.
    Tween TurnTo(int slot);

    /// Frames the slot under the pointer, and darkens the others for a moment.
    Tween Flash();

    Image& Icon(int slot) const { return SlotPart<Image>("SpinItem", slot); }

private:
    void Update(float deltaTime) override;

    /// The prizes ride like the cabins of a big wheel, so that each can be read wherever the disc stops.
    void KeepSeatsUpright() const;

    template <class T>
    T& SlotPart(std::string_view prefix, int slot) const
    {
        return m_pan.Find<T>(Format("{0}{1:D}", prefix, slot + 1));
    }

    Widget& m_pan = Find("PanTransform");
    Widget& m_zhiZhenBK = Find("ZhiZhenBKTransform");
    Widget& m_shade = Find("shade");
    Widget& m_focusLine = Find("FocusLine");
    Widget& m_spinZhiZhenTrans = Find("spinZhiZhenTrans");
    Widget& m_flapper = Find("flapper");
    Widget& m_rim = Find("rim");
    Widget& m_rimLit = Find("rimLit");

    const float m_spinCircleNum = Authored<float>("spinCircleNum");
    const float m_spinRotDuration = Authored<float>("spinRotDuration");
    const Ease m_spinAnimCurve = Authored<Ease>("spinAnimCurve");
    const float m_spinFlashDuration = Authored<float>("spinFlashDuration");
    const float m_shadeSeconds = Authored<float>("shadeSeconds");
    const float m_flapDegrees = Authored<float>("flapDegrees");
    const float m_flapSeconds = Authored<float>("flapSeconds");
    const Vec2 m_bulbStepsPerSecond = Authored<Vec2>("bulbStepsPerSecond");

    std::vector<Widget*> m_seats;
    TweenHandle m_rattle;
    TweenHandle m_flap;
    TweenHandle m_shading;
    float m_lastAngle = 0;
    float m_bulbSteps = 0;
};

} // namespace fc
