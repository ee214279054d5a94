#include "wifi/mutations.hpp"

#include <algorithm>
#include <optional>

#include "wifi/comptes.hpp"
#include "wifi/etat_fichier.hpp"
#include "wifi/instantane.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/sessions.hpp"
#include "wifi/tailles_fiche.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

// What every accepted change shares.
struct Changement {
  std::string op_uuid;
  std::string table;
  std::string utilisateur;
  std::int64_t maintenant;
};

bool deja_appliquee(const EtatWifi& etat, std::string_view op_uuid) {
  return std::ranges::find(etat.applied_op_uuids, op_uuid) != etat.applied_op_uuids.end();
}

void retirer_tombstones(EtatWifi& etat, std::string_view table, std::string_view id) {
  std::erase_if(etat.tombstones.get_ref<json::array_t&>(), [&](const json& tombstone) {
    return texte(tombstone, "table") == table && a_pour_id(tombstone, id);
  });
}

// The queued form of a change, as the owner's pull hands it over.
json en_file(const Changement& changement, std::string_view type) {
  return {{"op_uuid", changement.op_uuid},
          {"type", type},
          {"table", changement.table},
          {"utilisateur", changement.utilisateur}};
}

// Queues the change, raises the revision and has the state file saved.
Reponse accepter(EtatWifi& etat, std::int64_t maintenant, json mise_en_file, json reponse) {
  etat.mutations.push_back(std::move(mise_en_file));
  ++etat.revision;
  demander_enregistrement(etat, maintenant);
  reponse["ok"] = true;
  reponse["revision"] = etat.revision;
  return reponse_json(200, reponse);
}

// A stored version beyond what the owner's interface counts exactly reads as the
// largest it does.
std::uint64_t version_courante(const json& element) {
  return std::min(entier_positif(element, "version_enregistrement").value_or(1), kVersionMax);
}

Reponse conflit(const EtatWifi& etat, const json& courante) {
  return reponse_json(409, {{"ok", false},
                            {"conflit", true},
                            {"erreur", "Conflit de version : cette fiche a été modifiée ailleurs."},
                            {"current", courante},
                            {"revision", etat.revision}});
}

// The first field, metadata aside, whose value is not a text, a number, a boolean
// or null. An object or a list in a field would reach the owner's database, where
// no screen can show the record any more, not even to delete it.
std::optional<std::string> champ_non_pris_en_charge(const json& fiche) {
  for (const auto& [cle, valeur] : fiche.items())
    if (std::ranges::find(kMetadonnees, cle) == kMetadonnees.end() && !valeur.is_null() &&
        !valeur.is_string() && !valeur.is_number() && !valeur.is_boolean())
      return cle;
  return std::nullopt;
}

// Why the received record may not be stored, if it may not: its id, its values,
// its sizes, or the room left in the shared tables.
std::optional<Reponse> refus_fiche(EtatWifi& etat, const json* recu,
                                   std::optional<std::uint64_t> base) {
  if (recu == nullptr || !recu->is_object()) return reponse_erreur(400, "Enregistrement manquant.");
  const std::string id = texte_ou_vide(*recu, "id");
  if (id.empty()) return reponse_erreur(400, "Identifiant d'enregistrement manquant.");
  if (!identifiant_valide(id)) return reponse_erreur(400, "Identifiant d'enregistrement invalide.");
  if (base && *base > kVersionMax) return reponse_erreur(400, "Version d'enregistrement invalide.");
  if (const auto champ = champ_non_pris_en_charge(*recu))
    return reponse_erreur(
        400, "Enregistrement invalide : valeur non prise en charge pour « " + *champ + " ».");
  if (const auto depassement = depassement_taille(*recu)) return reponse_erreur(413, *depassement);
  if (!etat.octets_tables) etat.octets_tables = taille_tables(etat.tables);
  if (*etat.octets_tables + taille_fiche(*recu) > kTablesPartageesMax)
    return reponse_erreur(413, kTexteTablesPleines);
  return std::nullopt;
}

// The record as the host stores it: the fields as sent, every metadata member set
// here. A collaborator may not mark a record as a sample (which the owner's
// "clear the samples" would delete without a trace) nor as training, nor date it.
json fiche_recue(const json& recu, const json* trouvee, std::uint64_t version,
                 const Changement& changement) {
  json fiche = json::object();
  for (const auto& [cle, valeur] : recu.items())
    if (std::ranges::find(kMetadonnees, cle) == kMetadonnees.end()) fiche[cle] = valeur;
  const std::string maintenant = horodatage_iso(changement.maintenant);
  fiche["id"] = recu["id"];
  fiche["version_enregistrement"] = version;
  fiche["op_uuid"] = changement.op_uuid;
  fiche["cree_le"] = trouvee ? texte(*trouvee, "cree_le").value_or(maintenant) : maintenant;
  fiche["modifie_le"] = maintenant;
  fiche["est_exemple"] = trouvee != nullptr && est_vrai(*trouvee, "est_exemple");
  fiche["est_formation"] = false;
  return fiche;
}

Reponse upsert(EtatWifi& etat, const json& mutation, const Changement& changement) {
  const json* recu = membre(mutation, "record");
  const auto base = entier_positif(mutation, "base_version");
  if (auto refus = refus_fiche(etat, recu, base)) return *refus;
  json& table = etat.tables[changement.table];
  if (table.is_null()) table = json::array();
  if (!table.is_array())
    return reponse_erreur(400,
                          "Table « " + changement.table + " » illisible sur l'appareil maître.");

  const std::string id = texte_ou_vide(*recu, "id");
  const auto trouvee = std::ranges::find_if(table, [&](const json& e) { return a_pour_id(e, id); });
  const json* ancienne = trouvee != table.end() ? &*trouvee : nullptr;
  std::uint64_t version = 1;
  if (ancienne) {
    const std::uint64_t courante = version_courante(*ancienne);
    if (base && !est_vrai(mutation, "force") && *base < courante) return conflit(etat, *ancienne);
    version = std::max(base.value_or(0), courante) + 1;
    if (version > kVersionMax) return reponse_erreur(400, "Version d'enregistrement invalide.");
  }
  json fiche = fiche_recue(*recu, ancienne, version, changement);
  const std::size_t retires = ancienne ? taille_fiche(*ancienne) : 0;
  etat.octets_tables = *etat.octets_tables - std::min(*etat.octets_tables, retires) + taille_fiche(fiche);
  placer_fiche(table, fiche);

  retirer_tombstones(etat, changement.table, id);
  etat.applied_op_uuids.push_back(changement.op_uuid);
  if (etat.applied_op_uuids.size() > kOperationsGardees)
    etat.applied_op_uuids.erase(etat.applied_op_uuids.begin(),
                                etat.applied_op_uuids.end() - kOperationsGardees);
  json mise_en_file = en_file(changement, "upsert");
  mise_en_file["record"] = fiche;
  return accepter(etat, changement.maintenant, std::move(mise_en_file), {{"record", fiche}});
}

Reponse supprimer(EtatWifi& etat, const json& mutation, const Changement& changement) {
  const std::string id = texte_ou_vide(mutation, "id");
  if (id.empty()) return reponse_erreur(400, "Identifiant à supprimer manquant.");
  // Nothing is created for a table the host does not hold: the delete is still
  // accepted and reaches the owner.
  if (auto table = etat.tables.find(changement.table);
      table != etat.tables.end() && table->is_array())
    retirer_fiches(*table, id);

  retirer_tombstones(etat, changement.table, id);
  etat.tombstones.push_back({{"table", changement.table},
                             {"id", id},
                             {"deleted_at", horodatage_iso(changement.maintenant)},
                             {"deleted_by", changement.utilisateur}});
  etat.applied_op_uuids.push_back(changement.op_uuid);
  json mise_en_file = en_file(changement, "delete");
  mise_en_file["id"] = id;
  return accepter(etat, changement.maintenant, std::move(mise_en_file), json::object());
}

bool table_de_module(std::string_view table) {
  return std::ranges::find(kTablesModules, table) != kTablesModules.end();
}

}  // namespace

Reponse traiter_mutation(EtatWifi& etat, const json& mutation, std::string_view jeton,
                         std::int64_t maintenant) {
  const auto session = authentifier(etat, jeton, maintenant);
  if (!session) return reponse_erreur(session.error().code, session.error().erreur);
  const json& enregistree = etat.sessions[session->index];
  // The account's role as the owner last pushed it, not the one it had at sign-in:
  // a collaborator made reader loses the right to write at once.
  const Droits droits = droits_du_role(texte(session->compte, "role").value_or("lecteur"));
  const auto type = texte(mutation, "type");
  if (!droits.peut_ecrire)
    return reponse_erreur(403, "Rôle Lecteur : accès strictement en lecture seule.");
  if (type == "delete" && !droits.peut_supprimer)
    return reponse_erreur(
        403, "Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.");

  Changement changement{texte_ou_vide(mutation, "op_uuid"), texte_ou_vide(mutation, "table"),
                        texte(enregistree, "identifiant").value_or("collab"), maintenant};
  if (changement.table.empty() || changement.op_uuid.empty())
    return reponse_erreur(400, "Paramètres de mutation incomplets (table/op_uuid).");
  if (!table_de_module(changement.table))
    return reponse_erreur(
        400, "Table « " + changement.table + " » non modifiable par un collaborateur.");
  if (deja_appliquee(etat, changement.op_uuid))
    return reponse_json(200, {{"ok", true}, {"idempotent", true}, {"revision", etat.revision}});
  if (type == "upsert") return upsert(etat, mutation, changement);
  if (type == "delete") return supprimer(etat, mutation, changement);
  return reponse_erreur(400, "Type de mutation inconnu.");
}

}  // namespace korval::wifi
