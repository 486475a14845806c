#pragma once

#include "core/types/SoldierData.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

class BattleRecruitModel;

/// The three lucky boxes: the player picks one for nothing, and may buy the other two.
class LuckyBoxPanel : public WidgetComponent {
public:
    LuckyBoxPanel(Node& node, BattleRecruitModel& model);

    void Show();

    /// The free box has been opened.
    Signal<> picked;

private:
    static constexpr int kBoxCount = 3;

    Routine DoFanOut();

    /// 0 to 2 pick the free box; 3 to 5 buy one.
    void OnLuckyBoxClick(int index);
    Routine Open(int index, bool free, SoldierDataPtr soldier);
    void OfferTheOthers();
    void SetImageSoldier(int index, const SoldierData& soldier);

    Widget& Box(int index) const { return Find(Format("box{0}", index)); }
    Widget& BuyButton(int index) const { return Find(Format("buyBox{0}", index)); }

    BattleRecruitModel& m_model;
    Control& m_backdrop = Find<Control>("backdrop");
    int m_openNumber = 0;
};

} // namespace fc
