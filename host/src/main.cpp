// KORVAL Domaris Pro: one window showing the embedded web interface.
#include "demarrage.hpp"

int main() { return korval::demarrer_application({}); }
