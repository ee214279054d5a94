// The tests' system helpers on Windows.
#include "systeme_test.hpp"

// winsock2.h before anything that includes windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <vector>

namespace korval::tests {
namespace {

std::wstring large(const std::string& texte) {
  // UTF-16 never needs more units than the UTF-8 bytes it comes from, so the input size is enough;
  // the result is then cut to the count actually written, which is 0 when conversion fails.
  std::wstring resultat(texte.size(), L'\0');
  resultat.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                            resultat.data(), static_cast<int>(resultat.size()))));
  return resultat;
}

SOCKET s(SocketClient socket) { return static_cast<SOCKET>(socket); }

// A size query comes first, then the real call fills a buffer that holds the TOKEN_USER and the
// SID it points to, so the SID is valid only while the returned vector lives.
std::vector<unsigned char> utilisateur_courant() {
  HANDLE jeton = nullptr;
  ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &jeton);
  DWORD taille = 0;
  ::GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
  std::vector<unsigned char> tampon(taille);
  ::GetTokenInformation(jeton, TokenUser, tampon.data(), taille, &taille);
  ::CloseHandle(jeton);
  return tampon;
}

}  // namespace

std::filesystem::path creer_dossier_temporaire() {
  // Names join the process id and a counter shared by all threads, and when CreateDirectoryW
  // fails, for instance on a name left by an earlier run, the next number is tried.
  static std::atomic<unsigned> compteur{0};
  while (true) {
    const auto chemin = std::filesystem::temp_directory_path() /
                        ("korval-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
                         std::to_string(compteur++));
    if (::CreateDirectoryW(chemin.c_str(), nullptr)) return chemin;
  }
}

std::optional<std::string> lire_variable(const std::string& nom) {
  // Called with no buffer, GetEnvironmentVariableW returns the size needed including the
  // terminating null, and 0 is taken to mean the variable is absent.
  const DWORD taille = ::GetEnvironmentVariableW(large(nom).c_str(), nullptr, 0);
  if (taille == 0) return std::nullopt;
  std::wstring valeur(taille, L'\0');
  // The second call returns the length without that null, which trims the string.
  valeur.resize(::GetEnvironmentVariableW(large(nom).c_str(), valeur.data(), taille));
  // The wide value goes back to a narrow string through std::filesystem::path.
  return std::filesystem::path(valeur).string();
}

// A null value deletes the variable, and the temporary from large(*valeur) lives until the call
// returns, so its c_str() stays valid.
void ecrire_variable(const std::string& nom, const std::optional<std::string>& valeur) {
  ::SetEnvironmentVariableW(large(nom).c_str(), valeur ? large(*valeur).c_str() : nullptr);
}

::testing::AssertionResult reserve_au_proprietaire(const std::filesystem::path& chemin) {
  PACL liste = nullptr;
  PSECURITY_DESCRIPTOR descripteur = nullptr;
  if (::GetNamedSecurityInfoW(chemin.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &liste, nullptr, &descripteur) != ERROR_SUCCESS)
    return ::testing::AssertionFailure() << "liste d'accès illisible";
  // liste points into this descriptor, so it is read only while garde keeps the descriptor alive,
  // and LocalFree releases it on every return.
  std::unique_ptr<void, decltype(&::LocalFree)> garde(descripteur, &::LocalFree);
  SECURITY_DESCRIPTOR_CONTROL controle = 0;
  DWORD revision = 0;
  ::GetSecurityDescriptorControl(descripteur, &controle, &revision);
  // The SDDL text is used only to make the inheritance failure message readable.
  wchar_t* sddl = nullptr;
  ::ConvertSecurityDescriptorToStringSecurityDescriptorW(descripteur, SDDL_REVISION_1,
                                                         DACL_SECURITY_INFORMATION, &sddl, nullptr);
  const std::string lisible = sddl ? std::filesystem::path(sddl).string() : "?";
  if (sddl) ::LocalFree(sddl);
  // SE_DACL_PROTECTED means the parent folder's entries are not inherited, so the list is exactly
  // what was set on the object.
  if ((controle & SE_DACL_PROTECTED) == 0)
    return ::testing::AssertionFailure()
           << "la liste hérite encore du dossier parent : " << lisible;
  // A null list grants everyone access and is reported as 0 entries; any count other than one
  // fails.
  if (liste == nullptr || liste->AceCount != 1)
    return ::testing::AssertionFailure() << (liste ? liste->AceCount : 0) << " entrées, attendu 1";
  void* entree = nullptr;
  ::GetAce(liste, 0, &entree);
  const auto* acces = static_cast<ACCESS_ALLOWED_ACE*>(entree);
  const auto utilisateur = utilisateur_courant();
  // utilisateur stays alive through the comparison because sid points into its buffer.
  const PSID sid = reinterpret_cast<const TOKEN_USER*>(utilisateur.data())->User.Sid;
  // SidStart is the first DWORD of the SID stored inside the ACE, so its address is the SID
  // itself.
  if (acces->Header.AceType != ACCESS_ALLOWED_ACE_TYPE ||
      !::EqualSid(const_cast<DWORD*>(&acces->SidStart), sid))
    return ::testing::AssertionFailure() << "l'entrée n'autorise pas l'utilisateur courant";
  // Every FILE_ALL_ACCESS bit must be present, and extra bits are allowed.
  if ((acces->Mask & FILE_ALL_ACCESS) != FILE_ALL_ACCESS)
    return ::testing::AssertionFailure() << "accès partiel : " << std::hex << acces->Mask;
  return ::testing::AssertionSuccess();
}

std::optional<std::string> installer_ouvreur_temoin(const std::filesystem::path&,
                                                    const std::filesystem::path&) {
  return std::nullopt;
}

::testing::AssertionResult creer_lien_symbolique(const std::filesystem::path& cible,
                                                 const std::filesystem::path& lien, bool dossier) {
  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE lets a user without administrator rights create
  // the link when developer mode is on.
  const DWORD options =
      SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (dossier ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
  if (!::CreateSymbolicLinkW(lien.c_str(), cible.c_str(), options))
    return ::testing::AssertionFailure() << "CreateSymbolicLinkW : erreur " << ::GetLastError();
  // A reported success is confirmed by looking the link up on disk.
  if (::GetFileAttributesW(lien.c_str()) == INVALID_FILE_ATTRIBUTES)
    return ::testing::AssertionFailure()
           << "CreateSymbolicLinkW a réussi mais le lien n'existe pas";
  return ::testing::AssertionSuccess();
}

bool sous_wine() {
  // Wine's ntdll exports wine_get_version, and the Windows ntdll does not.
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

SocketClient connecter_boucle(std::uint16_t port, int tampon_reception, const char* depuis) {
  // Winsock is started once per process through thread-safe static initialisation, and every later
  // call reuses that result.
  static const bool demarre = [] {
    WSADATA donnees{};
    return ::WSAStartup(MAKEWORD(2, 2), &donnees) == 0;
  }();
  if (!demarre) return -1;
  const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket == INVALID_SOCKET) return -1;
  if (tampon_reception > 0)
    regler_tampon_reception(static_cast<SocketClient>(socket), tampon_reception);
  sockaddr_in source{};
  source.sin_family = AF_INET;
  ::inet_pton(AF_INET, depuis, &source.sin_addr);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(port);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(socket, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    ::closesocket(socket);
    return -1;
  }
  // Windows takes SO_RCVTIMEO as a DWORD in milliseconds rather than a timeval.
  const DWORD attente = 20000;
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&attente),
               sizeof attente);
  return static_cast<SocketClient>(socket);
}

std::ptrdiff_t envoyer_brut(SocketClient socket, const char* octets, std::size_t taille) {
  // The size is narrowed to int because Winsock's send and recv take an int length.
  return ::send(s(socket), octets, static_cast<int>(taille), 0);
}

std::ptrdiff_t recevoir_brut(SocketClient socket, char* tampon, std::size_t taille) {
  return ::recv(s(socket), tampon, static_cast<int>(taille), 0);
}

bool attendre_lisible(SocketClient socket, int millisecondes) {
  // POLLRDNORM is Winsock's flag for ordinary readable data, and a closed peer also wakes the
  // poll.
  WSAPOLLFD attente{.fd = s(socket), .events = POLLRDNORM, .revents = 0};
  return ::WSAPoll(&attente, 1, millisecondes) > 0;
}

void regler_tampon_reception(SocketClient socket, int taille) {
  ::setsockopt(s(socket), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&taille),
               sizeof taille);
}

void fermer_client(SocketClient socket) { ::closesocket(s(socket)); }

}  // namespace korval::tests
