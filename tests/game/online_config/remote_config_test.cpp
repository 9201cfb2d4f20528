#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/host/application.h"
#include "game/online_config/config_text.h"
#include "game/online_config/remote_config_controller.h"
#include "sdk/cloud_config/http_cloud_config.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::StartsWith;
using Config = RemoteConfigController;

TEST(ConfigText, ReadsOnlyWholeTextsOfItsKind) {
  constexpr auto kNo = std::nullopt;
  const struct {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<bool> asBool;
  } cases[] = {
      {"1", 1, 1, true},         {" +45\n", 45, 45, kNo},
      {"-4.5e1", kNo, -45, kNo}, {"2147483648", kNo, 2147483648.0f, kNo},
      {"45s", kNo, kNo, kNo},    {"4,5", kNo, kNo, kNo},
      {"+-1", kNo, kNo, kNo},    {"nan", kNo, kNo, kNo},
      {"1e99", kNo, kNo, kNo},   {"On", kNo, kNo, true},
      {"OFF", kNo, kNo, false},  {"", kNo, kNo, false},
      {" ", kNo, kNo, kNo},      {"maybe", kNo, kNo, kNo},
  };
  for (const auto& [text, asInt, asFloat, asBool] : cases) {
    EXPECT_EQ(ParseConfigInt(text), asInt) << text;
    EXPECT_EQ(ParseConfigFloat(text), asFloat) << text;
    EXPECT_EQ(ParseConfigBool(text), asBool) << text;
  }
}

class RemoteConfigTest : public GameTest {
 protected:
  RemoteConfigTest() { Settings::Current().remoteConfig = server.Address("/config"); }

  void Await(const Stream<Pulse>& fetch) {
    const Subscription wait = fetch.Subscribe(Application::Current(), nullptr);
    ASSERT_TRUE(AwaitOutside([&] { return !wait.IsActive(); }));
    Step();
  }

  HttpServer server;
};

TEST_F(RemoteConfigTest, GettersAnswerFromAFileOnceItIsFetched) {
  const auto file = data.Path() / "config.json";
  std::ofstream(file) << R"({"text": "hi", "number": 45, "flag": false, "odd": "maybe",
                             "nested": {"a": 1}, "list": "[1, 2]", "broken": "[1, \"x\"]"})";
  Settings::Current().remoteConfig = "file://" + file.string();
  EXPECT_EQ(Config::GetStringConfig("text", "none"), "none");
  Await(Config::FetchData());

  EXPECT_EQ(Config::GetStringConfig("text", "none"), "hi");
  EXPECT_EQ(Config::GetStringConfig("nested", "none"), "none");
  EXPECT_EQ(GRemoteConfig::GetStringConfig("text", "none"), "none");
  EXPECT_EQ(Config::GetIntConfig("number", 7), 45);
  EXPECT_EQ(Config::GetFloatConfig("odd", 90), 90);
  EXPECT_FALSE(Config::GetBoolConfig("flag", true));
  EXPECT_TRUE(Config::GetBoolConfig("odd", true));
  EXPECT_FALSE(Config::GetBoolConfig("odd", false));

  std::vector<int> list;
  EXPECT_TRUE(Config::GetJsonConfig("list", list));
  EXPECT_THAT(list, testing::ElementsAre(1, 2));
  EXPECT_FALSE(Config::GetJsonConfig("broken", list));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(Config::GetJsonConfig("missing", list));
  EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(StartsWith("GetJsonConfig ")));
}

TEST_F(RemoteConfigTest, ABackendSwitchIsAnInteger) {
  *GRemoteConfig::playfabConfig = {{"one", "1"}, {"two", "2"}, {"word", "true"}};
  EXPECT_TRUE(GRemoteConfig::PlayfabBoolConfig("one", false));
  EXPECT_FALSE(GRemoteConfig::PlayfabBoolConfig("two", true));
  EXPECT_FALSE(GRemoteConfig::PlayfabBoolConfig("word", false));
  EXPECT_FALSE(Config::PlayfabBoolConfig("one", false));
}

TEST_F(RemoteConfigTest, FetchesShareARequestAndItsCache) {
  server.Serve("/config", {R"({"key": "old"})"});
  Config::RemoteConfigFirebaseInit();
  Await(Config::FetchData());
  server.Serve("/config", {R"({"key": "new"})"});
  Step(11);
  Config::RemoteConfigFirebaseInit();
  Await(Config::FetchData());
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Config::GetStringConfig("key", ""), "old");

  Await(Config::FetchDataNow());
  EXPECT_EQ(Config::GetStringConfig("key", ""), "new");
}

TEST_F(RemoteConfigTest, ABadAnswerChangesNothing) {
  server.Serve("/config", {R"({"key": "kept"})"});
  Await(Config::FetchDataNow());
  const std::string valid = R"({"key": "lost"})";
  const HttpReply answers[] = {
      {valid, 500},
      {"<html>"},
      {"[1]"},
      {""},
      {std::string(100'000, '[')},
      {valid + std::string(HttpCloudConfig::kMaxBodySize, ' ')},
  };
  for (const HttpReply& answer : answers) {
    Forget();
    server.Serve("/config", answer);
    Await(Config::FetchDataNow());
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre("Fetch failed for unknown reason"));
    EXPECT_EQ(Config::GetStringConfig("key", ""), "kept");
  }
}

TEST_F(RemoteConfigTest, AServerThatThrottlesIsLeftAloneForAMinute) {
  server.Serve("/config", {.status = 429});
  Await(Config::FetchDataNow());
  Await(Config::FetchDataNow());
  EXPECT_THAT(Logged(), Contains(StartsWith("Fetch throttled until 2024-01-15 12:01:")).Times(2));
  EXPECT_EQ(server.Requests().size(), 1u);
  Step(60);
  Await(Config::FetchDataNow());
  EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace kestrum
