#include "wifi/etat_fichier.hpp"

#include <gtest/gtest.h>

#include "environnement_test.hpp"
#include "etat_wifi_test.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

namespace fs = std::filesystem;
using tests::kDebut;

class EtatFichierTest : public ::testing::Test {
protected:
  EtatWifi etat_avec_dossier() {
    EtatWifi etat = tests::etat_de_test();
    etat.dossier_local = local_.chemin();
    return etat;
  }
  fs::path fichier() const {
    return local_.chemin() / "KORVAL" / "com.korval.domaris" / "wifi_state.json";
  }

  tests::DossierTemporaire local_;
};

TEST_F(EtatFichierTest, SessionsEtOperationsSurviventAUnRedemarrage) {
  EtatWifi etat = etat_avec_dossier();
  const auto revoquee = tests::connecter(etat, "alice", "aa01", "bb01");
  tests::connecter(etat, "gael", "aa03", "bb03");
  const auto inactive = tests::connecter(etat, "bruno", "aa02");
  const auto vivante = tests::connecter(etat, "max", "aa06");
  traiter_deconnexion(etat, revoquee, kDebut);
  etat.sessions[1]["expire_le_ms"] = kDebut + 10;                 // 24 h are up at kDebut + 10
  etat.sessions[2]["derniere_activite_ms"] = kDebut - 600'000;  // idle
  etat.applied_op_uuids = {"op-1", "op-2"};
  etat.revision = 40;
  enregistrer_etat(etat, kDebut + 20);

  // Revoked and 24 h old sessions can never be active again: the file leaves them out.
  const json sauve = json::parse(tests::lire_fichier(fichier()));
  EXPECT_EQ(sauve, json({{"sessions", {etat.sessions[2], etat.sessions[3]}},
                         {"applied_op_uuids", {"op-1", "op-2"}},
                         {"revision", 40}}));
  EXPECT_EQ(tests::lire_fichier(fichier()), sauve.dump());

  EtatWifi redemarre = etat_avec_dossier();
  redemarre.revision = 7;
  charger_etat(redemarre, kDebut + 20);
  ASSERT_EQ(redemarre.sessions.size(),
            2u);  // idle sessions are kept, revoked and 24 h old ones dropped
  EXPECT_EQ(redemarre.sessions[0]["token"], inactive);
  EXPECT_EQ(redemarre.sessions[1]["token"], vivante);
  EXPECT_EQ(redemarre.applied_op_uuids, (std::vector<std::string>{"op-1", "op-2"}));
  EXPECT_EQ(redemarre.revision, 40u);
}

// Revoked sessions leave memory at the next sign-in and never reach the file: a
// thousand sign-ins and sign-outs leave the one live session.
TEST_F(EtatFichierTest, MilleSessionsRevoqueesLaissentLaSeuleActive) {
  EtatWifi etat = etat_avec_dossier();
  for (int i = 0; i < 1000; ++i)
    traiter_deconnexion(etat, tests::connecter(etat, "bruno", "aa02"), kDebut);
  const auto vivante = tests::connecter(etat, "max", "aa06");
  tests::ecrire_en_attente(etat);
  const json sauve = json::parse(tests::lire_fichier(fichier()));
  ASSERT_EQ(sauve["sessions"].size(), 1u);
  EXPECT_EQ(sauve["sessions"][0]["token"], vivante);
  EXPECT_EQ(etat.sessions.size(), 1u);
}

// Two writers racing: the content prepared last stays, whichever writes first.
TEST_F(EtatFichierTest, EcritureAncienneNeRemplacePasUneRecente) {
  EtatWifi etat = etat_avec_dossier();
  demander_enregistrement(etat, kDebut);
  const auto ancienne = *etat.ecriture_en_attente;
  etat.revision = 77;
  demander_enregistrement(etat, kDebut);
  EcrivainEtat ecrivain;
  ecrivain.ecrire(*etat.ecriture_en_attente);
  ecrivain.ecrire(ancienne);
  EXPECT_EQ(json::parse(tests::lire_fichier(fichier()))["revision"], 77);
}

TEST_F(EtatFichierTest, LisibleParLUtilisateurSeulement) {
  if (korval::tests::sous_wine()) GTEST_SKIP() << korval::tests::kWineSansListeDAcces;
  EtatWifi etat = etat_avec_dossier();
  fs::create_directories(fichier().parent_path());
  fs::permissions(fichier().parent_path(), fs::perms::all);
  tests::connecter(etat, "bruno", "aa02");
  tests::ecrire_en_attente(etat);
  EXPECT_TRUE(korval::tests::reserve_au_proprietaire(fichier()));
  EXPECT_TRUE(korval::tests::reserve_au_proprietaire(fichier().parent_path()));
}

TEST_F(EtatFichierTest, DossierSelonLIdentifiantDePaquetNettoye) {
  EtatWifi etat;
  EXPECT_FALSE(chemin_fichier_etat(etat).has_value());
  etat.dossier_local = local_.chemin();
  EXPECT_EQ(chemin_fichier_etat(etat),
            local_.chemin() / "KORVAL" / "com.korval.app" / "wifi_state.json");
  etat.identifiant_paquet = "../../etc";
  EXPECT_EQ(chemin_fichier_etat(etat),
            local_.chemin() / "KORVAL" / "com.korval.app" / "wifi_state.json");
  etat.identifiant_paquet = "com.korval.domaris";
  EXPECT_EQ(chemin_fichier_etat(etat), fichier());
}

TEST_F(EtatFichierTest, FichierAbsentIllisibleOuMalFormeIgnore) {
  EtatWifi etat = etat_avec_dossier();
  tests::connecter(etat, "bruno", "aa02");
  const json sessions = etat.sessions;
  fs::create_directories(fichier().parent_path());
  for (const std::string& contenu :
       {std::string("{pas du json"),
        std::string(R"({"sessions":{},"applied_op_uuids":"x","revision":-3})"),
        std::string(R"({"revision":"90","applied_op_uuids":["a",1,"b"]})")}) {
    SCOPED_TRACE(contenu);
    ASSERT_TRUE(plateforme::ecrire_fichier(fichier(), contenu));
    charger_etat(etat, kDebut);
    EXPECT_EQ(etat.sessions, sessions);
    EXPECT_EQ(etat.revision, 2u);
  }
  EXPECT_EQ(etat.applied_op_uuids, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace korval::wifi
