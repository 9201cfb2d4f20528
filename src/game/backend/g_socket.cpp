/*
 * Runs the connection side of the backend client. Init connects to the server chosen in the
 * preferences, and each connection starts a login and then tells the listeners. A lost connection
 * logs the player out and fails the login attempt under way. A switch of server is only stored,
 * and takes effect when the connection is next built anew.
 */
#include "game/backend/g_socket.h"

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/streams/message_broker.h"
#include "game/backend/context.h"
#include "game/backend/g_observable.h"
#include "game/framework/pref_keys.h"
#include "game/framework/settings.h"
#include "game/online_config/remote_config_controller.h"
#include "game/profile/stored_value.h"

namespace kestrum {
namespace {

constexpr std::chrono::milliseconds kConnectionTimeout{60'000};
constexpr StoredInt kServerIndex{KeyPref::SERVER_INDEX};
constexpr auto kReloadFlag = "reload_data_savedKey";
constexpr auto kReloadPreference = "d8426e4241c2ae920792ecc58c0c660c";

}  // namespace

GSocket::GSocket()
    : ServerList{{Server::Publish, Settings::Current().server},
                 {Server::Test, Settings::Current().serverTest}} {}

void GSocket::Init() {
  loginState = ELoginState::LOGOUT;
  ConnectToCurrentServer();
  // Init can run again to connect once more; the exchange keeps the two subscriptions below from
  // being made twice.
  if (std::exchange(listening, true)) return;
  Scenes::Loaded().Connect(this, [this](const std::string&) { OnSceneLoaded(); });
  MessageBroker::Receive<ReloadPlayfabConfig>().Subscribe(
      this, [this](const ReloadPlayfabConfig&) { OnReloadConfig(); });
}

void GSocket::Connect(const std::string& serverUri) {
  // While a socket is open the address is ignored and the present manager is kept. Otherwise the
  // handlers are attached to the new socket before Open, so that its first connect event is not
  // missed.
  if (!socket || !socket->IsOpen()) {
    socketManager = std::make_unique<SocketManager>(
        serverUri, SocketOptions{.timeout = kConnectionTimeout,
                                 .encoder = std::make_shared<JsonDotNetEncoder>()});
    socket = socketManager->RootSocket();
    firstSocket.Resolve(socket);

    const auto on = [this](const char* event, void (GSocket::*handler)()) {
      socket->On(event, this, [this, handler](const JsonList&) { (this->*handler)(); });
    };
    on(Socket::kConnect, &GSocket::OnConnect);
    on(Socket::kDisconnect, &GSocket::OnDisconnect);
    on(Socket::kReconnecting, &GSocket::OnReconnecting);
    on(Socket::kReconnect, &GSocket::OnReconnect);
    socket->On(kAsyncEvent, this, OnPushedMessage);
    // These failures are only logged; the connection and login states stay as they were.
    for (const char* event : {Socket::kConnectError, Socket::kConnectTimeout}) {
      socket->On(event, this, [event](const JsonList&) { Log::Error("{}", event); });
    }
  }
  socketManager->Open();
}

void GSocket::ConnectToCurrentServer() { Connect(ServerList.at(CurrentServer())); }

void GSocket::ReconnectServer() {
  Context::SetCurrentUserPlayfabProfile(nullptr);
  loginState = ELoginState::LOGOUT;
  // The old connection must be closed before the next step: were its socket still open, Connect
  // would keep it and ignore the newly chosen server.
  if (const auto old = std::move(socketManager)) old->Close();
  ConnectToCurrentServer();
}

void GSocket::Teardown() {
  // There is no manager until the first connection is made, so an early teardown closes nothing.
  if (const auto& manager = Instance().socketManager) manager->Close();
}

GSocket::Server GSocket::CurrentServer() {
  // Any stored number other than that of Test, such as 7, counts as Publish, so the lookup in
  // ServerList finds an entry.
  return kServerIndex.Read() == static_cast<int>(Server::Test) ? Server::Test : Server::Publish;
}

void GSocket::SetCurrentServer(Server server) { kServerIndex.Write(static_cast<int>(server)); }

void GSocket::ChangeServer(Server sv) {
  // Passing the current server therefore switches to the other one.
  SetCurrentServer(sv == Server::Publish ? Server::Test : Server::Publish);
}

bool GSocket::IntenetAvaiable() { return Host::Current().IsOnline(); }

Stream<Pulse> GSocket::Connected() const {
  if (connectState == ConnectState::ACTION_CONNECTED) return Stream<Pulse>::Just();
  return connectPulses;
}

void GSocket::OnConnect() {
  connectState = ConnectState::ACTION_CONNECTED;
  // The login is requested before the pulse goes out, so a listener that also asks to log in can
  // join this attempt instead of starting its own.
  SendLoginRequest(false);
  connectPulses.Next();
}

void GSocket::OnDisconnect() {
  connectState = ConnectState::ACTION_DISCONNECTED;
  loginState = ELoginState::LOGOUT;
  // Whoever waits for the login hears of the failure now. The state is already LOGOUT by then, so
  // a check made from such a callback sees the player as logged out.
  loginAttempt.Fail(GException(CheckInternetError(FunctionCode::ButtonTeamFunctionInMainHome)));
  EndLoginWait();
  Logining = false;
  GObservable::Disconnect->Next();
}

void GSocket::OnServerData(const JsonList& arguments) {
  std::vector<JsonValue> values;
  // The order of the arguments is kept, and an event without arguments still passes on an empty
  // list.
  for (const nlohmann::json& argument : arguments) values.push_back(JsonValue::Of(argument));
  GObservable::ServerData->Next(values);
}

void GSocket::OnReloadConfig() {
  // Both conditions are needed, since a reconnection drops the profile and the login. The remote
  // flag counts as false when it is not configured.
  if (GRemoteConfig::PlayfabBoolConfig(kReloadFlag, false) &&
      !Prefs().GetString(kReloadPreference).empty()) {
    ReconnectServer();
  }
}

}  // namespace kestrum
