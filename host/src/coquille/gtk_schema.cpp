// The application's own origin: korval://localhost/<path> is answered from the
// embedded file table, with the window's content-security policy.
#include <gio/gio.h>
#include <libsoup/soup.h>

#include "assets/table_assets.hpp"
#include "coquille/gtk_interne.hpp"

namespace korval::coquille::gtk {
namespace {

void refuser(WebKitURISchemeRequest* requete, const char* uri) {
  GError* erreur = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Fichier introuvable : %s", uri);
  webkit_uri_scheme_request_finish_error(requete, erreur);
  g_error_free(erreur);
}

void repondre(WebKitURISchemeRequest* requete, gpointer donnees) {
  const auto& etat = *static_cast<const EtatCoquille*>(donnees);
  const std::string uri = webkit_uri_scheme_request_get_uri(requete);
  const char* chemin = webkit_uri_scheme_request_get_path(requete);
  std::optional<assets::Asset> asset;
  if (uri.starts_with(etat.origine) && chemin != nullptr) asset = assets::chercher_asset(chemin);
  if (!asset) return refuser(requete, uri.c_str());

  const auto taille = static_cast<gssize>(asset->octets.size());
  auto* contenu = new std::string(std::move(asset->octets));
  GBytes* octets = g_bytes_new_with_free_func(contenu->data(), contenu->size(),
                                             [](gpointer c) { delete static_cast<std::string*>(c); },
                                             contenu);
  GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
  WebKitURISchemeResponse* reponse = webkit_uri_scheme_response_new(flux, taille);
  const std::string type(asset->type_contenu);
  webkit_uri_scheme_response_set_status(reponse, 200, "OK");
  webkit_uri_scheme_response_set_content_type(reponse, type.c_str());
  // With custom headers WebKit no longer derives Content-Type: it goes in as well.
  SoupMessageHeaders* entetes = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(entetes, "Content-Type", type.c_str());
  soup_message_headers_append(entetes, "Content-Security-Policy",
                              etat.configuration.politique_securite.c_str());
  soup_message_headers_append(entetes, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(reponse, entetes);
  webkit_uri_scheme_request_finish_with_response(requete, reponse);
  g_object_unref(reponse);
  g_object_unref(flux);
  g_bytes_unref(octets);
}

}  // namespace

void enregistrer_schema(EtatCoquille& etat) {
  const char* schema = etat.configuration.schema.c_str();
  webkit_web_context_register_uri_scheme(etat.contexte, schema, repondre, &etat, nullptr);
  // Secure and CORS-enabled so that IndexedDB, Web Crypto, module scripts and
  // same-origin fetch work; never "local", which breaks fetch and history.
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(etat.contexte);
  webkit_security_manager_register_uri_scheme_as_secure(securite, schema);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, schema);
}

}  // namespace korval::coquille::gtk
