// The Windows program and its window library, run as a user would start it, in a
// folder of its own with a private profile: the start failures (library missing,
// a function missing, no WebView2 run time, port taken) say why and write nothing;
// with a stand-in library (webview_double.cpp) the window is set up in order and
// its page is served; with the real library, Wine's lack of WebView2 is a failed
// start, and Windows opens the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "environnement_test.hpp"
#include "plateforme/reseau.hpp"
#include "plateforme/windows_texte.hpp"

namespace korval::coquille {
namespace {

namespace fs = std::filesystem;
using plateforme::windows::utf16;

constexpr const char* kTitre = "KORVAL Domaris Pro — Application hors ligne Windows";
constexpr std::string_view kEchec = "Erreur au démarrage de l'application KORVAL : ";
constexpr const wchar_t* kCleClient =
    L"SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

bool cle_presente(HKEY racine, REGSAM vue) {
  HKEY cle = nullptr;
  if (::RegOpenKeyExW(racine, kCleClient, 0, KEY_QUERY_VALUE | vue, &cle) != ERROR_SUCCESS)
    return false;
  ::RegCloseKey(cle);
  return true;
}

// A WebView2 run time that Microsoft's installer registered on this machine.
bool webview2_installe() {
  return cle_presente(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY) ||
         cle_presente(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY) || cle_presente(HKEY_CURRENT_USER, 0);
}

// The run time as the program looks for it, declared for the user while the test
// runs when none is installed: the stand-in library needs the program to get past
// that check.
class WebView2Declare {
public:
  WebView2Declare() : declare_(!webview2_installe()) {
    if (declare_)
      ::RegSetKeyValueW(HKEY_CURRENT_USER, kCleClient, L"pv", REG_SZ, L"120.0.2210.91",
                        sizeof L"120.0.2210.91");
  }
  ~WebView2Declare() {
    if (declare_) ::RegDeleteKeyW(HKEY_CURRENT_USER, kCleClient);
  }

private:
  bool declare_;
};

struct Issue {
  DWORD code;
  std::string erreurs;
};

class Lancement {
public:
  explicit Lancement(const fs::path& programme) {
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE ecriture = nullptr;
    ::CreatePipe(&lecture_, &ecriture, &heritable, 0);
    ::SetHandleInformation(lecture_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdError = ecriture;
    std::wstring ligne = L"\"" + programme.wstring() + L"\"";
    PROCESS_INFORMATION processus{};
    if (::CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &demarrage, &processus)) {
      ::CloseHandle(processus.hThread);
      processus_ = processus.hProcess;
    }
    ::CloseHandle(ecriture);
  }
  ~Lancement() {
    if (processus_ != nullptr) {
      ::TerminateProcess(processus_, 1);
      ::CloseHandle(processus_);
    }
    ::CloseHandle(lecture_);
  }

  // Waits for the end (a minute at most); what the program wrote on its error
  // output, without waiting for processes it may have left running.
  Issue attendre() {
    Issue issue{STILL_ACTIVE, {}};
    if (processus_ == nullptr || ::WaitForSingleObject(processus_, 60000) != WAIT_OBJECT_0)
      return issue;
    ::GetExitCodeProcess(processus_, &issue.code);
    char morceau[4096];
    for (DWORD disponibles = 0, lus = 0;
         ::PeekNamedPipe(lecture_, nullptr, 0, nullptr, &disponibles, nullptr) && disponibles > 0 &&
         ::ReadFile(lecture_, morceau, sizeof morceau, &lus, nullptr) && lus > 0;)
      issue.erreurs.append(morceau, lus);
    return issue;
  }

private:
  HANDLE lecture_ = nullptr;
  HANDLE processus_ = nullptr;
};

// The program alone in its folder, with its own empty local data and profile.
class ProgrammeWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& dossier : {programme().parent_path(), local(), profil()})
      fs::create_directories(dossier);
    fs::copy_file(KORVAL_PROGRAMME_WINDOWS, programme());
    env_.definir("LOCALAPPDATA", local().string());
    env_.definir("USERPROFILE", profil().string());
    env_.definir("KORVAL_SANS_DIALOGUE", "1");
    env_.definir("KORVAL_DOUBLE_JOURNAL", journal().string());
    env_.definir("WEBVIEW2_USER_DATA_FOLDER", std::nullopt);
  }

  fs::path programme() const { return racine_.chemin() / "programme" / "KORVAL Domaris Pro.exe"; }
  fs::path local() const { return racine_.chemin() / "local"; }
  fs::path profil() const { return racine_.chemin() / "profil"; }
  fs::path journal() const { return racine_.chemin() / "journal.txt"; }

  void installer_bibliotheque(const char* source) {
    fs::copy_file(source, programme().parent_path() / "libwebview.dll");
  }

  Issue executer() { return Lancement(programme()).attendre(); }

  std::vector<std::string> lignes_du_journal() const {
    std::ifstream fichier(journal(), std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(fichier, ligne);) lignes.push_back(ligne);
    return lignes;
  }

  ::testing::AssertionResult echec_sans_ecriture(const Issue& issue, std::string_view raison) {
    if (issue.code == 0 || issue.code == STILL_ACTIVE)
      return ::testing::AssertionFailure() << "code de sortie " << issue.code;
    if (!issue.erreurs.starts_with(std::string(kEchec) + std::string(raison)))
      return ::testing::AssertionFailure() << "sortie d'erreur : " << issue.erreurs;
    if (!fs::is_empty(local()) || !fs::is_empty(profil()))
      return ::testing::AssertionFailure() << "des fichiers ont été écrits";
    return ::testing::AssertionSuccess();
  }

  tests::DossierTemporaire racine_;
  tests::Environnement env_;
};

TEST_F(ProgrammeWindowsTest, SansBibliothequeLeDemarrageEchoueSansRienEcrire) {
  EXPECT_TRUE(echec_sans_ecriture(
      executer(), "la bibliothèque de fenêtre libwebview.dll est introuvable à côté du programme"));
}

TEST_F(ProgrammeWindowsTest, BibliothequeSansUneFonctionRefuseeEnLaNommant) {
  installer_bibliotheque(KORVAL_WEBVIEW_SANS_LIER);
  const auto issue = executer();
  EXPECT_TRUE(echec_sans_ecriture(issue, "la bibliothèque de fenêtre "));
  EXPECT_NE(issue.erreurs.find(" n'a pas la fonction webview_bind"), std::string::npos)
      << issue.erreurs;
}

TEST_F(ProgrammeWindowsTest, SansWebView2LeDemarrageEchoueSansRienEcrire) {
  if (webview2_installe()) GTEST_SKIP() << "le moteur WebView2 est installé sur cette machine";
  installer_bibliotheque(KORVAL_WEBVIEW_DOUBLE);
  EXPECT_TRUE(echec_sans_ecriture(executer(),
                                  "le moteur Microsoft Edge WebView2 est absent de ce Windows"));
  EXPECT_FALSE(fs::exists(journal()));  // the library was never asked for a window
}

TEST_F(ProgrammeWindowsTest, PortDeLaFenetrePrisLeDemarrageEchoueSansRienEcrire) {
  const WebView2Declare moteur;
  installer_bibliotheque(KORVAL_WEBVIEW_DOUBLE);
  const auto occupant = plateforme::ouvrir_ecoute("127.0.0.1", 47819);
  ASSERT_TRUE(occupant) << occupant.error();
  EXPECT_TRUE(echec_sans_ecriture(executer(), "le port 47819 de 127.0.0.1, "));
}

TEST_F(ProgrammeWindowsTest, FenetreRefuseeParLeMoteurEstUnEchecDeDemarrage) {
  const WebView2Declare moteur;
  installer_bibliotheque(KORVAL_WEBVIEW_DOUBLE);
  env_.definir("KORVAL_DOUBLE_SANS_FENETRE", "1");
  const auto issue = executer();
  EXPECT_EQ(issue.code, 1u);
  std::string attendu(kEchec);
  attendu +=
      "Microsoft Edge WebView2 n'a pas pu ouvrir la fenêtre (moteur absent, endommagé ou "
      "refusé)\r\n";
  EXPECT_EQ(issue.erreurs, attendu);
}

TEST_F(ProgrammeWindowsTest, FenetreMiseEnPlaceDansLOrdreEtPageServie) {
  const WebView2Declare moteur;
  installer_bibliotheque(KORVAL_WEBVIEW_DOUBLE);
  const auto issue = executer();
  EXPECT_EQ(issue.code, 0u);
  EXPECT_EQ(issue.erreurs, "");

  const fs::path document = profil() / "Documents" / "KORVAL Domaris Pro" / "essai.csv";
  const std::string chemin_json = nlohmann::json(document.string()).dump();
  const std::vector<std::string> attendu = {
      "webview_create 0 nulle " + (local() / "KORVAL" / "com.korval.domaris" / "webview").string(),
      std::string("webview_set_title ") + kTitre,
      "webview_set_size 1200 800 0",
      "webview_set_size 360 560 1",
      "webview_get_window",
      "webview_bind korvalPont",
      "webview_init korvalInvoquer",
      "webview_navigate http://127.0.0.1:47819/",
      "webview_run",
      "page 200 politique racine",
      R"(webview_return 1 1 "Commande refusée : page extérieure à l'application")",
      "webview_return 2 0 " + nlohmann::json(chemin_json).dump(),
      "webview_destroy",
  };
  EXPECT_EQ(lignes_du_journal(), attendu);
  std::ifstream fichier(document, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}), "ABC");
}

// The library that the package ships, with every function the program takes.
TEST_F(ProgrammeWindowsTest, LaBibliothequeLivreeOuvreLaFenetre) {
  installer_bibliotheque(KORVAL_WEBVIEW_LIVREE);
  if (tests::sous_wine()) {
    // Wine has no WebView2: the library loads and gives the program every function
    // it asks for, but webview_create gives no window.
    const WebView2Declare moteur;
    const auto issue = executer();
    EXPECT_EQ(issue.code, 1u);
    EXPECT_TRUE(issue.erreurs.starts_with(std::string(kEchec) +
                                          "Microsoft Edge WebView2 n'a pas pu ouvrir la fenêtre"))
        << issue.erreurs;
    return;
  }
  if (!webview2_installe())
    GTEST_SKIP() << "le moteur WebView2 n'est pas installé sur cette machine";
  Lancement lancement(programme());
  HWND fenetre = nullptr;
  for (int essai = 0; essai < 600 && fenetre == nullptr; ++essai) {
    ::Sleep(50);
    fenetre = ::FindWindowW(nullptr, utf16(kTitre).c_str());
  }
  ASSERT_NE(fenetre, nullptr) << "aucune fenêtre « " << kTitre << " »";
  ::PostMessageW(fenetre, WM_CLOSE, 0, 0);
  const auto issue = lancement.attendre();
  EXPECT_EQ(issue.code, 0u) << issue.erreurs;
}

}  // namespace
}  // namespace korval::coquille
