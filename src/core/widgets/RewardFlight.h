#pragma once

#include "core/sound/SFXLoop.h"
#include "engine/mvvm/WidgetComponent.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {

/// Goes on a counter, and flies rewards into it: they scatter, dart to its "icon" one after another, and make
/// it sparkle ("vfx"), pulse and ring. It only shows; whoever awaits `Fly` pays. The counter's values are:
///
///     template, poolSize, poolLimit   what flies, and how many are made at first and kept
///     spacing                         seconds from one arrival to the next
///     scatterScale, arrivalScale      the size once scattered, and on arrival
///     spins                           whether it turns on the way
///     loopClip, loopFrom              the sound of arrivals, and how many it takes to be heard
///     overClip, shortestArrival       the last sound, and the least time from the sparkle to it
class RewardFlight : public WidgetComponent {
public:
    struct Launch {
        int count = 1;
        Vec3 start{0};
        /// Half the extent of the area over which they scatter.
        Vec2 radius{0};
        float flyTime = 2;
        /// Gives the n-th of them its look.
        std::function<void(Widget&, int)> dress{};
        /// The first lands in `lead` seconds, and the last `spread` seconds after it.
        std::function<void(float lead, float spread)> onArriving{};
    };

    /// `label` pulses with the icon.
    RewardFlight(Node& counter, Widget& label);

    /// Ends when the last one is about to land. Await it with a named `Launch`: g++ 12 frees a temporary
    /// twice.
    Routine Fly(Launch launch);

private:
    Routine FlyOne(Widget& reward, Vec2 offset, float delay, float flyTime);
    void Pulse(float lead, float spread);

    Widget& m_icon = Find("icon");
    Widget& m_label;
    ParticleEmitter& m_vfx = Find<ParticleEmitter>("vfx");
    SFXLoop& m_loop = GetNode().Add<SFXLoop>(Authored<std::string>("loopClip"));
    const float m_spacing = Authored<float>("spacing");
    const float m_scatterScale = Authored<float>("scatterScale");
    const float m_arrivalScale = Authored<float>("arrivalScale");
    const bool m_spins = Authored<bool>("spins");
    ObjectPool<Widget> m_pool;
    TweenHandle m_pulse;
};

} // namespace fc
