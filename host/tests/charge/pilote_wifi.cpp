// The Wi-Fi runtime and its six commands in a process of their own, driven through
// standard input, so that a test can kill it and start it again: each input line
// is "<command>\t<arguments JSON>", each output line "ok\t<result>" or
// "erreur\t<text>". The server listens on 127.0.0.1 only; the state file goes
// under the folder given as the only argument.
#include <iostream>
#include <string>

#include "commandes/table_commandes.hpp"
#include "plateforme/plateforme.hpp"
#include "wifi/commandes_wifi.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : korval_pilote_wifi <dossier des données locales>\n";
    return 2;
  }
  korval::wifi::OptionsWifi options;
  options.dossier_local = argv[1];
  options.adresse_ecoute = "127.0.0.1";
  options.cibles_lan = {{"127.0.0.1", 80}};
  options.nom_machine = korval::plateforme::nom_machine();
  auto runtime = std::make_shared<korval::wifi::WifiRuntime>(options);
  korval::commandes::TableCommandes table;
  korval::wifi::enregistrer_commandes_wifi(table, runtime);

  std::string ligne;
  while (std::getline(std::cin, ligne)) {
    const auto tab = ligne.find('\t');
    const auto resultat = table.executer(ligne.substr(0, tab),
                                         tab == std::string::npos ? "{}" : ligne.substr(tab + 1));
    std::cout << (resultat ? "ok\t" + *resultat : "erreur\t" + resultat.error()) << std::endl;
  }
  return 0;
}
