#pragma once

#include "battle/vfx/Effect.h"
#include "core/services/ILevelService.h"
#include "engine/scene/Component.h"

namespace fc {

class BoxCollider;
class IGameDataService;
class IUserDataService;
class TouchDragAlong;
class TouchSelectable;
struct TouchFinger;
struct TouchPlane;

/// The soldiers of one record on the deployment board. It keeps them in formation, and turns touches into
/// picking up, carrying and one `ILevelService::UpdateDragGroup` on letting go.
///
/// Groups are pooled: whoever remembers one for longer than a frame checks that `soldierData` is still the
/// record they meant.
class DragGroup : public Component {
public:
    /// The slot of a group that came out of the barracks and has not been dropped yet.
    static constexpr int kHandSlot = 99;

    static inline DragGroup* currSelected = nullptr;

    /// Drops the selected group, if there is one. Comes before any change to the board from outside.
    static void DeselectCurrent();

    explicit DragGroup(Node& node);

    /// Creates the record's soldiers at `pos`; `size` is the edge of the box that fingers pick.
    void Init(SoldierDataPtr data, Vec3 pos, Quat rot, float size, bool bounceAnim, float delayShow,
              bool isTemporary);

    /// Hands the group to the finger that is down, as though it had picked it up.
    void InitSelected();
    void DoDeselect();

    /// Takes the record out of the field army and the soldiers out of the battle.
    void Destory();

    /// Lets go of the record and the soldiers, which stay in the save and in the battle.
    void ClearState();

    void MoveTo(Vec3 pos);

    /// Writes the cell into the record. One that is off the board sends the group to the barracks.
    void UpdateSlot(int inSlot);

    /// Celebrates the merge that made this group.
    void Merged();
    void ShowMergeTips(bool show);
    void SetNeverDead();

    /// Whether all its soldiers have walked to the next trial stage. The first call sends them on their way.
    bool GetAfterStageVictoryMoveEnd();

    void SetDragPlane(const TouchPlane& plane);
    void NotifyOnDeselect();

    const SoldierUnitList& GetSoliders() const { return m_soliders; }

    /// Null while the object is not in use.
    SoldierDataPtr soldierData;
    SoldierType type = SoldierType::None;
    int level = 0;
    int slot = 0;

    /// A guest that the save does not keep. It never merges.
    bool tmp = false;

private:
    void Update(float deltaTime) override;
    void OnDestroy() override;

    void OnSelect();
    void OnSelectUp();
    void OnDeselect();
    void OnSelectSet();

    void PlaceSoldiers();
    void FollowSelection();
    void ForgetSelection();

    IUserDataService& m_userDataService;
    IGameDataService& m_gameDataService;
    ILevelService& m_levelService;
    TouchSelectable& m_touchSelectable;
    TouchDragAlong& m_touchDragAlong;
    BoxCollider& m_boxCollider;

    const SoldierProp* m_soldierProp = nullptr;
    SoldierUnitList m_soliders;
    EffectHandle m_mergeTips{};

    bool m_onSelected = false;

    /// It was pressed while already selected, so a lift without a move closes it.
    bool m_reSelected = false;
    Vec3 m_selectedPos{0};
};

} // namespace fc
