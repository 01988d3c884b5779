// The library's exported entry points: each forwards its arguments, unchanged and in order, to its
// worker and lets the worker's exceptions reach the host.
#include "kovrafin/kovrafin.h"

// this subsystem
#include "bridge/Biblioteca.h"
#include "bridge/TituloPagar.h"
#include "bridge/ImpressaoChequePelvora.h"
// platform
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
// subsystems
#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"
#include "returns/U_Impressao_Boleto_Morquel.h"
#include "returns/U_Impressao_Duplicata_Fandrowick.h"
#include "returns/U_Impressao_Duplicata_Tolvereth.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Real.h"

#include <memory>

extern "C" {

// The worker has the same name, so the kf::bridge qualifier is essential: a bare DBSync would call
// this function again. C linkage fixes the exported name but does not stop C++ exceptions, so a
// host that wants to catch them needs a compatible C++ runtime.
void DBSync(void *Ignorado1, void *Handle, void *Ignorado2) { kf::bridge::DBSync(Ignorado1, Handle, Ignorado2); }

// Frees global objects only. The application object goes later, when the static object in
// LibraryLoad.cpp is destroyed at unload.
void LibExit() { kf::bridge::LibExit(); }

// The payment exports share this signature. F_Enviar is a pointer to a pointer, so the worker can
// reach the variable that holds the form, while F_Senha points to its object directly. Neither is
// tested here, so the meaning of a null is up to the worker.
void ex_gera_pagamento_eletronico_bradesco(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoBradesco(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_safra(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                        kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoSafra(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_citibank(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoCitiBank(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_unibanco(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                           kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoUnibanco(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_itau(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoItau(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_santander(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                            kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoSantander(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_brasil(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                         kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoBrasil(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_real(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoReal(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_hsbc(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                       kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoHSBC(F_Enviar, F_Senha);
}

// An entry without the CNAB240 suffix exists above for the same bank, with a worker of its own.
// The host picks between them by the function it calls; no argument selects the format.
void ex_gera_pagamento_eletronico_bradescocnab240(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                                  kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoBradescoCNAB240(F_Enviar, F_Senha);
}

void ex_gera_pagamento_eletronico_cnab240(kovrafin::TF_Enviar_Pagamento_Banco **F_Enviar,
                                          kovrafin::TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    kf::remittance::GeraPagamentoEletronicoCNAB240(F_Enviar, F_Senha);
}

// The return-processing exports take one argument, the address of a form pointer. They are void,
// so the host gets no status code and a call that comes back without an exception says nothing
// more about the outcome.
void ex_processar_retorno_cnab240(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoCNAB240(F); }
void ex_processar_retorno_brasil(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoBrasil(F); }
void ex_processar_retorno_bradescocnab240(kovrafin::TF_Processar_Retorno **F) {
    kf::returns::ProcessarRetornoBradescoCNAB240(F);
}
// Capitals in the worker names follow no single rule, so a worker cannot be derived from its
// export's lower-case name. Take the spelling from the worker's header when adding an entry.
void ex_processar_retorno_real(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoREAL(F); }
void ex_processar_retorno_itau(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoItau(F); }
void ex_processar_retorno_santander(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoSantander(F); }
void ex_processar_retorno_bradesco(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoBradesco(F); }
void ex_processar_retorno_hsbc(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoHSBC(F); }
void ex_processar_retorno_unibanco(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoUnibanco(F); }
void ex_processar_retorno_safra(kovrafin::TF_Processar_Retorno **F) { kf::returns::ProcessarRetornoSafra(F); }

// The boleto exports take the data first and the printer second, both as pointers to the host's
// variable types. Nothing is copied or kept at this level, so both must stay valid until the call
// returns.
void ex_imprime_boletos_nota_saida_banco_do_brasil(kovrafin::TDataSetVariable *Dados,
                                                   kovrafin::TRDprintVariable *RDprint) {
    kf::returns::Imprime_Boletos_Nota_Saida_Banco_do_Brasil(Dados, RDprint);
}

void ex_imprime_boletos_nota_saida_bradesco(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint) {
    kf::returns::Imprime_Boletos_Nota_Saida_Bradesco(Dados, RDprint);
}

void ex_imprime_boletos_nota_saida_credinosp(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint) {
    kf::returns::Imprime_Boletos_Nota_Saida_Credinosp(Dados, RDprint);
}

void ex_imprime_boletos_nota_saida_real(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint) {
    kf::returns::Imprime_Boletos_Nota_Saida_Real(Dados, RDprint);
}

// The signature matches the boleto exports above although the name begins with another word. Hosts
// bind to the exact exported name, so making the names uniform would break their lookup.
void ex_impressao_boleto_morquel(kovrafin::TDataSetVariable *Dados, kovrafin::TRDprintVariable *RDprint) {
    kf::returns::Impressao_Boleto_Morquel(Dados, RDprint);
}

// The duplicata exports receive a form's address in place of the data and printer pair, so they
// cannot be called through the same function type as the boleto exports.
void ex_impressao_duplicata_fandrowick(kovrafin::TF_Duplicata **F_Duplicata) {
    kf::returns::Impressao_Duplicata_Fandrowick(F_Duplicata);
}

void ex_impressao_duplicata_tolvereth(kovrafin::TF_Duplicata **F_Duplicata) {
    kf::returns::Impressao_Duplicata_Tolvereth(F_Duplicata);
}

// The first argument is ignored but has to stay: without it Modal would move to the first
// position, and hosts built for this signature would pass the wrong value. With Modal true the
// call returns after the form has been freed; with false it returns while the form is still open.
void ex_titulo_pagar(void *, bool Modal) { kf::bridge::TituloPagar(Modal); }
void ex_impressao_cheque_pelvora(void *, bool Modal) { kf::bridge::ImpressaoChequePelvora(Modal); }

// Lets the host run modal forms itself. The driver receives the form's widget, and the number it
// returns becomes the modal result: a driver that returns 1 sets the result to 1.
void kovrafin_SetModalDriver(int (*driver)(QWidget *window)) {
    // Null becomes an empty function, because a lambda around it would call through a null pointer
    // at the next modal form.
    if (!driver) {
        kf::ui::app().SetModalDriver({});
        return;
    }
    // The function pointer is captured by value, so the lambda outlives this call. The driver's
    // code must stay loaded for as long as it is installed.
    kf::ui::app().SetModalDriver([driver](kf::ui::Form &form) { form.SetModalResult(driver(form.widget())); });
}

// Takes ownership: the unique_ptr ends in a C++ delete, so the service must come from a matching
// new. The host must not delete it afterwards or pass the same pointer twice. Null hands over an
// empty pointer.
void kovrafin_SetDialogService(kf::ui::DialogService *service) {
    kf::ui::app().SetDialogs(std::unique_ptr<kf::ui::DialogService>(service));
}

// Null passes a default-built Clock, not one wrapped around a null function. A function given here
// must stay callable until another clock is set.
void kovrafin_SetClock(double (*now)()) { kf::rtl::setClock(now ? kf::rtl::Clock(now) : kf::rtl::Clock()); }

} // extern "C"
