// POSIX implementation of the host's operating-system services.
#include "plateforme/plateforme.hpp"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <locale.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <wctype.h>

extern char** environ;

namespace korval::plateforme {

std::optional<std::string> variable_environnement(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (valeur == nullptr || *valeur == '\0') return std::nullopt;
  return std::string(valeur);
}

std::optional<std::filesystem::path> dossier_profil() {
  if (auto profil = variable_environnement("USERPROFILE")) return std::filesystem::path(*profil);
  if (auto maison = variable_environnement("HOME")) return std::filesystem::path(*maison);
  return std::nullopt;
}

std::optional<std::filesystem::path> dossier_donnees_locales() {
  if (auto local = variable_environnement("LOCALAPPDATA")) return std::filesystem::path(*local);
  if (auto xdg = variable_environnement("XDG_DATA_HOME")) return std::filesystem::path(*xdg);
  if (auto maison = variable_environnement("HOME"))
    return std::filesystem::path(*maison) / ".local" / "share";
  return std::nullopt;
}

std::filesystem::path dossier_temporaire() {
  return std::filesystem::path(variable_environnement("TMPDIR").value_or("/tmp"));
}

std::string message_systeme(int code_erreur) { return std::strerror(code_erreur); }

std::expected<void, std::string> creer_dossiers(const std::filesystem::path& dossier) {
  std::error_code erreur;
  std::filesystem::create_directories(dossier, erreur);
  // create_directories reports success without creating anything when the path
  // exists as a file; the later write would fail less clearly, so check here.
  if (!erreur && !std::filesystem::is_directory(dossier, erreur) && !erreur)
    erreur = std::make_error_code(std::errc::not_a_directory);
  if (erreur) return std::unexpected(erreur.message());
  return {};
}

std::expected<void, std::string> creer_dossier_prive(const std::filesystem::path& dossier) {
  if (dossier.has_parent_path())
    if (auto parents = creer_dossiers(dossier.parent_path()); !parents) return parents;
  // Created owner-only from the start; an existing folder is tightened.
  if (::mkdir(dossier.c_str(), S_IRWXU) != 0 && errno != EEXIST)
    return std::unexpected(message_systeme(errno));
  struct stat infos {};
  if (::stat(dossier.c_str(), &infos) != 0) return std::unexpected(message_systeme(errno));
  if (!S_ISDIR(infos.st_mode)) return std::unexpected(message_systeme(ENOTDIR));
  if (::chmod(dossier.c_str(), S_IRWXU) != 0) return std::unexpected(message_systeme(errno));
  return {};
}

namespace {

std::expected<void, std::string> ecrire_tout(int descripteur, std::string_view contenu) {
  while (!contenu.empty()) {
    const ssize_t ecrits = ::write(descripteur, contenu.data(), contenu.size());
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(message_systeme(errno));
    }
    contenu.remove_prefix(static_cast<std::size_t>(ecrits));
  }
  return {};
}

// The new content goes to a sibling file first: a failed write never damages the
// file it was meant to replace. Its name is short whatever the file's own length,
// so that any name the system accepts can be written; O_EXCL with a per-process
// counter keeps two writers apart. The mode (less the umask) is the file's new mode.
std::expected<std::string, std::string> ecrire_a_cote(const std::filesystem::path& chemin,
                                                      std::string_view contenu, mode_t mode) {
  static std::atomic<unsigned> compteur{0};
  std::string provisoire;
  int descripteur = -1;
  do {
    provisoire = (chemin.parent_path() / (".korval-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(compteur++) + ".tmp"))
                     .string();
    descripteur = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  } while (descripteur < 0 && errno == EEXIST);
  if (descripteur < 0) return std::unexpected(message_systeme(errno));

  auto resultat = ecrire_tout(descripteur, contenu);
  if (resultat && ::fsync(descripteur) != 0) resultat = std::unexpected(message_systeme(errno));
  if (::close(descripteur) != 0 && resultat) resultat = std::unexpected(message_systeme(errno));
  if (!resultat) {
    ::unlink(provisoire.c_str());
    return std::unexpected(resultat.error());
  }
  return provisoire;
}

std::expected<void, std::string> remplacer_fichier(const std::filesystem::path& chemin,
                                                   std::string_view contenu, mode_t mode) {
  const auto provisoire = ecrire_a_cote(chemin, contenu, mode);
  if (!provisoire) return std::unexpected(provisoire.error());
  if (::rename(provisoire->c_str(), chemin.c_str()) == 0) return {};
  const int erreur = errno;
  ::unlink(provisoire->c_str());
  return std::unexpected(message_systeme(erreur));
}

}  // namespace

std::expected<void, std::string> ecrire_fichier(const std::filesystem::path& chemin,
                                                std::string_view contenu) {
  return remplacer_fichier(chemin, contenu, 0666);
}

std::expected<void, std::string> ecrire_fichier_prive(const std::filesystem::path& chemin,
                                                      std::string_view contenu) {
  return remplacer_fichier(chemin, contenu, S_IRUSR | S_IWUSR);
}

// A hard link takes the name only while it is free (rename would replace a file
// created meanwhile); the sibling's own name then goes.
std::expected<void, RefusCreation> creer_fichier(const std::filesystem::path& chemin,
                                                 std::string_view contenu) {
  const auto provisoire = ecrire_a_cote(chemin, contenu, 0666);
  if (!provisoire) return std::unexpected(RefusCreation{false, provisoire.error()});
  const int lie = ::link(provisoire->c_str(), chemin.c_str());
  const int erreur = errno;
  ::unlink(provisoire->c_str());
  if (lie == 0) return {};
  return std::unexpected(RefusCreation{erreur == EEXIST, message_systeme(erreur)});
}

std::optional<std::string> nom_machine() {
  char nom[256] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0') return std::nullopt;
  std::string resultat(nom);
  return resultat.substr(0, resultat.find('.'));
}

std::expected<std::string, std::string> lire_fichier(const std::filesystem::path& chemin) {
  const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return std::unexpected(message_systeme(errno));
  struct stat infos {};
  std::expected<std::string, std::string> contenu = std::string();
  // A folder opens like a file here; only regular files have content to give.
  if (::fstat(descripteur, &infos) != 0) contenu = std::unexpected(message_systeme(errno));
  else if (!S_ISREG(infos.st_mode)) contenu = std::unexpected(message_systeme(EISDIR));
  char morceau[65536];
  while (contenu) {
    const ssize_t lus = ::read(descripteur, morceau, sizeof morceau);
    if (lus == 0) break;
    if (lus < 0 && errno != EINTR) contenu = std::unexpected(message_systeme(errno));
    if (lus > 0) contenu->append(morceau, static_cast<std::size_t>(lus));
  }
  ::close(descripteur);
  return contenu;
}

std::expected<void, std::string> octets_aleatoires(std::span<std::byte> tampon) {
  while (!tampon.empty()) {
    const ssize_t lus = ::getrandom(tampon.data(), tampon.size(), 0);
    if (lus < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(message_systeme(errno));
    }
    tampon = tampon.subspan(static_cast<std::size_t>(lus));
  }
  return {};
}

char32_t minuscule_unicode(char32_t point) {
  // The process's own locale may be "C", whose mapping stops at ASCII: use the
  // built-in UTF-8 locale explicitly, once.
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 == locale_t{})
    return point >= U'A' && point <= U'Z' ? point - U'A' + U'a' : point;
  return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(point), utf8));
}

std::expected<void, std::string> ouvrir_avec_programme_par_defaut(const std::string& cible) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int flux : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&actions, flux, "/dev/null", O_RDWR, 0);
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  // Its own session, so that the opened program outlives the host and ignores its signals.
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSID);

  std::string programme = "xdg-open";
  std::string argument = cible;
  char* arguments[] = {programme.data(), argument.data(), nullptr};
  pid_t processus = 0;
  const int erreur = ::posix_spawnp(&processus, programme.c_str(), &actions, &attributs,
                                    arguments, environ);
  posix_spawnattr_destroy(&attributs);
  posix_spawn_file_actions_destroy(&actions);
  if (erreur != 0) return std::unexpected(message_systeme(erreur));
  // Reap it in the background so it never lingers as a zombie; nobody waits for it.
  std::thread([processus] {
    int statut = 0;
    while (::waitpid(processus, &statut, 0) < 0 && errno == EINTR) {}
  }).detach();
  return {};
}

namespace {

void* lancer_tache(void* tache) {
  (*static_cast<const std::function<void()>*>(tache))();
  return nullptr;
}

}  // namespace

std::expected<void, std::string> executer_sur_fil(std::size_t taille_pile,
                                                  const std::function<void()>& tache) {
  pthread_attr_t attributs;
  if (int erreur = pthread_attr_init(&attributs); erreur != 0)
    return std::unexpected(message_systeme(erreur));
  int erreur = pthread_attr_setstacksize(&attributs, taille_pile);
  pthread_t fil{};
  if (erreur == 0)
    erreur = pthread_create(&fil, &attributs, lancer_tache,
                            const_cast<std::function<void()>*>(&tache));
  pthread_attr_destroy(&attributs);
  if (erreur != 0) return std::unexpected(message_systeme(erreur));
  pthread_join(fil, nullptr);
  return {};
}

std::expected<VerrouExclusif, RefusVerrou> VerrouExclusif::prendre(
    const std::filesystem::path& fichier) {
  const int descripteur = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descripteur < 0) return std::unexpected(RefusVerrou{false, message_systeme(errno)});
  if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(descripteur);
    return std::unexpected(RefusVerrou{erreur == EWOULDBLOCK, message_systeme(erreur)});
  }
  return VerrouExclusif(descripteur);
}

VerrouExclusif::VerrouExclusif(VerrouExclusif&& autre) noexcept : poignee_(autre.poignee_) {
  autre.poignee_ = -1;
}

VerrouExclusif::~VerrouExclusif() {
  if (poignee_ >= 0) ::close(static_cast<int>(poignee_));
}

}  // namespace korval::plateforme
