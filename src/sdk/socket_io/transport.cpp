/*
 * Runs a WebSocket connection on its own thread and carries its packets to the main thread. The
 * Worker parses the texts, answers the handshake and pings itself, and posts Connect, Event and
 * Ack to the handlers, then the end of the connection. The thread shares ownership of the Worker
 * and can so finish after the Transport is gone; posts reach the Transport through a Ref.
 */
#include "sdk/socket_io/transport.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/main_thread.h"

namespace kestrum {
namespace {

// What may wait for the main thread, in bytes. Each packet counts for some more than its text, so
// that this bounds their number too.
constexpr size_t kMaxBacklog = 8 << 20;
// Keeps even the shortest packets to fewer than 8192 waiting at a time.
constexpr size_t kPacketOverhead = 1024;
// Counted over the whole connection; a readable packet in between does not reset it.
constexpr int kMaxDroppedPackets = 100;

// Stands for the connection among the acknowledgement numbers.
constexpr std::optional<uint64_t> kConnection;

}  // namespace

class Transport::Worker {
 public:
  Worker(Transport& front, Url url, std::shared_ptr<const JsonEncoder> jsonEncoder)
      : socket(std::move(url), Packet::kMaxSize), encoder(std::move(jsonEncoder)), owner(front) {}

  void Run(const std::stop_token& stop) {
    const std::string reason = socket.Run(stop, [this](const std::string& text) { Receive(text); });
    main.Post(owner, [transport = owner, reason, wasDismissed = dismissed] {
      // Called through a copy, since the handler may destroy the Transport and the stored function
      // with it.
      const auto onEnd = transport->handlers.onEnd;
      onEnd(reason, wasDismissed);
    });
    // What is still expected won't be answered now, so it is let go. `ended` keeps a later Expect
    // from adding an entry that nothing would remove.
    const std::scoped_lock lock(mutex);
    ended = true;
    expected.clear();
  }

  // On virtual time, holds the next frame for the answer.
  void Expect(std::optional<uint64_t> answer) {
    const std::scoped_lock lock(mutex);
    if (!ended) expected[answer] = main.Expect(kNetworkPatience);
  }

  WebSocket socket;
  const std::shared_ptr<const JsonEncoder> encoder;

 private:
  void Receive(const std::string& text) {
    if (leaving) return;
    Packet packet = Packet::Parse(text, *encoder);
    if (!packet.problem.empty()) {
      Log::Warning("[Socket.IO] Dropped a packet: {}", packet.problem);
      if (++dropped == kMaxDroppedPackets) return Leave("the server sends unreadable packets");
    }
    switch (packet.type) {
      using enum Packet::Type;
      case Invalid:
      case Noop: return;
      case Open: socket.SetSilenceLimit(packet.silenceLimit); return socket.Send(Packet::kJoin);
      case Ping: return socket.Send(Packet::kPong);
      case Close: return Leave("the server closed the connection");
      case ConnectError: return Leave("the server refused this client");
      case Disconnect: dismissed = true; return Leave("the server dismissed this client");
      case Connect:
      case Event:
      case Ack: return Deliver(std::move(packet), text.size() + kPacketOverhead);
    }
  }

  void Deliver(Packet packet, size_t weight) {
    backlog += weight;
    if (backlog > kMaxBacklog) return Leave("the server sends too fast");
    const bool isAnswer = packet.type != Packet::Type::Event;
    const std::optional<uint64_t> answer = packet.id;
    main.Post(owner, [transport = owner, packet = std::move(packet), weight] {
      // Given back before the handler runs, which may destroy the Transport.
      transport->worker->backlog -= weight;
      const auto onPacket = transport->handlers.onPacket;
      onPacket(packet);
    });
    // Released only after the post, so a held frame can't go on before the answer is queued. A
    // Connect has no id and thus releases kConnection. An Event is left out, because its id is the
    // server's number and not one of ours.
    const std::scoped_lock lock(mutex);
    if (isAnswer) expected.erase(answer);
  }

  void Leave(std::string reason) {
    leaving = true;
    socket.Close(std::move(reason));
  }

  const MainThread main = MainThread::Current();
  const Ref<Transport> owner;
  std::atomic<size_t> backlog = 0;

  // The worker thread's own.
  int dropped = 0;
  bool leaving = false;
  bool dismissed = false;

  // Guards the two below.
  std::mutex mutex;
  std::map<std::optional<uint64_t>, std::shared_ptr<void>> expected;
  bool ended = false;
};

Transport::Transport(Url url, std::shared_ptr<const JsonEncoder> encoder, Handlers calls)
    : handlers(std::move(calls)),
      worker(std::make_shared<Worker>(*this, std::move(url), std::move(encoder))) {
  // Registered before the thread starts, so that even a quick answer or end finds the entry to
  // remove.
  worker->Expect(kConnection);
  MainThread::Spawn([running = worker](const std::stop_token& stop) { running->Run(stop); });
}

Transport::~Transport() {
  worker->socket.Send(Packet::kLeave);
  worker->socket.Close("the client left");
}

void Transport::SendEvent(const std::string& event, JsonList arguments,
                          std::optional<uint64_t> ackId) {
  // Comes before the send, or the answer could arrive first and leave its entry behind.
  if (ackId) worker->Expect(ackId);
  worker->socket.Send(Packet::FormatEvent(event, std::move(arguments), ackId, *worker->encoder));
}

}  // namespace kestrum
