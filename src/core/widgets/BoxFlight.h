#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {

/// Goes on a badge, and flies one large prize spinning into its "flyEnd", where it bursts ("flyBoomVFX"). It
/// only shows; whoever awaits `Fly` pays. The badge's values are:
///
///     flyBox                 the sprite that flies
///     popsIn                 whether it pops up and stays a moment before it leaves
///     turn, arrivalScale     the degrees that it turns on the way, and its size on arrival
///     endFlyAudio            the sound of the landing
class BoxFlight : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// Ends with the landing. Several may be under way.
    Routine Fly(Vec3 start, float flyTime);

private:
    void Land();

    Widget& m_flyEnd = Find("flyEnd");
    ParticleEmitter& m_flyBoomVFX = Find<ParticleEmitter>("flyBoomVFX");
    TweenHandle m_punch;
};

} // namespace fc
