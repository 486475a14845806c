/*
 * Keeps the enabled flag and the grey look in step, and reads the wanted handler, `onClick` before
 * `onChange`, which also names a nameless control.
 */
#include "engine/ui/Control.h"

namespace fc {

void Control::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    greyed = !enabled;
}

void Control::Configure(const Element& element)
{
    Widget::Configure(element);
    if (!element.Get("enabled", true))
        SetEnabled(false);

    wantedHandler = element.Get("onClick", element.Get<std::string>("onChange", ""));
    if (name.empty())
        name = wantedHandler;
}

} // namespace fc
