// What runs when the host loads and unloads the library: each unit's registration in the module's
// order, then the main block. It reads every unit's static data, so this unit is linked last (its
// initialiser is the library's last, which the bridge's load-order test reads from the built file):
// everything it reads is ready before it starts and still there when it ends.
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
    ~LibraryLifetime() { kf::bridge::FinalizaBiblioteca(); }
};

const LibraryLifetime lifetime;

} // namespace
