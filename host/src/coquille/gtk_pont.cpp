// The bridge between the page and the command table: a script message handler
// registered with reply; each call is answered, once its command has run on the
// bridge's thread, with the result's JSON text or rejected with the command's
// French error text.

#include "coquille/gtk_interne.hpp"
#include "coquille/script_pont.hpp"

namespace korval::coquille::gtk {
namespace {

struct ContextePont {
  const EtatCoquille& etat;
  WebKitWebView* vue;
};

// Only the application's own pages may run native commands: the relay runs in the
// top frame of whatever page the view shows, so the view's address is checked on
// each call. Frames inside the page never reach the handler (it lives in the
// relay's script world only), since WebKitGTK tells the handler nothing of the
// frame that sent a message.
bool page_de_l_application(const ContextePont& pont) {
  const char* adresse = webkit_web_view_get_uri(pont.vue);
  return adresse != nullptr && std::string_view(adresse).starts_with(pont.etat.origine);
}

// A call's reply, kept while the command runs on the bridge's thread. It holds
// references of its own to the reply and to the message's script context, never
// to the view: a window closed meanwhile leaves nothing dangling.
struct ReponseDifferee {
  WebKitScriptMessageReply* reponse;
  JSCContext* contexte;
  commandes::ResultatCommande resultat;
};

// On the window's thread, where WebKit may be used.
gboolean envoyer_reponse(gpointer donnees) {
  const auto& differee = *static_cast<ReponseDifferee*>(donnees);
  if (differee.resultat) {
    JSCValue* valeur = jsc_value_new_string(differee.contexte, differee.resultat->c_str());
    webkit_script_message_reply_return_value(differee.reponse, valeur);
    g_object_unref(valeur);
  } else {
    webkit_script_message_reply_return_error_message(differee.reponse,
                                                     differee.resultat.error().c_str());
  }
  return G_SOURCE_REMOVE;
}

void liberer_reponse(gpointer donnees) {
  auto* differee = static_cast<ReponseDifferee*>(donnees);
  webkit_script_message_reply_unref(differee->reponse);
  g_object_unref(differee->contexte);
  delete differee;
}

// The command runs on the bridge's thread; its result comes back to the window's
// thread through the main loop (owned by the idle source from then on).
void differer(const ContextePont& pont, JSCValue* message, WebKitScriptMessageReply* reponse) {
  auto* differee = new ReponseDifferee{webkit_script_message_reply_ref(reponse),
                                       JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))),
                                       {}};
  gchar* texte = jsc_value_to_string(message);
  pont.etat.pont.recevoir(texte, [differee](commandes::ResultatCommande resultat) {
    differee->resultat = std::move(resultat);
    g_idle_add_full(G_PRIORITY_DEFAULT, envoyer_reponse, differee, liberer_reponse);
  });
  g_free(texte);
}

gboolean recevoir(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reponse,
                  gpointer donnees) {
  const auto& pont = *static_cast<const ContextePont*>(donnees);
  if (!page_de_l_application(pont))
    webkit_script_message_reply_return_error_message(
        reponse, "Commande refusée : page extérieure à l'application");
  else if (!jsc_value_is_string(message))
    webkit_script_message_reply_return_error_message(reponse, "Appel de commande mal formé");
  else
    differer(pont, message, reponse);
  return TRUE;
}

}  // namespace

void installer_pont(const EtatCoquille& etat, WebKitWebView* vue) {
  WebKitUserContentManager* contenu = webkit_web_view_get_user_content_manager(vue);
  const std::string canal(kCanalPont);
  const std::string monde(kMondePont);
  webkit_user_content_manager_register_script_message_handler_with_reply(contenu, canal.c_str(),
                                                                         monde.c_str());
  const std::string signal = "script-message-with-reply-received::" + canal;
  g_signal_connect_data(
      contenu, signal.c_str(), G_CALLBACK(recevoir), new ContextePont{etat, vue},
      [](gpointer pont, GClosure*) { delete static_cast<ContextePont*>(pont); }, GConnectFlags{});

  // Both scripts go to the top frame only: frames inside the page get neither.
  const std::string relais(kScriptRelais);
  WebKitUserScript* script_relais = webkit_user_script_new_for_world(
      relais.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, monde.c_str(), nullptr, nullptr);
  webkit_user_content_manager_add_script(contenu, script_relais);
  webkit_user_script_unref(script_relais);

  const std::string source(kScriptPont);
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(contenu, script);
  webkit_user_script_unref(script);
}

}  // namespace korval::coquille::gtk
