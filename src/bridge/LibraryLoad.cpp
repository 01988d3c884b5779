// What runs when the host loads and unloads the library. This unit is linked last, so every other
// unit's static data is ready before it starts and still there when it ends.
// this subsystem
#include "bridge/Biblioteca.h"
// subsystems
#include "boleto/vxCobrancaPlugin.h"
#include "foundation/UDeDadosParaJSON.h"

extern "C" {
// Named on the link line so that this unit always joins the library.
int kovrafin_load_anchor = 0;
}

namespace {

struct LibraryLifetime {
    LibraryLifetime() {
        kf::boleto::RegisterBancos();
        kf::foundation::CarregarCamposJSON();
        kf::bridge::InicializaBiblioteca();
    }
    ~LibraryLifetime() {
        kf::bridge::FinalizaBiblioteca();
        kf::foundation::LiberarCamposJSON();
    }
};

const LibraryLifetime lifetime;

} // namespace
