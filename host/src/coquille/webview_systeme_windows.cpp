// Windows side of the webview library's backend: libwebview.dll beside the
// program, the WebView2 run time, its data folder, the window's icon and the
// message box of a failed start.
#include <windows.h>

#include <array>
#include <tuple>

#include "coquille/webview_systeme.hpp"
#include "plateforme/plateforme.hpp"
#include "plateforme/windows_texte.hpp"

namespace korval::coquille::webview {
namespace {

using plateforme::windows::utf16;
using plateforme::windows::utf8;

constexpr const wchar_t* kNomBibliotheque = L"libwebview.dll";
// The program's icon in its resources (host/windows/application.rc.in).
constexpr WORD kIconeProgramme = 1;

// Where Microsoft's installer registers the WebView2 run time (per machine, in
// either registry view, or per user): the client's version, and the folder the
// webview library's own loader looks for.
constexpr const wchar_t* kCleClient =
    L"SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
constexpr const wchar_t* kCleEtatClient =
    L"SOFTWARE\\Microsoft\\EdgeUpdate\\ClientState\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

std::filesystem::path dossier_executable() {
  std::wstring chemin(MAX_PATH, L'\0');
  for (;;) {
    const DWORD taille =
        ::GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    if (taille == 0) return {};
    if (taille < chemin.size()) {
      chemin.resize(taille);
      return std::filesystem::path(chemin).parent_path();
    }
    chemin.resize(chemin.size() * 2);
  }
}

std::wstring texte_registre(HKEY racine, const wchar_t* cle, const wchar_t* nom, REGSAM vue) {
  HKEY ouverte = nullptr;
  if (::RegOpenKeyExW(racine, cle, 0, KEY_QUERY_VALUE | vue, &ouverte) != ERROR_SUCCESS) return {};
  std::array<wchar_t, 1024> valeur{};
  DWORD taille = sizeof valeur - sizeof(wchar_t);
  const LSTATUS statut =
      ::RegGetValueW(ouverte, nullptr, nom, RRF_RT_REG_SZ, nullptr, valeur.data(), &taille);
  ::RegCloseKey(ouverte);
  return statut == ERROR_SUCCESS ? std::wstring(valeur.data()) : std::wstring();
}

bool webview2_installe() {
  for (HKEY racine : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
    for (REGSAM vue : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
      const std::wstring version = texte_registre(racine, kCleClient, L"pv", vue);
      if (!version.empty() && version != L"0.0.0.0") return true;
      if (!texte_registre(racine, kCleEtatClient, L"EBWebView", vue).empty()) return true;
    }
  return false;
}

void definir(const char* nom, const std::optional<std::string>& valeur) {
  ::SetEnvironmentVariableW(utf16(nom).c_str(), valeur ? utf16(*valeur).c_str() : nullptr);
}

}  // namespace

std::expected<Bibliotheque, std::string> ouvrir_bibliotheque() {
  const auto dossier = dossier_executable();
  const auto chemin = dossier / kNomBibliotheque;
  if (::GetFileAttributesW(chemin.c_str()) == INVALID_FILE_ATTRIBUTES)
    return std::unexpected(
        "la bibliothèque de fenêtre libwebview.dll est introuvable à côté du programme (" +
        utf8(dossier.wstring()) + ") : gardez ensemble les fichiers du paquet de l'application");
  // Its own dependencies are looked for beside it first, then in the system.
  HMODULE module = ::LoadLibraryExW(chemin.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    const DWORD code = ::GetLastError();
    std::string erreur =
        "la bibliothèque de fenêtre " + utf8(chemin.wstring()) +
        " ne se charge pas : " + plateforme::message_systeme(static_cast<int>(code));
    // The file is there: what is missing is what it needs beyond Windows itself.
    if (code == ERROR_MOD_NOT_FOUND)
      erreur +=
          " Il lui faut le runtime Microsoft Visual C++ 2015-2022 pour x64 (MSVCP140.dll, "
          "VCRUNTIME140.dll, VCRUNTIME140_1.dll) : installez « Microsoft Visual C++ "
          "Redistributable » (x64), puis relancez l'application.";
    return std::unexpected(erreur);
  }
  return Bibliotheque{module, utf8(chemin.wstring())};
}

void* symbole(const Bibliotheque& bibliotheque, const char* nom) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(bibliotheque.poignee), nom));
}

std::expected<void, std::string> verifier_moteur() {
  if (!webview2_installe())
    return std::unexpected(std::string(
        "le moteur Microsoft Edge WebView2 est absent de ce Windows : installez « Microsoft Edge "
        "WebView2 Runtime », puis relancez l'application"));
  return {};
}

std::string_view raison_creation_impossible() {
  return "Microsoft Edge WebView2 n'a pas pu ouvrir la fenêtre (moteur absent, endommagé ou "
         "refusé)";
}

DossierVue::DossierVue(const std::filesystem::path& dossier) {
  const char* nom = "WEBVIEW2_USER_DATA_FOLDER";
  anciennes_.emplace_back(nom, plateforme::variable_environnement(nom));
  definir(nom, utf8(dossier.wstring()));
}

DossierVue::~DossierVue() {
  for (const auto& [nom, valeur] : anciennes_) definir(nom, valeur);
}

void habiller_fenetre(void* fenetre) {
  const auto poignee = static_cast<HWND>(fenetre);
  if (poignee == nullptr || !::IsWindow(poignee)) return;
  HINSTANCE programme = ::GetModuleHandleW(nullptr);
  for (const auto& [taille, largeur, hauteur] :
       {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
        std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    HANDLE icone =
        ::LoadImageW(programme, MAKEINTRESOURCEW(kIconeProgramme), IMAGE_ICON,
                     ::GetSystemMetrics(largeur), ::GetSystemMetrics(hauteur), LR_SHARED);
    if (icone != nullptr)
      ::SendMessageW(poignee, WM_SETICON, taille, reinterpret_cast<LPARAM>(icone));
  }
  // A laptop's 1366 × 768 screen, or a larger scale, cannot hold 1200 × 800: the
  // window then opens maximised, so that nothing of a form falls below the screen.
  MONITORINFO moniteur{};
  moniteur.cbSize = sizeof moniteur;
  RECT cadre{};
  if (::GetMonitorInfoW(::MonitorFromWindow(poignee, MONITOR_DEFAULTTONEAREST), &moniteur) &&
      ::GetWindowRect(poignee, &cadre) &&
      (cadre.right - cadre.left > moniteur.rcWork.right - moniteur.rcWork.left ||
       cadre.bottom - cadre.top > moniteur.rcWork.bottom - moniteur.rcWork.top))
    ::ShowWindow(poignee, SW_MAXIMIZE);
}

void montrer_echec(const std::string& ligne) {
  if (plateforme::variable_environnement("KORVAL_SANS_DIALOGUE")) return;
  ::MessageBoxW(nullptr, utf16(ligne).c_str(), L"KORVAL Domaris Pro",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace korval::coquille::webview
