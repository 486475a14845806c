/*
 * A banner whose widget and animation time are both looked up once, at construction.
 */
#pragma once

#include "engine/mvvm/View.h"

namespace fc {

/// The "VS" banner.
class MatchOKView : public View {
public:
    using View::View;

    void Show(bool show);

private:
    Widget& m_vsTransform = Find("vsTransform");
    const float m_showDuration = Authored<float>("showDuration");
};

} // namespace fc
