#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace korval::commandes {

// Only WhatsApp click-to-chat links may leave the application.
inline constexpr std::string_view kPrefixeLienAutorise = "https://wa.me/";
inline constexpr std::string_view kRefusLien =
    "Lien refusé : seuls les liens WhatsApp (https://wa.me/...) peuvent être ouverts.";

// Byte-for-byte, case-sensitive comparison of the link's start with the allowed prefix.
bool lien_autorise(std::string_view url);

// Opens an allowed link with the system's default program without waiting for it.
std::expected<void, std::string> ouvrir_url_externe(const std::string& url);

}  // namespace korval::commandes
