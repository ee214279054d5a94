#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace korval::commandes {

inline constexpr std::string_view kErreurBase64 = "Caractère base64 invalide";

// Decodes standard Base64 (RFC 4648 alphabet) leniently: ASCII white space is
// dropped first, decoding stops at the first "=", and trailing bits that do not
// make a whole byte are dropped, so missing padding is accepted. Any other
// character before the first "=" fails with kErreurBase64.
std::expected<std::string, std::string> decoder_base64(std::string_view texte);

}  // namespace korval::commandes
