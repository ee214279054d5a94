#include "wifi/json_outils.hpp"

#include <chrono>
#include <cstdio>
#include <limits>

namespace korval::wifi {
namespace {

// Deepest nesting of arrays and objects, counted outside strings; stops early
// once the limit is passed.
std::size_t profondeur(std::string_view texte) {
  std::size_t courante = 0;
  std::size_t maximum = 0;
  bool dans_texte = false;
  for (std::size_t i = 0; i < texte.size() && maximum <= kProfondeurMax; ++i) {
    const char c = texte[i];
    if (dans_texte) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        dans_texte = false;
    } else if (c == '"') {
      dans_texte = true;
    } else if (c == '[' || c == '{') {
      maximum = std::max(maximum, ++courante);
    } else if ((c == ']' || c == '}') && courante > 0) {
      --courante;
    }
  }
  return maximum;
}

struct BudgetDepasse {};

}  // namespace

std::expected<json, std::string> analyser_json(std::string_view texte, std::size_t noeuds_max) {
  if (profondeur(texte) > kProfondeurMax)
    return std::unexpected("imbrication de plus de " + std::to_string(kProfondeurMax) + " niveaux");
  try {
    if (noeuds_max == 0) return json::parse(texte);
    // Counted as the parser meets them, before the tree grows any further.
    std::size_t noeuds = 0;
    return json::parse(texte, [&](int, json::parse_event_t evenement, json&) {
      if (evenement == json::parse_event_t::value ||
          evenement == json::parse_event_t::object_start ||
          evenement == json::parse_event_t::array_start)
        if (++noeuds > noeuds_max) throw BudgetDepasse{};
      return true;
    });
  } catch (const json::exception& erreur) {
    return std::unexpected(std::string(erreur.what()));
  } catch (const BudgetDepasse&) {
    return std::unexpected("plus de " + std::to_string(noeuds_max) + " valeurs");
  }
}

json objet_du_corps(std::string_view corps) {
  auto valeur = analyser_json(corps, kNoeudsCorpsMax);
  if (!valeur || !valeur->is_object()) return json::object();
  return std::move(*valeur);
}

const json* membre(const json& valeur, std::string_view cle) {
  if (!valeur.is_object()) return nullptr;
  const auto trouve = valeur.find(cle);
  return trouve == valeur.end() ? nullptr : &*trouve;
}

std::optional<std::string> texte(const json& valeur, std::string_view cle) {
  const json* m = membre(valeur, cle);
  if (m == nullptr || !m->is_string()) return std::nullopt;
  return m->get<std::string>();
}

std::string texte_ou_vide(const json& valeur, std::string_view cle) {
  return texte(valeur, cle).value_or("");
}

bool est_vrai(const json& valeur, std::string_view cle) {
  const json* m = membre(valeur, cle);
  return m != nullptr && m->is_boolean() && m->get<bool>();
}

std::optional<std::int64_t> entier(const json& valeur, std::string_view cle) {
  const json* m = membre(valeur, cle);
  if (m == nullptr) return std::nullopt;
  if (m->is_number_unsigned()) {
    const auto grand = m->get<std::uint64_t>();
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(grand, kMax));
  }
  if (m->is_number_integer()) return m->get<std::int64_t>();
  return std::nullopt;
}

std::optional<std::uint64_t> entier_positif(const json& valeur, std::string_view cle) {
  const json* m = membre(valeur, cle);
  if (m == nullptr) return std::nullopt;
  if (m->is_number_unsigned()) return m->get<std::uint64_t>();
  if (m->is_number_integer() && m->get<std::int64_t>() >= 0)
    return static_cast<std::uint64_t>(m->get<std::int64_t>());
  return std::nullopt;
}

bool a_pour_id(const json& element, std::string_view id) {
  const json* m = membre(element, "id");
  return m != nullptr && m->is_string() && m->get_ref<const std::string&>() == id;
}

std::string horodatage_iso(std::int64_t ms) {
  using namespace std::chrono;
  const sys_time<milliseconds> instant{milliseconds{ms}};
  const auto jour = floor<days>(instant);
  const year_month_day date{jour};
  const hh_mm_ss heure{instant - jour};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(heure.hours().count()),
                int(heure.minutes().count()), int(heure.seconds().count()),
                int(heure.subseconds().count()));
  return texte;
}

}  // namespace korval::wifi
