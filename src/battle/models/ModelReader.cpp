/*
 * Turns the element tree of a model file into bones, pieces and clips. Reader goes through it
 * depth first: Place works out what an element inherits and how often it is repeated, Build makes
 * a piece or bone of it, and its children go back to Place. Names are resolved while reading, so a
 * bone has to come before the elements, clips and tracks that mention it. No shape is built here:
 * each piece gets a function that builds it for a given detail later.
 */
#include "battle/models/ModelReader.h"

#include <algorithm>
#include <optional>

namespace fc {
namespace {

using Paints = std::array<Paint, kSkinCount>;
using ShapeBuilder = std::function<Shape(Detail)>;

/// Parts and motions may use one another; any deeper than this, one of them uses itself.
constexpr int kDeepestNesting = 24;
// Also the limit for the bands of a ball and for the copies made by `around`, which go through
// ReadCount too.
constexpr int kMostSides = 32;
// The order matters in these three tables: a name's position is its skin index, its bit in a
// choice of details, or the value cast to a Track::Channel.
constexpr std::array<std::string_view, kSkinCount> kSkinNames{"leather", "steel", "gold"};
constexpr std::array<std::string_view, 3> kDetailNames{"crowd", "close", "showcase"};
constexpr std::array<std::string_view, 3> kChannelTags{"Move", "Turn", "Scale"};

// The number of frames is fixed for each kind; the seconds are only a default that a model may
// replace.
struct ClipKind {
    std::string_view tag;
    int frames;
    float seconds;
};

// The position here is the clip's index in the model. With one closing frame each, the clips take
// 13 + 13 + 21 + 17 = 64 frames, which agrees with the defaults of GPUAnimationAsset.
constexpr std::array kClipKinds{ClipKind{"Idle", 12, 1.6f}, ClipKind{"Run", 12, 0.5f},
                                ClipKind{"Attack", 20, 0.7f}, ClipKind{"Win", 16, 1.0f}};

int ReadCount(const Element& element, std::string_view attribute, int fallback, int least)
{
    const int count = element.Get(attribute, fallback);
    if (count < least || count > kMostSides)
        element.Fail("has too few or too many", attribute);
    return count;
}

std::vector<std::string> ReadNames(const Element& element, std::string_view attribute)
{
    return element.Has(attribute) ? element.List<std::string>(attribute) : std::vector<std::string>();
}

Sweep ReadSweep(const Element& element)
{
    const Sweep standard;
    // A full ring needs three sides to enclose anything, while an open arc can do with two.
    return {.sides = ReadCount(element, "sides", standard.sides, element.Has("arc") ? 2 : 3),
            .arc = element.Get("arc", standard.arc),
            .curved = element.Get("curved", false),
            .faceted = element.Get("faceted", false)};
}

std::vector<Vec4> ReadRows(const Element& element, std::string_view attribute, int width, size_t least)
{
    std::vector<Vec4> rows = element.Rows(attribute, width);
    if (rows.size() < least)
        element.Fail("has too few", attribute);
    return rows;
}

std::vector<Vec2> ReadPairs(const Element& element, size_t least)
{
    const std::vector<Vec4> rows = ReadRows(element, "points", 2, least);
    // Rows arrive as Vec4 whatever their width; the conversion keeps x and y.
    return {rows.begin(), rows.end()};
}

// `read` takes the attributes from the element at once and binds copies of them, which leaves only
// the detail open. The resulting function therefore does not need the element any more.
struct Primitive {
    std::string_view tag;
    ShapeBuilder (*read)(const Element&);
};

constexpr std::array kPrimitives{
    Primitive{"Ball",
              [](const Element& e) -> ShapeBuilder {
                  return std::bind_front(MakeBall, e.Get("latitudes", Vec2(-90.0f, 90.0f)),
                                         ReadCount(e, "bands", 3, 1), ReadSweep(e));
              }},
    Primitive{"Lathe",
              [](const Element& e) -> ShapeBuilder {
                  return std::bind_front(MakeLathe, ReadPairs(e, 2), ReadSweep(e));
              }},
    Primitive{"Tube",
              [](const Element& e) -> ShapeBuilder {
                  return std::bind_front(MakeTube, ReadRows(e, "points", 4, 2), ReadSweep(e));
              }},
    Primitive{
        "Box",
        [](const Element& e) -> ShapeBuilder { return std::bind_front(MakeBox, e.Get("size", Vec3(1.0f))); }},
    Primitive{"Plate",
              [](const Element& e) -> ShapeBuilder {
                  return std::bind_front(MakePlate, ReadPairs(e, 3), e.Get("thickness", 0.0f),
                                         e.Get("bulge", 0.0f), e.Get("curved", false));
              }},
};

/// The names that an attribute lists, or all of them when it is absent.
std::bitset<3> ReadChoice(const Element& element, std::string_view attribute,
                          const std::array<std::string_view, 3>& names)
{
    if (!element.Has(attribute))
        return std::bitset<3>().set();

    std::bitset<3> choice;
    for (const std::string& word : element.List<std::string>(attribute)) {
        const auto name = std::ranges::find(names, word);
        if (name == names.end())
            element.Fail("cannot be limited to", word);
        // Sets the bit at the name's position: "crowd showcase" sets bits 0 and 2.
        choice.set(static_cast<size_t>(name - names.begin()));
    }
    return choice;
}

// The three numbers of `team`, `gloss` and `glow` belong to one skin each: a gloss of 0, 0.5 and 1
// makes leather dull and gold shiniest. `color` is required and holds for each skin that has no
// attribute of its own name.
Paints ReadPaint(const Element& element)
{
    const auto color = element.Get<Color>("color");
    const Vec3 team = element.Get("team", Vec3(0.0f));
    const Vec3 gloss = element.Get("gloss", Vec3(0.0f));
    const Vec3 glow = element.Get("glow", Vec3(0.0f));
    Paints paints;
    for (int skin = 0; skin < kSkinCount; ++skin)
        paints[skin] = {Vec3(element.Get(kSkinNames[skin], color)), team[skin], gloss[skin], glow[skin]};
    element.RejectUnread();
    return paints;
}

// Accepts three notations, and the first one present decides: `by` for a single value, `swing` for
// a movement to and fro, `keys` for rows of a time and three numbers. `rest` is the value that
// leaves the bone as it is.
std::vector<Track::Key> ReadKeys(const Element& element, Vec3 rest)
{
    if (element.Has("by"))
        return {{0.0f, element.Get("by", rest)}};
    if (element.Has("swing")) {
        const Vec3 swing = element.Get("swing", rest);
        // The middle key is the swing mirrored about the rest: 30 degrees goes to -30 and back,
        // and a scale of 1.2 goes to 0.8, as its rest is 1.
        return {{0.0f, swing}, {0.5f, 2.0f * rest - swing}, {1.0f, swing}};
    }

    std::vector<Track::Key> keys;
    for (const Vec4 row : ReadRows(element, "keys", 4, 1)) {
        // Times must rise strictly, so two keys at the same time are refused as well.
        if (row.x < 0.0f || row.x > 1.0f || (!keys.empty() && row.x <= keys.back().time))
            element.Fail("needs times that rise from 0 to 1 in", "keys");
        keys.push_back({row.x, {row.y, row.z, row.w}});
    }
    // The start is filled in before the end, because the end copies the first key to make the clip
    // loop without a jump. A single key at 0.4 becomes rest at 0, the key at 0.4, and rest at 1.
    if (keys.front().time > 0.0f)
        keys.insert(keys.begin(), {0.0f, rest});
    if (keys.back().time < 1.0f)
        keys.push_back({1.0f, keys.front().value});
    return keys;
}

ModelFraming ReadFraming(const Element& element)
{
    return {element.Get("at", Vec3(0.0f)), element.Get<float>("size"),
            element.Get("turn", ModelFraming().turn)};
}

// Good for a single model, since Read moves the result out of it. It holds references to the root
// and the kit, which must outlive it.
class Reader {
public:
    Reader(const Element& root, const ModelKit& kit) : m_root(root), m_kit(kit) {}

    SoldierModel Read()
    {
        const Vec3 scale = m_root.Get("scale", Vec3(1.0f));
        // The root has to be the first bone: a fresh Context refers to it as bone 0, and elements
        // can name it like any other.
        m_model.bones.push_back({.name = "root", .rest = Placement(Vec3(0.0f), Vec3(0.0f), scale)});
        m_model.shadow = m_root.Get("shadow", 1.0f);

        for (const Element& child : m_root.children)
            ReadTopLevel(child);
        for (size_t clip = 0; clip < kClipKinds.size(); ++clip) {
            // No clip kind has zero frames, so zero means that the model did not describe this
            // clip.
            if (m_model.clips[clip].frames == 0)
                m_root.Fail("lacks the clip", kClipKinds[clip].tag);
        }
        // Stays last, because ReadClip still reads `stance` from the root while the children are
        // being read.
        m_root.RejectUnread();
        return std::move(m_model);
    }

private:
    /// What an element inherits from those around it.
    struct Context {
        int bone = 0;
        // Relative to the bone, not to the model.
        Mat4 placement{1.0f};
        // Empty until some element around the piece, or the piece itself, names a paint; AddPiece
        // refuses a piece without one.
        std::optional<Paints> paint;
        std::bitset<kSkinCount> skins = std::bitset<kSkinCount>().set();
        std::bitset<3> details = std::bitset<3>().set();
        bool outlined = true;
        // Counts the parts being used within one another; groups and bones do not add to it.
        int depth = 0;
    };

    void ReadTopLevel(const Element& element)
    {
        // Clips look up their bones at once, so they have to stand below the bones they move. If a
        // clip appears twice, the later one replaces the earlier.
        const auto kind = std::ranges::find(kClipKinds, element.tag, &ClipKind::tag);
        if (kind != kClipKinds.end())
            m_model.clips[kind - kClipKinds.begin()] = ReadClip(element, *kind);
        else if (element.tag == "Paint")
            AddPaint(element);
        else if (element.tag == "Portrait")
            m_model.portrait = ReadFraming(element);
        else if (element.tag == "Preview")
            m_model.preview = ReadFraming(element);
        else
            Place(element, {});
        element.RejectUnread();
    }

    void AddPaint(const Element& element)
    {
        const auto name = element.Get<std::string>("name");
        // Replaces a paint of the same name, but only for what follows: pieces made earlier keep
        // their copy.
        m_paints[name] = ReadPaint(element);
    }

    // Takes the context by value, so what an element changes reaches its children but not its
    // siblings.
    void Place(const Element& element, Context context)
    {
        if (element.Has("bone")) {
            context.bone = FindBone(element, element.Get<std::string>("bone"));
            // Placements are relative to the bone, so the one inherited from another bone no
            // longer applies.
            context.placement = Mat4(1.0f);
        }
        if (element.Has("paint"))
            context.paint = FindPaint(element);
        if (element.Has("outline"))
            context.outlined = element.Get("outline", false);
        // Both choices can only narrow: "close showcase" inside a group limited to "crowd close"
        // leaves just "close".
        context.skins &= ReadChoice(element, "skins", kSkinNames);
        context.details &= ReadChoice(element, "detail", kDetailNames);

        const Mat4 outer = context.placement;
        const Mat4 own = Placement(element.Get("at", Vec3(0.0f)), element.Get("turn", Vec3(0.0f)),
                                   element.Get("scale", Vec3(1.0f)));
        const int copies = ReadCount(element, "around", 1, 1);
        const bool mirrored = element.Get("mirror", false);
        // An `around` of 4 builds the element at turns of 0, 90, 180 and 270 degrees, and `mirror`
        // adds a reflected twin to each, which makes eight. A Bone cannot be repeated like this,
        // since the second copy would bring the same name again.
        for (int copy = 0; copy < copies; ++copy) {
            const Vec3 turn{0.0f, 360.0f * static_cast<float>(copy) / static_cast<float>(copies), 0.0f};
            for (const float side : {1.0f, -1.0f}) {
                if (side < 0.0f && !mirrored)
                    continue;
                // Read from right to left: the element's own placement comes first, so the copies
                // are mirrored and turned about the origin of whatever surrounds it. A mirrored
                // side gives a negative determinant, which PlacedShape makes up for when baking.
                context.placement = outer * Placement(Vec3(0.0f), turn, {side, 1.0f, 1.0f}) * own;
                Build(element, context);
            }
        }
    }

    void Build(const Element& element, Context context)
    {
        const auto primitive = std::ranges::find(kPrimitives, element.tag, &Primitive::tag);
        if (primitive != kPrimitives.end()) {
            AddPiece(element, primitive->read(element), context);
        } else if (element.tag == "Use") {
            const auto part = element.Get<std::string>("part");
            // A part that uses itself would recurse without end; the limit turns that into an
            // error that names the part.
            if (++context.depth > kDeepestNesting)
                element.Fail("goes round in circles through", part);
            for (const Element& child : m_kit.Find("Part", part, element).children)
                Place(child, context);
        } else if (element.tag == "Bone") {
            context.bone = AddBone(element, context);
            // The new bone has taken over the placement as its rest, so its children start from
            // the identity. Keeping it would apply it twice.
            context.placement = Mat4(1.0f);
        } else if (element.tag != "Group") {
            element.Fail("is not a kind of piece:", element.tag);
        }
        element.RejectUnread();
        // Reached for every kind of element: pieces may have children too, which inherit the
        // placement of the piece.
        for (const Element& child : element.children)
            Place(child, context);
    }

    void AddPiece(const Element& element, ShapeBuilder build, const Context& context)
    {
        if (!context.paint)
            element.Fail("needs the attribute", "paint");
        // The original builder moves into a wrapper, so the back faces are made afresh for
        // whichever detail is asked for.
        if (element.Get("twoSided", false))
            build = [front = std::move(build)](Detail detail) { return WithBackFaces(front(detail)); };
        m_model.pieces.push_back({context.bone, context.placement, std::move(build), *context.paint,
                                  context.skins, context.details, context.outlined});
    }

    int AddBone(const Element& element, const Context& context)
    {
        const auto name = element.Get<std::string>("name");
        if (std::ranges::find(m_model.bones, name, &Bone::name) != m_model.bones.end())
            element.Fail("is not the first to be named", name);
        // Looked up before the new bone is added, so it can only be an earlier one; -1 stands for
        // none. Parents come earlier too, which means that a bone's parent has a lower index than
        // the bone.
        const int reach = element.Has("reach") ? FindBone(element, element.Get<std::string>("reach")) : -1;
        m_model.bones.push_back({name, context.bone, context.placement, reach});
        return static_cast<int>(m_model.bones.size()) - 1;
    }

    int FindBone(const Element& user, const std::string& name) const
    {
        const auto bone = std::ranges::find(m_model.bones, name, &Bone::name);
        // Relies on Fail not returning, or the position one past the last bone would be handed
        // out.
        if (bone == m_model.bones.end())
            user.Fail("uses the unknown bone", name);
        return static_cast<int>(bone - m_model.bones.begin());
    }

    Paints FindPaint(const Element& user)
    {
        const auto name = user.Get<std::string>("paint");
        // The model's own paints come first, and the kit is asked only for names not yet known.
        // AddPaint files the kit's paint under its `name`, the very name it was found by, so the
        // lookup below succeeds.
        if (!m_paints.contains(name))
            AddPaint(m_kit.Find("Paint", name, user));
        return m_paints.at(name);
    }

    ModelClip ReadClip(const Element& element, const ClipKind& kind) const
    {
        ModelClip clip{kind.frames, element.Get("seconds", kind.seconds), {}};
        if (clip.seconds <= 0.0f)
            element.Fail("has a bad value for", "seconds");
        // The stance goes into every clip, with its tracks ahead of the clip's own.
        for (const std::string& name : ReadNames(m_root, "stance"))
            AddMotion(m_kit.Find("Motion", name, m_root), clip, 0);
        AddMotion(element, clip, 0);
        return clip;
    }

    void AddMotion(const Element& motion, ModelClip& clip, int depth) const
    {
        // Stops motions that use one another in a circle. The clip itself is at depth 0.
        if (depth > kDeepestNesting)
            motion.Fail("goes round in circles through", motion.Get<std::string>("use", ""));
        // Tracks of the motions used come before those of the motion that uses them.
        for (const std::string& name : ReadNames(motion, "use"))
            AddMotion(m_kit.Find("Motion", name, motion), clip, depth + 1);
        for (const Element& track : motion.children) {
            clip.tracks.push_back(ReadTrack(track));
            track.RejectUnread();
        }
        motion.RejectUnread();
    }

    Track ReadTrack(const Element& element) const
    {
        const auto tag = std::ranges::find(kChannelTags, element.tag);
        if (tag == kChannelTags.end())
            element.Fail("is not a kind of track:", element.tag);

        const auto channel = static_cast<Track::Channel>(tag - kChannelTags.begin());
        return {.bone = FindBone(element, element.Get<std::string>("bone")),
                .channel = channel,
                .keys = ReadKeys(element, Vec3(channel == Track::Channel::Scale ? 1.0f : 0.0f)),
                .cycles = element.Get("cycles", 1.0f),
                .phase = element.Get("phase", 0.0f),
                .eased = !element.Get("linear", false)};
    }

    const Element& m_root;
    const ModelKit& m_kit;
    std::map<std::string, Paints> m_paints;
    SoldierModel m_model;
};

} // namespace

SoldierModel ReadModel(const Element& root, const ModelKit& kit)
{
    return Reader(root, kit).Read();
}

} // namespace fc
