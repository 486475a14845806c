/*
 * Works out from an effect's age and seed which copies of a shape are alive, and appends one
 * instance for each. Emit walks the indices: Find decides whether a particle lives and rolls its
 * traits, Offset places it in the effect's space, and Orient gives its axes. Nothing is stored
 * between calls, so the same effect and camera give the same particles.
 */
#include "battle/vfx/looks/Emitter.h"

#include "engine/render/Dice.h"

#include <cmath>

namespace fc {
namespace {

constexpr int kMaxCount = 200;
constexpr float kHoldFadeTime = 0.2f;
constexpr Color kPlayerTint = Rgb(0x8fd0ff);
constexpr Color kEnemyTint = Rgb(0xff8a7a);

/// A flash is brought this much nearer the viewer, so that the soldier it strikes does not hide it.
constexpr float kFlashLift = 0.8f;

glm::mat3 Turned(float degrees, const Vec3& axis = kUp)
{
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), axis));
}

// A vector too short to have a direction counts as up, which avoids a division by zero.
Vec3 DirectionOf(const Vec3& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : kUp;
}

/// Axes whose z is `along`, with y as near to `toEye` as that allows.
glm::mat3 Along(const Vec3& along, const Vec3& toEye)
{
    // When the two are parallel the cross product vanishes and up takes its place. `along` is not
    // normalised, so its length stretches the shape's z.
    const Vec3 across = DirectionOf(glm::cross(toEye, along));
    return {across, DirectionOf(glm::cross(along, across)), along};
}

} // namespace

struct Emitter::Particle {
    float age;
    float progress;
    float bearing; ///< Radians about the effect's axis.
    float radius;
    float share; ///< Of the full size and hop.
    float roll;
    bool flipped;
    Vec3 direction;
};

// The element's line number is the salt, so emitters on different lines roll different dice for
// the same effect.
Emitter::Emitter(const Element& element)
    : m_salt(element.line), m_timing(element.Get("timing", Timing::Once)),
      m_facing(element.Get("facing", Facing::Camera)), m_solid(element.Get("solid", false)),
      m_count(element.Get("count", 1)), m_life(element.Get<float>("life")),
      m_delay(element.Get("delay", 0.0f)), m_stagger(element.Get("stagger", 0.0f)),
      m_at(element.Get("at", Vec3(0))), m_atArrow(element.Get("atArrow", false)),
      m_ring(element.Get("ring", 0.0f)), m_scatter(element.Get("scatter", 0.0f)),
      m_move(element.Get("move", Vec3(0))), m_outward(element.Get("outward", 0.0f)),
      m_burst(element.Get("burst", 0.0f)), m_arc(element.Get("arc", 0.0f)),
      m_orbit(element.Get("orbit", 0.0f)), m_sizes(element.List<float>("size")),
      m_stretch(element.Get("stretch", Vec3(1))), m_vary(element.Get("vary", 0.0f)),
      m_roll(element.Get("roll", 0.0f)), m_spin(element.Get("spin", 0.0f)),
      m_flip(element.Get("flip", false)),
      m_colors(element.Has("color") ? element.List<Color>("color") : std::vector{kWhite}),
      m_team(element.Get("team", false))
{
    // Find divides by the life and by the count, so neither may be zero. The negated test also
    // turns away NaN.
    if (!(m_life > 0))
        element.Fail("needs a positive", "life");
    if (m_count < 1 || m_count > kMaxCount)
        element.Fail("has too small or too large a", "count");
}

void Emitter::Emit(const Effect& effect, const Mat4& eye, std::vector<Instance>& particles) const
{
    const Vec3 base = m_atArrow ? effect.position + effect.arrowOffset : effect.position;
    const bool fading = m_timing == Timing::Hold && effect.stoppedAge != Effect::kEmitting;
    // Only Hold fades here. Stopped at 3.0 and now 3.1 seconds old, it is at 1 - 0.1 / 0.2 = 0.5,
    // and from 3.2 on nothing is emitted.
    const float fade = fading ? 1 - (effect.age - effect.stoppedAge) / kHoldFadeTime : 1;
    if (fade <= 0)
        return;
    const Color tint = (m_team ? (effect.local ? kPlayerTint : kEnemyTint) : kWhite) * Color(1, 1, 1, fade);

    for (int index = 0; index < m_count; ++index) {
        const std::optional<Particle> particle = Find(effect, index);
        const float size = particle ? SampleEvenly(m_sizes, particle->progress) * particle->share : 0;
        if (size <= 0)
            continue;

        // The offset is scaled and turned with the effect, while the lift below is added in world
        // space and follows neither.
        Vec3 position = base + effect.rotation * (Offset(*particle, particle->progress) * effect.scale);
        const Vec3 toEye = DirectionOf(Vec3(eye[3]) - position);
        if (m_facing == Facing::Camera)
            position += toEye * kFlashLift;

        Vec3 scale = m_stretch * size * effect.scale;
        if (particle->flipped)
            scale.x = -scale.x;
        // A beam's z axis is already as long as the way back to the origin, so a size or scale on
        // it would make the beam miss its end.
        if (m_facing == Facing::Beam)
            scale.z = 1;
        const glm::mat3 axes = Orient(*particle, effect, toEye, eye);
        particles.push_back({Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0),
                                  Vec4(axes[2] * scale.z, 0), Vec4(position, 1)),
                             SampleEvenly(m_colors, particle->progress) * tint});
    }
}

Material Emitter::MakeMaterial() const
{
    if (m_solid)
        return {};
    return Glowing(m_facing == Facing::Ground ? DrawOrder::GroundMarks : DrawOrder::Effects);
}

Material Emitter::Glowing(DrawOrder order)
{
    Material material = Material::Translucent(order);
    // Mirroring a shape reverses its winding, so with culling on, a flipped particle would vanish.
    material.state.cullBackFaces = false;
    return material;
}

std::optional<Emitter::Particle> Emitter::Find(const Effect& effect, int index) const
{
    const float place = static_cast<float>(index) / static_cast<float>(m_count);
    // A loop spreads its births over one life to keep an even flow: 4 particles with a life of 2
    // are born 0, 0.5, 1 and 1.5 seconds after the delay.
    float birth = m_delay + place * (m_timing == Timing::Loop ? m_life : m_stagger);
    if (effect.age < birth)
        return std::nullopt;

    // Moves the birth on to the latest one. First born at 0.25 with a life of 1, a particle at age
    // 2.5 is in round 2, born at 2.25. If the effect stopped at 2, that birth does not happen, but
    // those born before the stop live out their lives.
    const float round = m_timing == Timing::Loop ? std::floor((effect.age - birth) / m_life) : 0;
    birth += round * m_life;
    const float age = effect.age - birth;
    const bool stillborn = effect.stoppedAge != Effect::kEmitting && birth > effect.stoppedAge;
    if (stillborn || (m_timing == Timing::Once && age >= m_life))
        return std::nullopt;

    // The same four numbers give the same rolls on every call, and a new round gives new ones. The
    // order of the draws matters: the bearing is drawn even when a ring makes it needless, so that
    // the later rolls do not shift.
    Dice dice{effect.seed, m_salt, index, static_cast<std::int64_t>(round)};
    const float anyBearing = dice.Next();
    // Progress stops at 1 but age runs on, so a held particle keeps spinning and orbiting. The
    // square root spreads the scatter evenly over the disc: a roll of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    return Particle{.age = age,
                    .progress = std::min(age / m_life, 1.0f),
                    .bearing = 2 * kPi * (m_ring > 0 ? place : anyBearing),
                    .radius = m_ring + m_scatter * std::sqrt(dice.Next()),
                    .share = 1 - m_vary * dice.Next(),
                    .roll = m_roll * dice.Signed(),
                    .flipped = m_flip && dice.Next() < 0.5f,
                    .direction = DirectionOf(dice.InCube())};
}

Vec3 Emitter::Offset(const Particle& particle, float progress) const
{
    // Slows toward the end: halfway through its life a particle has covered 0.5 * 1.5 = 0.75 of
    // the way. The hop is zero at both ends and highest at half. The share shortens both.
    const float slowing = progress * (2 - progress) * particle.share;
    const float bearing = particle.bearing + glm::radians(m_orbit) * particle.age;
    const Vec3 outward(std::sin(bearing), 0, std::cos(bearing));
    const float hop = 4 * progress * (1 - progress) * m_arc * particle.share;
    return m_at + m_move * progress + outward * (particle.radius + m_outward * slowing) +
           particle.direction * (m_burst * slowing) + kUp * hop;
}

glm::mat3 Emitter::Orient(const Particle& particle, const Effect& effect, const Vec3& toEye,
                          const Mat4& eye) const
{
    const float angle = particle.roll + m_spin * particle.age;
    switch (m_facing) {
    case Facing::Camera: return glm::mat3(Vec3(eye[0]), -Vec3(eye[2]), Vec3(eye[1])) * Turned(angle);
    case Facing::Upright: return Along(kUp, toEye) * Turned(angle);
    case Facing::Motion: {
        // Both points use the same age, so orbiting does not affect the direction. At progress 0
        // the earlier point is extrapolated to -0.05, which gives a moving particle a direction
        // from its birth.
        const Vec3 step = Offset(particle, particle.progress) - Offset(particle, particle.progress - 0.05f);
        return Along(effect.rotation * DirectionOf(step), toEye);
    }
    case Facing::Flight: return Along(effect.rotation * kForward, toEye);
    case Facing::Beam: return Along(effect.origin - effect.position, toEye);
    case Facing::Ground: return Turned(angle);
    case Facing::Effect: return glm::mat3_cast(effect.rotation) * Turned(angle);
    case Facing::Tumble: break;
    }
    return Turned(angle, particle.direction);
}

} // namespace fc
