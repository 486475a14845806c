/*
 * Runs the start screen: it wires the buttons, keeps the labels current and slides the panels in
 * and out. Menu buttons publish a ShowViewMessage and the battle buttons a GotoGameStateMessage,
 * so the receivers do the opening. The caption, the lock and the trial button all rely on the view
 * model's TrialGate. Show also brings up tips and offers, while FixedUpdate keeps two widgets in
 * step with the services.
 */
#include "home/start/StartupView.h"

#include "battle/level/BossChallenge.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/tips/GetSoldierTips.h"
#include "home/chests/LevelBoxGold.h"
#include "home/chests/LevelProgress.h"
#include "home/offline/OfflineBox.h"
#include "home/rewards/DoubleCoin.h"
#include "shop/badges/GhostBox.h"
#include "shop/badges/ShouChongBox.h"
#include "shop/badges/VIPBox.h"
#include "shop/badges/XianGouBox.h"

namespace fc {
namespace {

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.25f;
constexpr int kTrialsPerDay = 3;
constexpr int kLossesPerGhostOffer = 4;

constexpr std::pair<std::string_view, ShowViewType> kMenuHandlers[]{
    {"OnMatch", ShowViewType::MatchView},
    {"OnSettings", ShowViewType::SettingsView},
    {"OnShowRank", ShowViewType::RankView},
    {"OnShowSoldierShop", ShowViewType::SoldierShopView},
    {"ShowVIP", ShowViewType::VIPView},
    {"ShowDaily", ShowViewType::DailyShop},
    {"OnBoss", ShowViewType::BossDialog},
    {"OnGhostHelp", ShowViewType::GhostHelpDialog},
    {"OnPassCheck", ShowViewType::PassCheckWindow},
    {"OnSigninBtn", ShowViewType::SignInPanel},
};

} // namespace

// VIPBox is attached here and not in AddFeatures because a reference member has to be bound at
// construction.
StartupView::StartupView(Node& node) : View(node), m_vipBox(Attach<VIPBox>("vip"))
{
    BindMenu();
    AddFeatures();
    ShowWhatThePlatformOffers();

    // The level feeds both the label and the trial caption, so a change of language or level
    // refreshes the two together.
    const auto relabel = [this] {
        Find<Text>("levelText")
            .SetText(Format("{0}{1:D}", Localize("main.level"), m_userDataService.GetLevel()));
        SetTrialStarBattleTipText();
    };
    BindLanguage(relabel);
    Keep(m_viewModel.userData.level.Observe([relabel](int) { relabel(); }));
}

void StartupView::BindMenu()
{
    OnUse("startBattle", [this] { m_viewModel.OnStartBattle(); });
    OnUse("trialStartBattle", [this] { OnTrialStartBattleRequest(); });
    OnUse("shangDian", [this] { m_viewModel.OnShangDian(); });
    // The press goes round through the view model: OnStartBattle raises this request, and the
    // observer publishes the change of state.
    Keep(m_viewModel.StartBattleRequest.Observe([this] { OnStartBattleRequest(); }));
    for (const auto& menu : kMenuHandlers)
        Handle(menu.first, [this, type = menu.second] { RequestView(type); });
}

void StartupView::AddFeatures()
{
    Attach<LevelProgress>("levelTrack");
    Attach<LevelBoxGold>("levelBoxGold");
    Attach<GhostBox>("zhugong");
    Attach<OfflineBox>("offlineBox");
    Attach<DoubleCoin>("doubleCoin");
    Attach<ShouChongBox>("shouChongBox");
    Attach<XianGouBox>("xianGouBox");
}

void StartupView::ShowWhatThePlatformOffers()
{
    // Set once, at construction; where payment exists, FixedUpdate goes on to decide shouChongBox
    // by itself.
    for (const char* offer : {"vip", "shouChongBox", "xianGouBox", "soldierShop", "zhugong"})
        Find(offer).SetActive(m_thirdPartSDKService.HaveInternalPay());
    Find("rank").SetActive(m_thirdPartSDKService.HaveLogin());
}

void StartupView::Show(bool show)
{
    Tween slide = Tween::Sequence();
    // Every panel is inserted at time 0, so they move together and the whole slide takes no longer
    // than one panel.
    for (const SlidingPanel& panel : m_panels)
        slide.Insert(0, show ? panel.SlideIn(kSlideInSeconds) : panel.SlideOut(kSlideOutSeconds));
    if (!show) {
        Disappear(std::move(slide));
        return;
    }

    Appear(std::move(slide));
    SetTrialStarBattleTipText();
    ScheduleTips();
    OfferGhostHelp();
    m_vipBox.CheckVIPState();
}

void StartupView::FixedUpdate()
{
    // Polled so that the box goes away once GetShouChong turns true; without payment it stays as
    // hidden as construction left it.
    if (m_thirdPartSDKService.HaveInternalPay())
        m_shouChongBox.SetActive(!m_userDataService.GetShouChong());
    m_dailyButton.SetActive(m_thirdPartSDKService.HasRewardedVideo());
}

void StartupView::OnStartBattleRequest() const
{
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Battle, true});
}

void StartupView::OnTrialStartBattleRequest() const
{
    // The gate is asked again at the press, so the lock widget is only a sign and not what holds
    // the player back.
    if (const std::optional<int> gate = m_viewModel.TrialGate())
        GetSoldierTips::instance->NewTips(kWhite, Localize("main.TrialTipTwo", *gate));
    else
        MessageHub::Publish(GotoGameStateMessage{{this}, GameState::TrialBattle, true});
}

void StartupView::SetTrialStarBattleTipText()
{
    const std::optional<int> gate = m_viewModel.TrialGate();
    const int played = m_userDataService.GetEverydayChallengeNumber();
    m_trialLock.SetActive(gate.has_value());

    Text& caption = m_trialStartBattleBtnTipText;
    if (m_userDataService.GetLevel() > StartupViewModel::kFirstTrialGate && played > kTrialsPerDay)
        caption.SetText(Localize("main.TrialTipOne"));
    else if (gate)
        caption.SetText(Localize("main.TrialTipTwo", *gate));
    else
        caption.SetText(Format("{0}:{1:D}/{2:D}", Localize("main.Trial"), played, kTrialsPerDay));
}

// Levels are matched exactly, so a tip comes up only if the screen is shown while the player is at
// that level. Each flag is set before the delayed request, so that showing the screen again within
// the half second does not queue the tip twice.
void StartupView::ScheduleTips()
{
    const auto schedule = [this](int tip) {
        After(kSlideInSeconds, [this, tip] { RequestView(ShowViewType::PVPTips, tip); });
    };

    const int level = m_userDataService.GetLevel();
    if (level == kArenaLevel && !m_userDataService.GetPVPTips() && m_thirdPartSDKService.HaveLogin()) {
        m_userDataService.SetPVPTips();
        schedule(static_cast<int>(PVPTipsType::PVP));
    }
    for (int boss = 0; boss < std::ssize(kBossChallenges); ++boss) {
        if (level != kBossChallenges[boss].minLevel || m_userDataService.GetBossTips(boss))
            continue;
        m_userDataService.SetBossTips(boss);
        // Boss 2 yields Boss1 + 2, so the PVPTipsType entries must follow the order of
        // kBossChallenges.
        schedule(static_cast<int>(PVPTipsType::Boss1) + boss);
    }
}

void StartupView::OfferGhostHelp() const
{
    const int losses = m_levelService.GetLoseCount();
    // The offer comes at 4, 8 or 12 losses; the test for more than 0 is needed because 0 % 4 is 0
    // too. While the count stays at 4, each Show repeats the offer until GetGhostHelp is true.
    if (losses > 0 && losses % kLossesPerGhostOffer == 0 && m_thirdPartSDKService.HaveInternalPay() &&
        !m_userDataService.GetGhostHelp())
        RequestView(ShowViewType::GhostHelpDialog);
}

void StartupView::RequestView(ShowViewType type, int value) const
{
    MessageHub::Publish(ShowViewMessage{{this}, type, value});
}

} // namespace fc
