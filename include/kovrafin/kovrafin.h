#pragma once
// libkovrafin: the entry points a host calls and the contracts of the host objects it passes.
//
// The host loads the library, writes its "*BDE*" session rows, calls DBSync with the address of
// its QSqlDatabase, calls the entry points from its user-interface thread and calls LibExit before
// unloading. The members of the host objects below are the library's own classes; host and library
// must be built against the same headers.
//
// Exceptions: every failure reaches the host as a C++ exception derived from kf::rtl::Exception
// (kf::rtl::EAbort is the silent abort, raised after the library has shown its message; it carries
// no text for the host to show). The exception classes are exported so the host can catch them.

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/textprint/RDprint.h"
#include "platform/ui/StdCtrls.h"
// foundation
#include "foundation/Extenso.h"
// subsystems
#include "remittance/HostForms.h"
#include "returns/HostForms.h"

#include <QString>

class QWidget;

namespace kf::ui {
class DialogService;
}

namespace kovrafin {

// Send-payment form (first argument of the remittance entry points, as the address of the host's
// form variable) and confirmation form (second argument, the object itself).
using TF_Enviar_Pagamento_Banco = kf::remittance::TF_Enviar_Pagamento_Banco;
using TF_Enviar_Pagamento_Banco_Senha = kf::remittance::TF_Enviar_Pagamento_Banco_Senha;
using TOpenDialog = kf::remittance::TOpenDialog;

// Return-processing form (argument of the return-file entry points, as the address of the host's
// form variable) and trade-bill form (argument of the trade-bill entry points, likewise).
using TF_Processar_Retorno = kf::returns::TF_Processar_Retorno;
using TF_Duplicata = kf::returns::TF_Duplicata;

// Slip prints take the address of the host's variable holding the dataset of receivable titles
// and the address of the host's variable holding its text printer.
using TDataSetVariable = kf::db::DataSet *;
using TRDprintVariable = kf::textprint::TRDprint *;

} // namespace kovrafin

extern "C" {

// Database hand-over: Handle is the address of the host's QSqlDatabase (of the calling thread);
// the first and third arguments are ignored.
void DBSync(void *Ignorado1, void *Handle, void *Ignorado2);
// Tear-down; after it the only valid step is unloading the library.
void LibExit();

// Remittance generators.
void ex_gera_pagamento_eletronico_bradesco(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_safra(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                        kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_citibank(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_unibanco(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_itau(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_santander(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                            kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_brasil(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                         kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_real(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_hsbc(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void ex_gera_pagamento_eletronico_bradescocnab240(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                                  kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);
// The generic CNAB 240 layout, for a bank whose row carries a layout version and a density.
void ex_gera_pagamento_eletronico_cnab240(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                          kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha);

// Return-file readers: F is the address of the host's return-form variable.
void ex_processar_retorno_cnab240(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_brasil(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_bradescocnab240(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_real(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_itau(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_santander(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_bradesco(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_hsbc(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_unibanco(kovrafin::TF_Processar_Retorno **F);
void ex_processar_retorno_safra(kovrafin::TF_Processar_Retorno **F);

// Slip prints: the addresses of the host's variables holding its dataset of receivable titles and its
// text printer. Each title printed gets its bank slip number, committed at once.
void ex_imprime_boletos_nota_saida_banco_do_brasil(kovrafin::TDataSetVariable *Dados,
                                                   kovrafin::TRDprintVariable *RDprint);
void ex_imprime_boletos_nota_saida_bradesco(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint);
void ex_imprime_boletos_nota_saida_credinosp(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint);
void ex_imprime_boletos_nota_saida_real(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint);
void ex_impressao_boleto_morquel(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint);

// Trade-bill prints: the address of the host's trade-bill form variable. The host fills the IN list
// (key 0: invoices, key 2: receivable titles) before the call.
void ex_impressao_duplicata_fandrowick(kovrafin::TF_Duplicata **F_Duplicata);
void ex_impressao_duplicata_tolvereth(kovrafin::TF_Duplicata **F_Duplicata);

// The payable-title list. The first argument carries nothing; Modal shows the list modal after the
// server-clock check and frees it on return, else leaves it open, owned by the library.
void ex_titulo_pagar(void *Ignorado, bool Modal);

// The customer cheque print. The first argument carries nothing; Modal shows it modal after the
// server-clock check and frees it on return, else leaves it open, owned by the library.
void ex_impressao_cheque_pelvora(void *Ignorado, bool Modal);

// Hosts without a display: each modal form of the library goes to driver instead of an event loop of
// its own; driver gets the form's window and answers the modal result that closes it (1 OK, 2
// Cancel). Null goes back to the library's own modal loop.
void kovrafin_SetModalDriver(int (*driver)(QWidget *window));

// Hosts without a display: the library shows its dialogs through this service instead of real
// windows. Takes ownership of service.
void kovrafin_SetDialogService(kf::ui::DialogService *service);

// Hosts that run on a day of their choosing (tests, demos): the library reads the date and time from
// now, a TDateTime (days since 30/12/1899, the time of day as the fraction), instead of the system
// clock. Null goes back to the system clock.
void kovrafin_SetClock(double (*now)());

} // extern "C"

// The entry-point types, for hosts that look the names up with dlsym.
namespace kovrafin {
using DBSyncProc = void (*)(void *, void *, void *);
using LibExitProc = void (*)();
using GeraPagamentoProc = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *);
using ProcessarRetornoProc = void (*)(TF_Processar_Retorno **);
using SetDialogServiceProc = void (*)(kf::ui::DialogService *);
using ModalDriver = int (*)(QWidget *window);
using SetModalDriverProc = void (*)(ModalDriver);
using SetClockProc = void (*)(double (*)());
using TituloPagarProc = void (*)(void *, bool);
using ImpressaoChequePelvoraProc = void (*)(void *, bool);
using ImprimeBoletosProc = void (*)(TDataSetVariable *, TRDprintVariable *);
using ImpressaoDuplicataProc = void (*)(TF_Duplicata **);
} // namespace kovrafin
