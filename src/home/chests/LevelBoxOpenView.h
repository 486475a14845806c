#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/types/RewardTypes.h"
#include "engine/mvvm/View.h"
#include "home/chests/LevelRewards.h"

namespace fc {

enum class LevelBoxOpenState {
    None,
    OpenInTime,  ///< a gold chest that is still on its timer
    OpenOutTime, ///< one whose time has come
    Opened,
};

/// The pop-up that opens every chest.
///
/// A gold chest waits on its counter, and is rolled when it is opened. Any other has nowhere to wait, so its
/// contents are the player's from the moment it is shown, and are handed over even if it is closed unopened.
class LevelBoxOpenView : public View {
public:
    explicit LevelBoxOpenView(Node& node);

    /// `soliderLevel` is that of a soldier box's or hero box's soldier. `contents` is for a chest that was
    /// rolled when it was won.
    void Show(bool show, LevelBoxType type, int soliderLevel, OwedTicket contents = {});

private:
    void Update(float deltaTime) override;

    void ShowClosedChest();
    void CheckOpenState();
    void OfferWaysToOpen(bool waiting);
    Image& Chest() const;

    void OnOpen();
    void OnCoin();
    void OnAD() const;
    void OnClose() { Show(false, m_levelBoxType, m_soliderLevel); }
    void OnADLevelBoxSec();

    Goods RollContents() const;
    void SpendGoldChest();
    void ShowOutcome(const Goods& goods);
    void ShowPrize(std::string_view picture, std::string caption, Color color);
    Tween Reveal();
    Routine RevealWhenSaved();
    void CloseAndReward() { OnClose(); }
    void HandOverContents();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    const LevelRewards m_rewards;

    Widget& m_closedRoot = Find("root");
    Widget& m_openRoot = Find("openRoot");
    Image& m_ironBox = Find<Image>("ironBox");
    Image& m_goldBox = Find<Image>("goldBox");
    Widget& m_timeRoot = Find("timeRoot");
    Text& m_timeText = Find<Text>("timeText");
    Text& m_coinText = Find<Text>("coinText");
    Widget& m_openAD = Find("openAD");
    Widget& m_openCoin = Find("openCoin");
    Widget& m_open = Find("open");
    Widget& m_prize = Find("prize");

    LevelBoxType m_levelBoxType = LevelBoxType::None;
    int m_soliderLevel = 1;
    LevelBoxOpenState m_openState = LevelBoxOpenState::None;
    float m_nextShakeTime = 0;
    OwedTicket m_contents;
    TweenHandle m_shake;
    TweenHandle m_opening;
};

} // namespace fc
