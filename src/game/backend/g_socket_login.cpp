/*
 * Logs the game in over the socket and lets callers who ask meanwhile share one attempt.
 * SendLoginRequest starts it, StartAttempt waits for the connection, AskToLogIn sends the request,
 * and the reply ends in OnLogin or OnLoginError. Logining marks an attempt in progress,
 * loginAttempt carries its outcome to the callers, loginState outlives it, and loginShowsWaiting
 * tells whether login has a waiting box to hide. Each way out has to clear Logining, or later
 * calls would keep joining a finished attempt.
 */
#include "engine/host/host.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/streams/message_broker.h"
#include "game/backend/context.h"
#include "game/backend/g_observable.h"
#include "game/backend/g_socket.h"
#include "game/backend/user_data_services.h"
#include "game/framework/scene_name.h"
#include "game/online_config/game_services.h"
#include "game/popups/box_controller.h"
#include "game/popups/confirm_box.h"
#include "game/popups/waiting_box.h"
#include "game/presentation/localization.h"
#include "game/profile/config_game_base.h"

namespace kestrum {
namespace {

constexpr double kConnectionWait = 10;

std::string CheckInternetText(std::optional<FunctionCode> function) {
  std::string text = Localization::Get("lb_check_internet_v2");
  if (!function) return text;
  return text + VostrelErrorCodes::GetErrorCode(*function, CantConnectCode::TamzelIO_NoInternet);
}

// Nothing when the error has no dialog.
std::optional<std::string> DialogText(const GError& error) {
  switch (error.Error) {
    case GErrorCode::AccountBanned: return error.ErrorMessage;
    // OnMultipleDevice shows its own dialog for this one.
    case GErrorCode::MultiDeviceOnline: return std::nullopt;
    // Built anew with the code for a login error; error.ErrorMessage is not used.
    case GErrorCode::CheckInternet: return CheckInternetText(FunctionCode::TamzelIO_OnLoginError);
    case GErrorCode::UpdateRequire: return Localization::Get("errorNeedUpdateNewerVersion");
    case GErrorCode::ServerDown: return Localization::Get("lb_feature_maintenance");
    default: return error.ErrorMessage.empty() ? std::nullopt : std::optional(error.ErrorMessage);
  }
}

void Warn(const std::string& message, Action onYes = nullptr) {
  ConfirmBox::Setup().AddMessageYes(Localization::Get("tit_warning"), message, std::move(onYes));
}

}  // namespace

// Members not set here go out as null, 0 or false, since ToJson writes every member.
MobileLoginRequest GSocket::LoginRequest() {
  MobileLoginRequest request;
  request.OS = Host::Current().OperatingSystem();
  request.PackageName = ConfigGameBase::package_name;
  request.AppVersion = ConfigGameBase::versionCode;
  request.DataVersion = UserDataServices::DataChangeCount();
  return request;
}

Stream<Pulse> GSocket::SendLoginRequest(bool showLoading) {
  if (IsLogined()) return Stream<Pulse>::Just();
  if (showLoading) {
    WaitingBox::Setup().ShowWaiting(true);
    loginShowsWaiting = true;
  }
  // A call that joins a running attempt can bring up the waiting box, but the attempt keeps the
  // showLoading of the call that started it, and that one decides about error dialogs.
  if (!Logining) StartAttempt(showLoading);
  return loginAttempt;
}

void GSocket::StartAttempt(bool showLoading) {
  loginAttempt = {};
  Logining = true;
  if (!GameServices::IntenetAvaiable()) return FailUnsent(CheckInternetError(), showLoading);
  Connected()
      .First()
      .Timeout(kConnectionWait)
      .Subscribe(
          this, [=, this](Pulse) { AskToLogIn(showLoading); },
          [=, this](const Failure&) {
            FailUnsent({GErrorCode::ServerDown, "ServerDown"}, showLoading);
          });
}

void GSocket::AskToLogIn(bool showLoading) {
  // A ban already reported is repeated from last_tamzelException without asking the server. If an
  // attempt fails unsent in between, loginState is back at LOGOUT and the server is asked again.
  if (loginState == ELoginState::BANNED && last_tamzelException) {
    return FailAnswered(GError(*last_tamzelException), showLoading);
  }
  SendMessageP(
      LoginRequest(),
      [=, this](const MessageResponse& response) {
        if (!OnLoginSucess(response)) return FailAnswered({GErrorCode::Unknown}, showLoading);
        // Before Resolve, because a caller such as LogInAndAsk may put up its own waiting box on
        // success, which a later hide would take down.
        EndLoginWait();
        loginAttempt.Resolve();
        Logining = false;
      },
      [=, this](const std::optional<GError>& error) {
        FailAnswered(error.value_or(GError{GErrorCode::Unknown}), showLoading);
      });
}

bool GSocket::OnLoginSucess(const MessageResponse& response) {
  try {
    OnLogin(ReadBody<ProfileModel>(response));
  } catch (const JsonError& error) {
    ReportUnreadable("the login reply", error.what());
    return false;
  }
  loginPulses.Next();
  return true;
}

void GSocket::OnLogin(const ProfileModel& profile) {
  loginState = ELoginState::LOGINED;
  Context::SetCurrentUserPlayfabProfile(std::make_shared<ProfileModel>(profile));
  MessageBroker::Publish(*Context::CurrentUserPlayfabProfile());
  GObservable::GLoginObservable->Next(profile);
}

// The callers hear last, and may start another attempt from their handlers.
void GSocket::FailUnsent(const GError& error, bool showLoading) {
  OnLoginError(error, showLoading);
  Logining = false;
  loginAttempt.Fail(GException(error));
}

// The callers hear first, while the attempt still stands.
void GSocket::FailAnswered(const GError& error, bool showLoading) {
  // Logining is still true here, so a handler that calls SendLoginRequest gets this failed attempt
  // back rather than a new one.
  loginAttempt.Fail(GException(error));
  OnLoginError(error, showLoading);
  Logining = false;
}

void GSocket::OnLoginError(const std::optional<GError>& error, bool showLoading) {
  loginState = ELoginState::LOGOUT;
  if (error && error->Error == GErrorCode::AccountBanned) {
    loginState = ELoginState::BANNED;
    if (error->ClearData) {
      Prefs().DeleteAll();
      Prefs().Save();
    }
    last_tamzelException = error;
  }
  if (showLoading) {
    if (const auto text = error ? DialogText(*error) : std::nullopt) Warn(*text);
    loginShowsWaiting = true;
  }
  EndLoginWait();
  // Last, because hiding the waiting box unlocks the back key.
  if (error && error->Error == GErrorCode::MultiDeviceOnline) {
    // Remembered because the dialog must not interrupt play: OnSceneLoaded shows it when a scene
    // other than GAME_PLAY is loaded.
    multi_device = true;
    if (!IsPlaying()) OnMultipleDevice();
  }
}

void GSocket::EndLoginWait() {
  // Clearing the flag while reading it makes a second call do nothing, and a waiting box that
  // login did not ask for stays up.
  if (std::exchange(loginShowsWaiting, false)) WaitingBox::Setup().HideWaiting(false);
}

void GSocket::OnMultipleDevice() {
  if (const auto boxes = BoxController::Instance()) boxes->isLockEscape = true;
  Warn(Localization::Get("lb_cant_play_multiple_device"), Context::ExitGame);
}

void GSocket::OnSceneLoaded() {
  if (multi_device && !IsPlaying()) OnMultipleDevice();
}

bool GSocket::IsPlaying() { return Scenes::Current() == SceneName::GAME_PLAY; }

GError GSocket::CheckInternetError(std::optional<FunctionCode> function) {
  return {GErrorCode::CheckInternet, CheckInternetText(function)};
}

}  // namespace kestrum
