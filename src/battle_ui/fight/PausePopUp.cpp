/*
 * Freezes game time once the entrance animation has ended; closing or destroying the pop-up sets
 * it running again.
 */
#include "battle_ui/fight/PausePopUp.h"

#include "engine/Engine.h"

namespace fc {

void PausePopUp::Open()
{
    Appear(Animation(AnimationType::EnterAnimation).Then([this] { GetEngine().clock.timeScale = 0; }));
}

void PausePopUp::Close()
{
    GetEngine().clock.timeScale = 1;
    Exit();
}

void PausePopUp::OnDestroy()
{
    GetEngine().clock.timeScale = 1;
}

} // namespace fc
