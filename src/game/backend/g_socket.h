#pragma once

#include <map>

#include "engine/streams/subject.h"
#include "game/backend/replies.h"
#include "game/backend/requests.h"
#include "game/backend/vostrel_error_codes.h"
#include "game/framework/service.h"
#include "game/framework/singleton.h"
#include "sdk/socket_io/socket_manager.h"

namespace kestrum {

// The backend speaks plain JSON, as the client's own encoder does.
using JsonDotNetEncoder = JsonEncoder;

// The client of the game's backend. It is idle until Init; from then on it keeps one connection and
// logs in each time that comes up. Main thread only. Time-outs are in seconds of game time.
//
// Any callback may be left empty. Each can run until the connection drops, so Bind it to its owner.
class GSocket final : public Object, public IService, public SingletonClass<GSocket> {
 public:
  enum class ELoginState { LOGINED, LOGOUT, BANNED };
  enum class ConnectState {
    INITIAL,
    ACTION_CONNECTED,
    ACTION_DISCONNECTED,
    ACTION_RECONNECTED,
    ACTION_RESCONNECTING,
  };
  enum class Server { Publish, Test };

  using OnResponse = std::function<void(const MessageResponse&)>;
  // There is no error when the server reports a failure without naming one.
  using OnError = std::function<void(const std::optional<GError>&)>;

  GSocket();

  // --- The connection (g_socket.cpp)

  void Init() override;
  // Makes a new connection unless one is open.
  void Connect(const std::string& serverUri);
  // Drops the profile and the connection, and connects to the current server.
  void ReconnectServer();
  static void Teardown();

  static Server CurrentServer();
  static void SetCurrentServer(Server server);
  // Chooses the server that is *not* `sv`, from the next Init or ReconnectServer on.
  static void ChangeServer(Server sv);

  static bool IntenetAvaiable();
  // A pulse at once while connected; otherwise one at each connection.
  Stream<Pulse> Connected() const;
  // The first socket of the run only.
  static Stream<Ref<Socket>> SocketSubject() { return Instance().firstSocket; }

  ConnectState connectState = ConnectState::INITIAL;

  // --- The login (g_socket_login.cpp)

  // Starts an attempt, or joins the one under way. The stream yields once or fails with a
  // GException. `showLoading` shows the waiting box, and the dialogs of an attempt that it starts.
  Stream<Pulse> SendLoginRequest(bool showLoading);
  // False, with nothing changed, when the reply holds no profile.
  bool OnLoginSucess(const MessageResponse& response);
  void OnLoginError(const std::optional<GError>& error, bool showLoading);

  static MobileLoginRequest LoginRequest();
  static ELoginState LoginState() { return Instance().loginState; }
  static bool IsLogined() { return LoginState() == ELoginState::LOGINED; }
  static Stream<Pulse> OnLoginSuccess() { return Instance().loginPulses; }

  bool Logining = false;

  // --- Sending (g_socket_send.cpp)

  // While logged out, each of these two fails with NotLogin.
  void SendMessage(const MessageData& request, OnResponse onSuccess, OnError onError,
                   float /*timeOut*/ = 0, const Action& /*onTimeOut*/ = nullptr);
  // A reply that comes after the time-out is still delivered.
  void SendMessageT(const MessageData& request, OnResponse onSuccess, OnError onError,
                    float timeOut, Action onTimeOut);
  // Asks for no answer, and sends nothing while logged out.
  void SendMessageAsync(const MessageData& request);

  // Logs in now; each subscription then sends the request and gets the reply's Body, or fails with
  // a GException or a TimeoutError.
  template <std::derived_from<MessageResponse> T>
  Stream<T> SendMessage(const MessageData& request, float timeOut, bool showLoading) {
    return ReadAs<T>(LogInAndAsk(request.Route, ToJson(request), timeOut, showLoading),
                     Payload::Body);
  }
  // The same without envelopes: the bare request goes out, and the whole reply comes back.
  template <std::derived_from<MessageResponse> T>
  Stream<T> SendMessageChat(const MessageData& request, float timeOut, bool showLoading) {
    return ReadAs<T>(LogInAndAsk(request.Route, request.Body, timeOut, showLoading),
                     Payload::Whole);
  }

  // The names of the pushed messages that the client understands.
  static constexpr auto REMOTECONFIG_RESPONSE = kestrum::REMOTECONFIG_RESPONSE;
  static constexpr auto DATA_CHANGED_RESPONSE = kestrum::DATA_CHANGED_RESPONSE;
  static constexpr auto ON_USER_LOGIN = kestrum::ON_USER_LOGIN;

  // --- Not used

  void DoLoginAction(const ProfileModel& /*profile*/) {}
  // Would hand an event's arguments to GObservable::ServerData; no event is routed to it.
  static void OnServerData(const JsonList& arguments);

  static constexpr auto TAG = "GSocket";
  bool lb_reopen_game = false;
  int Code = 0;

 private:
  // The first argument of an acknowledgement.
  using Answer = std::optional<JsonValue>;

  static constexpr auto kAsyncEvent = "msgAsync";

  void ConnectToCurrentServer();
  void OnConnect();
  void OnDisconnect();
  void OnReconnecting() { connectState = ConnectState::ACTION_RESCONNECTING; }
  void OnReconnect() {}
  void OnReloadConfig();

  void StartAttempt(bool showLoading);
  void AskToLogIn(bool showLoading);
  void OnLogin(const ProfileModel& profile);
  void FailUnsent(const GError& error, bool showLoading);
  void FailAnswered(const GError& error, bool showLoading);
  void EndLoginWait();
  void OnMultipleDevice();
  void OnSceneLoaded();
  static bool IsPlaying();
  // With a `function`, the message ends in that place's diagnostic suffix.
  static GError CheckInternetError(std::optional<FunctionCode> function = std::nullopt);

  // Adds the test for being online to SendMsg.
  void SendMessageP(const MessageData& request, OnResponse onSuccess, OnError onError);
  void SendMsg(const MessageData& envelope, OnResponse onSuccess, OnError onError);
  Stream<Answer> LogInAndAsk(const std::string& route, const JsonValue& argument, float timeOut,
                             bool showLoading);
  // Asks for an acknowledgement when there is an `onAnswer`.
  void Emit(const std::string& event, const JsonValue& argument,
            std::function<void(const Answer&)> onAnswer);
  static void OnPushedMessage(const JsonList& arguments);
  static void ReportUnreadable(std::string_view what, std::string_view problem);

  template <class T>
  static Stream<T> ReadAs(const Stream<Answer>& answers, Payload payload) {
    return answers.Map([payload](const Answer& answer) {
      Reply<T> reply = ReadReply<T>(answer, payload);
      if (!reply.problem.empty()) ReportUnreadable("a reply", reply.problem);
      if (!reply.value) throw GException(reply.error.value_or(GError{GErrorCode::Unknown}));
      return std::move(*reply.value);
    });
  }

  const std::map<Server, std::string> ServerList;
  std::unique_ptr<SocketManager> socketManager;
  Ref<Socket> socket;
  ResultSubject<Ref<Socket>> firstSocket;
  Subject<Pulse> connectPulses;
  bool listening = false;

  ELoginState loginState = ELoginState::LOGOUT;
  // Of the attempt under way, or of the last.
  ResultSubject<Pulse> loginAttempt;
  Subject<Pulse> loginPulses;
  // Some caller of the attempt has put up the waiting box.
  bool loginShowsWaiting = false;
  // The ban, which later attempts replay.
  std::optional<GError> last_tamzelException;
  bool multi_device = false;
};

}  // namespace kestrum
