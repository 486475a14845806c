#pragma once

#include "engine/base/Random.h"
#include "engine/ui/Widget.h"

namespace fc {

class Image;
struct Sprite;

/// Sparks, confetti and the like on the canvas: a burst, then a stream for `duration` seconds (or until
/// stopped), from anywhere in the widget's rectangle.
class ParticleEmitter : public Widget {
public:
    using Widget::Widget;

    /// `Play` also activates the widget. After `Stop` the particles that are out live on to their end.
    void Play();
    void Stop() { m_streamLeft = 0; }
    float StartLifetime() const { return m_lifetime; }

    void Tick(float realSeconds) override;
    void Configure(const Element& element) override;

private:
    struct Particle {
        Image* image;
        Vec2 velocity;
        float spin;
        float age;
    };

    void Emit();
    void Move(Particle& particle, float seconds) const;
    float Roll(Vec2 range) { return m_random.Range(range.x, range.y); }

    const Sprite* m_sprite = nullptr;
    std::vector<Color> m_colors;
    bool m_playsWhenShown = false;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    float m_lifetime = 1;
    float m_gravity = 0;
    float m_drag = 0;
    Vec2 m_speed{0};
    Vec2 m_angle{0};
    Vec2 m_particleSize{0};
    Vec2 m_spin{0};

    // Its own dice: decoration must not change the game's rolls.
    Random m_random{1};
    std::vector<Particle> m_particles;
    float m_streamLeft = 0;
    float m_owed = 0;
    std::int64_t m_lastFrame = -2;
};

} // namespace fc
