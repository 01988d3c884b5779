/*
 * Holds, as data, how each remittance layout pre-checks its items, and runs those checks over one
 * item. A profile ties together a table of rule ids, the queries and texts of its run and a
 * function with the refusals of its own layout. RegrasDoPerfil looks the ids up once, then takes
 * each item through the table in order, through the layout's function and, where the profile asks
 * for it, through the CEP check. Refusals go out through the registra callback and do not end the
 * pass, but inside a layout's function an early refusal can skip the later trials.
 */
#include "remittance/checks/PerfisGeradores.h"

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/checks/CepFavorecido.h"
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"
#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"
#include "remittance/tables/LayoutCitiBank.h"
#include "remittance/tables/LayoutPagfor500.h"
#include "remittance/tables/LayoutSafra400.h"
#include "remittance/tables/ValoresClassicos.h"

#include <exception>

#include <stdexcept>
#include <string>

namespace kf::remittance {

namespace {

using enum Escopo;
using enum TesteDiretorio;
using enum ArquivoExistente;
using enum ConsultaVazia;

// These queries differ in the number of their PRG tag, which is the same number as the tela of the
// profiles that use them. In kLog7990 no blank stands before the comment: the comment itself
// separates the words in SQL.
constexpr std::string_view kLog7326 = "Select /*PRG #7326*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kLog7863 = "Select /*PRG #7863*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kLog7977 = "Select /*PRG #7977*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kLog7325 = "Select /*PRG #7325*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kLog7968 = "Select /*PRG #7968*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kLog7990 = "Select/*PRG #7990*/ * from kovra_fin.log_remessa_pagfor";
constexpr std::string_view kGerado = " gerado !";

// The date comes from the payment's row, not from the item's, so it is the same for all the items
// tried against that payment.
rtl::TDateTime dataPagamento(AmbienteRegras &ambiente) {
    return ambiente.Pagamento().date(QStringLiteral("data_pagamento"));
}

// The refusals of the classic layouts: an amount to pay below zero, the payee's CPF/CNPJ their
// detail writes, and a value longer than its field in the item's detail as it would be written.
void recusasPagfor(const ItemRow &item, AmbienteRegras &ambiente,
                   const std::function<void(const QString &)> &registra) {
    // A refused amount ends the trial here, so the item gets one message for it and its records
    // are not tried with a value already known to be wrong.
    if (classico::RecusaValorNegativo(item, ambiente, classico::ZeraValores::Pagfor, registra)) return;
    // The CPF as delivered or the supplier's CNPJ, both checked by the title rules.
    const QString inscricao = item.text(QStringLiteral("tipo_pessoa")) == QLatin1String("F")
                                  ? QStringLiteral("cpf_fornecedor")
                                  : QStringLiteral("cgc_fornecedor");
    // With confere false this looks for a missing number and leaves the check digits alone. When
    // it refuses, the detail is not tried: a record built on a missing number would add nothing.
    if (RecusaInscricaoEscrita(item, inscricao, false, ambiente, registra)) return;
    pagfor::RecusasDetalhe(item, ambiente.Parametro(), ambiente.Pagamento(), rtl::Date(), registra);
}
// Same order as recusasPagfor: amount, then CPF/CNPJ, then the fields of the detail, each step
// reached when the one before refused nothing.
void recusasSafra(const ItemRow &item, AmbienteRegras &ambiente, const std::function<void(const QString &)> &registra) {
    if (classico::RecusaValorNegativo(item, ambiente, classico::ZeraValores::Safra, registra)) return;
    // The drawer's CPF/CNPJ when the modality names a payee, else the supplier's; both in the form of
    // 15 characters whose 13th the detail leaves out.
    const QString inscricao = item.isNull(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")) ? QStringLiteral("cpf_fornecedor")
                                                                                     : QStringLiteral("cpf_favorecido");
    // The column tried must be the one the detail writes. An item with a null
    // RAZAO_SOCIAL_FAVORECIDO is tried by cpf_fornecedor, and one with a name there by
    // cpf_favorecido, even if the other column is filled in.
    if (RecusaInscricaoEscrita(item, inscricao, false, ambiente, registra)) return;
    safra::RecusasDetalhe(item, ambiente.Parametro(), dataPagamento(ambiente), rtl::Date(), registra);
}
// Unlike the two above, this one works out the amount to pay itself and hands it to the trial of
// the record.
void recusasCitiBank(const ItemRow &item, AmbienteRegras &ambiente,
                     const std::function<void(const QString &)> &registra) {
    if (classico::RecusaValorNegativo(item, ambiente, classico::ZeraValores::Nenhum, registra)) return;
    // confere is true because the title rules read cgc_fornecedor and not this column. When a
    // title carries the same text in both, the digits are not judged a second time.
    if (RecusaInscricaoEscrita(item, QStringLiteral("cnpj_favorecido"), true, ambiente, registra)) return;
    double valorPagamento = 0;
    try {
        // Reading VALOR_BRUTO or computing the additions and discounts can raise; both calls stay
        // inside the try so that one bad value does not end the pre-check of the other items.
        valorPagamento = classico::ValorPagamento(
            item.number(QStringLiteral("VALOR_BRUTO")),
            classico::CalculaValores(item, dataPagamento(ambiente), rtl::Date(), classico::ZeraValores::Nenhum));
    } catch (const std::exception &) {
        return; // a value that is no number: the writing meets it where it always has
    }
    citibank::RecusasPay(item, ambiente.Parametro(), dataPagamento(ambiente), valorPagamento, registra);
}
// HSBC's routing table writes every modality as it comes; its amounts, fields and counts are the
// engine's.
void recusasHSBC(const ItemRow &item, AmbienteRegras &ambiente, const std::function<void(const QString &)> &registra) {
    // A negative amount ends the function before the other two calls. A refused field does not:
    // ContaRegistrosCnab240 still runs for that item.
    if (RecusaValorNegativoCnab240(LeiauteHSBC(), item, ambiente, registra)) return;
    RecusaCamposCnab240(LeiauteHSBC(), item, ambiente, registra);
    ContaRegistrosCnab240(LeiauteHSBC(), item, ambiente, registra);
}

// The order of the entries is the order of the messages. In a modality list "31@237 01 05" means
// 31 when the supplier's bank is 237, and 01 or 05 with any bank: an item of modality 31 and bank
// 341 skips AgenciaContaDigitosVazios but is still asked for its bank by "03 07 08 31". An entry
// without a list takes the rule's own, so AgenciaDigitoVazios applies here to modality 02.
constexpr UsoRegra kRegrasBradesco[] = {
    {"TituloLiquidado", Titulos},
    {"CnpjInvalido", Titulos},
    {"CpfInvalido", Titulos},
    {"ModalidadeVazia", Todos},
    {"BancoFornecedorVazio", Todos, "03 07 08 31"},
    {"AgenciaContaDigitosVazios", Todos, "31@237 01 05"},
    {"AgenciaDigitoVazios", Todos},
    {"AgenciaContaDigitoContaVazios", Todos, "03 07 08"},
    {"CarteiraZeroBradesco", Todos},
    {"NossoNumeroZero", Todos},
    {"NumeroTituloNaoNumerico", Titulos},
    {"CodigoBarrasIncompleto", Todos},
    {"FatorVencimentoZero", Todos},
};
// With all entries limited to titles, an item whose tipo is not "D" meets no rule of this table
// and is judged by recusasSafra alone.
constexpr UsoRegra kRegrasSafra[] = {
    {"TituloLiquidado", Titulos}, {"CnpjInvalido", Titulos}, {"CpfInvalido", Titulos}, {"ModalidadeVazia", Titulos}};
// The last two rules cannot both fail for one title: TituloBBForaDeDiversos wants a finalidade_doc
// other than 98, TituloBBSemCampoLivre wants exactly 98 and an empty CAMPO_LIVRE.
constexpr UsoRegra kRegrasBrasil[] = {
    {"TituloLiquidado", Titulos},
    {"ModalidadeVazia", Todos},
    {"CartaoSalarioForaDeSalarios", Titulos},
    {"PoupancaEmPagamentoFornecedor", Titulos},
    {"TituloBBForaDeDiversos", Titulos},
    {"TituloBBSemCampoLivre", Titulos},
};
// The title rules first, ModalidadeVazia for every item last.
constexpr UsoRegra kRegrasCitiBank[] = {{"TituloLiquidado", Titulos},
                                        {"CnpjInvalido", Titulos},
                                        {"CpfInvalido", Titulos},
                                        {"ChequeAdministrativoSemFilial", Titulos},
                                        {"ModalidadeVazia", Todos}};
// The 'H' variant changes what a rule tests. AgenciaContaDigitosVazios then picks its modalities
// in code, so its empty list does not switch it off; AgenciaDigitoVazios stops asking for the
// agency's digit; NossoNumeroZero looks at modality 03 with bank 399 instead of its list.
constexpr UsoRegra kRegrasHSBC[] = {
    {"TituloLiquidado", Titulos},
    {"CnpjInvalido", Titulos},
    {"CpfInvalido", Titulos},
    {"ModalidadeVazia", Todos},
    {"BancoFornecedorVazio", Todos, "01 02 03 05 07 30 31 34"},
    {"AgenciaContaDigitosVazios", Todos, {}, 'H'},
    {"AgenciaDigitoVazios", Todos, {}, 'H'},
    {"CarteiraZeroHsbc", Todos},
    {"NossoNumeroZero", Todos, {}, 'H'},
};
// The title rules first, ModalidadeVazia for every item last: a title without modality and service logs
// ModalidadeLancamentoVazia, TipoServicoVazio, ModalidadeVazia.
constexpr UsoRegra kRegrasItau[] = {{"TituloLiquidado", Titulos},  {"CnpjInvalido", Titulos},
                                    {"CpfInvalido", Titulos},      {"ModalidadeLancamentoVazia", Titulos},
                                    {"TipoServicoVazio", Titulos}, {"PagamentoSemLinhaDigitavel", Titulos},
                                    {"ModalidadeVazia", Todos}};
// ModalidadeLancamentoVazia is asked of every item here and ModalidadeVazia is left out: both test
// the same blank modality, and together they would give two messages for one gap.
constexpr UsoRegra kRegrasReal[] = {{"TituloLiquidado", Titulos},
                                    {"CnpjInvalido", Titulos},
                                    {"CpfInvalido", Titulos},
                                    {"ModalidadeLancamentoVazia", Todos}};
// The title rules first, ModalidadeVazia for every item last.
constexpr UsoRegra kRegrasUnibanco[] = {
    {"TituloLiquidado", Titulos},
    {"CnpjInvalido", Titulos},
    {"CpfInvalido", Titulos},
    {"BancoFavorecidoNaoUnibanco", Titulos},
    {"DocTedSemCamara", Titulos},
    {"NumeroOcVazio", Titulos},
    {"CobrancaSemNossoNumero", Titulos},
    {"CobrancaSemRegistro", Titulos},
    {"CobrancaSemCampoLivre", Titulos},
    {"BoletoSemBancoFavorecido", Titulos},
    {"BoletoSemDigitoCodigoBarra", Titulos},
    {"BoletoSemFatorVencimento", Titulos},
    {"BoletoSemCampoLivre", Titulos},
    {"BoletoSemValorDocumento", Titulos},
    {"ModalidadeVazia", Todos},
};
// Close to kRegrasBradesco but not interchangeable with it: the modality lists hold 41, 43 and 44
// in place of 07 and 08, and the CNPJ and CPF rules are not in it.
constexpr UsoRegra kRegrasBradescoCNAB240[] = {
    {"TituloLiquidado", Titulos},
    {"ModalidadeVazia", Todos},
    {"BancoFornecedorVazio", Todos, "03 31 41 43 44"},
    {"AgenciaContaDigitosVazios", Todos, "31@237 01 05"},
    {"AgenciaDigitoVazios", Todos},
    {"AgenciaContaDigitoContaVazios", Todos, "03 41 43 44"},
    {"CarteiraZeroBradesco", Todos},
    {"NossoNumeroZero", Todos},
    {"NumeroTituloNaoNumerico", Titulos},
    {"CodigoBarrasIncompleto", Todos},
    {"FatorVencimentoZero", Todos},
};
// VersaoOuDensidadeVazia reads the paying account's parameters and not the item, so when it fails
// it gives the same message for each item it is applied to.
constexpr UsoRegra kRegrasCNAB240[] = {
    {"TituloLiquidado", Titulos},
    {"ModalidadeVazia", Todos},
    {"BancoFornecedorVazio", Todos, "01 03 05 30 31 41 43"},
    {"AgenciaContaDigitosVazios", Todos, "01 03 05 41 43"},
    {"AgenciaDigitoVazios", Todos},
    {"CarteiraZeroBradesco", Todos},
    {"NumeroTituloNaoNumerico", Titulos},
    {"CodigoBarrasIncompleto", Todos},
    {"FatorVencimentoZero", Todos},
    {"VersaoOuDensidadeVazia", Todos},
};

} // namespace

// The values are positional and follow the order of PerfilGerador's fields: a field added in the
// middle shifts what comes after it in all these profiles. The two closing flags are
// escreveCepFavorecido and leItensAdiante.
const PerfilGerador kPerfilBradesco{"Bradesco PAGFOR",  "7326", false,   Depois,   UmaVez,
                                    EncerraSemMensagem, ".REM", kGerado, kLog7326, kRegrasBradesco,
                                    recusasPagfor,      true,   false};
// The first of the closing flags is false: the payee's CEP is not asked for, so a bad one does not
// refuse the item.
const PerfilGerador kPerfilSafra{"Safra", "7326",  false,    Depois,       UmaVez,       EncerraSemMensagem,
                                 ".REM",  kGerado, kLog7326, kRegrasSafra, recusasSafra, false,
                                 false};
// Ending at the refusals' function leaves both closing flags at their default of true: the CEP is
// checked and the items are read forward.
const PerfilGerador kPerfilBrasil{"Banco do Brasil", "7863",   false,         Antes,        Repete, NaoTestada, ".REM",
                                  kGerado,           kLog7863, kRegrasBrasil, RecusasBrasil};
const PerfilGerador kPerfilCitiBank{"Citibank", "7977",   false,           Depois,          Repete, SemArquivo, ".REM",
                                    kGerado,    kLog7977, kRegrasCitiBank, recusasCitiBank, true,   false};
const PerfilGerador kPerfilHSBC{"HSBC", "7325",  false,    Antes,       UmaVez,     NaoTestada,
                                ".REM", kGerado, kLog7325, kRegrasHSBC, recusasHSBC};
const PerfilGerador kPerfilItau{"Itaú", "7990",  false,    Antes,       Repete,     NaoTestada,
                                ".REM", kGerado, kLog7990, kRegrasItau, RecusasItau};
// This profile and kPerfilUnibanco are the ones that set limpaLogNaEntrada.
const PerfilGerador kPerfilReal{"Real", "7863",  true,     Antes,       Repete,     NaoTestada,
                                ".REM", kGerado, kLog7863, kRegrasReal, RecusasReal};
const PerfilGerador kPerfilUnibanco{"Unibanco",      "7968", true,    Depois,   Repete,
                                    SemArquivo,      ".REM", kGerado, kLog7968, kRegrasUnibanco,
                                    RecusasUnibanco, true,   false};
// Shares the rule table and the log query of kPerfilItau, so a change to kRegrasItau changes this
// profile too. The extension, the success text and the layout's refusals are its own.
const PerfilGerador kPerfilSantander{"Santander", "7990",     false,    Antes,       Repete,          NaoTestada,
                                     ".TXT",      " gerado!", kLog7990, kRegrasItau, RecusasSantander};
const PerfilGerador kPerfilBradescoCNAB240{
    "Bradesco CNAB 240",   "7863", false, Antes, Repete, NaoTestada, ".REM", kGerado, kLog7863, kRegrasBradescoCNAB240,
    RecusasBradescoCNAB240};
const PerfilGerador kPerfilCNAB240{"CNAB 240", "7863",  false,    Antes,          Repete,        NaoTestada,
                                   ".REM",     kGerado, kLog7863, kRegrasCNAB240, RecusasCNAB240};

// The array is static and holds the addresses of the profiles above, so the span stays valid for
// the whole run. A new profile is not found through it until its address is added here.
std::span<const PerfilGerador *const> PerfisGeradores() {
    static const PerfilGerador *const perfis[] = {
        &kPerfilBradesco, &kPerfilSafra,    &kPerfilBrasil,    &kPerfilCitiBank,        &kPerfilHSBC,    &kPerfilItau,
        &kPerfilReal,     &kPerfilUnibanco, &kPerfilSantander, &kPerfilBradescoCNAB240, &kPerfilCNAB240,
    };
    return perfis;
}

// Looks up the rules and parses their lists on each call, which suits a single item; a loop over
// many items should keep one RegrasDoPerfil.
void AplicaRegras(const PerfilGerador &perfil, const ItemRow &item, AmbienteRegras &ambiente,
                  const std::function<void(const QString &)> &registra) {
    RegrasDoPerfil(perfil).Aplica(item, ambiente, registra);
}

// Keeps a reference to the profile and pointers into its rule table, so both must outlive this
// object. The profiles above and their tables last for the whole run.
RegrasDoPerfil::RegrasDoPerfil(const PerfilGerador &perfil) : m_perfil(perfil) {
    m_usos.reserve(perfil.regras.size());
    for (const UsoRegra &uso : perfil.regras) {
        const RegraRemessa *regra = BuscaRegra(uso.regra);
        // A list given by the profile replaces the rule's own; the two are not merged. Testing for
        // a null rule first keeps an unknown id from being dereferenced here: it is stored as null
        // and raised in Aplica.
        const std::string_view lista = !regra || !uso.modalidades.empty() ? uso.modalidades : regra->modalidadesPadrao;
        m_usos.push_back({&uso, regra, ListaModalidades(lista)});
    }
}

void RegrasDoPerfil::Aplica(const ItemRow &linha, AmbienteRegras &ambiente,
                            const std::function<void(const QString &)> &registra) const {
    // One wrapper for the whole item, so that the modality and the bank are read from the row once
    // and shared by the rules.
    const ItemRegras item(linha);
    const bool titulo = linha.text(QStringLiteral("tipo")) == QLatin1String("D");
    for (const Uso &u : m_usos) {
        // The scope is tested before the id: an unknown id meant for titles raises when the first
        // title comes, and not for the other items.
        if (u.uso->escopo == Escopo::Titulos && !titulo) continue;
        if (!u.regra) throw std::logic_error("unknown remittance rule " + std::string(u.uso->regra));
        // The message is built after the rule has failed, from the plain row, so an item that
        // passes costs no text.
        if (u.regra->falha(item, u.lista, u.uso->variante, ambiente)) registra(u.regra->mensagem(linha, ambiente));
    }
    // Runs even when rules above have failed, so one item can gather messages from the rules, the
    // layout and the CEP.
    if (m_perfil.recusasLeiaute) m_perfil.recusasLeiaute(linha, ambiente, registra);
    if (m_perfil.escreveCepFavorecido) RecusaCepFavorecido(linha, registra);
}

} // namespace kf::remittance
