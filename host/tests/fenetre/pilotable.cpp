// Test executable: the application as shipped, except that the real-window tests
// may drive its window: through WebKitWebDriver on the GTK backend, through
// standard input and output on the webview library's. The product itself never
// allows it.
#include "demarrage.hpp"

int main() { return korval::demarrer_application({.automatisation = true}); }
