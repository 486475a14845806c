/*
 * Turns key frames into bone matrices. `FirstFrame` lays the clips end to end, and `Pose` reads
 * that layout back to find the clip and time of a baked frame. It then samples the clip's tracks
 * into one offset per bone and multiplies the offsets down the chain of parents.
 */
#include "battle/models/SoldierModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

/// Pictures look down on a model by this many degrees.
constexpr float kPictureTilt = 10.0f;

struct BoneOffset {
    Vec3 move{0.0f};
    Vec3 turn{0.0f};
    Vec3 scale{1.0f};
};

std::vector<BoneOffset> Sample(const ModelClip& clip, float time, size_t boneCount)
{
    std::vector<BoneOffset> offsets(boneCount);
    for (const Track& track : clip.tracks) {
        BoneOffset& offset = offsets[track.bone];
        switch (track.channel) {
        case Track::Channel::Move: offset.move += track.ValueAt(time); break;
        case Track::Channel::Turn: offset.turn += track.ValueAt(time); break;
        case Track::Channel::Scale: offset.scale *= track.ValueAt(time); break;
        }
    }
    return offsets;
}

Mat4 Reaching(const Mat4& bone, const Mat4& target)
{
    // The target's origin as seen from the bone. The y axis is turned onto it and stretched by its
    // distance, so at 2 units away y = 1 lands on it. The two origins must lie apart, because the
    // direction is divided by that distance.
    const Vec3 way = Vec3(glm::inverse(bone) * target[3]);
    const float length = glm::length(way);
    const Quat turn(kUp, way / length);
    return glm::scale(bone * glm::mat4_cast(turn), Vec3(1.0f, length, 1.0f));
}

} // namespace

Mat4 Placement(Vec3 move, Vec3 turn, Vec3 scale)
{
    return Compose(move, FromEuler(turn), scale);
}

Vec3 Track::ValueAt(float time) const
{
    time = time * cycles + phase;
    // Wraps into the range above 0 up to and including 1, so 1.25 becomes 0.25 but 2.0 becomes
    // 1.0. A clip's closing pose therefore reads the last key, not the first.
    if (time > 1.0f)
        time -= std::ceil(time) - 1.0f;

    // The first key later than `time`. Before the first key and after the last, the nearest value
    // holds; in between, the two keys have different times, so the division below is sound.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;

    const float t = (time - last.time) / (next->time - last.time);
    return glm::mix(last.value, next->value, eased ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

Mat4 ModelFraming::Fit() const
{
    const Mat4 tilt = Placement(Vec3(0.0f), {-kPictureTilt, 0.0f, 0.0f}, Vec3(1.0f / size));
    // Read from the right: the centre moves to the origin, the model turns to face the viewer less
    // `turn` degrees, and `tilt` then shrinks and tips it.
    return glm::translate(tilt * Placement(Vec3(0.0f), {0.0f, 180.0f - turn, 0.0f}, Vec3(1.0f)), -centre);
}

int SoldierModel::FirstFrame(int clip) const
{
    // Clips of 30 and 20 frames put the second clip at 31 and the third at 52.
    int frame = 0;
    for (int i = 0; i < clip; ++i)
        frame += clips[i].frames + 1;
    return frame;
}

std::vector<Mat4> SoldierModel::Pose(int frame) const
{
    int clip = Idle;
    while (clip < Win && frame >= FirstFrame(clip + 1))
        ++clip;
    // The closing pose gives exactly 1: in a clip of 30 frames it is 30 / 30.
    const float time = static_cast<float>(frame - FirstFrame(clip)) / static_cast<float>(clips[clip].frames);
    const std::vector<BoneOffset> offsets = Sample(clips[clip], time, bones.size());

    std::vector<Mat4> pose;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Mat4 matrix = bone.rest * Placement(offsets[i].move, offsets[i].turn, offsets[i].scale);
        if (bone.parent >= 0)
            matrix = pose[bone.parent] * matrix;
        // Parents and reach targets are earlier bones, so their finished matrices are already in
        // `pose`.
        pose.push_back(bone.reach >= 0 ? Reaching(matrix, pose[bone.reach]) : matrix);
    }
    return pose;
}

} // namespace fc
