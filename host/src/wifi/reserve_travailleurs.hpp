// Threads kept alive between connections, so a burst of short requests does not
// pay for creating and destroying one thread each. A task goes to an idle thread
// when there is one, else to a new thread; a thread left idle for kInactiviteMax
// ends, and all end once the pool is closed and its queue drained. The caller
// bounds how many tasks are in flight, which also bounds the threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace korval::wifi {

class ReserveTravailleurs : public std::enable_shared_from_this<ReserveTravailleurs> {
public:
  using Tache = std::move_only_function<void()>;
  static constexpr auto kInactiviteMax = std::chrono::seconds(10);

  static std::shared_ptr<ReserveTravailleurs> creer();

  // Queues the task; false (the task dropped unrun) when no thread can run it. One
  // thread feeds the pool (the listener): a task taken back is the last one queued.
  bool confier(Tache tache);
  // Idle threads end at once, busy ones after their task; no task is accepted after.
  void fermer();

private:
  ReserveTravailleurs() = default;
  void travailler();

  std::mutex verrou_;
  std::condition_variable reveil_;
  std::deque<Tache> file_;
  std::size_t en_attente_ = 0;  // threads waiting for a task
  bool ferme_ = false;
};

}  // namespace korval::wifi
