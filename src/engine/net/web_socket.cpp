/*
 * Runs a WebSocket client connection on the one thread that calls Run. Await starts an
 * asynchronous operation and turns the io_context until it is done; meanwhile the same loop serves
 * writes, the watchdog and calls posted by other threads, so the session's state needs no lock.
 * Connecting, the handshakes and reading follow one another in this way. End records why the
 * connection is over, after which Await returns false and the calls unwind to Run.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kestrum {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr size_t kMaxUnsentBytes = 8 << 20;
constexpr std::chrono::seconds kGoodbyeLimit{1};

// A look-up can't be interrupted, so it runs on a thread that nobody has to wait for.
std::vector<Tcp::endpoint> Resolve(const std::string& host, const std::string& port,
                                   const std::stop_token& stop) {
  // Shared by both threads, since the look-up may finish long after Resolve has returned.
  struct Answer {
    std::mutex mutex;
    std::condition_variable_any given;
    std::optional<std::vector<Tcp::endpoint>> endpoints;
  };
  const auto answer = std::make_shared<Answer>();
  std::thread([=] {
    std::vector<Tcp::endpoint> endpoints;
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    if (addrinfo* found = nullptr; getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0) {
      for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        // An endpoint takes its family and size from the address bytes themselves, so one copy
        // serves IPv4 and IPv6.
        std::memcpy(endpoints.emplace_back().data(), entry->ai_addr, entry->ai_addrlen);
      }
      freeaddrinfo(found);
    }
    // A failed look-up stores an empty list, which still wakes the waiter.
    const std::scoped_lock lock(answer->mutex);
    answer->endpoints = std::move(endpoints);
    answer->given.notify_all();
  }).detach();

  std::unique_lock lock(answer->mutex);
  // A stop ends the wait too; no list is set then, and the result is empty.
  answer->given.wait(lock, stop, [&] { return answer->endpoints.has_value(); });
  return answer->endpoints.value_or(std::vector<Tcp::endpoint>());
}

}  // namespace

// Everything but Post and `abandoned` belongs to the thread that calls Run. No handler runs after
// the end, so handlers may refer to Run's local variables.
class WebSocket::Session {
 public:
  using MessageHandler = std::function<void(std::string)>;

  Session(Url address, size_t limit) : url(std::move(address)), maxMessageSize(limit) {}

  void Post(std::function<void()> call) { asio::post(io, std::move(call)); }

  std::string Run(const std::stop_token& stop, const MessageHandler& onMessage) {
    // The callback may run on another thread, so it posts End instead of calling it. The loop
    // doesn't turn during a look-up, which is why that needs a stop request of its own.
    const std::stop_callback wake(stop, [this] {
      Post([this] { End("the game is ending"); });
      abandoned.request_stop();
    });
    // Without this the io_context would stop when the connect finishes and leaves no work, and the
    // next Await would spin on a run_one that does nothing.
    const auto keepWaiting = asio::make_work_guard(io);
    try {
      url.scheme == "wss" ? RunSecure(onMessage) : RunPlain(onMessage);
    } catch (const boost::system::system_error& error) {
      End(error.code().message());
    }
    // The reason given to Close wins over the error with which the closing connection ends.
    // Without a Close, endReason is set, because both paths return only after End.
    return closeReason.value_or(*endReason);
  }

  void Send(std::string text) {
    if (closeReason) return;
    // Counts the string object too, so that empty messages also reach the limit. Where it takes 32
    // bytes, a text of 100 counts as 132, and 262,144 empty ones fill the queue.
    unsentBytes += sizeof(std::string) + text.size();
    if (unsentBytes > kMaxUnsentBytes) return End("the server takes no more messages");
    unsent.push_back(std::move(text));
    // Until the connection is up the message just waits; Talk makes the first write.
    if (write) write();
  }

  // The clock starts here and not at the next message, so it also covers a connect or handshake in
  // progress.
  void SetSilenceLimit(std::chrono::milliseconds limit) {
    silenceLimit = limit;
    RestartWatchdog();
  }

  void Close(std::string reason) {
    if (closeReason) return;
    if (!write) return End(std::move(reason));
    // Must come before closeReason is set, since RestartWatchdog does nothing after that. For the
    // same reason no later message can extend this last second.
    SetSilenceLimit(kGoodbyeLimit);
    closeReason = std::move(reason);
    write();
  }

  // Requested when the connection is no longer wanted.
  std::stop_source abandoned;

 private:
  void RunPlain(const MessageHandler& onMessage) {
    beast::websocket::stream<Tcp::socket, false> stream(io);
    if (Connect(stream.next_layer(), "80")) Talk(stream, onMessage);
  }

  void RunSecure(const MessageHandler& onMessage) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_default_verify_paths();
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    beast::websocket::stream<asio::ssl::stream<Tcp::socket>, false> stream(io, context);

    auto& tls = stream.next_layer();
    const std::string host = BareHost();
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_verify_callback(asio::ssl::host_name_verification(host));
    ErrorCode notANumber;
    asio::ip::make_address(host, notANumber);
    // The host name sent in the TLS handshake may not be a literal address, so it is set only when
    // `host` doesn't parse as one.
    if (notANumber) {
      SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               const_cast<char*>(host.c_str()));
    }

    if (Connect(tls.next_layer(), "443") &&
        Await([&](auto done) { tls.async_handshake(asio::ssl::stream_base::client, done); })) {
      Talk(stream, onMessage);
    }
  }

  // The look-up and the certificate check want an IPv6 address without brackets; the authority in
  // Talk keeps them.
  std::string BareHost() const {
    return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
  }

  bool Connect(Tcp::socket& socket, const char* usualPort) {
    const auto endpoints =
        Resolve(BareHost(), url.port.empty() ? usualPort : url.port, abandoned.get_token());
    // No return is needed: after End, Await starts nothing and returns false.
    if (endpoints.empty()) End("the server's name is not known");
    if (!Await([&](auto done) { asio::async_connect(socket, endpoints, done); })) return false;
    socket.set_option(Tcp::no_delay(true));
    return true;
  }

  template <class Stream>
  void Talk(Stream& stream, const MessageHandler& onMessage) {
    stream.read_message_max(maxMessageSize);
    const std::string authority = url.port.empty() ? url.host : url.host + ":" + url.port;
    const std::string target = url.query.empty() ? url.path : url.path + "?" + url.query;
    if (!Await([&](auto done) { stream.async_handshake(authority, target, done); })) return;

    // Hides the stream's type from Send and Close. It refers to a local variable of RunPlain or
    // RunSecure, so it must not be called after they return.
    write = [&] { WriteNext(stream); };
    write();
    beast::flat_buffer buffer;
    while (Await([&](auto done) { stream.async_read(buffer, done); })) {
      RestartWatchdog();
      // Binary messages restart the watchdog but are not handed on, and neither is anything that
      // arrives after Close.
      if (stream.got_text() && !closeReason) onMessage(beast::buffers_to_string(buffer.data()));
      buffer.clear();
    }
  }

  template <class Stream>
  void WriteNext(Stream& stream) {
    // Only one write may be under way on a stream. The queue empties before the close goes out,
    // and `writing` then stays true, so nothing follows it.
    if (writing || (unsent.empty() && !closeReason)) return;
    writing = true;
    if (unsent.empty()) {
      stream.async_close(beast::websocket::close_code::normal,
                         [this](ErrorCode) { End(*closeReason); });
      return;
    }
    // The buffer points into the front string, which therefore stays in the queue until the write
    // is done. Adding to the back of a deque doesn't move it.
    stream.async_write(asio::buffer(unsent.front()), [this](ErrorCode error, size_t) {
      if (error) return End(error.message());
      unsentBytes -= sizeof(std::string) + unsent.front().size();
      unsent.pop_front();
      writing = false;
      write();
    });
  }

  // Starts an operation and serves the connection until it is done. False after the end.
  template <class Start>
  bool Await(Start start) {
    if (endReason) return false;
    bool finished = false;
    start([&](ErrorCode error, auto&&...) {
      finished = true;
      if (error) End(error.message());
    });
    while (!finished && !endReason) io.run_one();
    return !endReason;
  }

  void RestartWatchdog() {
    if (!silenceLimit || closeReason) return;
    // Cancels the wait before it, whose handler then gets an error and does nothing. With a limit
    // of 30 s, a message at second 29 moves the end to second 59.
    watchdog.expires_after(*silenceLimit);
    watchdog.async_wait([this](ErrorCode restarted) {
      if (!restarted) End("the server has gone silent");
    });
  }

  void End(std::string reason) {
    // The first reason stays; later errors are mostly its consequences.
    if (!endReason) endReason = std::move(reason);
  }

  const Url url;
  const size_t maxMessageSize;
  asio::io_context io;
  asio::steady_timer watchdog{io};
  std::optional<std::chrono::milliseconds> silenceLimit;
  std::deque<std::string> unsent;
  size_t unsentBytes = 0;
  // Set once the connection is up.
  std::function<void()> write;
  bool writing = false;
  std::optional<std::string> closeReason;
  std::optional<std::string> endReason;
};

WebSocket::WebSocket(Url url, size_t maxMessageSize)
    : session(std::make_unique<Session>(std::move(url), maxMessageSize)) {}

WebSocket::~WebSocket() = default;

std::string WebSocket::Run(const std::stop_token& stop,
                           const std::function<void(std::string)>& onMessage) {
  return session->Run(stop, onMessage);
}

void WebSocket::Send(std::string text) {
  // Posted calls run only inside Run, so this object has to outlive it. Those still waiting at the
  // end are dropped.
  session->Post([this, text = std::move(text)]() mutable { session->Send(std::move(text)); });
}

void WebSocket::SetSilenceLimit(std::chrono::milliseconds limit) {
  session->Post([this, limit] { session->SetSilenceLimit(limit); });
}

void WebSocket::Close(std::string reason) {
  session->Post([this, reason = std::move(reason)] { session->Close(reason); });
  // During a look-up the posted call can't run yet, so this is what cuts the look-up short.
  session->abandoned.request_stop();
}

}  // namespace kestrum
