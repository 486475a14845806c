#include "battle_ui/deployment/MessageErrorFull.h"

#include "core/sound/SFXManager.h"

namespace fc {

void MessageErrorFull::NewTips()
{
    m_messageErrorFull.SetActive(true);
    m_messageErrorFull.scale = Vec3(0);
    SFXManager::Play(m_errorAudio);
    Animate(m_sequence, Tween::Scale(m_messageErrorFull, 1, 0.25f)
                            .With(Ease::OutBack)
                            .Wait(1)
                            .Append(Tween::Scale(m_messageErrorFull, 0, 0.25f).With(Ease::InBack))
                            .Then([this] { m_messageErrorFull.SetActive(false); }));
}

} // namespace fc
