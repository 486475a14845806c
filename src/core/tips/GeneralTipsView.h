#pragma once

#include "engine/mvvm/View.h"

namespace fc {

/// One text in a banner that rises and fades.
class GeneralTipsView : public View {
public:
    using View::View;

    /// An empty text hides the banner.
    void Show(std::string tipsContent);
    void OnClose() { SetVisible(false); }

private:
    Text& m_tipsContent = Find<Text>("tipsContent");
    Widget& m_banner = Find("tipsBG");
    Widget& m_canvasGroup = Find("generalTips");
    const Vec3 m_defPos = m_banner.position;
};

} // namespace fc
