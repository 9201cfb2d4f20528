/*
 * Runs the engine from launch to shutdown. The constructor opens the log and registers the one
 * running Application, through which Current and the Host are reached. RunFrame then takes each
 * frame through fixed steps, from outside results and input, through updates and layout, to the
 * picture and the freeing of dead nodes.
 */
#include "engine/host/application.h"

#include "engine/core/app_local.h"
#include "engine/core/main_thread.h"
#include "engine/host/machine.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/streams/subscription.h"
#include "engine/time/time.h"
#include "engine/tweens/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/stage.h"

namespace kestrum {
namespace {

Application* running = nullptr;

}  // namespace

Host& Host::Current() { return Application::Current().host; }

Application::Application(Host& outside, AppOptions launchOptions)
    : host(outside), options(std::move(launchOptions)) {
  if (running) throw std::logic_error("end the running Application before starting another");
  ReturnLargeBlocksWhenFreed();
  std::error_code error;
  std::filesystem::create_directories(options.dataFolder, error);
  Log::Open(options.dataFolder / "kestrum.log", options.verbose, options.onLog);
  // This has to wait until the log is open.
  if (error) Log::Error("Can't make {}: {}", options.dataFolder.string(), error.message());
  // Set last, so a constructor that throws leaves no Application registered.
  running = this;
}

Application::~Application() {
  quitting.Emit();
  AppState<World>().DestroyEverything();
  AppState<Scheduler>().Sweep();
  // Joins the workers, so none still runs when the shared state goes and the log closes.
  MainThread::StopWorkers();
  AppLocalBase::ResetAll();
  Log::Close();
  // Cleared last, since the steps above still need Current.
  running = nullptr;
}

Application& Application::Current() {
  if (!running) throw std::logic_error("make an Application before using the engine");
  return *running;
}

void Application::RunFrame() {
  auto& world = AppState<World>();
  auto& scheduler = AppState<Scheduler>();

  Time::BeginFrame(host.AwaitFrame(targetFrameRate));
  // On virtual time the frame may wait here for expected answers.
  MainThread::Deliver(host.IsVirtual());
  Scenes::AdvanceLoad();
  DispatchPointerEvents(Input::BeginFrame());
  if (paused != host.IsPaused()) {
    // Changed before the signal, so listeners that read it see the new state.
    paused = !paused;
    pauseChanged.Emit(paused);
  }
  world.RunStarted();
  world.RunUpdates();
  scheduler.Resume(Scheduler::Phase::AfterUpdate);
  SubscriptionState::AdvanceAll();
  Tween::AdvanceAll();
  LayoutController::ArrangeAll();
  if (host.WantsPicture()) host.Present(Stage::Paint());
  scheduler.Resume(Scheduler::Phase::EndOfFrame);
  world.DestroyDoomed();
  // Stopped routines go first: their local variables may still point into the dead nodes.
  scheduler.Sweep();
  world.FreeDead();
}

}  // namespace kestrum
