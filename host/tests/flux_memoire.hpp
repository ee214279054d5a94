// An in-memory byte stream for the request reader: the bytes come in the pieces
// given, then the stream ends (or fails, as a connection that times out).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "wifi/requete.hpp"

namespace korval::wifi::tests {

class FluxMemoire : public FluxEntrant {
public:
  explicit FluxMemoire(std::vector<std::string> morceaux, bool echec_a_la_fin = false)
      : morceaux_(morceaux.begin(), morceaux.end()), echec_a_la_fin_(echec_a_la_fin) {}

  std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
    ++lectures_;
    if (morceaux_.empty()) return echec_a_la_fin_ ? -1 : 0;
    std::string& morceau = morceaux_.front();
    const std::size_t n = std::min(taille, morceau.size());
    morceau.copy(tampon, n);
    morceau.erase(0, n);
    if (morceau.empty()) morceaux_.pop_front();
    return static_cast<std::ptrdiff_t>(n);
  }

  int lectures() const { return lectures_; }
  bool tout_lu() const { return morceaux_.empty(); }

private:
  std::deque<std::string> morceaux_;
  bool echec_a_la_fin_;
  int lectures_ = 0;
};

}  // namespace korval::wifi::tests
