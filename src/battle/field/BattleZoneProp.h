#pragma once

#include "battle/drawing/BlobShadow.h"
#include "battle/field/Pose.h"
#include "battle/field/SoldierDisplay.h"
#include "battle/level/LevelDatabase.h"
#include "battle/models/SoldierAnimDataBase.h"
#include "engine/input/TouchPlane.h"
#include "engine/scene/Component.h"

#include <array>

namespace fc {

class TouchFingerDown;

/// The battlefield as Level/battlefield.xml lays it out: the two grids, the places where armies stand, and
/// how each soldier type is shown.
///
/// The player's grid lies at lower z than the enemy's. On both, columns run along x, row 0 is the front, and
/// a slot is column + row * `xNum`.
class BattleZoneProp : public Component, public SceneSingleton<BattleZoneProp> {
public:
    static constexpr int kTrialStageCount = 3;

    explicit BattleZoneProp(Node& node);

    /// Hiding changes nothing else; showing also does `UseGrid`.
    void ShowGrid(bool value, bool isTrial);

    /// Makes slots and drags refer to the trial's grids or to the normal one, shown or not.
    void UseGrid(bool isTrial);
    void FlushGridSize(bool isTrial);

    TouchPlane& GetDragPlane() { return m_isTrial ? m_dragPlaneTwo : m_dragPlane; }
    void SetDragPlaneIsClamp(bool isClamp) { GetDragPlane().clamp = isClamp; }

    /// The way a side faces before the fight.
    Quat GetInitRot(bool local) const { return (local ? MyAnchor(m_isTrial) : enemyPos).rotation; }
    Vec3 GetInitDir(bool local) const { return (local ? myPos : enemyPos).Forward(); }
    const Pose& GetTrialEnemyAnchor(int stage) const { return m_enemyPos.at(stage); }

    int GetUnitIndex(int x, int z) const { return x + z * xNum; }

    /// The centre of a slot. `index` is the trial stage, and only counts for the player's side in a trial.
    Vec3 GetUnitPos(int slot, bool local, int index) const;

    /// The slot at a position. Beyond the player's grid that is the nearest cell, beyond the enemy's -1.
    int GetUnitSlot(Vec3 pos, bool local) const;

    /// Where soldier `num` of a group of `maxNum` stands, from the centre of its cell.
    Vec3 GetSubUnitOffset(int num, int maxNum) const;

    const GPUAnimationAsset& GetSoldierAnim(SoldierType type) const;

    /// Null for a type without such a record.
    const SoldierNameAndIcon* GetSoldierNameAndIcon(SoldierType type) const;
    const SoldierHeroSkill* GetSoldierHeroSkill(SoldierType type) const;

    int xNum = 0;
    int zNum = 0;
    float unit = 0; ///< the edge of a cell

    /// The middle of each side's front row.
    Pose myPos;
    Pose enemyPos;

    /// The hero and the enemies of the demonstration.
    Pose showLocalPos;
    Pose showRemotePos;

    LevelDatabase levelDatabase;

    /// Without either, soldiers cast no shadows.
    std::shared_ptr<const Mesh> blobShadowMesh = MakeBlobShadowMesh();
    std::shared_ptr<const Material> blobShadowMaterial = MakeBlobShadowMaterial();

    /// Squares of edge 1 in their own x and y, laid flat and scaled: one covers the player's grid, the other
    /// the cell under the selected group. Each is active while it should be seen.
    Node& quadUnit;
    Node& hlightQuad;

    /// While it is enabled, fingers pick up groups.
    TouchFingerDown& gridFingerDown;

private:
    void ReadGeometry(const Element& field);
    void ReadDisplayRecords(const Element& field);
    const Pose& MyAnchor(bool isTrial, int stage = 0) const { return isTrial ? m_myPos.at(stage) : myPos; }

    std::array<Pose, kTrialStageCount> m_myPos;
    std::array<Pose, kTrialStageCount> m_enemyPos;
    TouchPlane m_dragPlane;
    TouchPlane m_dragPlaneTwo;
    std::vector<SoldierNameAndIcon> m_soldierNameAndIcons;
    std::vector<SoldierHeroSkill> m_soldierHeroSkills;
    SoldierAnimDataBase m_soldierAnim;

    bool m_isTrial = false;

    /// The centre of column 0 and the front edge of row 0, on the player's grid and on the enemy's.
    float m_xStartPosLocal = 0;
    float m_xStartPosRemote = 0;
    float m_zBoardLocal = 0;
    float m_zBoardRemote = 0;
};

} // namespace fc
