// Owner-only access lists of the Windows platform layer.
#include "plateforme/windows_acces.hpp"

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <vector>

#include "plateforme/plateforme.hpp"
#include "plateforme/windows_texte.hpp"

namespace korval::plateforme::windows {
namespace {

// The current user's SID as text ("S-1-5-21-…").
std::expected<std::wstring, std::string> sid_utilisateur() {
  HANDLE jeton = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &jeton))
    return std::unexpected(derniere_erreur());
  // Closes the token on every return below.
  std::unique_ptr<void, decltype(&::CloseHandle)> garde(jeton, &::CloseHandle);
  DWORD taille = 0;
  ::GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
  std::vector<unsigned char> tampon(taille);
  if (!::GetTokenInformation(jeton, TokenUser, tampon.data(), taille, &taille))
    return std::unexpected(derniere_erreur());
  wchar_t* texte = nullptr;
  // The text is allocated by the system; it is copied into a std::wstring, then freed with
  // LocalFree.
  if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(tampon.data())->User.Sid, &texte))
    return std::unexpected(derniere_erreur());
  std::wstring sid(texte);
  ::LocalFree(texte);
  return sid;
}

}  // namespace

std::expected<AccesProprietaire, std::string> AccesProprietaire::creer() {
  const auto sid = sid_utilisateur();
  if (!sid) return std::unexpected(sid.error());
  // P: protected (nothing inherited from the parent); one ACE: full access for the
  // user, passed down to the files and folders it will hold (OICI).
  const std::wstring sddl = L"D:P(A;OICI;FA;;;" + *sid + L")";
  PSECURITY_DESCRIPTOR descripteur = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descripteur, nullptr))
    return std::unexpected(derniere_erreur());
  // The descriptor was allocated by the conversion; the object now owns it and frees it with
  // LocalFree.
  return AccesProprietaire(descripteur);
}

AccesProprietaire::AccesProprietaire(PSECURITY_DESCRIPTOR descripteur)
    : descripteur_(descripteur),
      attributs_{.nLength = sizeof(SECURITY_ATTRIBUTES),
                 .lpSecurityDescriptor = descripteur,
                 .bInheritHandle = FALSE} {}

AccesProprietaire::AccesProprietaire(AccesProprietaire&& autre) noexcept
    : AccesProprietaire(autre.descripteur_) {
  autre.descripteur_ = nullptr;
}

AccesProprietaire::~AccesProprietaire() {
  if (descripteur_ != nullptr) ::LocalFree(descripteur_);
}

std::expected<void, std::string> AccesProprietaire::appliquer(
    const std::filesystem::path& chemin) const {
  BOOL presente = FALSE, par_defaut = FALSE;
  PACL liste = nullptr;
  // The list points inside the descriptor made by creer, so there is nothing to free here.
  if (!::GetSecurityDescriptorDacl(descripteur_, &presente, &liste, &par_defaut))
    return std::unexpected(derniere_erreur());
  std::wstring nom = chemin.wstring();
  // PROTECTED_DACL_SECURITY_INFORMATION stops the parent's entries from being inherited; owner and
  // group are left as they are.
  const DWORD erreur = ::SetNamedSecurityInfoW(
      nom.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
      nullptr, nullptr, liste, nullptr);
  if (erreur != ERROR_SUCCESS) return std::unexpected(message_systeme(static_cast<int>(erreur)));
  return {};
}

}  // namespace korval::plateforme::windows
