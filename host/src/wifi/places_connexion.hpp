// How many connections the server serves at once, in all and per device, and how
// many body bytes they may hold in memory together. A device that opens
// connections and never finishes its requests uses up its own places only, and
// bodies sent at once by many connections are refused before they are read.
#pragma once

#include <cstddef>
#include <expected>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace korval::wifi {

inline constexpr unsigned kConnexionsMax = 64;
inline constexpr unsigned kConnexionsParAdresseMax = 8;
// Body bytes read and not yet answered, across all connections.
inline constexpr std::size_t kOctetsEnVolMax = 8 * 1024 * 1024;

inline constexpr std::string_view kTexteServeurOccupe =
    "Trop d'appareils connectés en même temps au partage Wi-Fi. Réessayez dans un instant.";
inline constexpr std::string_view kTexteAppareilOccupe =
    "Trop de connexions ouvertes depuis cet appareil. Réessayez dans un instant.";

class PlacesConnexion {
public:
  // One connection's place, given back when it goes.
  class Place {
  public:
    Place(Place&& autre) noexcept;
    Place& operator=(Place&&) = delete;
    ~Place();

  private:
    friend class PlacesConnexion;
    Place(PlacesConnexion& places, std::string adresse) : places_(&places), adresse_(std::move(adresse)) {}
    PlacesConnexion* places_;
    std::string adresse_;
  };

  // A place for a connection from this address, or the French text of the refusal.
  std::expected<Place, std::string_view> prendre(const std::string& adresse);

  // Bytes of body held until the object goes; nothing when the total would pass
  // kOctetsEnVolMax.
  class Reservation {
  public:
    Reservation(Reservation&& autre) noexcept;
    Reservation& operator=(Reservation&&) = delete;
    ~Reservation();

  private:
    friend class PlacesConnexion;
    Reservation(PlacesConnexion& places, std::size_t octets) : places_(&places), octets_(octets) {}
    PlacesConnexion* places_;
    std::size_t octets_;
  };
  std::optional<Reservation> reserver(std::size_t octets);

private:
  void rendre(const std::string& adresse);

  std::mutex verrou_;
  unsigned total_ = 0;
  std::map<std::string, unsigned, std::less<>> par_adresse_;
  std::size_t octets_en_vol_ = 0;
};

}  // namespace korval::wifi
