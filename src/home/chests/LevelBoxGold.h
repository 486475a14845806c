#pragma once

#include "core/services/IUserDataService.h"
#include "core/widgets/BoxFlight.h"

namespace fc {

class Motion;

/// The start screen's counter of gold chests, with the time until the next one opens for free.
class LevelBoxGold : public WidgetComponent {
public:
    explicit LevelBoxGold(Node& node);

private:
    void Update(float deltaTime) override;

    Routine DoFlyEffect(Vec3 start, float flyTime);
    void OnShowOpenLevelBox() const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    BoxFlight& m_flight = GetNode().Add<BoxFlight>();
    Text& m_boxCountText = Find<Text>("boxCountText");
    Text& m_openTimeText = Find<Text>("openTimeText");
    Widget& m_openTimeRoot = Find("openTimeRoot");
    Widget& m_chest = Find("chest");
    Widget& m_ready = Find("ready");
    Motion& m_rattle;
};

} // namespace fc
