/*
 * Loads the battlefield's geometry and display records once, in the constructor, and then converts
 * between slots and world positions. FlushGridSize derives the grid origins, the drag bounds and
 * the grid quad from the authored poses. GetUnitPos and GetUnitSlot depend on those origins, so
 * UseGrid has to run before them whenever the battle changes between trial and normal. The lookups
 * by type search the records that were read at the start.
 */
#include "battle/field/BattleZoneProp.h"

#include "battle/level/BinaryLevels.h"
#include "battle/preview/SoldierPicture.h"
#include "core/types/SoldierData.h"
#include "engine/input/TouchFingerDown.h"

#include <algorithm>

namespace fc {
namespace {

constexpr auto kFieldFile = "Level/battlefield.xml";

/// The build makes this folder from Level/campaign.txt.
constexpr auto kLayoutFolder = "Level/campaign";

constexpr Vec3 kLyingFlat{90, 0, 0};

/// How far along its plane a group may be dragged in a trial, whatever the size of a cell.
constexpr float kTrialDragNear = -50;
constexpr float kTrialDragFar = -30;

constexpr int kLargestGroup = 9;
// A third of a cell, so full groups of nine in neighbouring cells form one even lattice.
constexpr float kFormationStep = 0.33333f;

/// By the size of the group: where each soldier stands, as x and z in formation steps.
constexpr Vec2 kFormations[kLargestGroup][kLargestGroup]{
    {{0, 0}},
    {{-0.6f, 0}, {0.6f, 0}},
    {{-1, 0}, {0, 0}, {1, 0}},
    {{-0.6f, -0.6f}, {-0.6f, 0.6f}, {0.6f, 0.6f}, {0.6f, -0.6f}},
    {{-1, -1}, {-1, 1}, {0, 0}, {1, 1}, {1, -1}},
    {{-1, 0.6f}, {0, 0.6f}, {1, 0.6f}, {-1, -0.6f}, {0, -0.6f}, {1, -0.6f}},
    {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}},
    {{-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}},
    {{-1, 0}, {-1, 1}, {-1, -1}, {0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}},
};

Node& AddQuad(Node& parent, std::string name)
{
    Node& quad = parent.AddChild(std::move(name));
    quad.rotation = kLyingFlat;
    quad.SetActive(false);
    return quad;
}

// Returns the first match. The pointer leads into the vector, so it holds only while the vector is
// not changed.
template <class Record>
const Record* FindByType(const std::vector<Record>& records, SoldierType type)
{
    const auto found = std::ranges::find(records, type, &Record::soldierType);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

BattleZoneProp::BattleZoneProp(Node& node)
    : Component(node), SceneSingleton(this),
      levelDatabase(BinaryLevels(GetEngine().assets.Path(kLayoutFolder)).ReadAll()),
      quadUnit(AddQuad(node, "quadUnit")), hlightQuad(AddQuad(node, "hlightQuad")),
      gridFingerDown(node.Add<TouchFingerDown>()), m_soldierAnim(GetEngine().assets)
{
    const Element field = Element::Parse(GetEngine().assets.Read(kFieldFile), kFieldFile);
    // The cell size and the anchors must be read before the highlight is scaled and the grid is
    // flushed below.
    ReadGeometry(field);
    ReadDisplayRecords(field);

    AddPortraits(GetEngine().sprites, m_soldierAnim);

    gridFingerDown.SetEnabled(false);
    hlightQuad.scale = {unit, unit, 1};
    FlushGridSize(false);
}

void BattleZoneProp::ReadGeometry(const Element& field)
{
    xNum = field.Get<int>("xNum");
    zNum = field.Get<int>("zNum");
    unit = field.Get<float>("unit");
    if (xNum * zNum != kBoardSlotCount)
        field.Fail("must have the 49 cells that saves count on; check", "xNum");

    const auto pose = [&](std::string_view tag) { return Pose::Read(field.Child(tag)); };
    myPos = pose("myPos");
    enemyPos = pose("enemyPos");
    showLocalPos = pose("showLocalPos");
    showRemotePos = pose("showRemotePos");
    for (int stage = 0; stage < kTrialStageCount; ++stage) {
        m_myPos[stage] = pose(fmt::format("myPos{}", stage));
        m_enemyPos[stage] = pose(fmt::format("enemyPos{}", stage));
    }
    // Only the origins are authored. The bounds come from FlushGridSize, each time a grid is put
    // to use.
    m_dragPlane = {.origin = pose("dragPlane").position, .clamp = true};
    m_dragPlaneTwo = {.origin = pose("dragPlaneTwo").position, .clamp = true};
}

void BattleZoneProp::ReadDisplayRecords(const Element& field)
{
    for (const Element& record : field.Child("Soldiers").children) {
        const auto type = record.Get<SoldierType>("type");
        const auto text = [&](std::string_view name) { return record.Get<std::string>(name); };
        m_soldierNameAndIcons.push_back({type, text("name"), text("icon"), record.Get<int>("quality")});
        if (IsHeroType(type)) {
            m_soldierHeroSkills.push_back(
                {type, text("skill"), text("ultimate"), text("elementIcon"), text("element")});
        }
    }
}

void BattleZoneProp::ShowGrid(bool value, bool isTrial)
{
    quadUnit.SetActive(value);
    if (value)
        UseGrid(isTrial);
}

void BattleZoneProp::UseGrid(bool isTrial)
{
    // Must be set before the flush, which picks the drag plane through this member and not through
    // its argument.
    m_isTrial = isTrial;
    FlushGridSize(isTrial);
}

void BattleZoneProp::FlushGridSize(bool isTrial)
{
    // The poses mark the centre of the middle front cell, so half a cell is added or taken away to
    // reach edges. With 7 columns of width 2 and an anchor at x = 0, column 0 is centred on 0 - 7
    // + 1 = -6. The player's front edge lies half a cell towards higher z, the enemy's half a cell
    // towards lower z.
    const Pose& mine = MyAnchor(isTrial);
    const Pose& theirs = isTrial ? m_enemyPos.front() : enemyPos;
    const Vec2 size = Vec2(xNum, zNum) * unit;
    const float halfWidth = size.x / 2;
    const float halfCell = unit / 2;

    m_xStartPosLocal = mine.position.x - halfWidth + halfCell;
    m_xStartPosRemote = theirs.position.x - halfWidth + halfCell;
    m_zBoardLocal = mine.position.z + halfCell;
    m_zBoardRemote = theirs.position.z - halfCell;

    // In the normal case the z range is the depth of the grid: with 7 rows of size 2 it runs from
    // 1 - 14 = -13 to 1.
    GetDragPlane().bounds = {{-halfWidth, m_isTrial ? kTrialDragNear : halfCell - size.y},
                             {halfWidth, m_isTrial ? kTrialDragFar : halfCell}};

    // Goes back from the front row to the middle of the grid: with 7 rows of size 2 that is 7 - 1
    // = 6, the centre of row 3.
    quadUnit.SetWorldPosition(mine.position - mine.Forward() * (size.y / 2 - halfCell));
    quadUnit.scale = Vec3(size, 1);
}

Vec3 BattleZoneProp::GetUnitPos(int slot, bool local, int index) const
{
    // With 7 columns of size 2, slot 9 is column 2 in row 1, which gives the offset (4, 2). Rows
    // go towards lower z for the player and towards higher z for the enemy.
    const Vec2 offset = Vec2(slot % xNum, slot / xNum) * unit;
    if (!local)
        return {m_xStartPosRemote + offset.x, enemyPos.position.y, enemyPos.position.z + offset.y};

    const Vec3 anchor = MyAnchor(m_isTrial, index).position;
    return {m_xStartPosLocal + offset.x, anchor.y, anchor.z - offset.y};
}

int BattleZoneProp::GetUnitSlot(Vec3 pos, bool local) const
{
    // The stored start is the centre of column 0, so half a cell leads to its edge. With a start
    // of -6 and cells of 2, x = -2.5 is 4.5 from the edge at -7 and falls in column 2.
    const float leftEdge = (local ? m_xStartPosLocal : m_xStartPosRemote) - unit / 2;
    const float depth = local ? m_zBoardLocal - pos.z : pos.z - m_zBoardRemote;
    const Vec2 cell = glm::trunc(Vec2(pos.x - leftEdge, depth) / unit);
    const Vec2 nearest = glm::clamp(cell, Vec2(0), Vec2(xNum - 1, zNum - 1));
    if (!local && nearest != cell)
        return -1;
    return GetUnitIndex(static_cast<int>(nearest.x), static_cast<int>(nearest.y));
}

Vec3 BattleZoneProp::GetSubUnitOffset(int num, int maxNum) const
{
    // The size picks the row and is held to 1 to 9; in larger groups soldier 9 stands where
    // soldier 0 does. Soldier 1 of 4 in a cell of edge 2 gets (-0.6, 0.6) * 2 / 3, or about (-0.4,
    // 0.4).
    const Vec2 steps = kFormations[std::clamp(maxNum, 1, kLargestGroup) - 1][num % kLargestGroup];
    return Vec3(steps.x, 0, steps.y) * unit * kFormationStep;
}

const GPUAnimationAsset& BattleZoneProp::GetSoldierAnim(SoldierType type) const
{
    return m_soldierAnim.Get(type);
}

const SoldierNameAndIcon* BattleZoneProp::GetSoldierNameAndIcon(SoldierType type) const
{
    return FindByType(m_soldierNameAndIcons, type);
}

const SoldierHeroSkill* BattleZoneProp::GetSoldierHeroSkill(SoldierType type) const
{
    return FindByType(m_soldierHeroSkills, type);
}

} // namespace fc
