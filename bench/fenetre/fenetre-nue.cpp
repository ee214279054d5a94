// The yardstick of the window's start: a bare GTK window holding a WebKitGTK
// view of a small static page, as any program built on WebKitGTK would open.
// The page shows a block of the application's accent colour, which is how
// bench/demarrage-fenetre.mjs recognises a usable screen.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {
constexpr const char* kPage =
    "<!doctype html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Banc</title></head>"
    "<body style=\"margin:0;font-family:sans-serif\"><h1>Page statique</h1>"
    "<div style=\"width:240px;height:48px;background:#1d3f91\"></div></body></html>";
}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(fenetre), argc > 1 ? argv[1] : "Fenêtre WebKitGTK nue");
  gtk_window_set_default_size(GTK_WINDOW(fenetre), 1200, 800);
  g_signal_connect(fenetre, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* vue = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(fenetre), vue);
  gtk_widget_show_all(fenetre);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(vue), kPage, "about:blank");
  gtk_main();
  return 0;
}
