/*
 * Runs a SocketManager against a real server process and compares the events it raises with those
 * expected. Open registers handlers that record event names in `events` and the latest arguments
 * in `last`; acknowledgements gather in `acks`. Steps of the game's clock drive timeouts and
 * reconnection, while AwaitOutside gives the server real time to respond. Server settings for the
 * handshake have to be made before the connection they should affect.
 */
#include "sdk/socket_io/socket_manager.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "sdk/socket_io/packet.h"
#include "support/backend_server.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SocketIoTest : public GameTest {
 protected:
  void Open(const std::string& address, SocketOptions options = {}) {
    events.clear();
    // Replaces the manager of an earlier Open, so one test can try several addresses in turn.
    manager.emplace(address, std::move(options));
    for (const char* name : {"connect", "disconnect", "connect_error", "connect_timeout",
                             "reconnecting", "reconnect", "push"}) {
      Root().On(name, *manager, [this, name](const JsonList& arguments) {
        events.emplace_back(name);
        last = json(arguments);
      });
    }
  }

  bool AwaitEvent(const std::string& name) {
    // Looks at everything recorded since the last clear, so an event that has already come counts
    // at once.
    return AwaitOutside([&] { return std::ranges::count(events, name) > 0; });
  }

  void Connect(SocketOptions options = {}) {
    Open(server.Address(), std::move(options));
    ASSERT_TRUE(AwaitEvent("connect"));
    // Drops the "connect" itself, so that tests can list just what follows it.
    events.clear();
  }

  void Request(const char* name) {
    // `acks` grows in order of arrival, not of asking, and each element is the whole argument list
    // of one acknowledgement.
    ASSERT_TRUE(Root().Emit("msg", {json{{"Name", name}}}, *manager,
                            [this](const JsonList& arguments) { acks.emplace_back(arguments); }));
  }

  Socket& Root() { return manager->RootSocket(); }

  BackendServer server;
  std::optional<SocketManager> manager;
  std::vector<std::string> events;
  json last;
  JsonList acks;
};

TEST_F(SocketIoTest, EventsAndAcknowledgementsGoBothWays) {
  server.Hold("slow");
  server.Reply("quick", "first");
  Connect();
  Root().Emit("note", {"xin chào", 2});
  // Asked first but held back, so the answer to "quick" overtakes it. Each answer must find its
  // own callback by id.
  Request("slow");
  Request("quick");
  ASSERT_TRUE(AwaitOutside([&] { return acks.size() == 1; }));
  server.Release("second");
  // Sent after the release on the same connection, so once it has arrived the second
  // acknowledgement has too.
  server.Push("push", {{"Status", 1}});
  ASSERT_TRUE(AwaitEvent("push"));

  EXPECT_EQ(json(acks), json::parse(R"([["first"], ["second"]])"));
  EXPECT_EQ(last, json::parse(R"([{"Status": 1}])"));
  EXPECT_EQ(server.Received()[0],
            json::parse(R"({"event": "note", "args": ["xin chào", 2], "wantsAck": false})"));
}

TEST_F(SocketIoTest, ClosingSendsWhatIsWaitingAndStaysClosed) {
  Connect();
  // Opening what is already open must change nothing, hence the single connection counted below.
  manager->Open();
  Root().Emit("last words", {});
  manager->Close();
  EXPECT_FALSE(Root().Emit("too late", {}));
  ASSERT_TRUE(AwaitOutside([&] { return server.Clients() == 0; }));
  // Long enough for several reconnection attempts, which would show in the events or in the
  // server's count.
  Step(20);
  EXPECT_THAT(events, ElementsAre("disconnect"));
  EXPECT_EQ(server.ConnectionsSoFar(), 1);

  manager->Open();
  ASSERT_TRUE(AwaitEvent("connect"));
  // A server that tells the client to leave is obeyed as Close is: no attempt to return follows.
  server.Dismiss();
  ASSERT_TRUE(AwaitOutside([&] { return !Root().IsOpen(); }));
  Step(20);
  EXPECT_THAT(events, ElementsAre("disconnect", "connect", "disconnect"));
}

TEST_F(SocketIoTest, HeartbeatsNeedNoFramesAndTheirAbsenceEndsTheConnection) {
  server.SetHeartbeat(20, 1500);
  // The handshake carries the heartbeat, so it had to be set before this. From here to Step(60) no
  // frame runs, so the three pongs must be sent without the game's help.
  Connect();
  while (server.PongsSoFar() < 3) ASSERT_EQ(server.Clients(), 1);
  // Sixty seconds of game time, far beyond the permitted silence of 20 + 1500 ms, must not end the
  // connection.
  Step(60);
  EXPECT_THAT(events, IsEmpty());
  // The frozen process keeps its sockets open, so nothing but the missing pings can give it away.
  server.Freeze();
  ASSERT_TRUE(AwaitEvent("disconnect"));
  EXPECT_THAT(last.dump(), HasSubstr("silent"));
}

TEST_F(SocketIoTest, ItComesBackAfterTheServerIsKilled) {
  server.Hold("lost");
  Connect();
  Request("lost");
  server.Kill();
  ASSERT_TRUE(AwaitEvent("disconnect"));
  // Thirty seconds hold five waits at their longest (1.5 + 3 + 6 + 7.5 + 7.5 = 25.5) and thirteen
  // at their shortest (0.5 + 1 + 2 + 10 × 2.5 = 28.5). The bounds leave some slack on either side.
  Step(30);
  // Waits of 1, 2, 4, 5, 5... seconds, each from a half to one and a half times that.
  EXPECT_THAT(std::ranges::count(events, "reconnecting"),
              testing::AllOf(testing::Ge(3), testing::Le(14)));
  EXPECT_THAT(events, Contains("connect_error"));

  server.Restart();
  // More than the longest wait of 7.5 seconds, so an attempt falls due while the server is back on
  // its old port.
  Step(8);
  ASSERT_TRUE(AwaitEvent("connect"));
  EXPECT_THAT(std::vector(events.end() - 3, events.end()),
              ElementsAre("reconnecting", "reconnect", "connect"));
  Request("again");
  EXPECT_TRUE(AwaitOutside([&] { return acks.size() == 1; }));
}

TEST_F(SocketIoTest, AnAttemptTimesOutOrIsRefused) {
  server.SetAdmission(BackendServer::Admission::Stall);
  Open(server.Address(), {.timeout = 3s});
  // The timeout runs on game time: nothing at 2.9 seconds, and the event by 3.1, before a retry
  // could start.
  Step(2.9);
  EXPECT_THAT(events, IsEmpty());
  Step(0.2);
  EXPECT_THAT(events, ElementsAre("connect_timeout"));

  server.SetAdmission(BackendServer::Admission::Refuse);
  Open(server.Address(), {.reconnection = false});
  ASSERT_TRUE(AwaitEvent("connect_error"));
  Step(30);
  EXPECT_THAT(events, ElementsAre("connect_error"));

  // Reconnection is left on here, yet a malformed address must fail once and not be tried again.
  for (const char* address : {"", "no address", "ftp://127.0.0.1", "ws://", "ws://host:99999"}) {
    Forget();
    Open(address);
    Step(30);
    EXPECT_THAT(events, ElementsAre("connect_error")) << address;
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("malformed"))) << address;
  }
}

TEST_F(SocketIoTest, TlsNeedsATrustedCertificateForTheRightName) {
  const BackendServer secure(data.Path());
  // Waits for the first event of either kind and returns "open" or the arguments of the failure.
  const auto outcome = [&](const char* hostName) {
    Open(fmt::format("https://{}:{}", hostName, secure.Port()));
    AwaitOutside([&] { return !events.empty(); });
    return Root().IsOpen() ? "open" : last.dump();
  };
  EXPECT_THAT(outcome("localhost"), HasSubstr("certificate verify failed"));
  // The certificate is trusted from here on, but it is made out to "localhost", so the numeric
  // address must still fail. The variable belongs to the whole process and is removed again for
  // the sake of later tests.
  setenv("SSL_CERT_FILE", (data.Path() / "certificate.pem").c_str(), 1);
  EXPECT_THAT(outcome("127.0.0.1"), HasSubstr("certificate verify failed"));
  EXPECT_EQ(outcome("localhost"), "open");
  unsetenv("SSL_CERT_FILE");
}

TEST_F(SocketIoTest, BadPacketsAreDroppedAndAnOversizedOneEndsTheConnection) {
  server.Hold("unreadable");
  Connect();
  Request("unreadable");
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  // Four of these are unreadable: "x", "42[" and the two deeply nested ones, and each costs a
  // warning. The unreadable answer to request 0 still completes it, with no arguments, so "430[1]"
  // finds no callback left. The last one is a good event whose arrival shows that the others have
  // been dealt with.
  for (const std::string& text :
       std::vector<std::string>{"x", "42[", R"(42["push",)" + deep + "]", R"(42["disconnect"])",
                                "40", "4377[]", "430" + deep, "430[1]", R"(42["push",1])"}) {
    server.SendRaw(text);
  }
  ASSERT_TRUE(AwaitEvent("push"));
  EXPECT_THAT(events, ElementsAre("push"));
  EXPECT_EQ(json(acks).dump(), "[[]]");
  EXPECT_EQ(Logged(LogLevel::Warning).size(), 4u);

  server.Push("push", std::string(Packet::kMaxSize, 'x'));
  ASSERT_TRUE(AwaitEvent("disconnect"));
  EXPECT_THAT(events, ElementsAre("push", "disconnect"));
}

TEST_F(SocketIoTest, AHandlerMayDestroyTheManager) {
  for (const char* event : {"connect", "disconnect", "reconnecting", "reconnect"}) {
    // The short delay brings "reconnecting" and "reconnect" soon after the drop.
    Open(server.Address(), {.reconnectionDelay = 1ms});
    // Destroys the manager from inside its own callback, so the code that raised the event must
    // not touch the manager afterwards.
    Root().On(event, *manager, [this](const JsonList&) { manager.reset(); });
    ASSERT_TRUE(AwaitEvent("connect"));
    server.Drop();
    EXPECT_TRUE(AwaitOutside([&] { return !manager; })) << event;
  }
}

TEST_F(SocketIoTest, AServerThatStandsStillDoesNotHoldTheExit) {
  Connect();
  server.Freeze();
  // With the server frozen this one can't finish its handshake, so Restart ends the engine with
  // one connection open and another half made.
  const SocketManager connecting(server.Address());
  Restart();
}

}  // namespace
}  // namespace kestrum
