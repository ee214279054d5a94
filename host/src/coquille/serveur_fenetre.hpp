// The window's origin on the webview library's backend, http://127.0.0.1:<port>/:
// a listener on the loopback interface only, answering with reponse_fenetre.
// IndexedDB and web storage belong to the origin, port included: the port never
// changes, and when it is taken the start fails rather than move to another one
// (the landlord's data would seem lost).
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <thread>

namespace korval::coquille {

inline constexpr std::uint16_t kPortFenetre = 47819;

// "http://127.0.0.1:<port>/", the address the window opens.
std::string adresse_fenetre(std::uint16_t port);

class ServeurFenetre {
public:
  // Listens on 127.0.0.1:port (0: any free port). The error is a French text
  // naming the port.
  static std::expected<std::unique_ptr<ServeurFenetre>, std::string> ouvrir(std::uint16_t port);

  // Stops listening; a connection being served ends on its own.
  ~ServeurFenetre();
  ServeurFenetre(const ServeurFenetre&) = delete;
  ServeurFenetre& operator=(const ServeurFenetre&) = delete;

  std::uint16_t port() const { return port_; }

  struct Etat;

private:
  ServeurFenetre(std::shared_ptr<Etat> etat, std::uint16_t port, std::thread ecoute)
      : etat_(std::move(etat)), port_(port), ecoute_(std::move(ecoute)) {}

  std::shared_ptr<Etat> etat_;
  std::uint16_t port_;
  std::thread ecoute_;
};

}  // namespace korval::coquille
