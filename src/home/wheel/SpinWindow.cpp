/*
 * Runs the wheel's screen: it opens the window, plays a spin as a chain of tweens and gives the
 * prize back to the view model when its icon lands. Buttons and rewarded videos ask the view model
 * for a spin, and it answers with SpinRequest; from there a prize passes through Turn, LiftIcon,
 * FlyToStrip and Land. A turn or a flight can be completed early, and its remaining callbacks then
 * run at once, so a prize under way is still applied. The strip has to be set before the first
 * opening.
 */
#include "home/wheel/SpinWindow.h"

#include "battle/preview/ShowUIHero.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "core/widgets/AmountText.h"
#include "engine/Engine.h"
#include "home/wheel/SpinRewardView.h"

namespace fc {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kStartButtonDelay = 0.2f;
constexpr float kOpeningSeconds = 0.5f;

constexpr float kLiftedScale = 1.5f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightEndScale = 0.5f;
constexpr float kFlightDegrees = 1800;
constexpr float kLandingPunch = 0.25f;
constexpr float kLandingSeconds = 0.5f;

// Counted from the start of the pop-up, not from its end: after 0.25 seconds of popping in, the
// panel rests for one second before it leaves.
constexpr float kHeroStaySeconds = 1.25f;
constexpr float kHeroLeaveSeconds = 0.35f;

void PlayAt(ParticleEmitter& effect, const Widget& place)
{
    effect.SetWorldPosition(place.WorldPosition());
    effect.Play();
}

} // namespace

SpinWindow::SpinWindow(Node& node)
    : View(node),
      m_viewModel(m_userDataService, Service<ILevelService>(), m_thirdPartSDKService, GetEngine().random,
                  Root().source->Child("Values").List<SpinItemType>("directorSpinType"))
{
    OnUse("SpinButton", [this] { m_viewModel.OnSpin(); });
    OnUse("StartWar", [this] { m_viewModel.OnStartWar(); });
    Handle("DoADSpin", [this] { DoADSpin(); });
    Handle("OnBack", [this] { OnBack(); });

    BindText(m_spinCousumeText, m_viewModel.spinData.spinConsumeGem);
    BindAmount(*this, Find<Text>("gemCount"), Service<IUserDataService>().GetShownPurse().gem);
    Bind(m_viewModel.userData.adSpinCount, [this](int left) {
        const int all = Service<IGameDataService>().GetFightSpinCount();
        Find<Text>("adSpinCount").SetText(Format("{0:D}/{1:D}", left, all));
        m_adSpinButton.SetEnabled(left > 0);
    });

    Keep(m_viewModel.SpinRequest.Observe([this](const SpinItem* item) { OnSpinRequest(item); }));
    Keep(m_viewModel.InitSpinRequeset.Observe([this](const SpinInitData& data) { OnSpinInit(data); }));
    Keep(m_viewModel.ChouBingRequest.Observe([this](const auto& hero) { OnChouBingRequest(hero); }));
    Subscribe<ADSpinMessage>([this](const auto&) { OnADSpin(); });
}

void SpinWindow::Show(bool show, BattleType spinType)
{
    show ? Open(spinType) : Close();
}

void SpinWindow::Open(BattleType spinType)
{
    // Set before OnSpinInit, which calls back into this window, where the type decides between the
    // trial strip and the plain one.
    m_spinType = spinType;
    m_viewModel.OnSpinInit(spinType, spinType != BattleType::TrialSpin);

    SetVisible(true);
    SetInteractable(false);
    PlayClip("showAudio");
    RefreshButtons();
    m_spinCenter.SetActive(spinType != BattleType::Boss);

    // The top bar stays away for the whole of a trial.
    Find("purse").SetActive(spinType == BattleType::TrialSpin);

    const Vec3 buttonPlace = Find("buttenEnd").position;
    // Half a second covers the slowest part of the opening, the start button: a delay of 0.2 and a
    // slide of 0.3.
    Tween opening = Tween::Sequence().Wait(kOpeningSeconds).Then([this] { OnOpened(); });
    if (spinType == BattleType::Boss) {
        m_center.PutInPlace();
        m_startBattleTrans.position = buttonPlace;
    } else {
        m_startBattleTrans.position = Vec3(0);
        opening.Insert(0, m_center.SlideIn(kSlideSeconds));
        opening.Insert(kStartButtonDelay,
                       Tween::Move(m_startBattleTrans, buttonPlace, kSlideSeconds).With(Ease::OutBack));
    }
    Animate(m_opening, opening);
}

void SpinWindow::OnOpened()
{
    SetInteractable(true);
    // Guests come back before the free spin. Award adds a new guest to the same list at once, so
    // in the other order it would be put on the field here and again when its icon lands.
    m_viewModel.RecallGuests();
    if (m_spinType == BattleType::PVE || m_spinType == BattleType::Trial)
        m_viewModel.DoFreeSpin();
}

void SpinWindow::Close()
{
    // The opening is killed so that OnOpened cannot run on a closing window, while the spins are
    // completed for their prizes. The hero pop-up comes last because a recruit or guest landing in
    // FinishSpins can start one.
    m_opening.Kill();
    FinishSpins();
    m_heroPopup.Complete();
    PlayClip("hideAudio");
    Disappear(m_center.SlideOut(kSlideSeconds)
                  .Join(Tween::Move(m_startBattleTrans, Vec3(0), kSlideSeconds).With(Ease::InBack)));
}

void SpinWindow::OnHidden()
{
    for (const char* effect : {"cheerCoinVFX", "cheerConfettiVFX", "spinItemBoom", "spinHitBoom"})
        Find(effect).SetActive(false);
}

// Runs on every FixedUpdate, so the price changes colour when either the purse or the price does,
// with no binding for it.
void SpinWindow::RefreshButtons()
{
    m_adSpinButton.SetActive(m_spinType != BattleType::Boss && m_thirdPartSDKService.HasRewardedVideo());
    const bool affordable = m_viewModel.userData.gem.Get() >= m_viewModel.spinData.spinConsumeGem;
    m_spinCousumeText.color = affordable ? m_spinConsumeColorYes : m_spinConsumeColorNo;
}

void SpinWindow::OnSpinInit(const SpinInitData& data)
{
    if (m_spinType == BattleType::Trial || m_spinType == BattleType::TrialSpin)
        m_spinRewardView->InitTrialSpin(data);
    else
        m_spinRewardView->InitSpin(data);
    m_disc.Draw(data, *m_spinRewardView);
    m_spinButtonUIMat.StartInnerBreath(true);
}

void SpinWindow::OnSpinRequest(const SpinItem* item)
{
    if (!item)
        return PlayClip("spinFailClip");

    // The buttons are dead during a turn, but a video's reward can come at any time.
    m_turn.Complete();
    // Has to follow the completion above: an unfinished turn ends in FlyToStrip, which makes the
    // window interactable again.
    SetInteractable(false);
    m_spinButtonUIMat.StartInnerBreath(false);
    Find<ParticleEmitter>("spinHitBoom").Play();
    PlayClip("spinOkClip");
    PlayClip("spinOkButtonClip");

    Run(Turn(*item));
}

// Takes the prize by value, since the coroutine goes on after the save, when the item that
// OnSpinRequest was given no longer exists.
Routine SpinWindow::Turn(SpinItem won)
{
    // The wheel stops on what the write that carries the draw has put on the disk.
    co_await Service<IUserDataService>().Saved();
    m_turn = Animate(m_disc.TurnTo(won.index)
                         .Then([this, won] { Cheer(won); })
                         .Append(m_disc.Flash())
                         .Then([this, won] { LiftIcon(won); })
                         .Append(Tween::Scale(m_spinItemFly, kLiftedScale, kLiftSeconds))
                         .Wait(kLiftSeconds)
                         .Then([this, won] { FlyToStrip(won); }));
}

void SpinWindow::Cheer(const SpinItem& item)
{
    PlayClip("spinOverClip");
    if (item.type == SpinItemType::JinBi)
        PlayAt(Find<ParticleEmitter>("cheerCoinVFX"), m_disc.Icon(item.index));
    else if (item.type == SpinItemType::ZhaoMuQi)
        PlayAt(Find<ParticleEmitter>("cheerConfettiVFX"), m_disc.Icon(item.index));
}

void SpinWindow::LiftIcon(const SpinItem& item)
{
    // One image serves all flights, so the previous prize has to land before its sprite and place
    // are overwritten.
    m_flight.Complete();

    const Image& icon = m_disc.Icon(item.index);
    m_spinItemFly.sprite = icon.sprite;
    m_spinItemFly.SetNativeSize();
    m_spinItemFly.SetWorldPosition(icon.WorldPosition());
    // The disc has turned, so the icon's tilt is read in world space; roll gives radians and the
    // widget takes degrees.
    m_spinItemFly.rotation.z = glm::degrees(glm::roll(icon.WorldRotation()));
    m_spinItemFly.scale = icon.scale;
    m_spinItemFly.SetActive(true);
    PlayAt(Find<ParticleEmitter>("spinItemBoom"), icon);
}

void SpinWindow::FlyToStrip(const SpinItem& item)
{
    // The player may spin again while the prize is still in the air; the next lift finishes this
    // flight first.
    SetInteractable(true);
    m_spinButtonUIMat.StartInnerBreath(true);

    const Vec3 target = m_spinRewardView->SpinTrans(item.type).WorldPosition();
    m_flight =
        Animate(Tween::MoveWorld(m_spinItemFly, target, kFlightSeconds)
                    .With(Ease::InOutQuad)
                    .Join(Tween::Scale(m_spinItemFly, kFlightEndScale, kFlightSeconds).With(Ease::InQuad))
                    .Join(Tween::Rotate(m_spinItemFly, {0, 0, kFlightDegrees}, kFlightSeconds))
                    .Then([this, item] { Land(item); }));
}

void SpinWindow::Land(const SpinItem& item)
{
    // The title is set first because ValidSpinItem raises ChouBingRequest for a hero, and that
    // opens the pop-up.
    if (const SpinKind& kind = SpinKind::Of(item.type); kind.measure == SpinKind::Measure::Heroes)
        Find<Text>("heroTitle").SetKey(std::string(kind.nameKey));
    m_viewModel.ValidSpinItem(item);

    Widget& tile = m_spinRewardView->SpinTrans(item.type);
    PlayAt(Find<ParticleEmitter>("spinItemBoom"), tile);
    m_spinItemFly.SetActive(false);
    PlayClip("rewardOverClip");
    // A punch still running is ended first, so that the new one starts from the tile's resting
    // scale.
    m_punch.Complete();
    m_punch = Animate(Tween::PunchScale(tile, Vec3(kLandingPunch), kLandingSeconds));
}

void SpinWindow::FinishSpins()
{
    // The turn goes first: its last step starts a flight, which the next line then lands. The
    // other way round, the prize would be left in the air.
    m_turn.Complete();
    m_flight.Complete();
}

void SpinWindow::OnChouBingRequest(const SoldierDataPtr& hero)
{
    MessageHub::Publish(BingBornMessage{{this}, hero});

    ShowUIHero::instance->Show(hero->type, hero->level, 0);
    m_heroUIRoot.SetActive(true);
    PlayClip("heroUIShowClip");

    Widget& panel = Find("heroUIRT");
    panel.position = Vec3(0);
    const Vec3 exit = Find("centerStart").WorldPosition();
    Animate(m_heroPopup,
            Tween::PopIn(panel, kLiftSeconds)
                .Insert(kHeroStaySeconds, Tween::MoveWorld(panel, exit, kHeroLeaveSeconds).With(Ease::InBack))
                .Then([this] {
                    ShowUIHero::instance->Hide();
                    m_heroUIRoot.SetActive(false);
                }));
}

void SpinWindow::DoADSpin()
{
    // With VIP the spin comes without a video, but OnADSpin still checks and lowers the count.
    if (m_userDataService.GetVIP())
        return OnADSpin();
    MessageHub::Publish(ShowRewardAD{{this}, ADType::ADSpin, 0, 0, ThirdPartSDK::adSceneZhuanPan});
}

void SpinWindow::OnADSpin()
{
    // A reward that comes after the wheel has gone must not change a fight that is under way.
    const int left = m_userDataService.GetADSpinCount();
    if (left <= 0 || !IsShown() || m_spinType == BattleType::Boss)
        return;
    m_userDataService.SetADSpinCount(left - 1);
    m_viewModel.DoRaiseSpin();
}

void SpinWindow::OnBack()
{
    // Prizes land before the trial is abandoned; one that landed after ResetBuff would leave its
    // bonus behind.
    FinishSpins();
    if (m_spinType == BattleType::TrialSpin)
        m_viewModel.AbandonTrial();

    GameState previous = GameState::Startup;
    if (m_spinType == BattleType::PVE)
        previous = GameState::Battle;
    else if (m_spinType == BattleType::Trial)
        previous = GameState::TrialBattle;
    MessageHub::Publish(GotoGameStateMessage{{this}, previous});
}

void SpinWindow::PlayClip(std::string_view member) const
{
    // The argument names an authored field that holds the clip, not the clip itself.
    SFXManager::Play(Authored<std::string>(member));
}

} // namespace fc
