// Test executable: the application as shipped, except that a WebDriver session
// (WebKitWebDriver) may drive its window. The product itself never allows it.
#include "demarrage.hpp"

int main() { return korval::demarrer_application({.automatisation = true}); }
