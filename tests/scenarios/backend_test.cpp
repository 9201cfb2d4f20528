/*
 * Runs the game's backend client against a local server over a real connection: logins and their
 * failures, reconnections, pushed messages, typed and plain sends, and the ping overlay. The
 * fixture puts the server's address in the settings before launch, and a test then opens the
 * backend from the developer menu or calls Init. Outcomes are noted as short words in `heard`,
 * which Hear waits for, returns and empties. Step moves game time, which drives time-outs and
 * dialogs, while AwaitOutside waits for what comes over the network. A test that reads `heard`
 * directly therefore also checks that the outcome needed no such wait.
 */
#include <nlohmann/json.hpp>

#include "engine/core/enum_name.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/streams/message_broker.h"
#include "game/backend/g_observable.h"
#include "game/backend/g_services.h"
#include "game/backend/ping_panel.h"
#include "game/framework/scene_name.h"
#include "game/online_config/remote_config_controller.h"
#include "game/popups/box_controller.h"
#include "game/presentation/localization.h"
#include "support/backend_server.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr auto kLogin = "MOBILE_LOGIN_REQUEST";
constexpr auto kSetName = "SET_NAME";

// Builds a refusal as the server sends it, with Status 0 and the details under Error.
// Refusal(1002, "Banned", true) is a ban with a message that also tells the client to clear its
// data.
json Refusal(int code, const std::string& message = "", bool clearData = false) {
  return {{"Status", 0},
          {"Error", {{"Error", code}, {"ErrorMessage", message}, {"ClearData", clearData}}}};
}

class BackendTest : public GameTest {
 protected:
  // `server` is a member, so it is already built when this body asks for its address.
  BackendTest() {
    line.settings.showcase = true;
    line.settings.server = server.Address();
  }

  static GSocket& Client() { return GSocket::Instance(); }
  static bool IsWaiting() { return IsShown("WaitingBox"); }

  void GoHome() {
    // A stored level 2 makes the launch lead to the home scene. Later tests also look for this key
    // to tell whether the store was cleared.
    Prefs().SetInt("CURRENT_LEVEL", 2);
    Launch();
    AwaitScene(SceneName::HOME_SCENE);
  }

  void OpenFromMenu(const char* entry) {
    Tap("DeveloperCanvas/Showcase");
    Step(0.6);
    Tap(entry);
  }

  // Waits for the end of an attempt, whether it succeeded or not. Logining is also false before an
  // attempt starts, so call this once one is under way.
  void AwaitAttempt() {
    ASSERT_TRUE(AwaitOutside([] { return !Client().Logining; }));
  }

  void LogIn() {
    GoHome();
    OpenFromMenu("OpenBackend");
    AwaitAttempt();
    ASSERT_TRUE(GSocket::IsLogined());
  }

  // `count` is the total the server has received, not the number of new requests. The login counts
  // as one.
  void AwaitRequests(size_t count) {
    ASSERT_TRUE(AwaitOutside([&] { return server.Received().size() >= count; }));
  }

  // Answers the dialog and returns its message.
  std::string ReadDialog() {
    // A marker instead of a failure lets a table of cases expect that no dialog appears. It
    // differs from "", which is a dialog with an empty message.
    if (!IsShown("ConfirmBox")) return "no dialog";
    // Lets the box finish opening before it is read and tapped. The wait after the tap lets it
    // close, so that the next case starts without it.
    Step(0.6);
    EXPECT_EQ(TextOf("titleText"), Localization::Get("tit_warning"));
    std::string message = TextOf("messegerText");
    Tap("yesBtn");
    Step(0.6);
    return message;
  }

  // Notes in `heard` how the stream ends.
  template <class T>
  void Follow(const Stream<T>& stream) {
    const auto onValue = [this](const T& value) {
      // The first key tells which part of a reply was parsed. For other types it is enough that a
      // value came.
      if constexpr (std::same_as<T, AllKeyResponse>) {
        heard.push_back(value.ListKey.at(0));
      } else {
        heard.emplace_back("value");
      }
    };
    stream.Subscribe(Application::Current(), onValue, [this](const Failure& failure) {
      // A failure that isn't a GException is noted as a time-out. A code without a name is noted
      // as its number, such as "4242".
      const auto* exception = FailureAs<GException>(failure);
      heard.push_back(exception ? EnumName(exception->ErrorCode()) : "time-out");
      if (exception) lastMessage = exception->what();
    });
  }

  std::vector<std::string> Hear(size_t count = 1) {
    // Waits for at least `count` entries but returns whatever is there, so one outcome too many
    // makes the caller's ElementsAre fail.
    EXPECT_TRUE(AwaitOutside([&] { return heard.size() >= count; }));
    return std::exchange(heard, {});
  }

  BackendServer server;
  std::vector<std::string> heard;
  std::string lastMessage;
  const GSocket::OnResponse onSuccess = [this](const MessageResponse& response) {
    heard.push_back(response.Msg.value_or("success"));
  };
  const GSocket::OnError onError = [this](const std::optional<GError>& error) {
    // A refusal can come without an Error object, which reaches the callback as an empty optional.
    heard.push_back(error ? EnumName(error->Error) : "no error");
  };
};

TEST_F(BackendTest, CallersShareOneLoginInTheExactEnvelope) {
  host.operatingSystem = "Test OS";
  Prefs().SetInt("DATA_CHANGE_COUNT", 7);
  // Holding the reply keeps the login open, so that the two callers below join it instead of
  // finding it done.
  server.Hold(kLogin);
  GoHome();
  // Launching the game opens no connection. That waits for the backend to be opened.
  EXPECT_EQ(server.ConnectionsSoFar(), 0);

  OpenFromMenu("OpenBackend");
  Follow(GServices::LoginSequence(false));
  Follow(GObservable::LoginSubject());
  AwaitRequests(1);
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(GServices::IsVerified());
  server.Release({{"Status", 1}, {"Body", {{"DisplayName", "Lan"}, {"GoogleId", "g"}}}});

  EXPECT_THAT(Hear(2), ElementsAre("value", "value"));
  EXPECT_EQ(Context::CurrentUserPlayfabProfile()->DisplayName, "Lan");
  EXPECT_TRUE(GServices::IsVerified());
  // Once logged in, a further request is answered on the spot, and the comparison below shows that
  // nothing more was sent.
  Follow(Client().SendLoginRequest(true));
  EXPECT_THAT(heard, ElementsAre("value"));
  EXPECT_FALSE(IsWaiting());
  // The whole list is compared, so a second login or an extra field fails. The request sits as
  // Body inside an envelope that repeats its name and route, with Log false outside and true
  // inside. DataVersion is the 7 stored above.
  EXPECT_EQ(server.Received(), R"([{"event": "msg", "wantsAck": true, "args": [{
      "Name": "MOBILE_LOGIN_REQUEST", "Log": false, "Route": "msg", "Body": {
        "Name": "MOBILE_LOGIN_REQUEST", "Log": true, "Route": "msg",
        "DeviceId": null, "AppVersion": 2023022501, "OS": "Test OS", "DeviceModel": null,
        "Platform": 0, "AppsflyerId": null, "AdvertisingId": null, "FirstOpen": false,
        "AccessToken": null, "PackageName": "com.tarvelo.quarnelvisk", "DataVersion": 7}}]}])"_json);
}

TEST_F(BackendTest, EachLoginFailureGivesItsCodeAndItsDialog) {
  GoHome();
  // Replies without a usable error or body end as Unknown and open no dialog. The ban stands last
  // because a banned client replays its ban without asking the server, as the next test shows.
  const struct {
    json reply;
    const char* code;
    std::string dialog;
  } cases[] = {
      {Refusal(1005), "CheckInternet", Localization::Get("lb_check_internet_v2") + " 22&2&1&0"},
      {Refusal(1008), "UpdateRequire", Localization::Get("errorNeedUpdateNewerVersion")},
      {Refusal(-1), "ServerDown", Localization::Get("lb_feature_maintenance")},
      {Refusal(1004, "Linked"), "FACEBOOK_ALREADY_LINK", "Linked"},
      {Refusal(1006, "Busy"), "Logining", "Busy"},
      {Refusal(4242, "New"), "4242", "New"},
      {Refusal(1), "Unknown", "no dialog"},
      {nullptr, "Success", "no dialog"},
      {{{"Status", 1}}, "Unknown", "no dialog"},
      {{{"Status", 1}, {"Body", {{"GId", 5}}}}, "Unknown", "no dialog"},
      {{{"Status", 0}}, "Unknown", "no dialog"},
      {"not JSON", "Unknown", "no dialog"},
      {Refusal(1002), "AccountBanned", ""},
  };
  // Init begins a login of its own, so the first reply has to be set before anything is awaited.
  Client().Init();
  for (const auto& [reply, code, dialog] : cases) {
    SCOPED_TRACE(reply.dump());
    server.Reply(kLogin, reply);
    Follow(Client().SendLoginRequest(true));
    EXPECT_THAT(Hear(), ElementsAre(code));
    EXPECT_FALSE(IsWaiting() || Client().Logining || GSocket::IsLogined());
    // Reading the dialog also closes it, which the next case relies on.
    EXPECT_EQ(ReadDialog(), dialog);
  }
  // The ban above came with ClearData false, so the stored level is still there.
  EXPECT_TRUE(Prefs().Has("CURRENT_LEVEL"));
}

TEST_F(BackendTest, ABanCanClearTheStoreAndIsReplayedWithoutAsking) {
  server.Reply(kLogin, Refusal(1002, "Banned", true));
  GoHome();
  OpenFromMenu("OpenBackend");
  AwaitAttempt();
  EXPECT_EQ(ReadDialog(), "Banned");
  EXPECT_EQ(GSocket::LoginState(), GSocket::ELoginState::BANNED);

  Follow(Client().SendLoginRequest(true));
  // Read without waiting: the ban is replayed from memory, and the server's count stays at one.
  EXPECT_THAT(heard, ElementsAre("AccountBanned"));
  EXPECT_EQ(ReadDialog(), "Banned");
  EXPECT_EQ(server.Received().size(), 1);
  // Looks at the store as the next run of the game finds it.
  Restart();
  EXPECT_FALSE(Prefs().Has("CURRENT_LEVEL"));
}

TEST_F(BackendTest, TheOtherDeviceDialogSparesPlayAndQuits) {
  server.Reply(kLogin, Refusal(1003));
  GoHome();
  OpenFromMenu("OpenBackend");
  AwaitAttempt();
  EXPECT_TRUE(IsShown("ConfirmBox") && BoxController::Instance()->isLockEscape);

  Scenes::Load(SceneName::GAME_PLAY);
  AwaitScene(SceneName::GAME_PLAY);
  // During play the error still reaches the caller, but no dialog covers the level. It comes up
  // once the home scene is back, and answering it quits the game.
  Follow(Client().SendLoginRequest(true));
  EXPECT_THAT(Hear(), ElementsAre("MultiDeviceOnline"));
  EXPECT_FALSE(IsShown("ConfirmBox"));

  Scenes::Load(SceneName::HOME_SCENE);
  AwaitScene(SceneName::HOME_SCENE);
  EXPECT_TRUE(BoxController::Instance()->isLockEscape);
  EXPECT_EQ(ReadDialog(), Localization::Get("lb_cant_play_multiple_device"));
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(BackendTest, WithoutANetworkOrAnAddressTheLoginFailsByItself) {
  line.settings.server.clear();
  GoHome();
  host.online = false;
  OpenFromMenu("OpenBackend");
  EXPECT_EQ(ReadDialog(), Localization::Get("lb_check_internet_v2") + " 22&2&0&0");
  EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("address is empty or malformed")));

  host.online = true;
  Follow(Client().SendLoginRequest(true));
  // The limit is ten seconds of game time: 9.9 leave the waiting box up, and 0.2 more end the
  // attempt.
  Step(9.9);
  EXPECT_TRUE(IsWaiting());
  Step(0.2);
  EXPECT_THAT(heard, ElementsAre("ServerDown"));
  EXPECT_EQ(ReadDialog(), Localization::Get("lb_feature_maintenance"));
}

TEST_F(BackendTest, AnUntrustedCertificateIsRefused) {
  // Declared before the server that uses it, so the folder is removed after that server is gone.
  const TempFolder certificates;
  BackendServer stranger(certificates.Path());
  line.settings.server = fmt::format("wss://localhost:{}", stranger.Port());
  GoHome();
  OpenFromMenu("OpenBackend");
  AwaitAttempt();
  EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("certificate")));
  EXPECT_THAT(Logged(LogLevel::Error), Contains("connect_error"));
  EXPECT_EQ(ReadDialog(), Localization::Get("lb_feature_maintenance"));
  // The handshake fails at the certificate, so the server never counts a connection.
  EXPECT_EQ(stranger.ConnectionsSoFar(), 0);
}

TEST_F(BackendTest, ARestartedServerGetsANewLoginByItself) {
  LogIn();
  // Has to be subscribed before the kill to hear the disconnection.
  Follow(*GObservable::Disconnect);
  server.Kill();
  EXPECT_THAT(Hear(), ElementsAre("value"));
  EXPECT_FALSE(GSocket::IsLogined());

  server.Restart();
  ASSERT_TRUE(AwaitOutside(GSocket::IsLogined));
  // The one request is the new login. What came before the kill is no longer counted.
  EXPECT_EQ(server.Received().size(), 1);
  EXPECT_FALSE(IsWaiting() || IsShown("ConfirmBox"));
}

TEST_F(BackendTest, WhoeverJoinsASilentLoginIsReleasedWhenItEnds) {
  server.Hold(kLogin);
  GoHome();
  Client().Init();
  // Makes sure the silent login has reached the server before another caller joins it.
  AwaitRequests(1);
  Follow(Client().SendLoginRequest(true));
  server.Drop();
  // The joined caller gets its failure, yet no dialog opens, because the attempt began silently.
  EXPECT_THAT(Hear(), ElementsAre("CheckInternet"));
  EXPECT_THAT(lastMessage, EndsWith(" 61&2&1&0"));
  EXPECT_FALSE(IsWaiting() || IsShown("ConfirmBox"));

  // The client tries again unasked. The total of two is the dropped login and this one.
  AwaitRequests(2);
  Follow(Client().SendLoginRequest(true));
  EXPECT_TRUE(IsWaiting());
  server.Release({{"Status", 1}, {"Body", json::object()}});
  EXPECT_THAT(Hear(), ElementsAre("value"));
  EXPECT_FALSE(IsWaiting());
}

TEST_F(BackendTest, ChangingTheServerTakesEffectAtTheReconnection) {
  BackendServer test;
  // The second address must be in the settings before LogIn launches the game.
  line.settings.serverTest = test.Address();
  LogIn();
  std::vector<Ref<Socket>> sockets;
  const auto noteSockets = [&] {
    GSocket::SocketSubject().Subscribe(Client(),
                                       [&](Ref<Socket> made) { sockets.push_back(made); });
  };
  noteSockets();
  // With a login standing, a new address opens no connection, even after a second.
  Client().Connect(test.Address());
  Step(1);
  EXPECT_EQ(test.ConnectionsSoFar(), 0);
  // Choosing a server stores its index, 0 for Test and 1 for Publish, and leaves the current
  // connection alone.
  GSocket::ChangeServer(GSocket::Server::Test);
  EXPECT_EQ(Prefs().GetInt("SERVER_INDEX"), 0);
  GSocket::ChangeServer(GSocket::Server::Publish);
  EXPECT_EQ(Prefs().GetInt("SERVER_INDEX"), 1);

  Client().ReconnectServer();
  // The profile is blank at once, before the new login is answered.
  EXPECT_EQ(Context::CurrentUserPlayfabProfile()->DisplayName, "");
  // Waits for both halves of the move: the new login, and the old server losing its client.
  ASSERT_TRUE(AwaitOutside([&] { return GSocket::IsLogined() && server.Clients() == 0; }));
  EXPECT_EQ(test.Received().size(), 1);
  noteSockets();
  EXPECT_EQ(sockets.size(), 2);
  EXPECT_FALSE(sockets.back());
}

TEST_F(BackendTest, TheReloadMessageReconnectsOnlyWithItsFlagAndItsKey) {
  constexpr auto kKey = "d8426e4241c2ae920792ecc58c0c660c";
  LogIn();
  const struct {
    const char* flag;
    const char* key;
    bool reconnects;
  } cases[] = {{"1", "", false}, {"0", "saved", false}, {"1", "saved", true}};
  for (const auto& [flag, key, reconnects] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", flag, key));
    *GRemoteConfig::playfabConfig = {{"reload_data_savedKey", flag}};
    Prefs().SetString(kKey, key);
    MessageBroker::Publish(ReloadPlayfabConfig());
    // Checked right after publishing: a reconnection drops the login at once, before any network
    // traffic.
    EXPECT_EQ(GSocket::IsLogined(), !reconnects);
  }
  ASSERT_TRUE(AwaitOutside([&] { return GSocket::IsLogined() && server.Clients() == 1; }));
  // One connection for the first login and one for the last case, so the first two opened none.
  EXPECT_EQ(server.ConnectionsSoFar(), 2);
  EXPECT_EQ(server.Received().size(), 2);
}

TEST_F(BackendTest, PushedMessagesArriveAndBadOnesAreOnlyLogged) {
  LogIn();
  GObservable::OnUserLogin->Subscribe(Client(), [this](const OnUserLogin& body) {
    heard.emplace_back(body.FirstLoginToDay ? "first" : "again");
  });
  // Clears the log of the login, so that the errors below come from the pushed messages.
  Forget();
  // An unknown name passes without an error. The login message without a Body and the bare 42 log
  // one each. The good message goes last, so hearing it means that those before it have been
  // handled.
  for (const json& message : R"([
         {"Name": "SOMETHING_NEW", "Body": 1},
         {"Name": "REMOTECONFIG_RESPONSE", "Body": {"Data": {"k": "v"}}},
         {"Name": "DATA_CHANGED_RESPONSE", "Body": {"DataVersion": 2, "Data": {"coin": 5}}},
         {"Name": "ON_USER_LOGIN"},
         42,
         {"Name": "ON_USER_LOGIN", "Body": {"FirstLoginToDay": true}}])"_json) {
    server.Push("msgAsync", message);
  }
  EXPECT_THAT(Hear(), ElementsAre("first"));
  EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Body"), HasSubstr("object")));
}

TEST_F(BackendTest, TypedSendsLogInThenSucceedFailAndTimeOut) {
  GoHome();
  Client().Init();
  const SetNameRequest request;
  // Twenty seconds is the time-out, and `true` asks for the waiting box.
  const auto send = [&] { Follow(Client().SendMessage<AllKeyResponse>(request, 20, true)); };
  // ListKey stands at both levels to show which one is read: SendMessage takes the reply's Body,
  // SendMessageChat the whole reply.
  server.Reply(kSetName,
               R"({"Status": 1, "ListKey": ["whole"], "Body": {"ListKey": ["body"]}})"_json);
  // Neither send waits for the login here. Both go out after it, so the login is received[0], this
  // one received[1] and the chat one received[2].
  send();
  Follow(Client().SendMessageChat<AllKeyResponse>(request, 20, true));
  EXPECT_THAT(Hear(2), ElementsAre("body", "whole"));
  const json received = server.Received();
  EXPECT_EQ(received[2]["args"][0],
            R"({"Name": "SET_NAME", "Log": true, "Route": "msg", "DisplayName": null})"_json);
  // The chat form sends the request bare, while the other wraps the same object in an envelope.
  EXPECT_EQ(received[1]["args"][0]["Body"], received[2]["args"][0]);

  // Status 1 without a Body counts as a failure too.
  const std::pair<json, const char*> failures[] = {{Refusal(1006), "Logining"},
                                                   {{{"Status", 0}}, "Unknown"},
                                                   {{{"Status", 1}}, "Unknown"},
                                                   {"not JSON", "Unknown"}};
  for (const auto& [reply, code] : failures) {
    server.Reply(kSetName, reply);
    send();
    EXPECT_TRUE(IsWaiting());
    EXPECT_THAT(Hear(), ElementsAre(code)) << reply;
    EXPECT_FALSE(IsWaiting());
  }

  server.Hold(kSetName);
  send();
  // 19.9 seconds are just inside the limit and 20.1 just past it.
  Step(19.9);
  EXPECT_THAT(heard, IsEmpty());
  Step(0.2);
  EXPECT_THAT(heard, ElementsAre("time-out"));
  EXPECT_FALSE(IsWaiting());
}

TEST_F(BackendTest, PlainSendsNeedALoginAndANetwork) {
  const auto buy = BuyEnergyRequest::CreateBuyByGemRequest();
  // With the login held, the client is connected but not logged in, which is the state these sends
  // must refuse.
  server.Hold(kLogin);
  GoHome();
  Client().Init();
  AwaitRequests(1);
  Client().SendMessage(buy, onSuccess, onError);
  Client().SendMessageT(buy, onSuccess, onError, 1, nullptr);
  Client().SendMessageAsync(buy);
  // Two entries for three sends: SendMessageAsync takes no callbacks, so its refusal is silent.
  EXPECT_THAT(Hear(2), ElementsAre("NotLogin", "NotLogin"));

  server.Release({{"Status", 1}, {"Body", json::object()}});
  AwaitAttempt();
  // Going offline refuses the next send before it reaches the server, although the login still
  // stands.
  host.online = false;
  Client().SendMessage(buy, onSuccess, onError);
  host.online = true;
  Client().SendMessageAsync(buy);
  Client().SendMessage(buy, onSuccess, onError);
  EXPECT_THAT(Hear(2), ElementsAre("CheckInternet", "success"));

  const json envelope = R"([{"Name": "BUY", "Log": false, "Route": "energy",
      "Body": {"Name": "BUY", "Log": true, "Route": "energy", "Type": 2}}])"_json;
  const json received = server.Received();
  // The login and the last two sends. The refused ones never left the client.
  ASSERT_EQ(received.size(), 3);
  // The asynchronous send uses the event "msgAsync" and wants no acknowledgement. The other uses
  // its route, "energy", as the event and does want one.
  EXPECT_EQ(received[1], json({{"event", "msgAsync"}, {"args", envelope}, {"wantsAck", false}}));
  EXPECT_EQ(received[2], json({{"event", "energy"}, {"args", envelope}, {"wantsAck", true}}));
}

TEST_F(BackendTest, SendMessageTReportsItsTimeOutAndStillTakesALateReply) {
  LogIn();
  const auto send = [&] {
    Client().SendMessageT(SetNameRequest(), onSuccess, onError, 20,
                          [this] { heard.emplace_back("time-out"); });
  };
  // Status 0 without an Error object, so the error callback runs with nothing in it.
  server.Reply(kSetName, {{"Status", 0}});
  send();
  EXPECT_THAT(Hear(), ElementsAre("no error"));

  server.Hold(kSetName);
  send();
  // The login, the refused request and this one. It must have arrived before the clock moves, or
  // there would be no held request to release.
  AwaitRequests(3);
  Step(20);
  // The time-out has already been reported, and the late reply still reaches the success callback.
  server.Release({{"Status", 1}, {"Msg", "late"}});
  EXPECT_THAT(Hear(2), ElementsAre("time-out", "late"));
}

TEST_F(BackendTest, ThePingOverlayStopsOfflineAndResumesAtALogin) {
  line.settings.pingTarget = "127.0.0.1";
  // A measured text starts with a digit. The unmeasured one starts with "-1", so its first
  // character is a minus sign.
  const auto isMeasured = [] { return std::isdigit(TextOf("Strip/infoText").front()) != 0; };
  GoHome();
  OpenFromMenu("OpenPingPanel");
  const auto first = PingPanel::Instance();
  OpenFromMenu("OpenPingPanel");
  // Opening the panel twice and reloading the scene must leave the same instance in place.
  Scenes::Load(SceneName::HOME_SCENE);
  ASSERT_TRUE(AwaitOutside(isMeasured));
  EXPECT_THAT(TextOf("Strip/infoText"), MatchesRegex(R"([0-9]+ ms-A\.2023022501\.-3)"));
  EXPECT_EQ(PingPanel::Instance(), first);

  host.online = false;
  Step(1);
  // Being online again for two seconds doesn't restart the measuring. The login below does.
  host.online = true;
  Step(2);
  EXPECT_EQ(TextOf("Strip/infoText"), "-1 ms-A.2023022501.-3");
  EXPECT_EQ(PingPanel::PingMs(), -1);

  OpenFromMenu("OpenBackend");
  EXPECT_TRUE(AwaitOutside(isMeasured));
}

}  // namespace
}  // namespace kestrum
