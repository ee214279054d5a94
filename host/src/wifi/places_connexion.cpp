#include "wifi/places_connexion.hpp"

namespace korval::wifi {

PlacesConnexion::Place::Place(Place&& autre) noexcept
    : places_(autre.places_), adresse_(std::move(autre.adresse_)) {
  autre.places_ = nullptr;
}

PlacesConnexion::Place::~Place() {
  if (places_ != nullptr) places_->rendre(adresse_);
}

std::expected<PlacesConnexion::Place, std::string_view> PlacesConnexion::prendre(
    const std::string& adresse) {
  std::lock_guard verrou(verrou_);
  unsigned& de_l_adresse = par_adresse_[adresse];
  if (de_l_adresse >= kConnexionsParAdresseMax) return std::unexpected(kTexteAppareilOccupe);
  if (total_ >= kConnexionsMax) {
    if (de_l_adresse == 0) par_adresse_.erase(adresse);
    return std::unexpected(kTexteServeurOccupe);
  }
  ++de_l_adresse;
  ++total_;
  return Place(*this, adresse);
}

void PlacesConnexion::rendre(const std::string& adresse) {
  std::lock_guard verrou(verrou_);
  --total_;
  if (const auto trouvee = par_adresse_.find(adresse);
      trouvee != par_adresse_.end() && --trouvee->second == 0)
    par_adresse_.erase(trouvee);
}

PlacesConnexion::Reservation::Reservation(Reservation&& autre) noexcept
    : places_(autre.places_), octets_(autre.octets_) {
  autre.places_ = nullptr;
}

PlacesConnexion::Reservation::~Reservation() {
  if (places_ == nullptr) return;
  std::lock_guard verrou(places_->verrou_);
  places_->octets_en_vol_ -= octets_;
}

std::optional<PlacesConnexion::Reservation> PlacesConnexion::reserver(std::size_t octets) {
  std::lock_guard verrou(verrou_);
  if (octets > kOctetsEnVolMax - octets_en_vol_) return std::nullopt;
  octets_en_vol_ += octets;
  return Reservation(*this, octets);
}

}  // namespace korval::wifi
