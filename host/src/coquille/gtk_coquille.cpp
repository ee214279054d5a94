// GTK 3 + WebKitGTK backend of the webview shell.
#include <gtk/gtk.h>

#include "coquille/coquille.hpp"
#include "coquille/gtk_interne.hpp"

namespace korval::coquille {
namespace gtk {
namespace {

WebKitWebContext* creer_contexte(const ConfigurationApplication& configuration) {
  // Explicit folders: the default data manager of a bare context would keep
  // IndexedDB and web storage somewhere that is not ours to promise across starts.
  const auto base = configuration.dossier_donnees / "webview";
  const std::string donnees = base.string();
  const std::string cache = (base / "cache").string();
  WebKitWebsiteDataManager* gestionnaire = webkit_website_data_manager_new(
      "base-data-directory", donnees.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* contexte = webkit_web_context_new_with_website_data_manager(gestionnaire);
  g_object_unref(gestionnaire);
  return contexte;
}

// The work area (the screen less the panels) of the monitor the window opens on.
bool zone_de_travail_trop_petite(GtkWidget* fenetre, const ConfigurationFenetre& configuration) {
  GdkDisplay* affichage = gtk_widget_get_display(fenetre);
  GdkMonitor* moniteur = gdk_display_get_primary_monitor(affichage);
  if (moniteur == nullptr) moniteur = gdk_display_get_monitor(affichage, 0);
  if (moniteur == nullptr) return false;
  GdkRectangle zone{};
  gdk_monitor_get_workarea(moniteur, &zone);
  return ouvrir_agrandie(configuration, zone.width, zone.height);
}

// The one window of the process, once open; the page's agreement to close it.
GtkWidget* fenetre_ouverte = nullptr;
bool fermeture_acceptee = false;

// The page is told the user wants to close, through a cancelable event: a page
// with unsaved edits cancels it and asks the user, then calls fermer_fenetre. A
// page that does not answer (not loaded, broken) never keeps the window open.
void demande_traitee(GObject* vue, GAsyncResult* resultat, gpointer) {
  JSCValue* valeur =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(vue), resultat, nullptr);
  const bool retenue = valeur != nullptr && jsc_value_is_boolean(valeur) &&
                       !jsc_value_to_boolean(valeur);
  if (valeur != nullptr) g_object_unref(valeur);
  if (!retenue) fermer_fenetre();
}

gboolean fermeture_demandee(GtkWidget*, GdkEvent*, gpointer vue) {
  if (fermeture_acceptee) return FALSE;
  static constexpr std::string_view kScript =
      "window.dispatchEvent(new Event('korval-fermeture-demandee', { cancelable: true }))";
  webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(vue), kScript.data(),
                                      static_cast<gssize>(kScript.size()), nullptr, nullptr,
                                      nullptr, demande_traitee, nullptr);
  return TRUE;
}

WebKitWebView* creer_fenetre(const EtatCoquille& etat, bool pilotee) {
  const auto& fenetre_config = etat.configuration.fenetre;
  GtkWidget* fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_role(GTK_WINDOW(fenetre), fenetre_config.libelle.c_str());
  gtk_window_set_title(GTK_WINDOW(fenetre), fenetre_config.titre.c_str());
  gtk_window_set_default_size(GTK_WINDOW(fenetre), fenetre_config.largeur, fenetre_config.hauteur);
  GdkGeometry limites{};
  limites.min_width = fenetre_config.largeur_min;
  limites.min_height = fenetre_config.hauteur_min;
  gtk_window_set_geometry_hints(GTK_WINDOW(fenetre), nullptr, &limites, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(fenetre), TRUE);
  gtk_window_set_position(GTK_WINDOW(fenetre), GTK_WIN_POS_NONE);
  if (zone_de_travail_trop_petite(fenetre, fenetre_config)) gtk_window_maximize(GTK_WINDOW(fenetre));
  g_signal_connect(fenetre, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  auto* vue = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", etat.contexte,
                                           "is-controlled-by-automation", pilotee, nullptr));
  WebKitSettings* reglages = webkit_web_view_get_settings(vue);
  webkit_settings_set_javascript_can_access_clipboard(reglages, TRUE);
  installer_pont(etat, vue);

  gtk_container_add(GTK_CONTAINER(fenetre), GTK_WIDGET(vue));
  fenetre_ouverte = fenetre;
  g_signal_connect(fenetre, "delete-event", G_CALLBACK(fermeture_demandee), vue);
  g_signal_connect(fenetre, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { fenetre_ouverte = nullptr; }),
                   nullptr);
  // The page starts loading (its web process starting) while the window is being mapped.
  const std::string adresse = etat.origine + fenetre_config.page.substr(1);
  webkit_web_view_load_uri(vue, adresse.c_str());
  gtk_widget_show_all(fenetre);
  gtk_window_present(GTK_WINDOW(fenetre));
  return vue;
}

WebKitWebView* fenetre_pour_automatisation(WebKitAutomationSession*, gpointer donnees) {
  return creer_fenetre(*static_cast<const EtatCoquille*>(donnees), true);
}

void automatisation_demarree(WebKitWebContext*, WebKitAutomationSession* session, gpointer donnees) {
  const auto& configuration = static_cast<const EtatCoquille*>(donnees)->configuration;
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, configuration.nom_produit.c_str());
  webkit_application_info_set_version(info, 1, 0, 1);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(fenetre_pour_automatisation), donnees);
}

}  // namespace
}  // namespace gtk

void fermer_fenetre() {
  g_idle_add(
      [](gpointer) -> gboolean {
        if (gtk::fenetre_ouverte != nullptr) {
          gtk::fermeture_acceptee = true;
          gtk_window_close(GTK_WINDOW(gtk::fenetre_ouverte));
        }
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

std::expected<void, std::string> initialiser_affichage() {
  if (!gtk_init_check(nullptr, nullptr))
    return std::unexpected(std::string(
        "aucun affichage graphique accessible (ni X11 ni Wayland) : impossible d'ouvrir la fenêtre"));
  return {};
}

std::expected<void, std::string> executer_coquille(const ConfigurationApplication& configuration,
                                                   const commandes::TableCommandes& commandes,
                                                   const OptionsCoquille& options) {
  gtk::EtatCoquille etat{configuration, commandes, origine_application(configuration)};
  etat.contexte = gtk::creer_contexte(configuration);
  gtk::enregistrer_schema(etat);

  if (options.automatisation) {
    webkit_web_context_set_automation_allowed(etat.contexte, TRUE);
    g_signal_connect(etat.contexte, "automation-started", G_CALLBACK(gtk::automatisation_demarree),
                     &etat);
  } else {
    gtk::creer_fenetre(etat, false);
  }
  gtk_main();
  g_object_unref(etat.contexte);
  return {};
}

}  // namespace korval::coquille
