#pragma once

#include "engine/base/Element.h"
#include "engine/scene/Component.h"

namespace fc {

/// The click of the button that it is on.
class UIAudio : public Component {
public:
    UIAudio(Node& node, const Element& element);

    void OnClick() const;

private:
    std::string m_clickClip;
};

} // namespace fc
