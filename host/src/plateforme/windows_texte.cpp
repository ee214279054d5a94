// UTF-8 / UTF-16 conversions and system error texts of the Windows platform layer.
#include "plateforme/windows_texte.hpp"

#include <windows.h>

#include "plateforme/plateforme.hpp"

namespace korval::plateforme {

namespace windows {

std::wstring utf16(std::string_view texte) {
  if (texte.empty()) return {};
  const int taille =
      ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), nullptr, 0);
  std::wstring resultat(static_cast<std::size_t>(taille), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), resultat.data(),
                        taille);
  return resultat;
}

std::string utf8(std::wstring_view texte) {
  if (texte.empty()) return {};
  const int taille = ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                           nullptr, 0, nullptr, nullptr);
  std::string resultat(static_cast<std::size_t>(taille), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), resultat.data(),
                        taille, nullptr, nullptr);
  return resultat;
}

std::string derniere_erreur() { return message_systeme(static_cast<int>(::GetLastError())); }

}  // namespace windows

// The text comes in the user's language (French on a French system), without
// the line break that the system puts at its end.
std::string message_systeme(int code_erreur) {
  wchar_t* texte = nullptr;
  const DWORD longueur = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code_erreur), 0, reinterpret_cast<wchar_t*>(&texte), 0, nullptr);
  if (longueur == 0 || texte == nullptr) return "erreur système " + std::to_string(code_erreur);
  std::wstring message(texte, longueur);
  ::LocalFree(texte);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return windows::utf8(message);
}

}  // namespace korval::plateforme
