/*
 * Checks how backend messages are written and read as JSON, how server replies become values or
 * errors, and how the saved data queues and the current profile behave. The message and reply
 * tests are plain functions of text. The cloud data tests use the preference store, which lasts
 * through Restart, to show what is saved, what is loaded again, and what happens to stored text
 * that cannot be read.
 */
#include <nlohmann/json.hpp>

#include "engine/prefs/preference_store.h"
#include "game/backend/context.h"
#include "game/backend/g_services.h"
#include "game/backend/replies.h"
#include "game/backend/requests.h"
#include "game/backend/user_data_services.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(MessageJson, WritesMapsEnumerationsAndAnyValues) {
  DeviceDataRequest upload;
  EXPECT_TRUE(ToJson(upload).Find("Data")->IsNull());
  // The map's key and the field's own Key are separate: the empty field under "none" is written
  // with a null Key.
  upload.Data = TextMap<DataField>{{"coin", {"coin", JsonValue::Parse("[1, {}]")}}, {"none", {}}};
  EXPECT_EQ(ToJson(upload).Get(), R"({
      "Name": "DEVICE_UPLOAD_REQUEST", "Log": true, "Route": "msg", "DataVersion": 0,
      "Data": {"coin": {"Key": "coin", "Val": [1, {}]}, "none": {"Key": null, "Val": null}}})"_json);

  // The update type depends on the constructor: 0 without arguments, 2 with a key and a value.
  EXPECT_EQ(ToJson(UpdateCloudDataRequest()).Get()["UpdateType"], 0);
  EXPECT_EQ(ToJson(UpdateCloudDataRequest("k", "v")).Get(), R"({
      "Name": "UPDATE_CLOUD_DATA_REQUEST", "Log": true, "Route": "msg",
      "Key": "k", "Value": "v", "UpdateType": 2})"_json);
}

TEST(MessageJson, ReadsLooselyNamedMembers) {
  // The exact name wins over one that differs in case, though that one comes first. Unknown
  // members are skipped, null is accepted for a text, and 3.0 counts as a whole number.
  const auto profile = FromJson<ProfileModel>(JsonValue::Parse(R"({
      "GID": "loose", "GId": "exact", "displayname": "Lan", "AvatarUrl": null, "Stranger": [1],
      "UserRole": "admin", "LTVInApp": 2, "Title": 3.0, "ListKey": ["a"], "Data": {"k": [1]}})"));
  EXPECT_EQ(profile.GId, "exact");
  EXPECT_EQ(profile.DisplayName, "Lan");
  EXPECT_EQ(profile.UserRole, UserRole::Admin);
  EXPECT_EQ(profile.LTVInApp, 2);
  EXPECT_EQ(profile.Title, 3);
  EXPECT_THAT(profile.ListKey, ElementsAre("a"));
  EXPECT_EQ(profile.Data.at("k").Dump(), "[1]");
}

TEST(MessageJson, RefusesValuesThatDoNotFit) {
  // Each text breaks one rule: 2147483648 is one more than a signed 32-bit integer holds, 1.5 is
  // not whole, and numbers, texts and flags are not turned into each other.
  for (const char* text :
       {"[]", R"({"Title": 2147483648})", R"({"Title": 1.5})", R"({"Title": "1"})",
        R"({"LTVInApp": 1e300})", R"({"UserRole": "King"})", R"({"ListKey": {}})",
        R"({"ListKey": [1]})", R"({"Data": []})", R"({"UploadAll": 1})"}) {
    EXPECT_THROW(FromJson<ProfileModel>(JsonValue::Parse(text)), JsonError) << text;
  }
}

TEST(Replies, EveryAcknowledgementComesToAValueOrAnError) {
  // Brings a reply to one text: the joined keys if there is a value, otherwise the error, or "no
  // error" if it has neither.
  const auto outcome = [](const std::optional<JsonValue>& argument, Payload payload) {
    const auto reply = ReadReply<AllKeyResponse>(argument, payload);
    if (reply.value) return fmt::format("{}", fmt::join(reply.value->ListKey, ""));
    return reply.error ? reply.error->ToString() : "no error";
  };
  constexpr auto kUnknown = "TamzelError(Unknown, )";
  // A reply may be an object or a text that holds one. An error inside it keeps its own code, as a
  // number or a name. A success without a usable body, or something that is no reply at all,
  // becomes an unknown error, so the caller is never left with silence.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Status": 1, "ListKey": ["outer"], "Body": {"ListKey": ["inner"]}})", "inner"},
      {R"("{\"Status\": 1, \"Body\": {\"ListKey\": [\"as text\"]}}")", "as text"},
      {R"({"Status": 2, "Error": {"Error": 77, "ErrorMessage": "m"}})", "TamzelError(77, m)"},
      {R"({"Error": {"Error": "Logining"}})", "TamzelError(Logining, )"},
      {R"({"Status": 0})", "no error"},
      {"null", "TamzelError(Success, )"},
      {R"({"Status": 1})", kUnknown},
      {R"({"Status": 1, "Body": 5})", kUnknown},
      {R"("<html>")", kUnknown},
      {"[1]", kUnknown},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(outcome(JsonValue::Parse(text), Payload::Body), expected) << text;
  }
  // The same reply read whole gives the outer list, not the one in the body.
  EXPECT_EQ(outcome(JsonValue::Parse(cases[0].first), Payload::Whole), "outer");
  EXPECT_EQ(outcome(std::nullopt, Payload::Whole), kUnknown);

  // Inside a text, the nesting has passed the packet's own limit unseen.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  EXPECT_EQ(outcome(JsonValue::OfText(R"({"Status": 1, "Body": )" + deep + "}"), Payload::Whole),
            kUnknown);
}

TEST(BackendErrors, TextFormsListTheDetails) {
  const GError error{.Error = GErrorCode::CheckInternet,
                     .ErrorMessage = "m",
                     .ErrorDetails = {{"k", {"x", "y"}}, {"l", {}}}};
  // A detail without values still gets its key and separator here. The report below has one line
  // for each value, so "l" does not appear in it.
  EXPECT_EQ(error.ToString(), "TamzelError(CheckInternet, m - Details: k: x, y | l:  | )");
  EXPECT_EQ(error.GenerateErrorReport(), "m\nk: x\nk: y");
}

// Settled at compile time: an optional counts as the type it holds.
static_assert(UserDataServices::IsInteger<std::optional<int64_t>>());
static_assert(!UserDataServices::IsInteger<float>() && UserDataServices::IsNumericFloat<float>());

class CloudDataTest : public GameTest {
 protected:
  // Tests write and read the store under this key directly, so it must match the one the service
  // uses.
  static constexpr auto kKey = "PRIVATE_DATAQUEUE_V1";
  static UserDataServices& Cloud() { return UserDataServices::Instance(); }
};

TEST_F(CloudDataTest, TheQueueIsSavedOnceAndLastsToTheNextRun) {
  Cloud().Init();
  EXPECT_TRUE(Cloud().Event_queue().empty());
  Cloud().PrivateDataQueueNew()["coin"] = {"coin", JsonValue::OfInteger(7)};
  Cloud().SaveCachedData();
  Cloud().PrivateDataQueueNew().clear();
  // This save leaves the stored text alone although the queue in memory is now empty; the coin is
  // still there after the restart.
  Cloud().SaveCachedData();

  Restart();
  EXPECT_EQ(Prefs().GetString(kKey), R"({"coin":{"Key":"coin","Val":7}})");
  EXPECT_EQ(Cloud().PrivateDataQueueNew().at("coin").Val.AsInt(), 7);
}

TEST_F(CloudDataTest, AnEmptyObjectOrNullLoadsAsAnEmptyQueue) {
  Prefs().SetString(kKey, "{}");
  Prefs().SetString(UserDataServices::EVENT_STREAM_CACHED, "null");
  EXPECT_TRUE(Cloud().PrivateDataQueueNew().empty());
  EXPECT_TRUE(Cloud().Event_queue().empty());
  EXPECT_EQ(UserDataServices::DataChangeCount(), 0);
}

TEST_F(CloudDataTest, ADamagedQueueIsReportedAndNeverOverwritten) {
  Prefs().SetString(kKey, R"({"coin": {"Key")");
  EXPECT_THROW(Cloud().PrivateDataQueueNew(), JsonError);
  EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr(kKey)));

  Cloud().SetPrivateDataQueueNew({});
  // The stored text could not be read, so saving over it would destroy what it holds. The save
  // logs an error instead and leaves the change marked as unsaved.
  Cloud().SaveCachedData();
  EXPECT_THAT(Logged(LogLevel::Error), Contains(StartsWith("Save Error")));
  EXPECT_EQ(Prefs().GetString(kKey), R"({"coin": {"Key")");
  EXPECT_TRUE(Cloud().private_change);
}

using ContextTest = GameTest;

TEST_F(ContextTest, WithoutALoginEachReadGivesAFreshEmptyProfile) {
  // The id goes into a profile that is then thrown away, so the next read finds no link. A profile
  // that has been set is kept and read back.
  Context::CurrentUserPlayfabProfile()->GoogleId = "g";
  EXPECT_FALSE(GServices::IsGoogleLinked() || GServices::IsVerified());
  EXPECT_EQ(Context::MAX_LEVEL(), 2500);

  const auto profile = std::make_shared<ProfileModel>();
  profile->AppleId = "a";
  Context::SetCurrentUserPlayfabProfile(profile);
  EXPECT_TRUE(GServices::IsAppleLinked() && GServices::IsVerified());
  EXPECT_FALSE(GServices::IsFBLinked() || GServices::IsGameCenterLinked());
}

}  // namespace
}  // namespace kestrum
