#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "platform/service/AccountPorts.h"
#include "shop/catalogue/ProductCatalogue.h"
#include "shop/purchase/PurchaseFlow.h"

namespace fc {

class Settings;
class Engine;
class ILevelService;

/// Plays rewarded videos and pays for them, runs outside logins and purchases, and sends analytics, all
/// through `Sdk::SdkMobile`. The save service and the level service must be registered before it.
class ThirdPartSDKServiceInternal : public IThirdPartSDKService, Scope {
public:
    explicit ThirdPartSDKServiceInternal(Engine& engine);

    /// Throws `Error` when the setting names no data version.
    static DataVersionType ReadDataVersion(const Settings& settings);

    InternalPayValue GetInternalPayValue(InternalPayType type) const override;
    bool HasRewardedVideo() const override;

    void FinishLevel(const std::string& key) override;
    void FailLevel(const std::string& key) override;
    void StartLevel(const std::string& key) override;
    void FinishBoss(const std::string& boss, int level, int soldierCount) override;
    void FailBoss(const std::string& boss, int level, int soldierCount) override;
    void StartBoss(const std::string& boss, int level, int soldierCount) override;
    void GemSpin(int gem) override;
    void GemBuy(const std::string& id) override;
    void BuriedPointEvent(const std::string& eventId) override;

    bool HaveInternalPay() const override { return true; }
    bool HaveLogin() const override { return true; }
    bool HaveGoogleLogin() const override;
    bool HaveFaceBookLogin() const override { return HaveGoogleLogin(); }
    bool HaveQQLogin() const override { return false; }
    bool HaveWXLogin() const override { return false; }
    bool HaveGameCenterLogin() const override;
    DataVersionType GetDataVersionType() const override { return m_dataVersionType; }

    /// In upper case.
    std::string GetCountryCode() const;

    /// Binds the save to the online account of an outside login.
    void LoginServer(const std::string& platformKey, const std::string& userID, const std::string& userName);

    AccountPorts ports;

private:
    void OnShowRewardAD(const ShowRewardAD& message);
    void MOnRewardedVideoEvent(const ShowRewardAD& video, int code);
    void MOnRewardedVideoReceivedRewardEvent(const ShowRewardAD& video);
    EventLabels VideoLabels(const ShowRewardAD& video) const;

    void OnLoginThird(const LoginThird& message);
    void MloginThirdEvent(const std::string& platformKey, int code, const std::string& text);

    const DataVersionType m_dataVersionType;
    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    const ProductCatalogue m_catalogue;
    const std::unique_ptr<IStore> m_store;
    PurchaseFlow m_purchaseFlow;
};

} // namespace fc
