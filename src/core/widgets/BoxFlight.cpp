/*
 * Fly creates a box, moves, turns and scales it towards the badge in one joined tween, then
 * destroys it and calls Land for the sound, burst and punch.
 */
#include "core/widgets/BoxFlight.h"

#include "core/sound/SFXManager.h"
#include "core/widgets/UIRefInstance.h"

namespace fc {

Routine BoxFlight::Fly(Vec3 start, float flyTime)
{
    // Each flight has its own box, so flights can overlap; the punch in Land is shared between
    // them.
    Widget& box = Views().Instantiate("UI/Shared/FlyingBox", UIRefInstance::instance->resourceRoot);
    box.Find<Image>("picture").SetSprite(Authored<std::string>("flyBox"));
    box.SetWorldPosition(start);
    if (Authored<bool>("popsIn")) {
        co_await Animate(Tween::PopIn(box, 0.25f).Wait(0.25f));
    }

    co_await Animate(Tween::MoveWorld(box, m_flyEnd.WorldPosition(), flyTime)
                         .With(Ease::InBack)
                         .Join(Tween::Rotate(box, {0, 0, Authored<float>("turn")}, flyTime))
                         .Join(Tween::Scale(box, Authored<float>("arrivalScale"), flyTime)));
    // Reached only after the awaited tween, so the box has gone when Land shows m_flyEnd in its
    // place.
    box.Destroy();
    Land();
}

void BoxFlight::Land()
{
    SFXManager::Play(Authored<std::string>("endFlyAudio"));
    m_flyBoomVFX.Play();
    m_flyEnd.SetActive(true);

    // A punch returns to the size that it found, so the one before must be over.
    m_punch.Complete();
    m_punch = Animate(Tween::PunchScale(m_flyEnd, Vec3(1), 0.2f, 2));
}

} // namespace fc
