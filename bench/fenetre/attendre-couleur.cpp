// Waits until an X window shows at least N pixels of one colour, looking every
// 10 ms, and exits 0 then (1 after 60 s). A screenshot tool spawned in a loop
// costs ~150 ms a look on a small machine, slowing the very start it measures.
//   attendre-couleur <window id> <rrggbb> <pixels>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

long pixels_de_couleur(Display* affichage, Window fenetre, unsigned long couleur) {
  XWindowAttributes attributs;
  if (XGetWindowAttributes(affichage, fenetre, &attributs) == 0) return -1;
  XImage* image = XGetImage(affichage, fenetre, 0, 0, static_cast<unsigned>(attributs.width),
                            static_cast<unsigned>(attributs.height), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  long n = 0;
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < image->height; ++y) {
    const auto* ligne = reinterpret_cast<const unsigned char*>(image->data) + y * image->bytes_per_line;
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel =
          direct ? (static_cast<unsigned long>(ligne[4 * x + 2]) << 16) | (ligne[4 * x + 1] << 8) | ligne[4 * x]
                 : XGetPixel(image, x, y) & 0xffffff;
      if (pixel == couleur) ++n;
    }
  }
  XDestroyImage(image);
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage : attendre-couleur <fenêtre> <rrggbb> <pixels>\n");
    return 2;
  }
  Display* affichage = XOpenDisplay(nullptr);
  if (affichage == nullptr) return 2;
  const Window fenetre = std::strtoul(argv[1], nullptr, 0);
  const unsigned long couleur = std::strtoul(argv[2], nullptr, 16);
  const long seuil = std::strtol(argv[3], nullptr, 10);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < fin) {
    if (pixels_de_couleur(affichage, fenetre, couleur) >= seuil) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 1;
}
