// Inside the Windows platform layer: text is UTF-8 in the host and UTF-16 at the
// system boundary; these convert between the two and format system errors.
#pragma once

#include <string>
#include <string_view>

namespace korval::plateforme::windows {

// UTF-16 of a UTF-8 text; invalid sequences become U+FFFD.
std::wstring utf16(std::string_view texte);

// UTF-8 of a UTF-16 text; lone surrogates become U+FFFD.
std::string utf8(std::wstring_view texte);

// The system's text for the calling thread's last error.
std::string derniere_erreur();

}  // namespace korval::plateforme::windows
