#pragma once

#include "coquille/coquille.hpp"

namespace korval {

// Starts the application and runs it until its window closes; returns the
// process's exit code. Start failures are reported on standard error.
int demarrer_application(const coquille::OptionsCoquille& options);

}  // namespace korval
