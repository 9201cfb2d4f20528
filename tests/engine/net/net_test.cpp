/*
 * Runs downloads and pings against local servers and the loopback address, and feeds the
 * reachability parser with ready-made routing tables. HttpGet blocks and returns its result, while
 * HttpGetInBackground and Ping finish later, so their tests wait in AwaitOutside until a condition
 * holds. Failures come back as text in the response, and the tests look for a telling word in it.
 */
#include <fstream>

#include "engine/net/http.h"
#include "engine/net/ping.h"
#include "engine/net/reachability.h"
#include "engine/net/url.h"
#include "support/backend_server.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class NetTest : public GameTest {
 protected:
  HttpServer server;
};

TEST_F(NetTest, ADownloadFollowsRedirectsAndArrivesOnTheMainThread) {
  server.Serve("/old", {.status = 302, .headers = {"Location: /new"}});
  server.Serve("/new", {"a,b"});
  // Written by the callback and read by the wait below without a lock, which works because both
  // happen on the main thread.
  std::optional<HttpResponse> response;
  HttpGetInBackground(Application::Current(),
                      {server.Address("/old?id=" + PercentEncode("a b/&é-_"))},
                      [&](HttpResponse result) { response = std::move(result); });
  ASSERT_TRUE(AwaitOutside([&] { return response.has_value(); }));
  EXPECT_TRUE(response->Succeeded());
  EXPECT_EQ(response->body, "a,b");
  // The letter é is two bytes in UTF-8, hence %C3%A9; the hyphen and the underscore stay as they
  // are.
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/old?id=a%20b%2F%26%C3%A9-_", "/new"));
}

TEST_F(NetTest, AFailedDownloadSaysWhyAndGivesNoBody) {
  const std::string file = "file://" + (data.Path() / "local").string();
  std::ofstream(data.Path() / "local") << "{}";
  EXPECT_EQ(HttpGet({.url = file, .allowFile = true}).body, "{}");

  const BackendServer untrusted(data.Path());
  server.Serve("/large", {std::string(101, 'x')});
  server.Serve("/hang", {.hang = true});
  server.Serve("/loop", {.status = 302, .headers = {"Location: /loop"}});
  server.Serve("/escape", {.status = 302, .headers = {"Location: " + file}});
  // The body of 101 bytes is one over its limit. The escape case shows that allowFile covers the
  // address asked for but not the target of a redirect. /dev/zero has no end, so the size limit is
  // what stops it. The unnamed HttpServer is destroyed once this array is built, which leaves an
  // address where nothing listens.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{server.Address("/missing")}, "status 404"},
      {{.url = server.Address("/large"), .maxBodySize = 100}, "larger than 100"},
      {{.url = server.Address("/hang"), .timeout = 50ms}, "Timeout"},
      {{server.Address("/loop")}, "redirects"},
      {{.url = server.Address("/escape"), .allowFile = true}, "protocol"},
      {{file}, "protocol"},
      {{.url = "file:///dev/zero", .allowFile = true}, "larger than"},
      {{.url = file + ".missing", .allowFile = true}, "file"},
      {{fmt::format("https://localhost:{}", untrusted.Port())}, "certificate"},
      {{HttpServer().Address()}, "connect"},
      {{""}, "URL"},
  };
  for (const auto& [request, why] : cases) {
    const HttpResponse response = HttpGet(request);
    EXPECT_THAT(response.error, HasSubstr(why)) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(NetTest, AHangingDownloadDoesNotHoldTheExit) {
  server.Serve("/", {.hang = true});
  HttpGetInBackground(Application::Current(), {.url = server.Address("/"), .timeout = 24h},
                      [](const HttpResponse&) { ADD_FAILURE(); });
  // The restart must meet a download under way, so the test first waits until the request has
  // arrived.
  ASSERT_TRUE(AwaitOutside([&] { return !server.Requests().empty(); }));
  Restart();
}

TEST_F(NetTest, PingMeasuresLoopbackAndLeavesOtherTextsAlone) {
  const Ping nameless("");
  const Ping named("localhost");
  // This ping is destroyed at the end of the statement, perhaps with its answer still to come, and
  // must not disturb the next one.
  Ping("127.0.0.1").IsDone();
  const Ping ping("127.0.0.1");
  EXPECT_EQ(ping.Milliseconds(), -1);
  ASSERT_TRUE(AwaitOutside([&] { return ping.IsDone(); }));
  EXPECT_GE(ping.Milliseconds(), 0);
  EXPECT_FALSE(nameless.IsDone() || named.IsDone());
  EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(HasSubstr("localhost")));
}

TEST(Reachability, OnlyDefaultRoutesCount) {
  const std::string any(32, '0');
  const auto v6 = [&](const char* prefixLength) {
    return fmt::format("{0} {1} {0} 00 {0} 00000400 00000002 00000000 00000003    wlan0", any,
                       prefixLength);
  };
  // A default route has an all-zero destination and a mask or prefix length of zero. The prefix
  // length is hexadecimal: "40" means 64 bits, so that route covers a single network although its
  // address is all zeros.
  const std::pair<std::string, const char*> cases[] = {
      {"eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0   ", "eth0"},
      {"eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0   ", ""},
      {"Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU", ""},
      {v6("00"), "wlan0"},
      {v6("40"), ""},
      {"", ""},
  };
  for (const auto& [route, interface] : cases) {
    EXPECT_EQ(DefaultRouteInterface(route), interface) << route;
  }
}

}  // namespace
}  // namespace kestrum
