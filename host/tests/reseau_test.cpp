// The platform's sockets over 127.0.0.1: waiting for a connection, and reading and
// writing bounded by one deadline.
#include "plateforme/reseau.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "client_http.hpp"

namespace korval::plateforme {
namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

class ReseauTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto ouverte = ouvrir_ecoute("127.0.0.1", 0);
    ASSERT_TRUE(ouverte) << ouverte.error();
    ecoute_ = std::move(*ouverte);
    ASSERT_TRUE(rendre_non_bloquant(ecoute_));
    port_ = *port_local(ecoute_);
  }

  // A connection from a client on this machine, as the server accepted it.
  Socket connexion_acceptee() {
    client_ = Socket(wifi::tests::connecter_boucle(port_));
    EXPECT_TRUE(attendre_connexion(ecoute_, 10s));
    auto acceptee = accepter(ecoute_);
    EXPECT_TRUE(acceptee);
    return acceptee ? std::move(*acceptee) : Socket();
  }

  Socket ecoute_;
  Socket client_;
  std::uint16_t port_ = 0;
};

TEST_F(ReseauTest, LAttenteFinitDesQuUneConnexionArrive) {
  EXPECT_FALSE(attendre_connexion(ecoute_, 1ms));
  EXPECT_FALSE(accepter(ecoute_).has_value());

  // The wait could last a minute: it ends because the client came, not the delay.
  std::jthread client([this] {
    std::this_thread::sleep_for(50ms);
    client_ = Socket(wifi::tests::connecter_boucle(port_));
  });
  EXPECT_TRUE(attendre_connexion(ecoute_, 60s));
  EXPECT_TRUE(accepter(ecoute_).has_value());
}

TEST_F(ReseauTest, LectureJusquAEcheance) {
  const Socket connexion = connexion_acceptee();
  char tampon[16];
  EXPECT_LT(recevoir(connexion, tampon, sizeof tampon, Horloge::now() + 50ms), 0);  // nothing came

  ASSERT_EQ(korval::tests::envoyer_brut(client_.poignee(), "abc", 3), 3);
  EXPECT_EQ(recevoir(connexion, tampon, sizeof tampon, Horloge::now() + 10s), 3);
  EXPECT_EQ(std::string_view(tampon, 3), "abc");

  client_ = Socket();
  EXPECT_EQ(recevoir(connexion, tampon, sizeof tampon, Horloge::now() + 10s), 0);  // peer gone
}

TEST_F(ReseauTest, EcritureEntiereOuAbandonneeALEcheance) {
  const Socket connexion = connexion_acceptee();
  EXPECT_TRUE(envoyer(connexion, "HTTP/1.1 200 OK\r\n\r\n", Horloge::now() + 10s));

  // Far more than the socket buffers hold, to a client that reads nothing: the
  // write gives up at its deadline instead of waiting on the peer.
  const std::string gros(64 << 20, 'x');
  EXPECT_FALSE(envoyer(connexion, gros, Horloge::now() + 200ms));
}

}  // namespace
}  // namespace korval::plateforme
