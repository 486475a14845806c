#pragma once

#include "engine/scene/Component.h"
#include "platform/device/JsonCodec.h"

#include <variant>

namespace fc::Sdk {

/// Who logs in.
struct UserGraph {
    std::string userID;
    int platform = 0;
    std::string nickName{};
    std::string imageUrl{};
};

/// A client of the maker's game server: signed JSON requests, whose replies mostly come enciphered.
///
/// Every operation answers once, with `kSdkSuccess` and its result or with `kSdkFailure` and the reason. A
/// reply that cannot be read or deciphered is a failure, and changes nothing. Several requests may be on
/// their way at once. Nothing is stored, so each run starts logged out.
class BrenmarService : public Component {
public:
    using Text = const std::string&;

    struct OrderInfo {
        std::string orderID;
        int orderStatus = 0;
        std::string goodsID;
        std::string goodsInfo;
    };

    /// After a failure, all three texts are the reason.
    using OrderCallback = std::function<void(int code, Text payment, Text returnAppLink, Text orderid)>;
    using OrdersCallback = std::function<void(int code, const std::optional<std::vector<OrderInfo>>& orders)>;

    /// The first call starts the client, which asks for the configuration. Null when the settings lack the
    /// game's id or its secret.
    static BrenmarService* Instance();

    static std::int64_t GetUnixTime();
    static std::string ChannelConvert(Text /*channel*/) { return "0"; }
    static std::string ShowLog(std::string msg);

    explicit BrenmarService(Node& node);

    /// Once the configuration has come, it is answered at once.
    void ServerConfig(SdkCallback callback);
    void CheckGameUpdate(Text channel, SdkCallback callback);
    void GameServerVersion(int channel, SdkCallback callback);
    /// Of all channels, when `channel` is empty.
    void ActivityBy(Text channel, Text language, SdkCallback callback);
    void AnnouncementBy(Text channel, Text version, Text language, SdkCallback callback);
    void Feedback(Text msg, Text contact, Text savedata, Text appVer, Text deviceid, Text countrycode,
                  SdkCallback callback);

    /// Answers with the user's id.
    void Login(const UserGraph& user, SdkCallback callback);
    /// Logs in as this device's guest.
    void MoniLogin(SdkCallback callback);

    /// Answers with the archive that the server holds afterwards.
    void CommitArchive(Text archive, std::int64_t archiveVersion, SdkCallback callback);
    void LoadFromCloud(SdkCallback callback) { CommitArchive("", 0, std::move(callback)); }
    void SaveToCloud(Text data, SdkCallback callback);

    void RequestOrder(Text goodsid, OrderCallback callback);
    void ChannelOrder(Text goodsid, OrderCallback callback);
    /// Answers with the order's id once the server counts it as delivered.
    void ConsumeOrder(Text goodsid, Text orderid, SdkCallback callback);
    /// Answers with the orders that are paid and not yet delivered.
    void ResumeOrder(OrdersCallback callback);

    void UploadScore(Text rankingid, int score, Text info, std::function<void(bool succeeded)> callback);
    std::string GetLeaderboardLink(Text rankId) const;

    /// Empty until a login succeeds.
    std::string userid;
    /// As the server last reported it.
    int gameServerArchiveversion = -1;

private:
    using Fields = std::vector<std::pair<std::string, std::variant<std::string, std::int64_t>>>;
    /// Gives the plain text of a reply's "data", or throws an `Error`.
    using Decipher = std::function<std::string(const JsonCodec::Value& reply)>;

    /// The fields of a request that needs no login, and of one that does.
    Fields OpenRequest(Fields own) const;
    Fields UserRequest(const Fields& own) const;
    std::string NewNonce() const;

    Decipher GetGetDecryptDESWithoutToken() const;
    /// With the present token, which a later login does not change for a reply that is on its way.
    Decipher GetDecryptDESDecodeMsg() const;
    std::string GetDescryptKey() const;
    Decipher DecipherWith(const std::string& key) const;

    std::string GetSign(const Fields& fields) const;
    /// Completes with the reply's text, or with the reason why there is none to use.
    void PostJson(Text path, const Fields& fields, SdkCallback completion);
    const std::string& Setting(std::string_view name) const;

    const std::string m_gameId;
    const std::string m_gameKey;
    std::string m_tokenid;
    std::optional<std::string> m_configJson;
};

} // namespace fc::Sdk
