// The host's side of the bridge, whatever webview carries it: the page's calls
// run one at a time, in the order they arrive, on a thread of their own. The
// window's thread hands a call over and goes back to its events however long the
// command takes (a Wi-Fi command waits for the state's lock while the server
// answers collaborators). One thread for all keeps the page's order between calls,
// such as a snapshot pushed before the pull that follows it.
#pragma once

#include <condition_variable>
#include <deque>
#include <expected>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "commandes/table_commandes.hpp"

namespace korval::commandes {

using ResultatCommande = std::expected<std::string, std::string>;

// One call as the page sends it, the JSON text {"commande": name, "arguments":
// JSON text of the argument object}, run by the table.
ResultatCommande executer_appel(const TableCommandes& table, std::string_view message);

class PontCommandes {
public:
  // Called on the bridge's thread with the call's result: it hands the result
  // over to the thread that answers the page.
  using Repondre = std::move_only_function<void(ResultatCommande)>;

  explicit PontCommandes(const TableCommandes& table);
  // Runs the calls still waiting, then ends the thread: every call is answered.
  ~PontCommandes();
  PontCommandes(const PontCommandes&) = delete;
  PontCommandes& operator=(const PontCommandes&) = delete;

  void recevoir(std::string message, Repondre repondre);

private:
  struct Appel {
    std::string message;
    Repondre repondre;
  };
  void servir();

  const TableCommandes& table_;
  std::mutex verrou_;
  std::condition_variable signal_;
  std::deque<Appel> appels_;
  bool ferme_ = false;
  std::thread fil_;  // started last, once the members it uses exist
};

}  // namespace korval::commandes
