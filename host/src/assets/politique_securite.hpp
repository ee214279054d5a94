// The content-security policy of every page of the interface, in the window and
// as the Wi-Fi server hands it to collaborators: scripts, styles and images from
// the page's own origin (plus inline code, data: and blob:), connections to that
// origin and to the local machine only.
#pragma once

#include <string_view>

namespace korval::assets {

inline constexpr std::string_view kPolitiqueSecurite =
    "default-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; "
    "img-src 'self' data: blob:; font-src 'self' data:; "
    "frame-src 'self' blob:; "
    "connect-src 'self' http://127.0.0.1:* http://localhost:*";

}  // namespace korval::assets
