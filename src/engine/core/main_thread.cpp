/*
 * Carries calls from other threads to the main one through a shared mailbox, which Deliver
 * empties. Expect adds a deadline to it, and Deliver can hold the frame until the deadlines are
 * withdrawn or past. Spawned threads stay in a list until Deliver finds them finished or
 * StopWorkers joins them.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/app_local.h"

namespace kestrum {
namespace {

using Clock = std::chrono::steady_clock;

struct Worker {
  std::atomic<bool> finished = false;
  // Declared last, so it is destroyed, and thereby joined, before the flag that it sets.
  std::jthread thread;
};

// A list, because each thread keeps a reference to its Worker while others come and go.
AppLocal<std::list<Worker>> workers;

}  // namespace

struct MainThread::Mailbox {
  std::mutex mutex;
  std::condition_variable answered;
  std::vector<std::pair<Owner, Action>> posted;
  std::multiset<Clock::time_point> deadlines;
};

MainThread MainThread::Current() {
  auto& mailbox = AppState<std::shared_ptr<Mailbox>>();
  if (!mailbox) mailbox = std::make_shared<Mailbox>();
  return MainThread(mailbox);
}

void MainThread::Post(Owner owner, Action call) const {
  const std::scoped_lock lock(mailbox->mutex);
  mailbox->posted.emplace_back(owner, std::move(call));
}

std::shared_ptr<void> MainThread::Expect(Patience patience) const {
  const std::scoped_lock lock(mailbox->mutex);
  const auto deadline = mailbox->deadlines.insert(Clock::now() + patience);
  // Only the deleter matters: it withdraws this one deadline, even among equal ones, and its copy
  // of the pointer keeps the mailbox alive.
  return {mailbox.get(), [box = mailbox, deadline](void*) {
            const std::scoped_lock inner(box->mutex);
            box->deadlines.erase(deadline);
            box->answered.notify_all();
          }};
}

void MainThread::Spawn(std::function<void(std::stop_token)> work) {
  Worker& worker = workers->emplace_back();
  worker.thread = std::jthread([&worker, work = std::move(work)](const std::stop_token& stop) {
    Guarded("a worker thread", [&] { work(stop); });
    worker.finished = true;
  });
}

void MainThread::Deliver(bool waitForExpected) {
  Mailbox& box = *Current().mailbox;
  std::vector<std::pair<Owner, Action>> due;
  {
    std::unique_lock lock(box.mutex);
    while (waitForExpected && !box.deadlines.empty()) {
      // The latest deadline counts: with 1 s and 60 s outstanding, the frame may wait 60 s.
      const Clock::time_point last = *box.deadlines.rbegin();
      if (last <= Clock::now()) break;
      box.answered.wait_until(lock, last);
    }
    // The calls run unlocked, so they may Post; what they post waits for the next Deliver.
    due.swap(box.posted);
  }
  for (const auto& [owner, call] : due) {
    if (owner) Guarded("a result from another thread", call);
  }
  workers->remove_if([](const Worker& worker) { return worker.finished.load(); });
}

void MainThread::StopWorkers() {
  // Asks them all before `clear` joins the first, so that they wind down side by side.
  for (Worker& worker : *workers) worker.thread.request_stop();
  workers->clear();
}

}  // namespace kestrum
