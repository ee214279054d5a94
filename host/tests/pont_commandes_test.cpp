/*
 * Tests PontCommandes, which takes raw call messages through recevoir, parses and checks them
 * against a TableCommandes, and answers each through the callback handed over with it, from the
 * bridge's own thread. The fixture registers four commands: one appending to a shared journal, one
 * returning an error, one throwing, and one blocking until the test sets a promise. Reponses
 * gathers the answers under a mutex so the test can count them or wait for a given number. The
 * cases check that answers come in call order, that recevoir returns before the command runs, and
 * that destroying the bridge still answers every queued call.
 */
#include "commandes/pont_commandes.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace korval::commandes {
namespace {

using nlohmann::json;
using Resultat = std::expected<json, std::string>;

// Arguments travel as a JSON string inside the message, not as a nested object; a call carrying an
// object is refused as malformed.
std::string appel(std::string_view commande, const json& arguments = json::object()) {
  return json{{"commande", commande}, {"arguments", arguments.dump()}}.dump();
}

// The answers as the bridge's thread hands them over, in that order.
class Reponses {
public:
  // The callback captures this, so the Reponses must outlive every call handed to the bridge.
  PontCommandes::Repondre collecter() {
    return [this](ResultatCommande resultat) {
      std::lock_guard verrou(verrou_);
      recues_.push_back(std::move(resultat));
      signal_.notify_all();
    };
  }
  std::size_t nombre() {
    std::lock_guard verrou(verrou_);
    return recues_.size();
  }
  // Waits for n answers; the bound only keeps a lost answer from hanging the run.
  std::vector<ResultatCommande> attendre(std::size_t n) {
    std::unique_lock verrou(verrou_);
    signal_.wait_for(verrou, std::chrono::seconds(30), [&] { return recues_.size() >= n; });
    // Returns a copy of what has arrived; after the timeout it may hold fewer than n, which
    // callers catch by checking the size.
    return recues_;
  }

private:
  std::mutex verrou_;
  std::condition_variable signal_;
  std::vector<ResultatCommande> recues_;
};

class PontCommandesTest : public ::testing::Test {
protected:
  void SetUp() override {
    (void)table_.enregistrer("ajouter", {{"valeur", TypeArgument::texte}},
                             [this](const json& arguments) -> Resultat {
                               // journal_ accumulates across calls, so "a" then "c" gives "ac",
                               // showing the earlier call ran first.
                               journal_ += arguments["valeur"].get<std::string>();
                               return json(journal_);
                             });
    (void)table_.enregistrer(
        "echouer", {}, [](const json&) -> Resultat { return std::unexpected("Refusé : essai"); });
    (void)table_.enregistrer(
        "lever", {}, [](const json&) -> Resultat { throw std::runtime_error("mémoire épuisée"); });
    (void)table_.enregistrer("attendre", {}, [this](const json&) -> Resultat {
      // Holds the bridge's thread until liberer_ is set, for at most 30 seconds.
      liberation_.wait_for(std::chrono::seconds(30));
      return json(nullptr);
    });
  }

  TableCommandes table_;
  std::string journal_;  // written by the bridge's thread only
  std::promise<void> liberer_;
  std::shared_future<void> liberation_ = liberer_.get_future().share();
  Reponses reponses_;
  // Declared last so it is destroyed first, before the table, journal, promise and Reponses its
  // thread still uses.
  std::unique_ptr<PontCommandes> pont_ = std::make_unique<PontCommandes>(table_);
};

TEST_F(PontCommandesTest, ReponsesDansLOrdreDesAppels) {
  const std::vector<std::pair<std::string, ResultatCommande>> cas = {
      {appel("ajouter", {{"valeur", "a"}}), R"("a")"},
      {"pas du json", std::unexpected("Appel de commande mal formé")},
      {json{{"commande", "ajouter"}, {"arguments", {{"valeur", "b"}}}}.dump(),
       std::unexpected("Appel de commande mal formé")},
      {json{{"arguments", "{}"}}.dump(), std::unexpected("Appel de commande mal formé")},
      {appel("inconnue"), std::unexpected("Commande inconnue : inconnue")},
      {appel("ajouter"), std::unexpected("Argument manquant pour ajouter : valeur")},
      {appel("echouer"), std::unexpected("Refusé : essai")},
      {appel("lever"), std::unexpected("Échec inattendu de la commande : mémoire épuisée")},
      {appel("ajouter", {{"valeur", "c"}}), R"("ac")"},
  };
  for (const auto& [message, attendu] : cas) pont_->recevoir(message, reponses_.collecter());
  const auto recues = reponses_.attendre(cas.size());
  ASSERT_EQ(recues.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].first);
    EXPECT_EQ(recues[i], cas[i].second);
  }
}

TEST_F(PontCommandesTest, LAppelantNAttendPasLaCommande) {
  pont_->recevoir(appel("attendre"), reponses_.collecter());
  pont_->recevoir(appel("ajouter", {{"valeur", "a"}}), reponses_.collecter());
  // Nothing has answered while "attendre" blocks: both recevoir calls returned without running
  // their command.
  EXPECT_EQ(reponses_.nombre(), 0u);
  liberer_.set_value();
  const auto recues = reponses_.attendre(2);
  ASSERT_EQ(recues.size(), 2u);
  // "ajouter" answers second, so it waited behind the blocked command rather than overtaking it.
  EXPECT_EQ(recues[1], R"("a")");
}

TEST_F(PontCommandesTest, FinDuPontRepondAuxAppelsEnAttente) {
  pont_->recevoir(appel("attendre"), reponses_.collecter());
  for (const char* valeur : {"a", "b", "c"})
    pont_->recevoir(appel("ajouter", {{"valeur", valeur}}), reponses_.collecter());
  liberer_.set_value();
  // Destroying the bridge must still run the three queued "ajouter" calls; the last answer "abc"
  // shows they ran in order.
  pont_.reset();
  const auto recues = reponses_.attendre(4);
  ASSERT_EQ(recues.size(), 4u);
  EXPECT_EQ(recues[3], R"("abc")");
}

}  // namespace
}  // namespace korval::commandes
