/*
 * Instantiates a template under a fixed parent, and resets widgets for another use.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Widget.h"

namespace fc {

/// Fills a pool with inactive instances of a template.
class TemplateFactory : public ObjectFactory<Widget> {
public:
    TemplateFactory(std::string templatePath, Widget& parent)
        : m_template(std::move(templatePath)), m_parent(parent)
    {
    }

    Widget& Create() override { return m_parent.GetEngine().views.Instantiate(m_template, m_parent); }

    // Scale is not reset, so a user that changes it must set it again, as RewardFlight::FlyOne
    // does.
    void Reset(Widget& widget) override
    {
        widget.SetActive(false);
        widget.position = widget.rotation = Vec3(0);
    }

private:
    std::string m_template;
    // Held by reference, so the parent must outlive the factory.
    Widget& m_parent;
};

} // namespace fc
