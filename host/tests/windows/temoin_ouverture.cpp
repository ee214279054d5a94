// Stand-in for a program that the tests open through cmd's "start": writes the
// full path it was started from into the file that KORVAL_TRACE names.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int main() {
  std::wstring chemin(32768, L'\0');
  chemin.resize(::GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size())));
  std::wstring trace(32768, L'\0');
  trace.resize(
      ::GetEnvironmentVariableW(L"KORVAL_TRACE", trace.data(), static_cast<DWORD>(trace.size())));
  if (trace.empty()) return 1;
  // Written beside, then renamed: the test never reads half a trace.
  const std::filesystem::path fichier(trace), provisoire(trace + L".tmp");
  std::ofstream(provisoire, std::ios::binary) << std::filesystem::path(chemin).string();
  std::filesystem::rename(provisoire, fichier);
  return 0;
}
