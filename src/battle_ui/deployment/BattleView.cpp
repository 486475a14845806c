/*
 * Drives the deployment screen: it binds the barracks counts to the card buttons, shows the
 * recruit price and the automatic-merge countdown, and turns clicks into messages for other
 * windows and game states. The style chosen for campaign or trial is remembered as a game state,
 * which later decides where the start button and the barracks lead. Price and countdown are
 * refreshed on each fixed update while the view is shown, whereas the start button follows board
 * messages.
 */
#include "battle_ui/deployment/BattleView.h"

#include "battle/board/DragGroup.h"
#include "battle_ui/deployment/MessageErrorFull.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "engine/time/Clock.h"

namespace fc {
namespace {

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.25f;
// Longer than the slide-in of 0.5 seconds, so the start button is brought up to date 0.1 seconds
// after the panel has arrived.
constexpr float kStartButtonDelay = 0.6f;
constexpr float kCardArrivalSeconds = 0.5f;

/// Where the automatic-merge and recruit buttons stand in the campaign, to the left and to the right.
constexpr float kNormalButtonX = 80;

} // namespace

BattleView::BattleView(Node& node) : View(node)
{
    OnUse("startBattle", [this] { m_viewModel.OnStartBattle(); });
    OnUse("chouBing", [this] { m_viewModel.OnChouBingClick(); });
    // The click goes through the view model and comes back here, because the view holds the
    // deployment that decides which state follows.
    Keep(m_viewModel.StartBattleRequest.Observe([this] { OnStartBattleRequest(); }));

    Handle("OnSoldierCardMenu", [this] { OnSoldierCardMenu(); });
    Handle("OnHeroSoldierCardMenu", [this] { OnHeroSoldierCardMenu(); });
    Handle("OnShowAutoMegePanel", [this] { OnShowAutoMegePanel(); });
    Handle("OnShowDebug", [this] { OnShowDebug(); });
    Handle("OnReturn", [this] { MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Startup}); });
    Handle("OnMatch", [this] { MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::MatchView}); });

    const UserData& userData = m_viewModel.userData;
    BindCardButton(1, userData.soldiersCardCountLevel1);
    BindCardButton(2, userData.soldiersCardCountLevel2);
    BindCardButton(3, userData.soldiersCardCountLevel3);
    Bind(userData.soldiersCardCount, [this](int count) {
        Find<Text>("cardCountText").SetNumber(count);
        Find("cardCountTag").SetActive(count > 0);
    });

    Subscribe<ChangeLanguageMessage>([this](const auto&) { OnChangeLanguageMessage(); });
    Subscribe<UpdateBattleSoldierMessage>([this](const auto&) { OnUpdateBattleSoldierMessage(); });
}

void BattleView::Show(bool show, bool isControlTop)
{
    if (!show) {
        Tween departure = m_bottom.SlideOut(kSlideOutSeconds);
        if (isControlTop)
            departure.Insert(0, m_top.SlideOut(kSlideOutSeconds));
        Disappear(departure);
        m_chouBingTips.SetActive(false);
        return;
    }

    Tween arrival = m_bottom.SlideIn(kSlideInSeconds);
    if (isControlTop)
        arrival.Insert(0, m_top.SlideIn(kSlideInSeconds));
    else
        m_top.PutInPlace();
    Appear(arrival);

    m_viewModel.RefreshChouBingCion();
    RefreshChouBing();
    ShowAutoMergeEndTime();
    // Nothing else in Show sets the start button, so a board that sent no message meanwhile still
    // gets its button right.
    After(kStartButtonDelay, [this] { OnUpdateBattleSoldierMessage(); });
}

void BattleView::SetInterfaceStyle(Style type)
{
    if (type == Style::Normal) {
        m_inTheTopGameState = GameState::Battle;
        m_levelText.SetText(Format("{0}{1:D}", Localize("main.level"), m_userDataService.GetLevel()));
        m_autoMegedUnitGroup.position.x = -kNormalButtonX;
        m_chouBingRect.position.x = kNormalButtonX;
        return;
    }

    m_inTheTopGameState = GameState::TrialBattle;
    m_levelText.SetText(Localize("main.TrialCheckpoint", m_userDataService.GetTrialLevel()));
    // Half the difference in width moves the button to the pocket's left edge: with widths of 200
    // and 120 it stands 40 to the left of the pocket's centre. The recruit button mirrors this at
    // the right edge of the hero button.
    m_autoMegedUnitGroup.position.x =
        m_pocket.position.x - (m_pocket.Size() - m_autoMegedUnitGroup.Size()).x / 2;
    m_chouBingRect.position.x = m_heroBtn.position.x + (m_heroBtn.Size() - m_chouBingRect.Size()).x / 2;
}

void BattleView::SetDebugView(Node& debugView)
{
    m_debugView = debugView;
    Find("OnShowDebug").SetActive(true);
}

// The countdown depends on the clock, which raises no change to bind to, so it is polled along
// with the price.
void BattleView::FixedUpdate()
{
    if (!IsShown())
        return;
    RefreshChouBing();
    ShowAutoMergeEndTime();
}

// The count is captured by reference and read at click time, so it must outlive the view's
// handlers. The handler's name is also the name of the button widget.
void BattleView::BindCardButton(int grade, const Property<int>& count)
{
    const std::string handler = Format("OnSoldierCardLevel{0}", grade);
    Handle(handler, [this, grade, &count] {
        // Zero cards grey the grade but do not disable the button, so a click can still arrive
        // with nothing to call.
        if (count != 0)
            CallSoliderCard(grade);
    });
    Bind(count, [&button = Find(handler)](int cards) {
        button.Find<Text>("count").SetNumber(cards);
        button.Find("grade").greyed = cards == 0;
    });
}

// Without a soldier on the board the start button is disabled and masked, and its icon is hidden.
void BattleView::OnUpdateBattleSoldierMessage()
{
    const bool hasArmy = m_levelService.IsSoldierInBattle();
    m_startBattle.SetEnabled(hasArmy);
    m_startBattleMask.SetActive(!hasArmy);
    m_startBattleBtnIcon.SetActive(hasArmy);
}

void BattleView::RefreshChouBing()
{
    const bool affordable = m_viewModel.CanAffordChouBing();
    m_chouKaText.SetNumber(m_viewModel.GetChouBingCoin());
    m_chouKaText.color = affordable ? kWhite : m_shortOfCoinsColor;
    m_chouBingTips.SetActive(affordable);
}

void BattleView::ShowAutoMergeEndTime()
{
    // A period shows once it is on the disk.
    const std::int64_t left = m_userDataService.GetLandedData().autoMergeEndTime - GetClock().UnixSeconds();
    // At exactly 0 seconds left the period counts as over: the title replaces the countdown and
    // the circle stops.
    m_autoMegeEndTimeTextl.SetActive(left > 0);
    m_autoMegeTitleTextl.SetActive(left <= 0);
    m_autoMergeRotateCircle.SetEnabled(left > 0);
    if (left > 0)
        m_autoMegeEndTimeTextl.SetText(FormatCountdown(static_cast<double>(left)));
}

// Zero or less means that no period is running. It asks the service for the end time and not the
// landed data, so it can differ from the countdown until the save is on the disk.
std::int64_t BattleView::AutoMergeSecondsLeft() const
{
    return m_userDataService.GetAutoMergeEndTime() - GetClock().UnixSeconds();
}

void BattleView::OnStartBattleRequest()
{
    const bool trial = m_inTheTopGameState == GameState::TrialBattle;
    MessageHub::Publish(GotoGameStateMessage{{this}, trial ? GameState::TrialSpin : GameState::PVESpin});
}

void BattleView::OnSoldierCardMenu()
{
    m_cardCount.SetActive(false);
    MessageHub::Publish(
        EnterBattlePocketMenu{{this}, EnterBattlePocketMenuType::Soldier, m_inTheTopGameState});
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::clickBarracksEvent);
}

void BattleView::OnHeroSoldierCardMenu()
{
    MessageHub::Publish(EnterBattlePocketMenu{{this}, EnterBattlePocketMenuType::Hero, m_inTheTopGameState});
}

void BattleView::OnShowAutoMegePanel()
{
    if (AutoMergeSecondsLeft() > 0)
        return;

    // A selected group's tip would hang over the panel.
    DragGroup::DeselectCurrent();
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::AutoMergePanel});
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::clickAutoMergedEvent);
}

void BattleView::OnShowDebug()
{
    // Does nothing until SetDebugView has supplied a panel.
    if (m_debugView)
        m_debugView->SetActive(!m_debugView->IsActive());
}

void BattleView::OnChangeLanguageMessage()
{
    // The trial text is built in SetInterfaceStyle, so applying the style again is enough to
    // translate it.
    if (m_inTheTopGameState == GameState::TrialBattle)
        return SetInterfaceStyle(Style::Trial);

    // Some languages bring their own blank.
    std::string word = Localize("main.level");
    if (word.ends_with(' '))
        word.pop_back();
    // One blank stands before the number whether or not the word brought its own: "Level" and
    // "Level " both give "Level 7".
    m_levelText.SetText(Format("{0} {1:D}", word, m_userDataService.GetLevel()));
}

void BattleView::CallSoliderCard(int grade)
{
    // Looked up before the card is popped: popping takes it out of the barracks, and with a full
    // board it would have nowhere to go.
    const int slot = m_levelService.GetEmptySlot();
    if (slot < 0)
        return MessageErrorFull::instance->NewTips();

    const SoldierDataPtr card = m_userDataService.PopSoldierCard(grade);
    if (!card)
        return;
    // The level service gets the wanted cell through the card itself, and may change it during the
    // call. That is why the slot is read again below and not taken from the local variable.
    card->slot = slot;
    m_levelService.AddSoldierInLevel(card, false, kCardArrivalSeconds, false);

    // A hero who is on the board already has gone back to the barracks: nobody arrives.
    if (!IsBoardSlot(card->slot))
        return;
    SFXManager::Play(Authored<std::string>("chouBingClickOkClip"));
    MessageHub::Publish(BingBornMessage{{this}, card});
    m_callCardFx.Play();
}

} // namespace fc
