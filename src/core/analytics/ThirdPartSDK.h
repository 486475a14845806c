/*
 * Gathers the texts that name a video placement or an analytics event, so that callers share one
 * spelling. There is no state and nothing to construct: callers read the constants straight from
 * the type. ResultViewModel picks its placement here by battle type and outcome, and kRecruitTiers
 * keeps one event for each tier. Such a constexpr table can hold them because they are
 * compile-time constants themselves.
 */
#pragma once

namespace fc {

/// Video placements and analytics event identifiers. The analytics service receives these texts as they
/// stand, so their spelling is fixed.
struct ThirdPartSDK {
    // NOLINTBEGIN(readability-identifier-naming)
    static constexpr const char* adSceneShangDianMianFei = "AD.ShangDian.MianFei";
    // ResultViewModel::Placement chooses among these four, first by PVP or not, then by won or
    // lost: a lost PVP fight gives AD.PVP.ShiBai.
    static constexpr const char* adScenePVEShengLi = "AD.PVE.ShengLi";
    static constexpr const char* adScenePVEShiBai = "AD.PVE.ShiBai";
    static constexpr const char* adScenePVPShengLi = "AD.PVP.ShengLi";
    static constexpr const char* adScenePVPShiBai = "AD.PVP.ShiBai";
    // The text ends in Open, which the constant's name lacks, so neither can be derived from the
    // other.
    static constexpr const char* adSceneBaoXiang = "AD.BaoXiangOpen";
    static constexpr const char* adSceneZhuanPan = "AD.ZhuanPan";
    static constexpr const char* adDailySoldier = "AD.Daily.Soldier";
    static constexpr const char* adDailyHero = "AD.Daily.Hero";
    static constexpr const char* adDailyGem = "AD.Daily.Gem";
    // Its text has the AD. prefix of the placements above, though the constant's name does not
    // begin with ad.
    static constexpr const char* autoMerge = "AD.AutoMerge";

    // From here on the texts begin with Event. instead of AD.
    static constexpr const char* purchaseEvent = "Event.Purchase";
    static constexpr const char* bossStartEvent = "Event.Boss.Start";
    static constexpr const char* bossFailEvent = "Event.Boss.Fail";
    static constexpr const char* bossFinishEvent = "Event.Boss.Finish";
    static constexpr const char* spinGemEvent = "Event.Spin.Gem";
    static constexpr const char* levelStartEvent = "Event.Level.Start";
    static constexpr const char* levelFinishEvent = "Event.Level.Finish";
    static constexpr const char* levelFailEvent = "Event.Level.Fail";
    static constexpr const char* buyRequestEvent = "Event.Buy.Request";
    static constexpr const char* buySucceedEvent = "Event.Buy.Succeed";
    static constexpr const char* buyFailEvent = "Event.Buy.Fail";
    // The small g is part of the text; matching it to its neighbours would send a different event.
    static constexpr const char* gemBuySucceedEvent = "Event.gemBuy.Succeed";
    static constexpr const char* rewardedVideoEvent = "Event.RewardedVideo.Start";
    static constexpr const char* rewardedVideoSucceedEvent = "Event.RewardedVideo.Succeed";
    static constexpr const char* rewardedVideoFailEvent = "Event.RewardedVideo.Fail";
    static constexpr const char* clickAutoMergedEvent = "Event.Click.AutoMerged";
    static constexpr const char* gemAutoMergedEvent = "Event.Open.GemAutoMerged";
    static constexpr const char* rewardedVideoAutoMergedEvent = "Event.Open.RewardedVideoAutoMerged";
    static constexpr const char* clickBarracksEvent = "Event.Click.Barracks";
    // LoseViewModel::OnGoShopping sends this after collecting the reward and asking for the shop.
    static constexpr const char* gemUnlockBarracksEvent = "Event.Unlock.gemUnlockBarracks";
    static constexpr const char* rewardedVideoUnlockBarracksEvent =
        "Event.Unlock.rewardedVideoUnlockBarracks";
    // These are separate constants, not a table, so a caller that counts has to map its number to
    // the right one.
    static constexpr const char* OneSignIn = "Event.SignIn.One";
    static constexpr const char* TwoSignIn = "Event.SignIn.Two";
    // Therr is spelt alike in the name and the text, here and in the Advertising set below;
    // correcting the text would split the event in two.
    static constexpr const char* TherrSignIn = "Event.SignIn.Therr";
    static constexpr const char* FourSignIn = "Event.SignIn.Four";
    static constexpr const char* FiveSignIn = "Event.SignIn.Five";
    static constexpr const char* SixSignIn = "Event.SignIn.Six";
    static constexpr const char* SevenSignIn = "Event.SignIn.Seven";
    // The same seven again, told apart by Advertising at the end of the text.
    static constexpr const char* OneAdvertisingSignIn = "Event.SignIn.OneAdvertising";
    static constexpr const char* TwoAdvertisingSignIn = "Event.SignIn.TwoAdvertising";
    static constexpr const char* TherrAdvertisingSignIn = "Event.SignIn.TherrAdvertising";
    static constexpr const char* FourAdvertisingSignIn = "Event.SignIn.FourAdvertising";
    static constexpr const char* FiveAdvertisingSignIn = "Event.SignIn.FiveAdvertising";
    static constexpr const char* SixAdvertisingSignIn = "Event.SignIn.SixAdvertising";
    static constexpr const char* SevenAdvertisingSignIn = "Event.SignIn.SevenAdvertising";
    // kRecruitTiers holds these four in this order, the first for the tier without a fixed price.
    static constexpr const char* LevelOneSoldierNumber = "Event.Click.LevelOneSoldier";
    static constexpr const char* LevelTwoSoldierNumber = "Event.Click.LevelTwoSoldier";
    static constexpr const char* LevelThreeSoldierNumber = "Event.Click.LevelThreeSoldier";
    static constexpr const char* LevelFourSoldierNumber = "Event.Click.LevelFourSoldier";
    // This text is also the beginning of the next two, so a filter by prefix would count all
    // three.
    static constexpr const char* LuckyBoxNumber = "Event.Click.LuckyBox";
    static constexpr const char* LuckyBoxSuccessNumber = "Event.Click.LuckyBoxSuccess";
    static constexpr const char* LuckyBoxConsumeDiamondNumber = "Event.Click.LuckyBoxConsumeDiamond";
    // NOLINTEND(readability-identifier-naming)
};

} // namespace fc
