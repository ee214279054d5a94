// Stand-in for the webview library in the Windows tests, built from the host's
// own declarations of its C interface. It writes each call the program makes, one
// line each, into the file named by KORVAL_DOUBLE_JOURNAL. Its event loop plays
// what WebView2 would do with the page: it fetches the address the program
// navigated to, over the loopback, then calls the bound function twice (as a
// foreign frame would, without the page's token, then as the injected script
// would, to save a file), and returns once both are answered, as if the window had
// closed. Built a second time without webview_bind, as a library lacking a function.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <string>

#include "coquille/webview_c.hpp"

namespace {

struct Double {
  std::string adresse;
  std::string script;
  void (*lie)(const char*, const char*, void*) = nullptr;
  void* argument = nullptr;
  std::mutex verrou;
  std::condition_variable reveil;
  std::deque<std::function<void()>> confies;
  int reponses = 0;
};

// From the process's environment block, as WebView2 reads it (the C run time's
// copy does not see what the program sets after its start).
std::optional<std::wstring> variable(const wchar_t* nom) {
  wchar_t valeur[4096];
  const DWORD taille = ::GetEnvironmentVariableW(nom, valeur, 4096);
  if (taille == 0 || taille >= 4096) return std::nullopt;
  return std::wstring(valeur, taille);
}

std::string utf8(const std::wstring& texte) {
  std::string octets(texte.size() * 3, '\0');
  octets.resize(::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                      octets.data(), static_cast<int>(octets.size()), nullptr,
                                      nullptr));
  return octets;
}

void noter(const std::string& ligne) {
  if (const auto journal = variable(L"KORVAL_DOUBLE_JOURNAL"))
    std::ofstream(std::filesystem::path(*journal), std::ios::app | std::ios::binary)
        << ligne << '\n';
}

Double& double_de(webview_t w) { return *static_cast<Double*>(w); }

// GET of an http://127.0.0.1:<port>/ address, as a web view would ask it.
std::string telecharger(const std::string& adresse) {
  std::smatch parties;
  if (!std::regex_match(adresse, parties, std::regex(R"(http://(127\.0\.0\.1):(\d+)(/.*))")))
    return {};
  WSADATA wsa;
  ::WSAStartup(MAKEWORD(2, 2), &wsa);
  SOCKET prise = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in cible{};
  cible.sin_family = AF_INET;
  cible.sin_port = ::htons(static_cast<u_short>(std::stoi(parties[2])));
  ::inet_pton(AF_INET, parties[1].str().c_str(), &cible.sin_addr);
  std::string reponse;
  if (::connect(prise, reinterpret_cast<sockaddr*>(&cible), sizeof cible) == 0) {
    const std::string requete = "GET " + parties[3].str() +
                                " HTTP/1.1\r\nHost: " + parties[1].str() + ":" + parties[2].str() +
                                "\r\n\r\n";
    ::send(prise, requete.data(), static_cast<int>(requete.size()), 0);
    char morceau[65536];
    for (int lus; (lus = ::recv(prise, morceau, sizeof morceau, 0)) > 0;)
      reponse.append(morceau, lus);
  }
  ::closesocket(prise);
  return reponse;
}

// "page <status> [politique] [racine]": the answer's status, whether it carries
// the content-security policy, and whether its body is the interface's page.
std::string resume_page(const std::string& reponse) {
  std::string resume = "page " + reponse.substr(9, 3);
  if (reponse.find("\r\nContent-Security-Policy: default-src 'self'") != std::string::npos)
    resume += " politique";
  if (reponse.find("<div id=\"root\"></div>") != std::string::npos) resume += " racine";
  return resume;
}

}  // namespace

extern "C" {

__declspec(dllexport) webview_t webview_create(int debug, void* window) {
  noter("webview_create " + std::to_string(debug) + " " + (window ? "fenetre" : "nulle") + " " +
        utf8(variable(L"WEBVIEW2_USER_DATA_FOLDER").value_or(L"-")));
  if (variable(L"KORVAL_DOUBLE_SANS_FENETRE")) return nullptr;
  return new Double;
}

__declspec(dllexport) webview_error_t webview_destroy(webview_t w) {
  noter("webview_destroy");
  delete &double_de(w);
  return 0;
}

__declspec(dllexport) webview_error_t webview_run(webview_t w) {
  noter("webview_run");
  auto& d = double_de(w);
  noter(resume_page(telecharger(d.adresse)));
  // The token is the one 64-digit hexadecimal text of the injected script.
  std::smatch jeton;
  std::regex_search(d.script, jeton, std::regex("[0-9a-f]{64}"));
  const std::string appel =
      R"({"commande":"enregistrer_fichier_local","arguments":"{\"dossierApp\":\"KORVAL Domaris Pro\",\"nomFichier\":\"essai.csv\",\"contenuBase64\":\"QUJD\",\"ouvrirApres\":false}"})";
  const auto texte_json = [](const std::string& texte) {
    std::string echappe = "\"";
    for (char c : texte) echappe += (c == '"' || c == '\\') ? std::string{'\\', c} : std::string{c};
    return echappe + "\"";
  };
  d.lie("1", ("[\"faux\"," + texte_json(appel) + "]").c_str(), d.argument);
  d.lie("2", ("[\"" + jeton.str() + "\"," + texte_json(appel) + "]").c_str(), d.argument);
  // The answers that come from other threads run here, on the loop's thread.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::unique_lock verrou(d.verrou);
  while (d.reponses < 2) {
    if (!d.reveil.wait_until(verrou, limite, [&] { return !d.confies.empty(); })) break;
    auto tache = std::move(d.confies.front());
    d.confies.pop_front();
    verrou.unlock();
    tache();
    verrou.lock();
  }
  return 0;
}

__declspec(dllexport) webview_error_t webview_terminate(webview_t) {
  noter("webview_terminate");
  return 0;
}

__declspec(dllexport) webview_error_t
    webview_dispatch(webview_t w, void (*fn)(webview_t, void*), void* arg) {
  auto& d = double_de(w);
  {
    std::lock_guard verrou(d.verrou);
    d.confies.emplace_back([w, fn, arg] { fn(w, arg); });
  }
  d.reveil.notify_one();
  return 0;
}

__declspec(dllexport) void* webview_get_window(webview_t) {
  noter("webview_get_window");
  return nullptr;
}

__declspec(dllexport) webview_error_t webview_set_title(webview_t, const char* title) {
  noter(std::string("webview_set_title ") + title);
  return 0;
}

__declspec(dllexport) webview_error_t
    webview_set_size(webview_t, int width, int height, webview_hint_t hints) {
  noter("webview_set_size " + std::to_string(width) + " " + std::to_string(height) + " " +
        std::to_string(hints));
  return 0;
}

__declspec(dllexport) webview_error_t webview_navigate(webview_t w, const char* url) {
  noter(std::string("webview_navigate ") + url);
  double_de(w).adresse = url;
  return 0;
}

__declspec(dllexport) webview_error_t webview_init(webview_t w, const char* js) {
  const std::string script = js;
  noter(std::string("webview_init") +
        (script.find("'korvalInvoquer'") != std::string::npos ? " korvalInvoquer" : ""));
  double_de(w).script += script;
  return 0;
}

#ifndef KORVAL_DOUBLE_SANS_LIER
__declspec(dllexport) webview_error_t
    webview_bind(webview_t w, const char* name, void (*fn)(const char*, const char*, void*),
                 void* arg) {
  noter(std::string("webview_bind ") + name);
  double_de(w).lie = fn;
  double_de(w).argument = arg;
  return 0;
}
#endif

__declspec(dllexport) webview_error_t
    webview_return(webview_t w, const char* id, int status, const char* result) {
  noter(std::string("webview_return ") + id + " " + std::to_string(status) + " " + result);
  std::lock_guard verrou(double_de(w).verrou);
  ++double_de(w).reponses;
  return 0;
}

}  // extern "C"
