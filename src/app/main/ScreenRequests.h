#pragma once

#include "app/main/MainWindowPart.h"
#include "core/types/SoldierData.h"

namespace fc {

class GameStateMachine;
struct BingBornMessage;
struct DailyShopRewardMessage;
struct ShowUIViewMessage;
struct SigninMessage;

/// Carries out the requests that open no window: arrivals on the board, and what a watched video pays.
class ScreenRequests : public MainWindowPart {
public:
    ScreenRequests(Node& node, const ResidentViews& views, const GameStateMachine& states);

private:
    void OnShowUIView(const ShowUIViewMessage& message) const;
    void OnDailyShopReward(const DailyShopRewardMessage& message) const;
    void OnSigninMessage(const SigninMessage& message) const;
    void OnBingBornMessage(const BingBornMessage& message);
    void PlaceGrantedSoldiers() const;
    Routine DoCallVFX(float duration, SoldierData soldier);

    const GameStateMachine& m_states;
};

} // namespace fc
