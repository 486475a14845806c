#pragma once

#include "app/main/MainWindowPart.h"
#include "core/types/SoldierData.h"

namespace fc {

class GameStateMachine;

/// Carries out the requests that open no window: arrivals on the board, and what a watched video pays.
class ScreenRequests : public MainWindowPart {
public:
    ScreenRequests(Node& node, const ResidentViews& views, const GameStateMachine& states);

private:
    void PlaceGrantedSoldiers() const;
    Routine DoCallVFX(float duration, SoldierData soldier);

    const GameStateMachine& m_states;
};

} // namespace fc
