#pragma once

#include <string_view>

namespace korval::coquille {

// Name of the script message channel between the page and the host.
inline constexpr std::string_view kCanalPont = "korval";

// Injected at document start into the application's page: defines the one
// function through which the interface calls a native command. A call posts
// {"commande", "arguments"} as one JSON text (the arguments themselves as JSON
// text, so their member order is kept) and returns a promise of the result's
// JSON text, rejected with the command's French error text.
inline constexpr std::string_view kScriptPont = R"JS((() => {
  const canal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.korval;
  if (!canal) return;
  Object.defineProperty(window, 'korvalInvoquer', {
    value: (commande, argumentsJson) =>
      canal.postMessage(JSON.stringify({ commande: commande, arguments: argumentsJson })),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();)JS";

}  // namespace korval::coquille
