#pragma once

#include "engine/mvvm/InteractionRequest.h"

namespace fc {

/// Asks the main window for a result window that has no result in it.
class MainViewModel {
public:
    void OnWinRequest() const { WinRequest.Raise(); }
    void OnLoseRequest() const { LoseRequest.Raise(); }

    InteractionRequest<> WinRequest;
    InteractionRequest<> LoseRequest;
};

} // namespace fc
