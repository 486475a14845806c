#pragma once

#include "battle/models/Shape.h"

#include <bitset>
#include <functional>
#include <string>

namespace fc {

/// Leather, steel and gold.
constexpr int kSkinCount = 3;

/// The matrix that scales, then turns (Euler angles in degrees), then moves.
Mat4 Placement(Vec3 move, Vec3 turn, Vec3 scale);

/// The finish of a surface.
struct Paint {
    Vec3 color{1.0f};
    float team = 0.0f;  ///< How far the side's colour takes the place of `color`.
    float gloss = 0.0f; ///< 0 is cloth, 1 polished metal.
    float glow = 0.0f;  ///< 1 ignores the light.
};

struct Bone {
    std::string name;
    int parent = -1; ///< Always an earlier bone.
    Mat4 rest{1.0f}; ///< In the parent's space.
    /// An earlier bone toward which this one's y axis is turned and stretched, so that y = 1 touches it.
    /// Arms follow hands and bowstrings follow arrows this way.
    int reach = -1;
};

/// A painted primitive fixed to a bone.
struct ModelPiece {
    int bone = 0;
    Mat4 placement{1.0f};
    std::function<Shape(Detail)> build;
    std::array<Paint, kSkinCount> paint;
    std::bitset<kSkinCount> skins;
    std::bitset<3> details;
    bool outlined = true;
};

/// One quantity of one bone over a clip. Tracks of the same bone add up (scales multiply).
struct Track {
    enum class Channel { Move, Turn, Scale };

    struct Key {
        float time = 0.0f; ///< 0..1 of the clip.
        Vec3 value{0.0f};
    };

    int bone = 0;
    Channel channel = Channel::Move;
    std::vector<Key> keys; ///< In order of time, never empty.
    float cycles = 1.0f;   ///< How often the keys play in one clip.
    float phase = 0.0f;    ///< How far into the keys the clip starts.
    bool eased = true;

    Vec3 ValueAt(float time) const;
};

struct ModelClip {
    int frames = 0;
    float seconds = 0.0f;
    std::vector<Track> tracks;
};

/// The square that a picture of a model shows, in the model's own units.
struct ModelFraming {
    Vec3 centre{0.0f};
    float size = 1.0f;
    float turn = 20.0f; ///< Degrees by which the model looks past the viewer, to the right.

    /// Puts the model before a viewer who looks along +z at a square of size 1 about the origin.
    Mat4 Fit() const;
};

/// A soldier as its file describes it: primitives on a few bones, and key frames. It stands on the origin and
/// faces +z.
struct SoldierModel {
    enum ClipIndex { Idle, Run, Attack, Win, ClipCount };

    std::vector<Bone> bones;
    std::vector<ModelPiece> pieces;
    std::array<ModelClip, ClipCount> clips;
    float shadow = 1.0f;
    ModelFraming portrait;
    ModelFraming preview;

    /// Where a clip begins along the baked frames; each clip is followed by its closing pose. `ClipCount`
    /// gives the number of all frames.
    int FirstFrame(int clip) const;

    /// The matrix of every bone in one of the baked frames.
    std::vector<Mat4> Pose(int frame) const;
};

} // namespace fc
