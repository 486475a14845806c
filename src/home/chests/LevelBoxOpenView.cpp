/*
 * Shows a closed chest, offers the ways to open it, then plays the reveal and hands over the
 * goods. `Show` sets up each chest, `Update` follows the gold chest's timer, and `OnOpen` waits
 * for the save before the reveal, whose end closes the view. The contents live in `m_contents` as
 * a claim: the reveal only peeks at it, and `HandOverContents` takes it on closing or before the
 * next chest. `m_openState` tells whether the timer and the shaking still run.
 */
#include "home/chests/LevelBoxOpenView.h"

#include "battle/preview/ShowUIHero.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/Engine.h"
#include "home/chests/GoldChestWait.h"

namespace fc {
namespace {

constexpr float kFirstShakeSeconds = 1;
constexpr float kShakeInterval = 2;
constexpr float kSwapSeconds = 0.125f;
constexpr float kOutcomeSeconds = 1.25f;
constexpr int kVfxCount = 40;
constexpr int kVideoCoin = 400;

/// The name of a chest's pictures and title.
std::string LookOf(LevelBoxType type)
{
    switch (type) {
    case LevelBoxType::IronBox: return "iron";
    case LevelBoxType::SoliderBox: return "soldier";
    case LevelBoxType::HeroBox: return "hero";
    default: return "gold";
    }
}

} // namespace

LevelBoxOpenView::LevelBoxOpenView(Node& node) : View(node), m_rewards(LevelRewards::Load(GetEngine().assets))
{
    Handle("OnOpen", [this] { OnOpen(); });
    Handle("OnCoin", [this] { OnCoin(); });
    Handle("OnAD", [this] { OnAD(); });
    Handle("OnClose", [this] { OnClose(); });
    Subscribe<ADLevelBoxSecMessage>([this](const auto&) { OnADLevelBoxSec(); });

    m_coinText.SetNumber(m_rewards.openNeedCoin);
    BindLanguage(
        [this] { Find<Text>("adText").SetText(Localize("box.minutesLess", m_rewards.adRemoveTime / 60)); });
}

void LevelBoxOpenView::Show(bool show, LevelBoxType type, int soliderLevel, OwedTicket contents)
{
    // Comes first, since a claim left from the chest before would be overwritten below, and since
    // it reads the old `m_openState`. When closing, this is what grants the goods.
    HandOverContents();
    if (!show)
        return Exit();

    m_levelBoxType = type;
    m_soliderLevel = soliderLevel;
    // A gold chest gets its contents only in `SpendGoldChest`. Any other is claimed here, with the
    // caller's ticket if it is still owed and a fresh roll if not.
    if (type != LevelBoxType::GoldBox) {
        m_contents = contents.IsOwed() ? std::move(contents) : m_userDataService.Owe(RollContents());
        SFXManager::Play(Authored<std::string>("playAudio"));
    }

    // Neither timer state equals `None`, so for a gold chest `CheckOpenState` is sure to see a
    // change and set the buttons anew.
    m_openState = LevelBoxOpenState::None;
    CheckOpenState();
    ShowClosedChest();
    Enter();
}

void LevelBoxOpenView::ShowClosedChest()
{
    // A reveal still running would end by closing the chest that is now being shown. The last
    // reveal also shrank the closed root to nothing, so its scale is restored.
    m_opening.Kill();
    m_closedRoot.scale = Vec3(1);
    m_openRoot.SetActive(false);

    // Run to its end rather than killed, so that the picture is not left tilted halfway through a
    // shake.
    m_shake.Complete();
    m_nextShakeTime = kFirstShakeSeconds;
    m_ironBox.SetActive(false);
    m_goldBox.SetActive(false);
    Chest().SetActive(true);

    const std::string look = LookOf(m_levelBoxType);
    Chest().SetSprite("chests/" + look);
    Find<Image>("openChest").SetSprite("chests/" + look + "Open");
    Find<Text>("title").SetKey("box." + look);
    Find<Text>("hint").SetKey("box." + look + "Hint");

    const bool affordable = m_userDataService.GetUserData().coin >= m_rewards.openNeedCoin;
    m_coinText.color = affordable ? kWhite : Authored<Color>("tooDearColor");
}

Image& LevelBoxOpenView::Chest() const
{
    // Two images serve all the types, and `ShowClosedChest` gives them the right sprite. The
    // answer depends on `m_levelBoxType`, which `Show` must set first.
    const bool iron = m_levelBoxType == LevelBoxType::IronBox || m_levelBoxType == LevelBoxType::SoliderBox;
    return iron ? m_ironBox : m_goldBox;
}

void LevelBoxOpenView::Update(float deltaTime)
{
    // `SpendGoldChest` has by now started the next wait, so another check would bring the timer
    // and the paid buttons back during the reveal.
    if (m_openState == LevelBoxOpenState::Opened)
        return;
    CheckOpenState();

    // The first shake comes 1 second after the chest is shown, and the later ones 2 seconds apart.
    m_nextShakeTime -= deltaTime;
    if (m_nextShakeTime > 0)
        return;
    m_nextShakeTime = kShakeInterval;
    m_shake = Animate(Tween::PunchRotation(Chest(), {0, 0, 10}, 1));
}

void LevelBoxOpenView::CheckOpenState()
{
    // These chests have no timer and open for nothing; their state stays `None` until they are
    // opened.
    if (m_levelBoxType != LevelBoxType::GoldBox)
        return OfferWaysToOpen(false);

    const GoldChestWait wait(m_userDataService, GetClock());
    const auto state = wait.IsOver() ? LevelBoxOpenState::OpenOutTime : LevelBoxOpenState::OpenInTime;
    // The buttons are switched only when the state changes, such as when the wait runs out with
    // the view open.
    if (std::exchange(m_openState, state) != state)
        OfferWaysToOpen(!wait.IsOver());

    m_timeText.SetText(wait.Countdown());
    // Has to follow `OfferWaysToOpen`, which shows the video button for as long as the chest
    // waits.
    if (!m_thirdPartSDKService.HasRewardedVideo())
        m_openAD.SetActive(false);
}

void LevelBoxOpenView::OfferWaysToOpen(bool waiting)
{
    m_openAD.SetActive(waiting);
    m_openCoin.SetActive(waiting);
    m_timeRoot.SetActive(waiting);
    m_open.SetActive(!waiting);
}

void LevelBoxOpenView::OnCoin()
{
    // While spending is held a tap does nothing at all, not even warn of too few coins.
    if (m_userDataService.HoldsSpending())
        return;
    if (m_userDataService.GetUserData().coin < m_rewards.openNeedCoin)
        return MessageHub::Publish(ShowResourceWarningDialogMessage{{this}, true, true});

    // The price goes out before `OnOpen`, so that the save awaited there includes it.
    MessageHub::Publish(ModifierUserResMSG{{this}, m_rewards.openNeedCoin, 0, true});
    OnOpen();
}

void LevelBoxOpenView::OnAD() const
{
    // Only asks for the video. The wait is shortened in `OnADLevelBoxSec`, when a message of its
    // own arrives.
    MessageHub::Publish(
        ShowRewardAD{{this}, ADType::LevelBoxAD, kVideoCoin, 0, ThirdPartSDK::adSceneBaoXiang});
}

void LevelBoxOpenView::OnADLevelBoxSec()
{
    // Moves the opening time itself, which may then lie in the past; that counts as a wait that is
    // over. The next `Update` picks it up.
    m_userDataService.SetLevelBoxGoldOpenTime(m_userDataService.GetLevelBoxGoldOpenTime() -
                                              m_rewards.adRemoveTime * kTicksPerSecond);
}

void LevelBoxOpenView::OnOpen()
{
    // Set at once, as the reveal may have to wait for the save: it stops the checks in `Update`,
    // while the lost interactability keeps a second tap from spending another chest.
    m_openState = LevelBoxOpenState::Opened;
    m_timeRoot.SetActive(false);
    SetInteractable(false);
    if (m_levelBoxType == LevelBoxType::GoldBox)
        SpendGoldChest();
    Run(RevealWhenSaved());
}

Routine LevelBoxOpenView::RevealWhenSaved()
{
    // The chest stays shut until the write that carries its price and contents has landed.
    co_await m_userDataService.Saved();
    // A mere look: the claim stands throughout the reveal, until `HandOverContents` takes it.
    ShowOutcome(m_contents.Peek());
    Animate(m_opening, Reveal().Then([this] { CloseAndReward(); }));
}

void LevelBoxOpenView::SpendGoldChest()
{
    // The count, the next opening time and the claim on the contents change together with no wait
    // between them, before `RevealWhenSaved` asks for the save.
    m_userDataService.SetLevelBoxGoldCount(m_userDataService.GetLevelBoxGoldCount() - 1);
    // The whole wait in real time, even when the clocks change before it ends.
    const Clock& clock = GetClock();
    m_userDataService.SetLevelBoxGoldOpenTime(
        Clock::ToLocal(clock.UtcTicks() + m_rewards.boxOpenTime * kTicksPerSecond));
    m_contents = m_userDataService.Owe(RollContents());
}

Goods LevelBoxOpenView::RollContents() const
{
    using namespace SoldierTypeGenerator;
    Random& random = GetEngine().random;
    // Soldier and hero boxes use the level given to `Show`, while iron and gold ones roll theirs
    // from the ranges in `m_rewards`.
    switch (m_levelBoxType) {
    case LevelBoxType::IronBox: return m_rewards.ironBox.Roll(random);
    case LevelBoxType::GoldBox: return m_rewards.goldBox.Roll(random);
    case LevelBoxType::SoliderBox:
        return {.soldiers = {MakeSoldierData(RandomSoldier(random), m_soliderLevel)}};
    case LevelBoxType::HeroBox: return {.soldiers = {MakeSoldierData(RandomHero(random), m_soliderLevel)}};
    default: return {.coin = m_rewards.goldBox.coin.Roll(random)};
    }
}

void LevelBoxOpenView::ShowOutcome(const Goods& goods)
{
    // One prize is shown, the first that applies, as a roll fills a single field. The card is what
    // remains, so empty goods would show as a card too.
    if (goods.coin > 0)
        return ShowPrize("coinBox", Format("+{0:D}", goods.coin), Authored<Color>("coinColor"));
    if (goods.gem > 0)
        return ShowPrize("gemBox", Format("+{0:D}", goods.gem), Authored<Color>("gemColor"));
    if (goods.soldiers.empty())
        return ShowPrize("coinCard", Localize("box.doubleCoin"), Authored<Color>("cardColor"));

    const SoldierData& soldier = *goods.soldiers.front();
    const GetSoldierTips& tips = *GetSoldierTips::instance;
    ShowUIHero::instance->Show(soldier.type, soldier.level, 0);
    ShowPrize(IsHeroType(soldier.type) ? "heroBox" : "soliderBox",
              Localize("tips.getSoldier", soldier.level, tips.GetSoldierName(soldier.type)),
              tips.GetSoldierColor(soldier.type));
}

void LevelBoxOpenView::ShowPrize(std::string_view picture, std::string caption, Color color)
{
    // `picture` has to be the name of a child of the prize widget; any other name hides them all.
    for (Widget* each : m_prize.ChildWidgets())
        each->SetActive(each->name == picture);

    Text& text = Find<Text>("prizeText");
    text.SetText(std::move(caption));
    text.color = color;
}

Tween LevelBoxOpenView::Reveal()
{
    SFXManager::Play(Authored<std::string>("openAudio"));
    Widget& flash = Find("flash");
    Widget& caption = Find("prizeText");
    // The last reveal left these at their final values, so they go back to the start before the
    // tweens are built.
    m_openRoot.scale = Vec3(0);
    m_prize.position = Find("prizeStart").position;
    flash.alpha = 1;

    // The prize leaps out of the chest, and its name follows.
    const Tween leap = Tween::Move(m_prize, Find("prizeEnd").position, 0.4f)
                           .With(Ease::OutBack)
                           .Join(Tween::PopIn(m_prize, 0.4f))
                           .Join(Tween::Fade(flash, 0, 0.5f))
                           .Insert(0.2f, Tween::PopIn(caption, 0.25f));
    // The closed chest shrinks until 0.125 s and the open one grows until 0.25 s; the wait then
    // ends at 1.5 s. The leap starts at 0.125 s and its longest part, the flash, is over by 0.625
    // s, so it doesn't delay the closing.
    return Tween::Scale(m_closedRoot, 0, kSwapSeconds)
        .Then([this] { m_openRoot.SetActive(true); })
        .Append(Tween::Scale(m_openRoot, 1, kSwapSeconds))
        .Wait(kOutcomeSeconds)
        .Insert(kSwapSeconds, leap);
}

void LevelBoxOpenView::HandOverContents()
{
    // Both closing and the next `Show` come through here, so a claim already taken must not be
    // granted again.
    if (!m_contents.IsOwed())
        return;

    const Goods goods = m_contents.Take();
    ResAddMessage grant{{this}, goods.coin, goods.gem, kVfxCount};
    if (!goods.soldiers.empty()) {
        grant.soliderData = goods.soldiers;
        // The hero preview is put up only by the reveal, so a chest closed unopened has none to
        // hide.
        if (m_openState == LevelBoxOpenState::Opened)
            ShowUIHero::instance->Hide();
    }
    MessageHub::Publish(grant);
    if (goods.doubleCoinCards > 0)
        MessageHub::Publish(
            AddCoinCardMessage{{this}, goods.doubleCoinCards, Find("coinCard").WorldPosition()});
}

} // namespace fc
