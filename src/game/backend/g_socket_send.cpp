/*
 * Carries requests out over the socket and brings replies and pushed messages back. SendMessage
 * demands a login, SendMessageP only a network, and both lead to SendMsg, which turns the
 * acknowledgement into one of two callbacks. LogInAndAsk logs in first and passes the raw answer
 * on. All of them send through Emit. Pushed messages go the other way, through ReadPushedMessage
 * to PushDispatch.
 */
#include <nlohmann/json.hpp>

#include "game/backend/g_observable.h"
#include "game/backend/g_socket.h"
#include "game/backend/user_data_services.h"
#include "game/online_config/remote_config_controller.h"
#include "game/popups/waiting_box.h"

namespace kestrum {
namespace {

// Covers StartAttempt's wait for a connection too: if that takes nearly its full 10, about 20 are
// left for the login reply.
constexpr double kLoginLimit = 30;

std::optional<JsonValue> FirstOf(const JsonList& arguments) {
  if (arguments.empty()) return std::nullopt;
  return JsonValue::Of(arguments.front());
}

// std::visit needs an overload for each type in PushedMessage, so a type added there won't compile
// until it is handled here.
struct PushDispatch {
  void operator()(std::monostate) const {}
  void operator()(const RemoteConfigResponse& body) const {
    GRemoteConfig::OnLoadConfig(body.Data);
  }
  void operator()(const DataChangedResponse& body) const {
    UserDataServices& cloud = UserDataServices::Instance();
    cloud.HandleDataChanged(body.Message, body.Data, body.ListKey, body.DataVersion,
                            "DataChange From Server");
    cloud.HandlePrivateData(body.DataProtected, body.ListKey, body.DataVersion,
                            "HandlePrivateData");
  }
  void operator()(const OnUserLogin& body) const { GObservable::OnUserLogin->Next(body); }
};

}  // namespace

void GSocket::SendMessage(const MessageData& request, OnResponse onSuccess, OnError onError, float,
                          const Action&) {
  if (IsLogined()) return SendMessageP(request, std::move(onSuccess), std::move(onError));
  if (onError) onError(GError{GErrorCode::NotLogin});
}

void GSocket::SendMessageT(const MessageData& request, OnResponse onSuccess, OnError onError,
                           float timeOut, Action onTimeOut) {
  const Subject<Pulse> answered;
  // Subscribed before sending, since a refusal can call back at once. The time-out cancels
  // nothing: a late reply still reaches its callback after onTimeOut.
  answered.Timeout(timeOut).Subscribe(this, nullptr, [onTimeOut](const Failure&) {
    if (onTimeOut) onTimeOut();
  });
  const auto endingTheWait = [answered](auto callback) {
    return [answered, callback](const auto& result) {
      answered.Complete();
      if (callback) callback(result);
    };
  };
  SendMessage(request, endingTheWait(std::move(onSuccess)), endingTheWait(std::move(onError)));
}

void GSocket::SendMessageAsync(const MessageData& request) {
  if (IsLogined()) Emit(kAsyncEvent, ToJson(request), nullptr);
}

// Does not ask for a login, which is why AskToLogIn can use it; SendMessage would refuse with
// NotLogin.
void GSocket::SendMessageP(const MessageData& request, OnResponse onSuccess, OnError onError) {
  if (IntenetAvaiable()) return SendMsg(request, std::move(onSuccess), std::move(onError));
  if (onError) onError(CheckInternetError());
}

void GSocket::SendMsg(const MessageData& envelope, OnResponse onSuccess, OnError onError) {
  Emit(envelope.Route, ToJson(envelope), [=](const Answer& answer) {
    const auto reply = ReadReply<MessageResponse>(answer, Payload::Whole);
    if (!reply.problem.empty()) ReportUnreadable("a reply", reply.problem);
    // A reply leads to one of the two, never both. Status 1 goes to onSuccess; Status 0 without an
    // Error goes to onError with an empty optional, which AskToLogIn turns into Unknown.
    if (reply.value && onSuccess) onSuccess(*reply.value);
    if (!reply.value && onError) onError(reply.error);
  });
}

Stream<GSocket::Answer> GSocket::LogInAndAsk(const std::string& route, const JsonValue& argument,
                                             float timeOut, bool showLoading) {
  const auto ask = Stream<Answer>::Create([=, this](Observer<Answer> out) {
    if (showLoading) WaitingBox::Setup().ShowWaiting(timeOut);
    Emit(route, argument, [=](const Answer& answer) {
      if (showLoading) WaitingBox::Setup().HideWaiting(false);
      out.Resolve(answer);
    });
  });
  // The two limits add up: with a timeOut of 5, a caller may wait up to 35.
  return SendLoginRequest(showLoading).Timeout(kLoginLimit).Then([=](Pulse) {
    return ask.Timeout(timeOut);
  });
}

void GSocket::Emit(const std::string& event, const JsonValue& argument,
                   std::function<void(const Answer&)> onAnswer) {
  if (!socket || !socket->IsOpen()) {
    // Nothing is queued and onAnswer is not called, so SendMessageT and LogInAndAsk hear of it
    // only through their time-outs.
    return Log::Error("[GSocket] Can't send \"{}\" without a connection; log in first", event);
  }
  JsonList arguments(1, argument.Get());
  if (onAnswer) {
    socket->Emit(event, std::move(arguments), this,
                 [onAnswer](const JsonList& answer) { onAnswer(FirstOf(answer)); });
  } else {
    socket->Emit(event, std::move(arguments));
  }
}

void GSocket::OnPushedMessage(const JsonList& arguments) {
  try {
    // A push without an argument becomes null, which ReadPushedMessage rejects, so it ends in the
    // log as well.
    std::visit(PushDispatch(), ReadPushedMessage(FirstOf(arguments).value_or(JsonValue())));
  } catch (const JsonError& error) {
    ReportUnreadable("a pushed message", error.what());
  }
}

void GSocket::ReportUnreadable(std::string_view what, std::string_view problem) {
  Log::Error("[GSocket] Can't read {} ({}); check that the server matches this build", what,
             problem);
}

}  // namespace kestrum
