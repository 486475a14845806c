/*
 * Flies pooled widgets to a counter while sound, sparks and a pulse keep time with them. Fly
 * starts one FlyOne routine per reward and does not wait for it, but works out the landing times
 * itself. Both rest on kScatterSeconds, the fly time and the spacing, so a change to the phases in
 * FlyOne must be matched by the waits in Fly.
 */
#include "core/widgets/RewardFlight.h"

#include "core/sound/SFXManager.h"
#include "core/widgets/TemplateFactory.h"
#include "core/widgets/UIRefInstance.h"

namespace fc {
namespace {

constexpr float kScatterSeconds = 0.3f;
constexpr float kPulseSeconds = 0.1f;

using CoinObjectFactory = TemplateFactory;

} // namespace

RewardFlight::RewardFlight(Node& counter, Widget& label)
    : WidgetComponent(counter), m_label(label),
      m_pool(std::make_unique<CoinObjectFactory>(Authored<std::string>("template"),
                                                 UIRefInstance::instance->resourceRoot),
             Authored<int>("poolSize"), Authored<int>("poolLimit"))
{
}

Routine RewardFlight::Fly(Launch launch)
{
    for (int i = 0; i < launch.count; ++i) {
        Widget& reward = m_pool.Allocate();
        reward.SetActive(true);
        reward.SetWorldPosition(launch.start);
        if (launch.dress)
            launch.dress(reward, i);
        const Vec2 offset = Vec2(GetEngine().random.InsideUnitSphere()) * launch.radius;
        Run(FlyOne(reward, offset, static_cast<float>(i) * m_spacing, launch.flyTime));
    }

    // The sparks need a head start, to be out when the first one lands.
    const float lead = m_vfx.StartLifetime() / 4;
    // Five rewards 0.1 apart land over 0.4 seconds. The max keeps a count of 0 from giving a
    // negative time.
    const float spread = static_cast<float>(std::max(launch.count - 1, 0)) * m_spacing;
    co_await Seconds(kScatterSeconds + launch.flyTime - lead);

    m_vfx.Play();
    if (launch.count >= Authored<int>("loopFrom"))
        m_loop.Play();
    Pulse(lead, spread);
    if (launch.onArriving)
        launch.onArriving(lead, spread);
    // When the spread is the longer, this ends `lead` seconds before the last landing.
    co_await Seconds(std::max(spread, Authored<float>("shortestArrival")));

    m_vfx.Stop();
    m_loop.FadeOut();
    SFXManager::Play(Authored<std::string>("overClip"));
}

// The reward is this routine's own until it goes back to the pool.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine RewardFlight::FlyOne(Widget& reward, Vec2 offset, float delay, float flyTime)
{
    reward.scale = Vec3(0);
    Tween flight =
        Tween::Move(reward, reward.position + Vec3(offset, 0), kScatterSeconds).With(Ease::OutCubic);
    // All scatter at once; the wait then holds each one back for its turn.
    flight.Join(Tween::Scale(reward, m_scatterScale, kScatterSeconds)).Wait(delay);

    // It homes in, for the counter may still be sliding onto the screen.
    const Vec3 scattered = reward.WorldPosition() + Vec3(offset, 0);
    // The icon's position is read anew at each step, while the starting point is fixed before the
    // tween moves the reward.
    const auto approach = [this, &reward, scattered](float progress) {
        reward.SetWorldPosition(glm::mix(scattered, m_icon.WorldPosition(), progress));
    };
    flight.Append(Tween::Value(0, 1, flyTime, approach).With(Ease::InBack));
    flight.Join(Tween::Scale(reward, m_arrivalScale, flyTime));
    if (m_spins) {
        // The size is 720 to 1440, negative for a reward that scatters to the right. Inserted at
        // 0, the turn lasts the whole flight, wait included.
        const float turn = GetEngine().random.Range(360.0f, 720.0f) * (offset.x > 0 ? -2.0f : 2.0f);
        flight.Insert(0, Tween::Rotate(reward, {0, 0, turn}, kScatterSeconds + delay + flyTime));
    }

    co_await Animate(std::move(flight));
    // The tween refers to the reward, so it must end before the widget goes back.
    m_pool.Free(reward);
}

void RewardFlight::Pulse(float lead, float spread)
{
    // A spread of 0.4 gives 4 beats; a single reward, with a spread of 0, still gives one.
    const int beats = std::max(static_cast<int>(std::lrint(spread / kPulseSeconds)), 1);
    Animate(m_pulse, Tween::Sequence()
                         .Wait(lead)
                         .Append(Tween::Scale(m_icon, 2, kPulseSeconds).Loops(beats))
                         .Join(Tween::Scale(m_label, 1.3f, kPulseSeconds))
                         .Append(Tween::Scale(m_icon, 1, kPulseSeconds))
                         .Append(Tween::Scale(m_label, 1, kPulseSeconds)));
}

} // namespace fc
