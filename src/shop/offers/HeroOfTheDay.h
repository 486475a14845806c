#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/WidgetComponent.h"

#include <optional>

namespace fc {

/// Shows the limited offer's hero in 3D and names them in "soldierText"; `OnProp` opens their details.
class HeroOfTheDay : public WidgetComponent {
public:
    /// Without a level, the hero has the one at which the offer sells them.
    explicit HeroOfTheDay(Node& node, std::optional<int> level = {});

    void Show();
    void Hide();

private:
    void FixedUpdate() override;
    void OnProp() const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    Text& m_soldierText = Find<Text>("soldierText");
    const std::optional<int> m_level;
    SoldierType m_heroType = SoldierType::None;
    int m_heroLevel = 0;
};

} // namespace fc
