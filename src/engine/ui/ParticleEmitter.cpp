/*
 * Runs a pool of child images as short-lived particles. `Play` emits a burst and opens a stream,
 * which `Tick` feeds at `m_rate` before it ages the particles in the air. `Emit` takes an inactive
 * image or adds one, and `Move` switches it off at the end of its life, which puts it back in the
 * pool. `m_lastFrame` tells `Play` and `Tick` whether the emitter has missed frames.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <limits>

namespace fc {

void ParticleEmitter::Configure(const Element& element)
{
    Widget::Configure(element);
    const auto spriteName = element.Get<std::string>("sprite");
    if (!GetEngine().sprites.Has(spriteName))
        element.Fail("has no sprite", spriteName);
    m_sprite = &GetEngine().sprites.Get(spriteName);

    m_colors = element.Has("colors") ? element.List<Color>("colors") : std::vector{kWhite};
    m_playsWhenShown = element.Get("playsWhenShown", false);
    m_burst = element.Get("burst", 0);
    m_rate = element.Get("rate", 0.0f);
    m_duration = element.Get("duration", std::numeric_limits<float>::max());
    m_lifetime = element.Get("lifetime", 0.8f);
    m_gravity = element.Get("gravity", 0.0f);
    m_drag = element.Get("drag", 0.0f);
    m_speed = element.Get("speed", Vec2(200, 500));
    m_angle = element.Get("angle", Vec2(0, 360));
    m_particleSize = element.Get("particleSize", Vec2(30, 60));
    m_spin = element.Get("spin", Vec2(0));
}

void ParticleEmitter::Play()
{
    // What was in the air when the emitter was last seen does not come back with it.
    if (GetClock().Frame() > m_lastFrame + 1) {
        for (Particle& particle : m_particles)
            particle.image->SetActive(false);
    }
    m_lastFrame = GetClock().Frame();

    SetActive(true);
    m_streamLeft = m_duration;
    for (int i = 0; i < m_burst; ++i)
        Emit();
}

void ParticleEmitter::Tick(float)
{
    // An estimate: frames missed times the present frame time. Last seen in frame 10 and ticked in
    // frame 15, it missed 4. Right after a `Play` in the same frame this is negative.
    const float unseenFor = static_cast<float>(GetClock().Frame() - m_lastFrame - 1) * GetClock().DeltaTime();
    if (m_playsWhenShown && unseenFor > 0)
        Play();
    m_lastFrame = GetClock().Frame();

    const float seconds = GetClock().DeltaTime();
    // `m_owed` carries the fraction between frames: at a rate of 10 and 0.016 s a frame adds 0.16,
    // so the seventh emits one particle and keeps 0.12.
    for (m_owed += m_rate * std::min(seconds, m_streamLeft); m_owed >= 1; --m_owed)
        Emit();
    m_streamLeft = std::max(m_streamLeft - seconds, 0.0f);

    // Without `m_playsWhenShown` old particles catch up on the time out of sight. With it, `Play`
    // has just cleared them.
    for (Particle& particle : m_particles) {
        if (particle.image->IsActive())
            Move(particle, seconds + (m_playsWhenShown ? 0 : std::max(unseenFor, 0.0f)));
    }
}

void ParticleEmitter::Emit()
{
    auto spare =
        std::ranges::find_if(m_particles, [](const Particle& old) { return !old.image->IsActive(); });
    // Growing the vector can move its particles, so this reference is good only until the next
    // `Emit`.
    Particle& particle =
        spare != m_particles.end() ? *spare : m_particles.emplace_back(Particle{&AddChild<Image>()});

    const float angle = glm::radians(Roll(m_angle));
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * Roll(m_speed);
    particle.spin = Roll(m_spin);
    particle.age = 0;

    Image& image = *particle.image;
    image.SetActive(true);
    image.sprite = m_sprite;
    image.color = m_random.Pick(m_colors);
    image.sizeDelta = Vec2(Roll(m_particleSize));
    image.position = Vec3(Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} * Size(), 0);
    image.rotation.z = particle.spin == 0 ? 0 : Roll({0, 360});
    // A step of no time sets scale and alpha for age 0, so a reused image does not appear as it
    // last looked.
    Move(particle, 0);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const
{
    particle.age += seconds;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    particle.velocity = (particle.velocity - Vec2(0, m_gravity * seconds)) * std::exp(-m_drag * seconds);

    const float life = particle.age / m_lifetime;
    Image& image = *particle.image;
    image.position += Vec3(particle.velocity * seconds, 0);
    image.rotation.z += particle.spin * seconds;
    image.scale = Vec3(Evaluate(Ease::OutQuad, life * 6) * (1 - Evaluate(Ease::InCubic, life) / 2));
    image.alpha = 1 - Evaluate(Ease::InCubic, life);
    image.SetActive(life < 1);
}

} // namespace fc
