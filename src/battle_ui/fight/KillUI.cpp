/*
 * Plays kill pop-ups from two pools, one for each side's template. Both NewKill overloads start a
 * pop-up through the private Play and then dress it, and the pop-up's end callback returns it to
 * the pool it came from.
 */
#include "battle_ui/fight/KillUI.h"

namespace fc {
namespace {

constexpr int kInitialPopUps = 16;
constexpr int kMaxIdlePopUps = 32;

class KillObjectFactory : public ObjectFactory<KillCoin> {
public:
    KillObjectFactory(ViewLocator& views, std::string templatePath, Widget& parent)
        : m_views(views), m_template(std::move(templatePath)), m_parent(parent)
    {
    }

    KillCoin& Create() override { return m_views.Load<KillCoin>(m_template, m_parent); }

private:
    ViewLocator& m_views;
    std::string m_template;
    Widget& m_parent;
};

} // namespace

void KillUI::NewKill(bool local, Vec3 pos)
{
    KillCoin& popUp = Play(local, pos);
    // Both overloads share the remote pool, so text, icon and colour have to be set on each use;
    // otherwise those of an earlier note would remain. Local pop-ups only get a colour.
    if (!local)
        popUp.SetText(killRemoteText, true);
    popUp.Setcolor(kWhite);
}

void KillUI::NewKill(bool local, Vec3 pos, std::string_view textKey, Color color)
{
    KillCoin& popUp = Play(local, pos);
    if (!local)
        popUp.SetText(Localize(textKey), false);
    popUp.Setcolor(color);
}

ObjectPool<KillCoin> KillUI::MakePool(std::string_view templateName) const
{
    // Runs from the member initialisers, so it must not touch the pools themselves.
    return {std::make_unique<KillObjectFactory>(Views(), Authored<std::string>(templateName), Root()),
            kInitialPopUps, kMaxIdlePopUps};
}

KillCoin& KillUI::Play(bool local, Vec3 pos)
{
    ObjectPool<KillCoin>& pool = local ? m_localPool : m_remotePool;
    KillCoin& popUp = pool.Allocate();
    // The callback holds references to the pool and the pop-up, so both have to outlive the
    // animation.
    popUp.Play(pos, [&pool, &popUp] { pool.Free(popUp); });
    return popUp;
}

} // namespace fc
