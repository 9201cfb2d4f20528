/*
 * Answers HTTP requests with scripted replies, one connection after another, on a thread of its
 * own. AcceptAll reads the head of a request, Answer records its target and picks the reply, and
 * Format turns that into text. The test's thread fills `replies` and reads `requests` meanwhile,
 * so both are touched only under `mutex`.
 */
#include "support/http_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>
#include <sstream>

namespace kestrum {
namespace {

std::string ReadHead(const Descriptor& client) {
  std::string head;
  char chunk[1024];
  // Stops at the blank line after the headers; a body is not waited for. If the client leaves
  // early, what has come so far is returned.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t size = read(*client, chunk, sizeof chunk);
    if (size <= 0) break;
    head.append(chunk, static_cast<size_t>(size));
  }
  return head;
}

std::string Format(const HttpReply& reply) {
  std::string text = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
  for (const std::string& header : reply.headers) text += header + "\r\n";
  return fmt::format("{}Content-Length: {}\r\n\r\n{}", text, reply.body.size(), reply.body);
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays zero, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(*listener, generic, size) != 0 || listen(*listener, SOMAXCONN) != 0 ||
      getsockname(*listener, generic, &size) != 0) {
    throw std::runtime_error("can't listen on loopback; bring the interface up");
  }
  port = ntohs(address.sin_port);
  // Started last, once the socket listens and the port is known.
  thread = std::jthread([this] { AcceptAll(); });
}

// Makes the blocked accept4 fail, which ends AcceptAll. Without it, the join in the destructor of
// `thread` would wait forever.
HttpServer::~HttpServer() { shutdown(*listener, SHUT_RDWR); }

std::string HttpServer::Address(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void HttpServer::Serve(const std::string& path, HttpReply reply) {
  const std::scoped_lock lock(mutex);
  replies[path] = std::move(reply);
}

std::vector<std::string> HttpServer::Requests() const {
  const std::scoped_lock lock(mutex);
  return requests;
}

void HttpServer::AcceptAll() {
  // Hanging clients stay in this list, and so stay connected, until the server ends. Answered ones
  // are removed, which closes them.
  std::list<Descriptor> clients;
  while (clients.emplace_back(accept4(*listener, nullptr, nullptr, SOCK_CLOEXEC))) {
    const HttpReply reply = Answer(ReadHead(clients.back()));
    if (reply.hang) continue;
    const std::string text = Format(reply);
    send(*clients.back(), text.data(), text.size(), MSG_NOSIGNAL);
    clients.pop_back();
  }
}

HttpReply HttpServer::Answer(const std::string& request) {
  std::string method;
  std::string target;
  std::istringstream(request) >> method >> target;
  const std::scoped_lock lock(mutex);
  requests.push_back(target);
  // The query is cut off for the lookup alone: "/a?x=1" is recorded whole but finds the reply for
  // "/a". Without a question mark, find returns npos and the whole target is used.
  const auto found = replies.find(target.substr(0, target.find('?')));
  return found != replies.end() ? found->second : HttpReply{"no such page", 404};
}

}  // namespace kestrum
