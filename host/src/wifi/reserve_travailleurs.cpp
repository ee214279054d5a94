#include "wifi/reserve_travailleurs.hpp"

#include <system_error>
#include <thread>

namespace korval::wifi {

std::shared_ptr<ReserveTravailleurs> ReserveTravailleurs::creer() {
  return std::shared_ptr<ReserveTravailleurs>(new ReserveTravailleurs());
}

bool ReserveTravailleurs::confier(Tache tache) {
  std::unique_lock verrou(verrou_);
  if (ferme_) return false;
  file_.push_back(std::move(tache));
  // Each waiting thread takes one queued task; a task beyond them needs a new thread.
  if (file_.size() <= en_attente_) {
    verrou.unlock();
    reveil_.notify_one();
    return true;
  }
  verrou.unlock();
  try {
    std::thread([reserve = shared_from_this()] { reserve->travailler(); }).detach();
    return true;
  } catch (const std::system_error&) {
    // No thread for it: unless a thread freed meanwhile took it, the task is taken
    // back and dropped with what it owns.
    std::lock_guard reprise(verrou_);
    if (file_.empty()) return true;
    file_.pop_back();
    return false;
  }
}

void ReserveTravailleurs::fermer() {
  {
    std::lock_guard verrou(verrou_);
    ferme_ = true;
  }
  reveil_.notify_all();
}

void ReserveTravailleurs::travailler() {
  std::unique_lock verrou(verrou_);
  while (true) {
    ++en_attente_;
    reveil_.wait_for(verrou, kInactiviteMax, [this] { return !file_.empty() || ferme_; });
    --en_attente_;
    if (file_.empty()) return;  // idle too long, or closed with nothing left to run
    Tache tache = std::move(file_.front());
    file_.pop_front();
    verrou.unlock();
    tache();
    tache = nullptr;  // what the task owns (its connection) is released before waiting again
    verrou.lock();
  }
}

}  // namespace korval::wifi
