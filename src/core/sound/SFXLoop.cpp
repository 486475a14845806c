/*
 * Loops one clip on a source of its own. Play starts it at the effect volume, and FadeOut lowers
 * it from its present volume before stopping it.
 */
#include "core/sound/SFXLoop.h"

#include "core/sound/SFXManager.h"
#include "engine/Engine.h"

namespace fc {
namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

SFXLoop::SFXLoop(Node& node, std::string_view clip)
    : Component(node), m_clip(GetEngine().audio.Clip(clip)), m_source(GetEngine().audio)
{
}

void SFXLoop::Play()
{
    // A fade left running would go on lowering the new sound and then stop it.
    m_fade.Kill();
    m_source.Play(m_clip, {.volume = SFXManager::GetVolume(), .loop = true});
}

void SFXLoop::FadeOut()
{
    const auto setVolume = [this](float volume) { m_source.SetVolume(volume); };
    Animate(m_fade, Tween::Value(m_source.GetPlayback().volume, 0, kFadeSeconds, setVolume).Then([this] {
        m_source.Stop();
    }));
}

} // namespace fc
