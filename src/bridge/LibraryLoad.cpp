// What runs when the host loads and unloads the library. This unit is linked last, so every other
// unit's static data is ready before it starts and still there when it ends.
// this subsystem
#include "bridge/Biblioteca.h"

extern "C" {
// Named on the link line so that this unit always joins the library.
int kovrafin_load_anchor = 0;
}

namespace {

struct LibraryLifetime {
    LibraryLifetime() {
        kf::bridge::CarregaUnidades();
        kf::bridge::InicializaBiblioteca();
    }
    ~LibraryLifetime() {
        kf::bridge::FinalizaBiblioteca();
    }
};

const LibraryLifetime lifetime;

} // namespace
