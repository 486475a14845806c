#pragma once

#include "core/types/PlatformTypes.h"
#include "core/types/ShopTypes.h"

#include <string>

namespace fc {

/// The game's one port to the platform: catalogue, analytics and what this build offers. Videos, purchases
/// and logins are asked for by message.
class IThirdPartSDKService {
public:
    virtual ~IThirdPartSDKService() = default;

    /// The empty row when the catalogue has none of that type.
    virtual InternalPayValue GetInternalPayValue(InternalPayType type) const = 0;
    /// True while a rewarded video is loaded and can be shown.
    virtual bool HasRewardedVideo() const = 0;

    virtual void FinishLevel(const std::string& key) = 0;
    virtual void FailLevel(const std::string& key) = 0;
    virtual void StartLevel(const std::string& key) = 0;
    virtual void FinishBoss(const std::string& boss, int level, int soldierCount) = 0;
    virtual void FailBoss(const std::string& boss, int level, int soldierCount) = 0;
    virtual void StartBoss(const std::string& boss, int level, int soldierCount) = 0;
    virtual void GemSpin(int gem) = 0;
    virtual void GemBuy(const std::string& id) = 0;

    virtual bool HaveInternalPay() const = 0;
    virtual bool HaveLogin() const = 0;
    virtual bool HaveGoogleLogin() const = 0;
    virtual bool HaveFaceBookLogin() const = 0;
    virtual bool HaveQQLogin() const = 0;
    virtual bool HaveWXLogin() const = 0;
    virtual bool HaveGameCenterLogin() const = 0;
    virtual DataVersionType GetDataVersionType() const = 0;

    /// Sends an analytics event without labels; `ThirdPartSDK` has the identifiers.
    virtual void BuriedPointEvent(const std::string& eventId) = 0;
};

} // namespace fc
