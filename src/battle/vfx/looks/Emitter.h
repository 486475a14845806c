#pragma once

#include "battle/vfx/Effect.h"
#include "engine/base/Element.h"
#include "engine/render/InstanceBatch.h"

#include <optional>

namespace fc {

/// One part of an effect's look: a few copies of a shape that move, grow and fade.
///
/// It keeps no particles. Where they are follows from the effect's age and seed alone, so any frame can be
/// drawn without those before it. Distances are in the effect's own space, and lists are keys that are spread
/// evenly over a particle's life.
class Emitter {
public:
    enum class Timing {
        Once, ///< Each particle lives one life.
        Loop, ///< Each is born again until the effect stops.
        Hold, ///< Each stays at its last keys until the effect stops.
    };

    /// Flat shapes lie in their x and z; this says where their z and their upper side point.
    enum class Facing {
        Camera,  ///< Up the screen, toward the viewer.
        Upright, ///< Up in the world, toward the viewer.
        Motion,  ///< The way the particle moves, toward the viewer.
        Flight,  ///< The way the effect points, toward the viewer.
        Beam,    ///< Stretched back to the effect's origin, toward the viewer.
        Ground,  ///< Flat, under the soldiers.
        Effect,  ///< Turned with the effect.
        Tumble,  ///< Spinning about an axis of its own.
    };

    explicit Emitter(const Element& element);

    /// Adds the particles that are alive now. `eye` is the pose of the camera.
    void Emit(const Effect& effect, const Mat4& eye, std::vector<Instance>& particles) const;

    Material MakeMaterial() const;

    /// That of all particles that are not solid.
    static Material Glowing(DrawOrder order);

private:
    struct Particle;

    std::optional<Particle> Find(const Effect& effect, int index) const;
    glm::mat3 Orient(const Particle& particle, const Effect& effect, const Vec3& toEye,
                     const Mat4& eye) const;
    Vec3 Offset(const Particle& particle, float progress) const;

    int m_salt;
    Timing m_timing;
    Facing m_facing;
    bool m_solid; ///< Lit and opaque.
    int m_count;
    float m_life;
    float m_delay;
    float m_stagger; ///< From the first birth to the last.

    Vec3 m_at;
    bool m_atArrow;  ///< Starts from the merge hint's arrow.
    float m_ring;    ///< Born evenly spaced on a circle of this radius,
    float m_scatter; ///< or anywhere within this one.
    Vec3 m_move;     ///< Covered at an even pace.
    float m_outward; ///< Away from the axis, slowing.
    float m_burst;   ///< In any direction, slowing.
    float m_arc;     ///< The height of a hop.
    float m_orbit;   ///< Degrees a second about the axis.

    std::vector<float> m_sizes;
    Vec3 m_stretch;
    float m_vary; ///< The share by which sizes and hops may fall short.
    float m_roll; ///< The most degrees that it starts turned by, either way.
    float m_spin;
    bool m_flip; ///< Mirrored half the time.
    std::vector<Color> m_colors;
    bool m_team; ///< Tinted in its side's colour.
};

} // namespace fc
