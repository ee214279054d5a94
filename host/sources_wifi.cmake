# The platform layer: one implementation per system, behind plateforme.hpp and
# reseau.hpp.
if(WIN32)
  set(KORVAL_SOURCES_PLATEFORME
    src/plateforme/windows.cpp
    src/plateforme/windows_texte.cpp
    src/plateforme/windows_acces.cpp
    src/plateforme/windows_ouvrir.cpp)
  set(KORVAL_SOURCES_RESEAU src/plateforme/windows_reseau.cpp)
else()
  set(KORVAL_SOURCES_PLATEFORME src/plateforme/posix.cpp)
  set(KORVAL_SOURCES_RESEAU src/plateforme/posix_reseau.cpp)
endif()
# The Wi-Fi server's sources that need neither the embedded assets nor sockets:
# the request reader, sessions and the sync protocol. The host library builds them,
# and so does the fuzzing build (host/fuzz/), with the few host sources they use.
set(KORVAL_SOURCES_WIFI_SANS_ASSETS
  ${KORVAL_SOURCES_PLATEFORME}
  src/commandes/nettoyer_nom.cpp
  src/wifi/texte.cpp
  src/wifi/requete.cpp
  src/wifi/hote_autorise.cpp
  src/wifi/places_connexion.cpp
  src/wifi/reponse.cpp
  src/wifi/json_outils.cpp
  src/wifi/limiteur_connexions.cpp
  src/wifi/wifi_runtime.cpp
  src/wifi/jeton.cpp
  src/wifi/comptes.cpp
  src/wifi/sessions.cpp
  src/wifi/ecriture_etat.cpp
  src/wifi/etat_fichier.cpp
  src/wifi/instantane.cpp
  src/wifi/tailles_fiche.cpp
  src/wifi/mutations.cpp
  src/wifi/retenue_adresse.cpp
  src/wifi/acces.cpp
  src/wifi/rejoindre.cpp
  src/wifi/instantane_partage.cpp
  src/wifi/protocole.cpp)
list(TRANSFORM KORVAL_SOURCES_WIFI_SANS_ASSETS PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
