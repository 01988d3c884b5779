#pragma once
// The library's frame: start-up when it is loaded, the host's database hand-over (DBSync), the
// tear-down (LibExit) and the show routine of the forms the entry points open.
namespace kf::ui {
class Form;
}

namespace kf::bridge {

// The units' own start-up, once per load: the boleto bank plug-ins, the cargo-integration client's
// SOAP registrations and the JSON field map.
void CarregaUnidades();
// Sets the short date format and creates the global objects when the process already has its
// QApplication; otherwise DBSync creates them once it has made one.
void InicializaBiblioteca();
// Creates the global objects that do not exist yet, in their order.
void CriaObjetosGlobais();
bool ObjetosGlobaisCriados();

// Handle: the address of the host's QSqlDatabase, borrowed (never opened nor closed here). The
// first and third arguments are ignored. Exceptions reach the caller; steps done stay done.
void DBSync(void *Ignorado1, void *Handle, void *Ignorado2);
// Frees the global objects in order. The only valid next step is unloading the library.
void LibExit();
// Modal: checks the server clock against the local one, shows the form modally and frees it;
// otherwise shows it and returns (the application object keeps it).
void MostraFormulario(ui::Form *Form, bool Modal);

// Unloading: the application object frees what it still owns, and nothing of the library's code
// stays hooked into the host's QApplication.
void FinalizaBiblioteca();

// The server's clock may differ from the local one by this much (inclusive), in days.
inline constexpr double kDiferencaMaximaRelogio = 0.125;
// True when the two clocks are further apart than the bound (compared to the millisecond).
bool RelogiosDivergem(double servidor, double local);

} // namespace kf::bridge
