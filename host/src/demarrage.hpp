#pragma once

#include <string>

#include "coquille/coquille.hpp"

namespace korval {

// Shows a start failure's line where the user sees it, besides the error output
// (the Windows program has no console).
using MontrerEchec = void (*)(const std::string& ligne);

// Starts the application and runs it until its window closes; returns the
// process's exit code. A start failure is reported on standard error as
// "Erreur au démarrage de l'application KORVAL : " and its reason, handed to
// `montrer` as well when there is one, and exits non-zero.
int demarrer_application(const coquille::OptionsCoquille& options, MontrerEchec montrer = nullptr);

// That report, for a failure met before demarrer_application runs.
int echec_demarrage(const std::string& raison, MontrerEchec montrer = nullptr);

}  // namespace korval
