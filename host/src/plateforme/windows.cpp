// Windows implementation of the host's operating-system services, through the
// wide-character API: paths are UTF-8 in the host and UTF-16 at the system.
#include "plateforme/plateforme.hpp"

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cwctype>

#include "plateforme/windows_acces.hpp"
#include "plateforme/windows_texte.hpp"

namespace korval::plateforme {

using windows::derniere_erreur;

namespace {

std::optional<std::wstring> variable_large(const wchar_t* nom) {
  // Asked with no buffer, the call returns the size needed including the terminator, or 0 when the
  // variable is missing; an empty variable needs 1, so both cases give nothing.
  const DWORD taille = ::GetEnvironmentVariableW(nom, nullptr, 0);
  if (taille <= 1) return std::nullopt;
  std::wstring valeur(taille, L'\0');
  // With a buffer, the call returns the count written without the terminator, e.g. 4 then 3 for
  // "abc", so resize drops the trailing null.
  valeur.resize(::GetEnvironmentVariableW(nom, valeur.data(), taille));
  // Empty here means the variable was removed or emptied between the two calls.
  if (valeur.empty()) return std::nullopt;
  return valeur;
}

std::optional<std::filesystem::path> dossier_variable(const wchar_t* nom) {
  if (auto valeur = variable_large(nom)) return std::filesystem::path(*valeur);
  return std::nullopt;
}

// Names that Win32 maps to devices whatever the folder and extension, and names
// whose trailing dots or spaces it would silently drop: neither would be the file
// asked for.
std::optional<std::string> nom_refuse(const std::filesystem::path& nom) {
  // Examples: "nul.txt" gives the base "NUL" and is refused; "Com1 .log" gives "COM1"; "data." is
  // refused for its trailing dot.
  const std::wstring texte = nom.wstring();
  if (!texte.empty() && (texte.back() == L'.' || texte.back() == L' '))
    return "nom terminé par un point ou une espace, refusé par Windows";
  // The base is the text before the first dot (the whole name when there is none), then stripped
  // of trailing spaces and uppercased.
  std::wstring base = texte.substr(0, texte.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  std::ranges::transform(base, base.begin(), [](wchar_t c) { return std::towupper(c); });
  static constexpr std::array<std::wstring_view, 6> appareils = {L"CON", L"PRN",    L"AUX",
                                                                 L"NUL", L"CONIN$", L"CONOUT$"};
  // Covers COM0 to COM9 and LPT0 to LPT9, with ASCII digits only.
  const bool numerote = base.size() == 4 &&
                        (base.starts_with(L"COM") || base.starts_with(L"LPT")) && base[3] >= L'0' &&
                        base[3] <= L'9';
  if (numerote || std::ranges::find(appareils, base) != appareils.end())
    return "nom réservé à un périphérique par Windows (" + windows::utf8(base) + ")";
  return std::nullopt;
}

bool est_dossier(const std::filesystem::path& chemin) {
  // A missing path and a file both give false; only an existing folder gives true.
  const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Creates the last folder of the path; the parents must exist.
std::expected<void, std::string> creer_un_dossier(const std::filesystem::path& dossier,
                                                  SECURITY_ATTRIBUTES* securite) {
  // The last component is checked before creation, so a device name fails with a message instead
  // of reaching the device.
  if (auto refus = nom_refuse(dossier.filename()); refus && !dossier.filename().empty())
    return std::unexpected(*refus);
  // An existing entry is accepted and left with its access list; the next check then requires it
  // to be a folder, so a file with that name gives ERROR_DIRECTORY's text.
  if (!::CreateDirectoryW(dossier.c_str(), securite) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    return std::unexpected(derniere_erreur());
  if (!est_dossier(dossier)) return std::unexpected(message_systeme(ERROR_DIRECTORY));
  return {};
}

}  // namespace

std::optional<std::string> variable_environnement(const char* nom) {
  // The name is converted to UTF-16 for the wide call, and the value back to UTF-8.
  if (auto valeur = variable_large(windows::utf16(nom).c_str())) return windows::utf8(*valeur);
  return std::nullopt;
}

std::optional<std::filesystem::path> dossier_profil() {
  if (auto profil = dossier_variable(L"USERPROFILE")) return profil;
  return dossier_variable(L"HOME");
}

std::optional<std::filesystem::path> dossier_donnees_locales() {
  return dossier_variable(L"LOCALAPPDATA");
}

std::filesystem::path dossier_temporaire() {
  std::wstring chemin(MAX_PATH + 1, L'\0');
  // GetTempPathW returns the length without the terminator, or 0 on failure, which leaves an empty
  // path. Trailing separators are stripped but a root of three characters such as "C:\" is kept
  // whole.
  chemin.resize(::GetTempPathW(static_cast<DWORD>(chemin.size()), chemin.data()));
  while (chemin.size() > 3 && (chemin.back() == L'\\' || chemin.back() == L'/')) chemin.pop_back();
  return std::filesystem::path(chemin);
}

std::expected<void, std::string> creer_dossiers(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> manquants;
  // Walks up from the target, collecting each level that is not yet a folder, until one is. For
  // C:\a\b\c with C:\a present, the list is c then b.
  for (auto chemin = dossier; !chemin.empty() && !est_dossier(chemin);
       chemin = chemin.parent_path()) {
    manquants.push_back(chemin);
    // Stops at a root, whose parent is itself, or at a path with no relative part such as "C:\",
    // so the walk ends even when the root is not a folder.
    if (chemin == chemin.parent_path() || !chemin.has_relative_path()) break;
  }
  // Creation runs outermost first, since creer_un_dossier needs the parent to exist: b, then c.
  for (auto chemin = manquants.rbegin(); chemin != manquants.rend(); ++chemin)
    if (auto cree = creer_un_dossier(*chemin, nullptr); !cree) return cree;
  return {};
}

std::expected<void, std::string> creer_dossier_prive(const std::filesystem::path& dossier) {
  // The parents get the default inherited access; only the last folder is made owner-only.
  if (dossier.has_parent_path())
    if (auto parents = creer_dossiers(dossier.parent_path()); !parents) return parents;
  auto acces = windows::AccesProprietaire::creer();
  if (!acces) return std::unexpected(acces.error());
  // Created owner-only from the start; an existing folder is tightened.
  if (auto cree = creer_un_dossier(dossier, acces->attributs()); !cree) return cree;
  return acces->appliquer(dossier);
}

namespace {

std::expected<void, std::string> ecrire_tout(HANDLE fichier, std::string_view contenu) {
  while (!contenu.empty()) {
    // Each piece is capped at 1 GiB so its size fits a DWORD; WriteFile may write fewer bytes, and
    // only those are dropped from the rest.
    const DWORD morceau = static_cast<DWORD>(std::min<std::size_t>(contenu.size(), 1u << 30));
    DWORD ecrits = 0;
    if (!::WriteFile(fichier, contenu.data(), morceau, &ecrits, nullptr))
      return std::unexpected(derniere_erreur());
    contenu.remove_prefix(ecrits);
  }
  // The flush puts the bytes on disk before deposer_fichier moves the file over the target.
  if (!::FlushFileBuffers(fichier)) return std::unexpected(derniere_erreur());
  return {};
}

// The new content goes to a sibling file first, then is moved to the target's name
// (written through to the disk): a failed write never damages the file it was
// meant to replace. CREATE_NEW with a per-process counter keeps two writers apart;
// the sibling's access list is the file's new one. Without `remplacer` the move
// fails with ERROR_ALREADY_EXISTS when the name is taken.
std::expected<void, RefusCreation> deposer_fichier(const std::filesystem::path& chemin,
                                                   std::string_view contenu,
                                                   SECURITY_ATTRIBUTES* securite, bool remplacer) {
  if (auto refus = nom_refuse(chemin.filename())) return std::unexpected(RefusCreation{false, *refus});
  // Shared by every call in the process and atomic, so concurrent threads never build the same
  // name.
  static std::atomic<unsigned> compteur{0};
  std::filesystem::path provisoire;
  HANDLE fichier = INVALID_HANDLE_VALUE;
  do {
    // The sibling sits in the target's folder, so the move stays within one volume. The loop
    // retries only when the name is already taken; any other error ends it.
    provisoire = chemin.parent_path() / (".korval-" + std::to_string(::GetCurrentProcessId()) +
                                         "-" + std::to_string(compteur++) + ".tmp");
    fichier = ::CreateFileW(provisoire.c_str(), GENERIC_WRITE, 0, securite, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  } while (fichier == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS);
  if (fichier == INVALID_HANDLE_VALUE) return std::unexpected(RefusCreation{false, derniere_erreur()});

  auto ecrit = ecrire_tout(fichier, contenu);
  ::CloseHandle(fichier);
  std::expected<void, RefusCreation> resultat;
  // A failed write skips the move but still reaches the deletion of the sibling.
  if (!ecrit) resultat = std::unexpected(RefusCreation{false, ecrit.error()});
  const DWORD mode = MOVEFILE_WRITE_THROUGH | (remplacer ? MOVEFILE_REPLACE_EXISTING : 0);
  if (resultat && !::MoveFileExW(provisoire.c_str(), chemin.c_str(), mode)) {
    // A folder holding the name may be reported as a denied access: the name is taken all the same.
    const DWORD code = ::GetLastError();
    const bool existe = code == ERROR_ALREADY_EXISTS ||
                        ::GetFileAttributesW(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
    ::SetLastError(code);
    resultat = std::unexpected(RefusCreation{existe, derniere_erreur()});
  }
  // On any failure the sibling is deleted; on success it has become the target.
  if (!resultat) ::DeleteFileW(provisoire.c_str());
  return resultat;
}

std::expected<void, std::string> remplacer_fichier(const std::filesystem::path& chemin,
                                                   std::string_view contenu,
                                                   SECURITY_ATTRIBUTES* securite) {
  auto resultat = deposer_fichier(chemin, contenu, securite, true);
  // Only the message is kept; whether the name was taken is dropped.
  if (!resultat) return std::unexpected(resultat.error().message);
  return {};
}

}  // namespace

std::expected<void, std::string> ecrire_fichier(const std::filesystem::path& chemin,
                                                std::string_view contenu) {
  // With no security attributes the new file gets the access its folder passes down.
  return remplacer_fichier(chemin, contenu, nullptr);
}

std::expected<void, std::string> ecrire_fichier_prive(const std::filesystem::path& chemin,
                                                      std::string_view contenu) {
  auto acces = windows::AccesProprietaire::creer();
  if (!acces) return std::unexpected(acces.error());
  // The sibling is created owner-only, and the move carries that access list to the target's name.
  return remplacer_fichier(chemin, contenu, acces->attributs());
}

std::expected<void, RefusCreation> creer_fichier(const std::filesystem::path& chemin,
                                                 std::string_view contenu) {
  // Without replacement, RefusCreation's first field is true when the name was already taken.
  return deposer_fichier(chemin, contenu, nullptr, false);
}

std::optional<std::string> nom_machine() {
  wchar_t nom[256] = {};
  // On input the capacity in characters; on success the length of the name without its terminator.
  DWORD taille = 256;
  if (!::GetComputerNameExW(ComputerNameDnsHostname, nom, &taille) || taille == 0)
    return std::nullopt;
  return windows::utf8(std::wstring_view(nom, taille));
}

std::expected<std::string, std::string> lire_fichier(const std::filesystem::path& chemin) {
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS: only files are read.
  const HANDLE fichier = ::CreateFileW(chemin.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (fichier == INVALID_HANDLE_VALUE) return std::unexpected(derniere_erreur());
  std::expected<std::string, std::string> contenu = std::string();
  char morceau[65536];
  // The loop ends on a read error or on a read of 0 bytes, which is the end of the file.
  while (contenu) {
    DWORD lus = 0;
    if (!::ReadFile(fichier, morceau, sizeof morceau, &lus, nullptr))
      contenu = std::unexpected(derniere_erreur());
    else if (lus == 0)
      break;
    else
      contenu->append(morceau, lus);
  }
  ::CloseHandle(fichier);
  return contenu;
}

std::expected<void, std::string> octets_aleatoires(std::span<std::byte> tampon) {
  while (!tampon.empty()) {
    // Pieces are capped at 1 GiB so each size fits a ULONG; a negative NTSTATUS is a failure.
    const ULONG morceau = static_cast<ULONG>(std::min<std::size_t>(tampon.size(), 1u << 30));
    const NTSTATUS statut = ::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(tampon.data()),
                                              morceau, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (statut < 0) return std::unexpected("générateur aléatoire du système indisponible");
    tampon = tampon.subspan(morceau);
  }
  return {};
}

char32_t minuscule_unicode(char32_t point) {
  // Values beyond U+10FFFF and the surrogate range are not characters and come back unchanged.
  if (point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return point;
  // Invariant mapping, the same whatever the user's language.
  std::wstring texte;
  if (point <= 0xFFFF) {
    texte.push_back(static_cast<wchar_t>(point));
  } else {
    // Encodes as a surrogate pair, e.g. U+10400: 0x400 above 0x10000 gives 0xD801 then 0xDC00. Its
    // lowercase 0xD801 0xDC28 decodes as 0x10000 + (1 << 10) + 0x28 = U+10428.
    texte.push_back(static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10)));
    texte.push_back(static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
  }
  wchar_t minuscule[4] = {};
  const int taille =
      ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, texte.c_str(),
                      static_cast<int>(texte.size()), minuscule, 4, nullptr, nullptr, 0);
  if (taille == 1) return minuscule[0];
  if (taille == 2 && minuscule[0] >= 0xD800 && minuscule[0] < 0xDC00)
    return 0x10000 + ((static_cast<char32_t>(minuscule[0]) - 0xD800) << 10) +
           (minuscule[1] - 0xDC00);
  // A mapping into more units, or a failed call returning 0, leaves the point unchanged.
  return point;
}

namespace {

DWORD WINAPI lancer_tache(void* tache) {
  (*static_cast<const std::function<void()>*>(tache))();
  return 0;
}

}  // namespace

std::expected<void, std::string> executer_sur_fil(std::size_t taille_pile,
                                                  const std::function<void()>& tache) {
  // The thread exists only for its stack size, reserved rather than committed by
  // STACK_SIZE_PARAM_IS_A_RESERVATION; the task runs to its end before this function returns.
  const HANDLE fil =
      ::CreateThread(nullptr, taille_pile, lancer_tache, const_cast<std::function<void()>*>(&tache),
                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (fil == nullptr) return std::unexpected(derniere_erreur());
  ::WaitForSingleObject(fil, INFINITE);
  ::CloseHandle(fil);
  return {};
}

// The lock is on the file's first byte; the system drops it when the handle is
// closed or the process ends, whatever way it ends.
std::expected<VerrouExclusif, RefusVerrou> VerrouExclusif::prendre(
    const std::filesystem::path& fichier) {
  // OPEN_ALWAYS creates the lock file when missing. The wide sharing lets other processes open it
  // and meet the lock instead of a sharing error.
  const HANDLE poignee = ::CreateFileW(fichier.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (poignee == INVALID_HANDLE_VALUE)
    return std::unexpected(RefusVerrou{false, derniere_erreur()});
  // A zeroed OVERLAPPED puts the locked range at offset 0, one byte long.
  OVERLAPPED position{};
  // LOCKFILE_FAIL_IMMEDIATELY returns at once when another handle holds the byte, instead of
  // waiting.
  if (!::LockFileEx(poignee, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                    &position)) {
    const DWORD erreur = ::GetLastError();
    ::CloseHandle(poignee);
    return std::unexpected(
        RefusVerrou{erreur == ERROR_LOCK_VIOLATION, message_systeme(static_cast<int>(erreur))});
  }
  return VerrouExclusif(reinterpret_cast<std::intptr_t>(poignee));
}

VerrouExclusif::VerrouExclusif(VerrouExclusif&& autre) noexcept : poignee_(autre.poignee_) {
  // The moved-from lock gets -1, so its destructor closes nothing.
  autre.poignee_ = -1;
}

VerrouExclusif::~VerrouExclusif() {
  // -1 is the value of INVALID_HANDLE_VALUE, which prendre never stores, so it cannot stand for a
  // held lock.
  if (poignee_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(poignee_));
}

}  // namespace korval::plateforme
