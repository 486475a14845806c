/*
 * Turns published messages into windows. Some messages have a handler of their own, while
 * ShowViewMessage goes through one switch that opens a new window or shows a resident view. When
 * goods are still on their way to the disk, the request waits in a routine and then comes back to
 * the same switch. Results and newly won soldiers also wait for the save before they are shown.
 * The match and the leaderboard are gated as well, and give way to a warning or the login dialog
 * when the player does not qualify.
 */
#include "app/main/ViewRouter.h"

#include "app/main/MainViewModel.h"
#include "battle/level/BossChallenge.h"
#include "battle_ui/barracks/AutoMergePanelView.h"
#include "battle_ui/barracks/BattlePocketMenuLackOfSpaceWindowView.h"
#include "battle_ui/barracks/BattlePocketMenuUnlockWindowView.h"
#include "battle_ui/recruit/BattleRecruit.h"
#include "battle_ui/recycle/HuiShouDialog.h"
#include "battle_ui/result/LoseWindow.h"
#include "battle_ui/result/WinWindow.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "home/challenges/BossDialog.h"
#include "home/challenges/PVPTipsDialog.h"
#include "home/challenges/PVPWarningDialog.h"
#include "home/chests/LevelBoxGetWindow.h"
#include "home/chests/LevelBoxOpenView.h"
#include "home/detail/SoldierDetail.h"
#include "home/offline/OfflineRewardWindow.h"
#include "home/pass/PassCheckWindow.h"
#include "home/rank/JinJiWindow.h"
#include "home/rank/RankWindow.h"
#include "home/resources/ResourceWarningDialog.h"
#include "home/rewards/RoleGetWindowView.h"
#include "home/rewards/UseDoubleCoinWindow.h"
#include "home/settings/SettingDialog.h"
#include "home/signin/SignInPanelView.h"
#include "platform/online/LoginDialog.h"
#include "platform/online/MatchWindow.h"
#include "shop/gold/JinBiShangDianWindow.h"
#include "shop/popups/DailyShopView.h"
#include "shop/popups/GhostShopView.h"
#include "shop/popups/ShouChongShopView.h"
#include "shop/popups/SoldierShopView.h"
#include "shop/popups/VIPShopView.h"
#include "shop/popups/XianGouShopView.h"

namespace fc {

// Handlers that always wait for the save are routines and go through Run. The others do their work
// before they return, so they can use the message by reference.
ViewRouter::ViewRouter(Node& node, const ResidentViews& views, MainViewModel& viewModel)
    : MainWindowPart(node, views)
{
    Keep(viewModel.WinRequest.Observe([this] { Run(OpenResult(true)); }));
    Keep(viewModel.LoseRequest.Observe([this] { Run(OpenResult(false)); }));
    Subscribe<ShowShopWindowMessage>(
        [this](const auto& message) { OnShowShopWindow(message.initScrollPos); });
    Subscribe<ShowResourceWarningDialogMessage>(
        [this](const auto& message) { OnShowResourceWaringDialog(message.coin); });
    Subscribe<ShowHuiShouDialogMessage>([this](const auto& message) { OnShowHuiShouDialog(message); });
    Subscribe<ShowShuXingDialogMessage>([this](const auto& message) { OnShowShuXingDialog(message); });
    Subscribe<ShowViewMessage>([this](const auto& message) { OnShowViewMessage(message); });
    Subscribe<GetRoleMessage>([this](const auto& message) { Run(OnGetRoleMessage(message)); });
}

// The requests that lead here carry no ticket, so this waits on the save as a whole instead of on
// particular goods.
Routine ViewRouter::OpenResult(bool won)
{
    // What the fight earned and cost is on the disk before its result is shown.
    co_await m_userDataService.Saved();
    if (won)
        Open<WinWindow>("UI/ShengLi");
    else
        Open<LoseWindow>("UI/ShiBai");
}

// Takes its own copy of the message, because the routine is still waiting after the publisher's
// call has returned, when a reference could dangle.
Routine ViewRouter::ShowViewWhenLanded(ShowViewMessage message)
{
    co_await message.owed.Landed().Wait();
    // The ticket has landed by now, so this second pass gets by the check at the top of the
    // handler and goes on to the switch.
    OnShowViewMessage(message);
}

void ViewRouter::OnShowResourceWaringDialog(bool coin) const
{
    Open<ResourceWarningDialog>("UI/ResourceWarning", [&](auto& dialog) { dialog.Init(coin); });
}

void ViewRouter::OnShowHuiShouDialog(const ShowHuiShouDialogMessage& message) const
{
    // A message without a group opens nothing.
    if (message.dragGroup)
        Open<HuiShouDialog>("UI/HuiShouDialog",
                            [&](auto& dialog) { dialog.InitMessage(*message.dragGroup); });
}

void ViewRouter::OnShowShuXingDialog(const ShowShuXingDialogMessage& message) const
{
    Open<SoldierDetail>("UI/SoldierDetail",
                        [&](auto& window) { window.InitSoldier(message.type, message.level); });
}

// Works on a copy of the message, both because it outlives the publisher's call and because it may
// write a ticket of its own into it.
Routine ViewRouter::OnGetRoleMessage(GetRoleMessage message)
{
    // The soldiers are the player's from now on, and are shown once they are on the disk.
    if (!message.owed.IsOwed() && !message.roles.empty())
        message.owed = m_userDataService.Owe({.soldiers = message.roles});
    // Both cases meet here. Soldiers that came with a ticket are only waited for, since owing them
    // again would grant them twice; soldiers without one have just been given theirs. The window
    // gets that same ticket.
    co_await message.owed.Landed().Wait();
    Open<RoleGetWindowView>("UI/RoleGetWindowView",
                            [&](auto& window) { window.SetShowData(message.roles, message.owed); });
}

void ViewRouter::OnShowShopWindow(float initScrollPos) const
{
    // One shop at a time: a second request is dropped along with its scroll position, and the open
    // shop stays where it is.
    if (m_windows.FindWindow<JinBiShangDianWindow>())
        return;
    // The scroll position is set after Show, so the shop is shown here and not left to Open.
    Open<JinBiShangDianWindow>("UI/JinBiShangDian", [&](auto& shop) {
        shop.Show();
        shop.InitPos(initScrollPos);
    });
}

// Runs once for a request whose goods are on the disk, and twice for one that has to wait: the
// first pass only starts the routine, the second opens the window.
void ViewRouter::OnShowViewMessage(const ShowViewMessage& message)
{
    // A window that shows goods as the player's opens once they are on the disk.
    if (!message.owed.Landed().HasLanded())
        return Run(ShowViewWhenLanded(message));

    // Refers to the message without copying it, so it must not be kept beyond this call. The
    // ticket goes along to the chest view.
    const auto showChest = [&](LevelBoxType type, int soldierLevel) {
        InFront(m_views.levelBoxOpenView).Show(true, type, soldierLevel, message.owed);
    };

    // The meaning of intValue_1 depends on the type: a soldier level for the hero chest, a
    // PVPTipsType for the two PVP dialogs, and a plain number handed to JinJiWindow. A hero chest
    // sent with 5 opens at level 5, while the other three chests are fixed at level 1 and ignore
    // the field.
    switch (message.type) {
    case ShowViewType::OpenLevelBoxIronView: return showChest(LevelBoxType::IronBox, 1);
    case ShowViewType::OpenLevelBoxGoldView: return showChest(LevelBoxType::GoldBox, 1);
    case ShowViewType::OpenSoldierBoxGoldView: return showChest(LevelBoxType::SoliderBox, 1);
    case ShowViewType::OpenHeroBoxGoldView: return showChest(LevelBoxType::HeroBox, message.intValue_1);
    case ShowViewType::SignInPanel: return ShowGuarded(m_views.signInPanelView);
    case ShowViewType::Offline:
        return Open<OfflineRewardWindow>("UI/OfflineReward", [](auto& window) { window.Init(); });
    case ShowViewType::LevelGoldBoxGet:
        return Open<LevelBoxGetWindow>("UI/LevelBoxGet", [&](auto& window) { window.Init(message.owed); });
    // Shown first and given its state afterwards, the reverse of the offline window above, which
    // is initialised before Open shows it.
    case ShowViewType::PassCheckWindow:
        return Open<PassCheckWindow>("UI/PassCheck", [](auto& window) {
            window.Show();
            window.InitState();
        });
    case ShowViewType::UseDoubleCoin: return Open<UseDoubleCoinWindow>("UI/DoubleCoinUse");
    case ShowViewType::AutoMergePanel: return ShowGuarded(m_views.autoMergePanelView);
    case ShowViewType::BattlePocketMenuUnlockWindow:
        return Open<BattlePocketMenuUnlockWindowView>(
            "UI/BattlePocketMenuUnlockWindowView", [&](auto& window) { window.SetShowData(message.type); });
    case ShowViewType::BattlePocketMenuLackOfSpaceWindow:
        return Open<BattlePocketMenuLackOfSpaceWindowView>("UI/BattlePocketMenuLackOfSpaceWindowView",
                                                           [](auto& window) { window.ShowData(); });
    case ShowViewType::MatchView: return OpenMatch();
    case ShowViewType::SettingsView:
        return Open<SettingDialog>("UI/Setting", [](SettingDialog& dialog) {
            dialog.Show();
            dialog.InitSettings();
        });
    case ShowViewType::PVPTips:
        // The number is cast without a range check, so the sender has to put a real PVPTipsType in
        // it.
        return Open<PVPTipsDialog>("UI/PVPTips", [&](PVPTipsDialog& dialog) {
            dialog.Init(static_cast<PVPTipsType>(message.intValue_1));
        });
    case ShowViewType::PVPWarning: return OpenPVPWarning(static_cast<PVPTipsType>(message.intValue_1));
    case ShowViewType::BossDialog:
        return Open<BossDialog>("UI/BossView", [](BossDialog& dialog) {
            dialog.Show();
            dialog.Init();
        });
    case ShowViewType::BattleRecruit: return Open<BattleRecruit>("UI/BattleRecruit");
    case ShowViewType::SoldierShopView: return InFront(m_views.soldierShopView).Show(true);
    case ShowViewType::ShouChongShopView: return InFront(m_views.shouChongShopView).Show(true);
    case ShowViewType::XianGouShopView: return InFront(m_views.xianGouShopView).Show(true);
    case ShowViewType::VIPView: return InFront(m_views.vipShopView).Show(true);
    case ShowViewType::DailyShop: return InFront(m_views.dailyShopView).Show(true);
    case ShowViewType::GhostHelpDialog: return InFront(m_views.ghostShopView).Show(true);
    case ShowViewType::RankView: return OpenLeaderboard();
    case ShowViewType::LoginTips: return OpenLogin();
    case ShowViewType::JingJi:
        return Open<JinJiWindow>("UI/JinJi",
                                 [&](auto& window) { window.Init(message.intValue_1, message.owed); });
    // A type with no case above is ignored, without a log entry.
    default: return;
    }
}

// The level is checked before the login, so a player below kArenaLevel gets the warning and is not
// asked to sign in first. A level equal to kArenaLevel passes.
void ViewRouter::OpenMatch() const
{
    if (m_userDataService.GetLevel() < kArenaLevel)
        return OpenPVPWarning(PVPTipsType::PVP);
    if (!OnlineClient::instance->IsAuthenticated())
        return OpenLogin();
    Open<MatchWindow>("UI/Match");
}

// Reached in two ways: by a message that names the type itself, and from OpenMatch, which passes
// PVP.
void ViewRouter::OpenPVPWarning(PVPTipsType type) const
{
    Open<PVPWarningDialog>("UI/PVPWarning", [type](PVPWarningDialog& dialog) { dialog.Init(type); });
}

// Needs a signed-in player like the match does, but has no level limit.
void ViewRouter::OpenLeaderboard() const
{
    if (!OnlineClient::instance->IsAuthenticated())
        return OpenLogin();
    // The window is shown before it is told its position, as with the shop.
    Open<RankWindow>("UI/Rank", [](RankWindow& window) {
        window.Show();
        window.InitPos(1);
    });
}

// The dialog is told nothing of the request that led to it, whether that was the match, the
// leaderboard or a direct request to log in.
void ViewRouter::OpenLogin() const
{
    Open<LoginDialog>("UI/Login");
}

} // namespace fc
