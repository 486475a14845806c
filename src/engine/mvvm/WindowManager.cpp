/*
 * Compares the topmost shown window with the remembered one and animates both when they differ.
 */
#include "engine/mvvm/WindowManager.h"

namespace fc {

void WindowManager::UpdateTopmost()
{
    Window* topmost = FindWindow();
    if (m_topmost == topmost)
        return;

    // A window that lost its place by being dismissed is no longer shown, and gets no passivation
    // on top of its exit.
    if (m_topmost && m_topmost->IsShown())
        m_topmost->Animate(m_topmost->Animation(AnimationType::PassivationAnimation));
    m_topmost = topmost;
    if (topmost)
        topmost->Animate(topmost->Animation(AnimationType::ActivationAnimation));
}

WindowManager& GlobalWindowManager::CreateContainer(std::string name)
{
    Widget& container = Root().AddChild<Widget>(std::move(name));
    container.Fill();
    return container.Add<WindowManager>();
}

} // namespace fc
