/*
 * Pops up the notice with its sound and takes it away after 1.5 seconds: 0.25 in, 1 held and 0.25
 * out.
 */
#include "battle_ui/deployment/MessageErrorFull.h"

#include "core/sound/SFXManager.h"

namespace fc {

void MessageErrorFull::NewTips()
{
    m_messageErrorFull.SetActive(true);
    SFXManager::Play(m_errorAudio);
    Animate(m_sequence, Tween::PopIn(m_messageErrorFull, 0.25f)
                            .Wait(1)
                            .Append(Tween::PopOut(m_messageErrorFull, 0.25f))
                            .Then([this] { m_messageErrorFull.SetActive(false); }));
}

} // namespace fc
