// Opening a file or a link with the user's default program on Windows: the
// command interpreter's "start", in a process without a console window.
#include "plateforme/plateforme.hpp"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "plateforme/windows_texte.hpp"

namespace korval::plateforme {
namespace {

constexpr std::wstring_view kVariableCible = L"KORVAL_CIBLE";

// The current environment plus KORVAL_CIBLE=<target>, as CreateProcessW takes it.
std::wstring environnement_avec_cible(const std::wstring& cible) {
  std::wstring bloc;
  wchar_t* actuel = ::GetEnvironmentStringsW();
  for (const wchar_t* entree = actuel; actuel != nullptr && *entree != L'\0';
       entree += std::wcslen(entree) + 1) {
    std::wstring_view texte(entree);
    const bool meme_nom =
        texte.size() > kVariableCible.size() && texte[kVariableCible.size()] == L'=' &&
        std::ranges::equal(
            texte.substr(0, kVariableCible.size()), kVariableCible,
            [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); });
    if (!meme_nom) bloc.append(texte).push_back(L'\0');
  }
  if (actuel != nullptr) ::FreeEnvironmentStringsW(actuel);
  bloc.append(kVariableCible).append(L"=").append(cible).push_back(L'\0');
  bloc.push_back(L'\0');
  return bloc;
}

}  // namespace

// The target never appears on cmd's command line: cmd reads it from a variable
// with delayed expansion (/v:on), which happens after cmd has parsed the line,
// so &, |, ^, %, < and > in a file name or a link are never commands. A quote
// would still end "start"'s argument: no Windows file name holds one and a link
// must have it percent-encoded, so a target holding one is refused.
std::expected<void, std::string> ouvrir_avec_programme_par_defaut(const std::string& cible) {
  const std::wstring large = windows::utf16(cible);
  if (large.empty() || std::ranges::any_of(large, [](wchar_t c) { return c == L'"' || c < 0x20; }))
    return std::unexpected("cible refusée : vide, guillemet ou caractère de contrôle");

  wchar_t systeme[MAX_PATH] = {};
  const UINT taille = ::GetSystemDirectoryW(systeme, MAX_PATH);
  if (taille == 0 || taille >= MAX_PATH) return std::unexpected(windows::derniere_erreur());
  const std::wstring interpreteur = std::wstring(systeme, taille) + L"\\cmd.exe";
  // /d: no AutoRun command from the registry.
  std::wstring ligne = L"\"" + interpreteur + L"\" /d /v:on /c start \"\" \"!" +
                       std::wstring(kVariableCible) + L"!\"";
  std::wstring environnement = environnement_avec_cible(large);

  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  PROCESS_INFORMATION processus{};
  if (!::CreateProcessW(interpreteur.c_str(), ligne.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, environnement.data(),
                        nullptr, &demarrage, &processus))
    return std::unexpected(windows::derniere_erreur());
  // Nobody waits for it.
  ::CloseHandle(processus.hThread);
  ::CloseHandle(processus.hProcess);
  return {};
}

}  // namespace korval::plateforme
