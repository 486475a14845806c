#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace fc {

/// An effect that goes round and round while something lasts, such as a counter running up:
///
///     SFXLoop& m_coinLoop = GetNode().Add<SFXLoop>("coin_loop");
class SFXLoop : public Component {
public:
    SFXLoop(Node& node, std::string_view clip);

    /// Starts at the player's effect volume, and calls off a fade.
    void Play();

    /// Dies away in half a second, and stops.
    void FadeOut();

    bool IsPlaying() const { return m_source.IsPlaying(); }

private:
    const AudioClip& m_clip;
    AudioSource m_source;
    TweenHandle m_fade;
};

} // namespace fc
