/*
 * Runs the game server's client against a local HTTP server that checks each request's signature
 * with the openssl command, independently of the client's own code. StartClient writes the
 * settings, starts the game and waits for the client's first request to be over; Outcome then sets
 * a reply, runs one operation and returns what its callback wrote. The callbacks turn their
 * results into text in one shared string, so an operation that answers twice gives a different
 * text. Operations on a user's data need a login first, because the token goes into their fields
 * and into the key that deciphers their replies.
 */
#include "PlatformTest.h"
#include "platform/gameserver/BrenmarCrypto.h"
#include "platform/gameserver/BrenmarService.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace fc {
namespace {

using Sdk::BrenmarService;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

constexpr const char* kSecret = "Secret123456";
// The token without its dashes is "ab12private". Its first four characters and the first four of
// the secret make the key "ab12Secr". The blank and the ampersand in the user id show whether
// links are encoded.
constexpr const char* kLogin = R"({"code":2000,"data":{"tokenid":"a-b-12-private","userid":"u 1&x"}})";

// From `openssl enc -provider legacy -provider default -des-cbc -K KEY_IN_HEX -iv 1234567890ABCDEF -a -A`.
// The key is "Secret12" for the first, and "ab12Secr" for the others.
constexpr const char* kConfig = "fKipt/O0o7pd+ZkUko6FNlUSjD4EUNI6";
// Holds the text "army" as version 7, so the next save must send version 8.
constexpr const char* kArchive7 = "VtqPaOAW3LVXXmdPenlnM078kl2vpZGZ80RiZ2FgZIDUdaT3lI7TEg==";
// Has no archive, and a version that is not a number, which the client takes as an empty text and
// version 0.
constexpr const char* kNullArchiveOfVersionX = "VtqPaOAW3LVXXmdPenlnM4Dm1uplGO8xP1rvWZ+4mV5XKGDoR2eJ7A==";
// The status that lets an order be consumed; with status 1 the same operation fails.
constexpr const char* kOrderOfStatus2 = "2X+0qByQ74KifeDIWAXjRivNC6y3qrp3";
constexpr const char* kOrderOfStatus1 = "2X+0qByQ74Jsp3J8iPd0uKcaVcD3Az0r";
// Three orders, of which only the one with status 1 is to be resumed.
constexpr const char* kOrdersOfStatus012 =
    "6/c+47NI7azhixYkgRVldOLjATw8w/VRV7QAPZ8HGux5F0dSJ2emimaWULBTlJ/tG/IRy42zyNrwABWM9Dm7XrZGYr27qvTaDN+r"
    "XVw7nD3f0IZ4JTfwTj74oZxFzBSkreBFSOJo+HAxfrA5TT46Nm6E1NcittWH7PQvsCwBG1PnfnPONckfWg==";
// Can be deciphered with the login's key, but the result is no JSON.
constexpr const char* kNoJson = "hDt1EtGLLXQ=";
constexpr const char* kPlainConfig = R"({"motd":"你好"})";

std::string WithData(std::string_view data)
{
    // The data is put between the quotes as it is, which is enough for Base64, where nothing needs
    // escaping.
    return fmt::format(R"({{"code":200,"data":"{}"}})", data);
}

/// Gives the reply that it is told to, unless the request's signature is not what the openssl command makes.
class GameServer {
public:
    GameServer()
    {
        // Runs on the server's own thread, so the lock covers the reply that the test sets and the
        // request that it reads.
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/json;charset=utf-8");
            // The ordered type keeps the fields as they were sent, so that back() is the signature
            // and the test can compare the order too.
            auto fields = nlohmann::ordered_json::parse(request.body);
            const std::string sign = fields.back();
            // The signature does not cover itself, so it must be gone before the rest is signed.
            fields.erase("sign");
            response.status = m_status;
            // A wrong signature gets code 4003 whatever reply was set, so every successful case
            // also proves its signature.
            response.body = sign == SignatureOf(fields) ? m_reply : R"({"code":4003})";

            EXPECT_THAT(fields["nonce"].get<std::string>(), MatchesRegex("[0-9]{1,8}"));
            // Replaced only after the signature has been checked, since that covers the real
            // nonce. The fixed letter makes the recorded request comparable.
            fields["nonce"] = "N";
            m_lastRequest = request.path + " " + fields.dump();
        });
        m_server.Start();
    }

    std::string Url() const { return m_server.Url(""); }

    void ReplyWith(std::string reply, int status = 200)
    {
        const std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
        m_status = status;
    }

    /// The path and the fields, without the signature.
    std::string LastRequest()
    {
        const std::lock_guard lock(m_mutex);
        return m_lastRequest;
    }

private:
    // Sorts the values together with the secret, joins them with "&" and takes the MD5 in
    // capitals. The caller holds the mutex, so two requests cannot write the file at the same
    // time.
    std::string SignatureOf(const nlohmann::ordered_json& fields) const
    {
        // Equal values must all stay, hence a multiset. It sorts by bytes, which agrees with the
        // client's order except for characters beyond the basic plane.
        std::multiset<std::string> texts{kSecret};
        for (const auto& value : fields)
            texts.insert(value.is_string() ? value.get<std::string>() : value.dump());
        // Goes through a file so that quotes and ampersands in the values do not reach the shell.
        m_folder.Write("signed", fmt::to_string(fmt::join(texts, "&")));

        const std::string command =
            fmt::format("openssl md5 -r '{}/signed' | tr a-f A-F", m_folder.Path().string());
        FILE* output = popen(command.c_str(), "r");
        std::string digest(32, ' ');
        // Only the 32 digits are read and not the file name after them. If the command prints
        // less, the text is shorter and matches no signature.
        digest.resize(std::fread(digest.data(), 1, digest.size(), output));
        pclose(output);
        return digest;
    }

    TempDir m_folder;
    std::mutex m_mutex;
    // What the client's first request is answered with, until a test sets another reply.
    std::string m_reply = R"({"code":4009})";
    int m_status = 200;
    std::string m_lastRequest;
    // Declared last and therefore destroyed first, while the mutex and the reply that its handler
    // uses still exist.
    LoopbackServer<> m_server;
};

class GameServerTest : public PlatformTest {
protected:
    /// The client's own first request finds the server under maintenance.
    void StartClient(std::string_view secret = kSecret, std::string_view iv = "1234567890ABCDEF")
    {
        const nlohmann::json settings{{"AdManagerSettings.AndroidGameId", "g/1"},
                                      {"AdManagerSettings.AndroidGameSecret", secret},
                                      {"gameApiUrl", server.Url()},
                                      {"gameApiIv", iv},
                                      {"gameApiPayChannel", "9"},
                                      {"rankingPageUrl", "https://ranks.test"}};
        dataDir.Write("settings.json", settings.dump());
        Start(Host::Recording);
        client = BrenmarService::Instance();
        // Waits until the reply to the first request has been handled, so that it cannot mix with
        // those of the test. A test that starts the client twice must clear the log before, or the
        // old entry would end this wait at once.
        ASSERT_TRUE(AwaitNetwork(*engine, [&] { return log.find("CheckErrcode") != log.npos; }));
    }

    /// All that the operation answers, once the server has given that reply.
    std::string Outcome(const std::string& reply, const std::function<void()>& operation, int status = 200)
    {
        server.ReplyWith(reply, status);
        operation();
        // If nothing comes, the wait ends and the empty text fails the comparison.
        AwaitNetwork(*engine, [&] { return !answers.empty(); });
        // One more step gives a second answer the chance to be seen.
        engine->Step(0);
        return std::exchange(answers, {});
    }

    void LogIn()
    {
        ASSERT_EQ(Outcome(kLogin, [&] { client->Login({"me"}, text); }), "1 u 1&x");
    }

    GameServer server;
    BrenmarService* client = nullptr;
    std::string answers;

    const SdkCallback text = [this](int code, const std::string& result) {
        answers += fmt::format("{} {}", code, result);
    };
    // Puts the three texts of an order side by side, so that a failure shows what each of them
    // holds.
    const BrenmarService::OrderCallback order = [this](int code, auto& payment, auto& link, auto& id) {
        text(code, fmt::format("{}|{}|{}", payment, link, id));
    };
    // Tells a missing list from an empty one, which gives no text at all.
    const BrenmarService::OrdersCallback orders = [this](int code, const auto& list) {
        text(code, list ? "" : "no list");
        for (const auto& paid : list.value_or(std::vector<BrenmarService::OrderInfo>()))
            answers +=
                fmt::format("{}|{}|{}|{}", paid.orderID, paid.orderStatus, paid.goodsID, paid.goodsInfo);
    };
    const std::function<void(bool)> flag = [this](bool succeeded) { answers += FlagText(succeeded); };
};

TEST(GameServerSignatureTest, TextsAreSortedAsTheServerSortsThem)
{
    // `printf '5&Secret123456&x' | openssl md5`, and the same for '😀&！', which UTF-8 would sort the other
    // way.
    EXPECT_EQ(Sdk::BrenmarCrypto::EncrpytParam({"x", "5", kSecret}), "74AF8A8CA5A2AE3C9FB8C4D261AC87BE");
    // In UTF-16 the emoji starts with D83D and comes before FF01, the full-width exclamation mark,
    // while its first UTF-8 byte F0 comes after EF.
    EXPECT_EQ(Sdk::BrenmarCrypto::EncrpytParam({"！", "😀"}), "E54CD71DAFE92FD74F698F936BEBAF20");
}

TEST_F(GameServerTest, EveryOperationSendsItsSignedFieldsAndReadsItsReply)
{
    StartClient();
    // The end of every request that needs no login. The timestamp is fixed because the tests set
    // the clock.
    const std::string open = R"("nonce":"N","timestamp":1741579200,"gameid":"g/1"})";
    const std::string user =
        R"({"userid":"u 1&x","token":"a-b-12-private","gameid":"g/1","nonce":"N","timestamp":1741579200)";
    const std::string config = std::string("1 ") + kPlainConfig;
    // One reply serves both kinds of order: the plain one hands on "data", the channel's hands on
    // "payViewUrl". The order id is a number here and arrives as text.
    const std::string placed =
        R"({"code":2100,"data":"d","payViewUrl":"v","returnAppLink":"l","orderid":31})";

    // The order of the cases matters: the login must come before the requests that carry its
    // token, and each save builds on the version that the reply before it left. The version starts
    // at -1, so the first save sends 0; the reply with version 7 makes the next one send 8.
    const struct {
        std::function<void()> operation;
        std::string request, reply, answer;
    } cases[] = {
        {[&] { client->ServerConfig(text); }, R"(/api/Config/Sync {"appVer":"0","lastVer":0,)" + open,
         WithData(kConfig), config},
        {[&] { client->CheckGameUpdate("3", text); },
         R"(/api/Channelpay/GetAppVersion {"channel":"3",)" + open, R"({"code":"2200","data":{"v":2}})",
         R"(1 {"v":2})"},
        {[&] { client->GameServerVersion(3, text); }, R"(/api/Channelpay/GetAppVersion {"channel":3,)" + open,
         WithData(kConfig), config},
        {[&] { client->ActivityBy("", "CN", text); },
         R"(/api/Activity/GetActivities {"language":"CN",)" + open, WithData(kConfig), config},
        {[&] { client->ActivityBy("3", "CN", text); },
         R"(/api/Activity/GetActivitiesWithChannel {"channel":"3","language":"CN",)" + open,
         WithData(kConfig), config},
        {[&] { client->AnnouncementBy("3", "2.0", "CN", text); },
         R"(/api/Anoncement/GameAnoncementsWithChannel {"channel":"3","version":"2.0","language":"CN",)" +
             open,
         WithData(kConfig), config},
        {[&] { client->Feedback("好\"", "c", "s", "v", "d", "DE", text); },
         R"(/api/Feedback/Submit {"msg":"好\"","contact":"c","documentinfo":"s","appVer":"v","device":"d",)"
         R"("countryCode":"DE",)" +
             open,
         R"({"code":200})", R"(1 {"code":200})"},
        {[&] {
             // From here on the requests carry the user id and token of this reply.
             client->Login({"me", 2, "Me", "face"}, text);
         },
         R"(/api/User/Login {"markid":"me","type":2,"name":"Me","icon":"face",)" + open, kLogin, "1 u 1&x"},
        {[&] { client->SaveToCloud("first", text); },
         "/api/User/Sync " + user + R"(,"archive":"first","archiveVersion":0})", WithData(kArchive7),
         "1 army"},
        {[&] { client->SaveToCloud("next", text); },
         "/api/User/Sync " + user + R"(,"archive":"next","archiveVersion":8})", WithData(kArchive7),
         "1 army"},
        {[&] { client->LoadFromCloud(text); },
         "/api/User/Sync " + user + R"(,"archive":"","archiveVersion":0})", WithData(kNullArchiveOfVersionX),
         "1 "},
        {[&] { client->RequestOrder("g", order); }, "/api/User/Order " + user + R"(,"goodsid":"g"})", placed,
         "1 d|l|31"},
        {[&] { client->ChannelOrder("g", order); },
         "/api/Channelpay/Order " + user + R"(,"goodsid":"g","channel":"9"})", placed, "1 v|l|31"},
        {[&] { client->ConsumeOrder("g", "o1", text); },
         "/api/User/Consume " + user + R"(,"goodsid":"g","orderid":"o1"})", WithData(kOrderOfStatus2),
         "1 o1"},
        {[&] { client->ResumeOrder(orders); }, "/api/User/Resumepurchase " + user + "}",
         WithData(kOrdersOfStatus012), "1 o1|1|g|i"},
        {[&] { client->UploadScore("r", -5, "i", flag); },
         "/api/User/UploadScore " + user + R"(,"rankingid":"r","score":-5,"info":"i"})", R"({"code":200})",
         "True"},
    };
    for (const auto& [operation, request, reply, answer] : cases) {
        EXPECT_EQ(Outcome(reply, operation), answer) << request;
        EXPECT_EQ(server.LastRequest(), request);
    }

    // Left by the load above, whose version could not be read as a number.
    EXPECT_EQ(client->gameServerArchiveversion, 0);
    EXPECT_EQ(client->GetLeaderboardLink("a=b#c"),
              "https://ranks.test/ranking/index?gameid=g%2F1&userid=u%201%26x&rankid=a%3Db%23c");
    EXPECT_THAT(log, Not(HasSubstr("private")));

    // Checked without waiting for the network, so the answer has to come from the client itself.
    client->ServerConfig(text);
    EXPECT_EQ(answers, config) << "the configuration is kept";
}

TEST_F(GameServerTest, ABadReplyFailsOnceAndChangesNothing)
{
    StartClient();
    LogIn();
    const auto load = [&] { client->LoadFromCloud(text); };
    const std::string undecipherable = "2 The server's reply cannot be deciphered";
    // Bad codes, a reply that is no JSON, missing data and data that cannot be read each have
    // their own message. A code must be a whole number, so 200.5 fails, and with code -1 a
    // perfectly good archive is ignored. The configuration is enciphered with another key than an
    // archive and so cannot be read as one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"code":4005})", "2 错误的授权"},
        {R"({"code":-1,"data":")" + std::string(kArchive7) + "\"}", "2 其他"},
        {R"({"code":200.5})", "2 其他"},
        {"<html>", "2 其他"},
        {"", "2 其他"},
        {R"({"code":200})", R"(2 The server's reply has no "data")"},
        {WithData("not Base64!"), undecipherable},
        {WithData(""), undecipherable},
        {WithData(kConfig), undecipherable},
        {WithData(kNoJson), R"(2 The server's reply has no "Archive")"},
    };
    for (const auto& [reply, answer] : cases)
        EXPECT_EQ(Outcome(reply, load), answer) << reply;
    // The body is good, but the HTTP status alone makes it a failure.
    EXPECT_THAT(Outcome(WithData(kArchive7), load, 500), StartsWith("2 "));
    // Still the value from before the first archive, so none of the failures stored a version.
    EXPECT_EQ(client->gameServerArchiveversion, -1);

    // A reply without a user id must not replace the token. The next check depends on this: its
    // order can be read only with the key of the first login.
    EXPECT_THAT(Outcome(R"({"code":200,"data":{"tokenid":"other"}})", [&] { client->Login({"you"}, text); }),
                StartsWith("2 "));
    EXPECT_EQ(Outcome(WithData(kOrderOfStatus1), [&] { client->ConsumeOrder("g", "o1", text); }),
              "2 错误:订单状态=1");
    EXPECT_EQ(Outcome(WithData(kNoJson), [&] { client->ResumeOrder(orders); }), "2 no list");
    // On failure the message stands in all three places of the order's callback.
    EXPECT_EQ(Outcome(R"({"code":4006})", [&] { client->RequestOrder("g", order); }),
              "2 错误的订单|错误的订单|错误的订单");
    EXPECT_EQ(Outcome(R"({"code":-1})", [&] { client->UploadScore("r", 1, "", flag); }), "False");
}

TEST_F(GameServerTest, WrongSettingsAreFailures)
{
    const auto configure = [&] { client->ServerConfig(text); };
    // The first eight characters are right, so the configuration could be deciphered; only the
    // signature, which uses the whole secret, is wrong.
    StartClient("Secret12other");
    EXPECT_EQ(Outcome(WithData(kConfig), configure), "2 错误的签名");

    // Both lines restore what StartClient relies on: a log without the earlier entry and the reply
    // to the client's first request.
    log.clear();
    server.ReplyWith(R"({"code":4009})");
    // Now the signature is right and the vector wrong. In CBC mode that garbles only the first
    // block, which is enough to spoil the JSON.
    StartClient(kSecret, "FFFFFFFFFFFFFFFF");
    EXPECT_THAT(Outcome(WithData(kConfig), configure), StartsWith("2 "));
}

TEST_F(GameServerTest, WithoutASecretTheClientDoesNotStart)
{
    // No settings are written here, so the game starts without a secret.
    Start(Host::Recording);
    EXPECT_EQ(BrenmarService::Instance(), nullptr);
    EXPECT_THAT(log, HasSubstr("appid or appkey is null"));
}

TEST_F(GameServerTest, TimedActionsRunOnTheClientOnceItIsStartedAndOnTheDeviceWithoutIt)
{
    int done = 0;
    // Starts one action for half a second and one for the next frame. After 0.4 seconds only the
    // second has run, so the caller decides what becomes of the first.
    const auto delays = [&] {
        done = 0;
        Sdk::SdkBase::DelayDoAction(0.5f, [&] { ++done; });
        Sdk::SdkBase::WaitOneFrameAction([&] { ++done; });
        RunFor(0.4);
        EXPECT_EQ(done, 1);
    };

    Start(Host::Recording);
    Sdk::SdkBase::Init();
    delays();
    RunFor(0.2);
    EXPECT_EQ(done, 2) << "without a secret there is no client, and the device holds them";

    StartClient();
    Sdk::SdkBase::Init();
    // A second call must change nothing, and the actions still run once each.
    Sdk::SdkBase::Init();
    delays();
    // The half-second action is pending at this point and goes with the client's node.
    client->GetNode().Destroy();
    RunFor(0.2);
    EXPECT_EQ(done, 1) << "they end with the client";

    delays();
    RunFor(0.2);
    EXPECT_EQ(done, 2) << "after the client, the device holds them again";
}

TEST_F(GameServerTest, TheGuestIsTheSameAtEveryStart)
{
    // Returns the login request of a fresh start. The log and the reply are reset first, as
    // StartClient waits for the client's first request again.
    const auto guest = [&] {
        log.clear();
        server.ReplyWith(R"({"code":4009})");
        StartClient();
        Outcome(kLogin, [&] { client->MoniLogin(text); });
        return server.LastRequest();
    };
    const std::string first = guest();
    // The mark ends in 32 hexadecimal digits, and finding the same ones after another start shows
    // that they are kept in the data folder.
    EXPECT_THAT(first, MatchesRegex(R"(.*"markid":"Fennowcrag[0-9a-f]{32}","type":0,.*)"));
    EXPECT_EQ(guest(), first);
}

} // namespace
} // namespace fc
