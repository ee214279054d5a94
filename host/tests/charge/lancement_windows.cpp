// Starting and killing the Wi-Fi pilot on Windows.
#include "lancement.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <stdexcept>

namespace korval::wifi::charge {
namespace {

// A pipe whose child end only is inherited.
void tube(HANDLE& lecture, HANDLE& ecriture, bool enfant_lit) {
  SECURITY_ATTRIBUTES heritable{.nLength = sizeof(SECURITY_ATTRIBUTES),
                                .lpSecurityDescriptor = nullptr,
                                .bInheritHandle = TRUE};
  if (!::CreatePipe(&lecture, &ecriture, &heritable, 0)) throw std::runtime_error("CreatePipe");
  ::SetHandleInformation(enfant_lit ? ecriture : lecture, HANDLE_FLAG_INHERIT, 0);
}

std::FILE* flux(HANDLE poignee, int mode, const char* ouverture) {
  return ::_fdopen(::_open_osfhandle(reinterpret_cast<std::intptr_t>(poignee), mode), ouverture);
}

}  // namespace

PiloteLance lancer_pilote(const std::string& executable, const std::string& dossier_local) {
  HANDLE entree_lecture, entree_ecriture, sortie_lecture, sortie_ecriture;
  tube(entree_lecture, entree_ecriture, true);
  tube(sortie_lecture, sortie_ecriture, false);
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  demarrage.dwFlags = STARTF_USESTDHANDLES;
  demarrage.hStdInput = entree_lecture;
  demarrage.hStdOutput = sortie_ecriture;
  demarrage.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  const std::wstring programme = std::filesystem::path(executable).wstring();
  std::wstring ligne =
      L"\"" + programme + L"\" \"" + std::filesystem::path(dossier_local).wstring() + L"\"";
  PROCESS_INFORMATION processus{};
  const BOOL lance = ::CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &demarrage, &processus);
  ::CloseHandle(entree_lecture);
  ::CloseHandle(sortie_ecriture);
  if (!lance) throw std::runtime_error("CreateProcessW");
  ::CloseHandle(processus.hThread);
  return {reinterpret_cast<std::intptr_t>(processus.hProcess),
          flux(entree_ecriture, _O_WRONLY | _O_BINARY, "wb"),
          flux(sortie_lecture, _O_RDONLY | _O_BINARY, "rb")};
}

void tuer_pilote(std::intptr_t processus) {
  const auto poignee = reinterpret_cast<HANDLE>(processus);
  ::TerminateProcess(poignee, 1);
  ::WaitForSingleObject(poignee, INFINITE);
  ::CloseHandle(poignee);
}

}  // namespace korval::wifi::charge
