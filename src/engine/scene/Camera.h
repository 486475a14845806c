#pragma once

#include "engine/scene/Component.h"

namespace fc {

struct RenderTexture;

/// A perspective view along its node's forward axis. Screen points are in canvas units.
class Camera : public Component {
public:
    using Component::Component;

    Mat4 ViewMatrix() const;

    /// For a picture of this width over height.
    Mat4 ProjectionMatrix(float aspect) const;

    Ray ScreenPointToRay(Vec2 point) const;

    /// The screen point in x and y, and in z the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Vertical, in degrees. A picture narrower than 9:16 keeps the width of that view and shows more
    /// above and below.
    float fieldOfView = 45;
    float nearPlane = 1;
    float farPlane = 600;

    /// It sees the drawables of this layer, in front of this colour.
    int layer = 0;
    Color background = Rgb(0x000000, 0);

    /// When set, the camera draws here in every frame in which it is running.
    std::shared_ptr<const RenderTexture> targetTexture;

    /// When set, the texture is only drawn again once this has changed. For a picture that is mostly still.
    std::optional<int> revision;

private:
    Vec2 HalfExtent(float aspect) const;
};

} // namespace fc
