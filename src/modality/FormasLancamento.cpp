// The fixed forma-de-lançamento lists of the modality editor's pages and the one routine that applies
// an item to the form, for the list's choice and for the form's showing alike.

#include "modality/FormasLancamento.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <functional>

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using Q = QuandoEscreve;

db::Field &coluna(F &f, const char *nome) { return f.MainTable->FieldByName(QLatin1String(nome)); }
double numero(F &f, const char *nome) {
    const db::Field &c = coluna(f, nome);
    return c.IsNull() ? 0 : c.AsFloat();
}

// The PagFor page.

// "DOC", "TED CIP" and "TED STR": the DOC/TED kind shows its finality groups.
void docTed(F &f) { f.QuarnoRadioGroup2Click(nullptr); }
// A boleto of a known payee bank: its name, its default bar-code type and the grid.
void boletoPagfor(F &f) {
    if (numero(f, "CODIGO_BANCO_FORNECEDOR") > 0) f.edBancoExit(nullptr);
}
// The DDA panel for a payee bank other than 237.
void ddaPagfor(F &f) {
    const db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (auto *p = Componente<ui::Control>(f, "Panel14")) p->SetVisible(!banco.IsNull() && banco.AsFloat() != 237);
}

constexpr EscritaForma kTipoDocumento[] = {{"TIPO_DOCUMENTO", "05", Q::Insercao}, {"INSTRUCAO", nullptr}};
constexpr EscritaForma kTedCip[] = {{"CAMPO_LIVRE", "C", Q::Insercao}};

constexpr const char *kDocHabilita = "QuarnoRadioGroup2 QuarnoRadioGroup3 QuarnoRadioGroup4";

constexpr EstadoForma kCreditoConta = {.aba = "TabSheet_cc", .legenda = "Crédito em Conta Corrente",
                                       .mostra = "Label45 QuarnoRadioGroup5", .esconde = "Label3 QuarnoDBDateTimeEdit1",
                                       .editaveis = "DBEdit1", .escritas = kTipoDocumento};
constexpr EstadoForma kChequeOp = {.aba = "TabSheet_ChequeOp", .leitura = "DBEdit1"};
constexpr EstadoForma kDoc = {.aba = "TabSheet_doc", .legenda = "DOC - Documento de Ordem de Crédito",
                              .esconde = "Label2 QuarnoDBDateTimeEdit4", .habilita = kDocHabilita, .editaveis = "DBEdit1",
                              .rotina = docTed};
constexpr EstadoForma kRealTime = {.aba = "TabSheet_cc", .legenda = "Crédito em Conta Corrente Real Time",
                                   .mostra = "Label3 QuarnoDBDateTimeEdit1", .esconde = "Label45 QuarnoRadioGroup5",
                                   .editaveis = "DBEdit1"};
constexpr EstadoForma kTedCipEstado = {.aba = "TabSheet_doc", .legenda = "TED CIP", .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                       .habilita = kDocHabilita, .leitura = "DBEdit1", .escritas = kTedCip, .rotina = docTed};
constexpr EstadoForma kTedCipExibe = {.aba = "TabSheet_doc", .legenda = "TED CIP", .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                      .habilita = kDocHabilita, .leitura = "DBEdit1", .rotina = docTed};
constexpr EstadoForma kTedStr = {.aba = "TabSheet_doc", .legenda = "TED STR", .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                 .habilita = kDocHabilita, .editaveis = "DBEdit1", .rotina = docTed};
constexpr EstadoForma kBoletoPagfor = {.aba = "TabSheet_terceiro", .leitura = "DBEdit1", .rotina = boletoPagfor};
constexpr EstadoForma kDda = {.aba = "TabDDA", .legenda = "Rastreamento de Titulos (DDA)", .rotina = ddaPagfor};

// The showing applies the choice's state, but gives "TED CIP" no CAMPO_LIVRE and sets nothing for "30".
constexpr ItemFormaLancamento kPagfor[] = {
    {"Crédito Conta Corrente", "01", kCreditoConta, true, kCreditoConta},
    {"Cheque OP - Ordem Pagamento", "02", kChequeOp, true, kChequeOp},
    {"DOC - Documento Ordem de Crédito", "03", kDoc, true, kDoc},
    {"Crédito Conta Corrente Real Time", "05", kRealTime, true, kRealTime},
    {"TED CIP", "07", kTedCipEstado, true, kTedCipExibe},
    {"TED STR", "08", kTedStr, true, kTedStr},
    {"Título de Terceiro (Boleto Bancário)", "31", kBoletoPagfor, true, kBoletoPagfor},
    {"Rastreamento de Titulo (DDA)", "30", kDda},
};

constexpr ListaFormaLancamento kListaPagfor = {
    237, "DBComboBox1", "PageControl2", "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp TabDDA",
    "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp", kPagfor};

// The HSBC page.

constexpr const char *kInss = "Label17 DBEdit11 DBText4 SpeedButton9";
constexpr const char *kAgencia = "DBEdit7 DBEdit9";
constexpr const char *kConta = "DBEdit8 DBEdit10";
constexpr const char *kAgenciaConta = "DBEdit7 DBEdit9 DBEdit8 DBEdit10";

// The payee bank 399 where the row has none, then the account sheet's bank exit.
void bancoPadraoHsbc(F &f) {
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) banco.SetAsInteger(399);
    f.DBEdit6Exit(nullptr);
}
// The boleto of the bank itself: 399 where the row has no payee bank, then the boleto bank's exit.
void boletoHsbc(F &f) {
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) banco.SetAsInteger(399);
    f.DBEdit13Exit(nullptr);
}
// A boleto of another bank: the bank itself is no payee bank here.
void outrosBancosHsbc(F &f) {
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (!banco.IsNull() && banco.AsFloat() == 399) banco.Clear();
}
void exibeBoletoHsbc(F &f) {
    if (numero(f, "CODIGO_BANCO_FORNECEDOR") > 0) f.DBEdit13Exit(nullptr);
}

// INSS off: the code and its id cleared.
constexpr EscritaForma kSemInss[] = {{"CODIGO_PARAMETRO_PAG_INSS", nullptr}, {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
constexpr EscritaForma kContaCorrente[] = {{"TIPO_CONTA", "1", Q::Insercao}, {"CODIGO_PARAMETRO_PAG_INSS", nullptr},
                                           {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
constexpr EscritaForma kPoupanca[] = {{"TIPO_CONTA", "2"}, {"CODIGO_PARAMETRO_PAG_INSS", nullptr},
                                      {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
constexpr EscritaForma kTributos[] = {{"FINALIDADE_DOC", "95"}};
constexpr EscritaForma kLiquidacao[] = {{"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}};

// The account sheet's items: the showing sets the same controls, but writes nothing, gives no bank
// default and runs no bank exit.
#define KF_CONTA_HSBC(legenda_, editaveis_, livres_, travados_)                                                        \
    .aba = "TabSheet1", .legenda = legenda_, .esconde = kInss, .editaveis = editaveis_, .livres = livres_,            \
    .travados = travados_
constexpr EstadoForma kHsbcCorrente = {KF_CONTA_HSBC("Crédito em Conta Corrente", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr),
                                       .escritas = kContaCorrente, .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcCorrenteExibe = {KF_CONTA_HSBC("Crédito em Conta Corrente", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr)};
constexpr EstadoForma kHsbcAdministrativo = {KF_CONTA_HSBC("Crédito Administrativo", "QuarnoDBRadioGroup12", kAgencia, kConta),
                                             .escritas = kSemInss, .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcAdministrativoExibe = {KF_CONTA_HSBC("Crédito Administrativo", "QuarnoDBRadioGroup12 DBEdit3", kAgencia, kConta)};
constexpr EstadoForma kHsbcDoc = {KF_CONTA_HSBC("DOC - Documento de Ordem de Crédito", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr),
                                  .escritas = kSemInss};
constexpr EstadoForma kHsbcDocExibe = {KF_CONTA_HSBC("DOC - Documento de Ordem de Crédito", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr)};
constexpr EstadoForma kHsbcPoupanca = {KF_CONTA_HSBC("Crédito em Conta Poupança", "QuarnoDBRadioGroup12 DBEdit3", kConta, kAgencia),
                                       .escritas = kPoupanca, .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcPoupancaExibe = {KF_CONTA_HSBC("Crédito em Conta Poupança", "QuarnoDBRadioGroup12 DBEdit3", kConta, kAgencia)};
constexpr EstadoForma kHsbcChequeSalario = {KF_CONTA_HSBC("Emissão de Cheque Salário", "QuarnoDBRadioGroup12", nullptr, kAgenciaConta),
                                            .escritas = kSemInss, .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcChequeSalarioExibe = {KF_CONTA_HSBC("Emissão de Cheque Salário", "QuarnoDBRadioGroup12", nullptr, kAgenciaConta)};
#undef KF_CONTA_HSBC
constexpr EstadoForma kHsbcTributos = {.aba = "TabSheet1", .legenda = "Arrecadação de Tributos Federeais", .mostra = kInss,
                                       .leitura = "QuarnoDBRadioGroup12", .travados = kAgenciaConta, .escritas = kTributos,
                                       .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcTributosExibe = {.aba = "TabSheet1", .legenda = "Arrecadação de Tributos Federeais", .mostra = kInss,
                                            .leitura = "QuarnoDBRadioGroup12", .travados = kAgenciaConta};
constexpr EstadoForma kHsbcCarteira = {.aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira de Cobrança no HSBC",
                                       .escritas = kLiquidacao, .rotina = boletoHsbc};
constexpr EstadoForma kHsbcCarteiraExibe = {.aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira de Cobrança no HSBC",
                                            .rotina = exibeBoletoHsbc};
constexpr EstadoForma kHsbcOutros = {.aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira de Cobrança em outros Bancos",
                                     .escritas = kLiquidacao, .rotina = outrosBancosHsbc};
constexpr EstadoForma kHsbcOutrosExibe = {.aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira em outros Bancos",
                                          .rotina = exibeBoletoHsbc};

constexpr ItemFormaLancamento kHsbc[] = {
    {"Crédito Conta Corrente", "01", kHsbcCorrente, true, kHsbcCorrenteExibe},
    {"Crédito Administrativo", "02", kHsbcAdministrativo, true, kHsbcAdministrativoExibe},
    {"DOC - Documento de Crédito", "03", kHsbcDoc, true, kHsbcDocExibe},
    {"Crédito em Conta Poupança", "05", kHsbcPoupanca, true, kHsbcPoupancaExibe},
    {"Emissão de Cheque Salário", "07", kHsbcChequeSalario, true, kHsbcChequeSalarioExibe},
    {"Arrecadação de Tributos Federais", "34", kHsbcTributos, true, kHsbcTributosExibe},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", kHsbcCarteira, true, kHsbcCarteiraExibe},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31", kHsbcOutros, true, kHsbcOutrosExibe},
    {" ", nullptr},
};

constexpr ListaFormaLancamento kListaHsbc = {399, "DBComboBox2", "PageControl3", "TabSheet1 TabSheet2", nullptr, kHsbc};

// The names of a blank-separated list.
QStringList nomes(const char *lista) {
    return lista ? QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

void paraCada(F &f, const char *lista, const std::function<void(ui::Control &)> &faz) {
    for (const QString &n : nomes(lista))
        if (auto *c = dynamic_cast<ui::Control *>(f.FindComponent(n))) faz(*c);
}

// Read-only for the kinds of control the pages bind to a column.
void somenteLeitura(ui::Control &c, bool sim) {
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(&c)) e->SetReadOnly(sim);
    else if (auto *g = dynamic_cast<ui::TDBRadioGroup *>(&c)) g->SetReadOnly(sim);
    else if (auto *l = dynamic_cast<ui::TDBComboBox *>(&c)) l->SetReadOnly(sim);
    else if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(&c)) x->SetReadOnly(sim);
}

} // namespace

const ListaFormaLancamento &FormasLancamentoPagfor() { return kListaPagfor; }
const ListaFormaLancamento &FormasLancamentoHsbc() { return kListaHsbc; }

QStringList TextosDaLista(const ListaFormaLancamento &lista) {
    QStringList out;
    for (const ItemFormaLancamento &i : lista.itens) out << QString::fromUtf8(i.texto);
    return out;
}

const ItemFormaLancamento *ItemNaPosicao(const ListaFormaLancamento &lista, int posicao) {
    return posicao >= 0 && posicao < int(lista.itens.size()) ? &lista.itens[std::size_t(posicao)] : nullptr;
}

const ItemFormaLancamento *ItemDoCodigo(const ListaFormaLancamento &lista, const QString &codigo) {
    for (const ItemFormaLancamento &i : lista.itens)
        if (i.codigo && codigo == QLatin1String(i.codigo)) return &i;
    return nullptr;
}

void EscreveForma(db::DataSet &linha, std::span<const EscritaForma> escritas) {
    const bool inserindo = linha.State() == db::DataSetState::Insert;
    for (const EscritaForma &e : escritas) {
        if (e.quando == QuandoEscreve::Insercao && !inserindo) continue;
        db::Field &c = linha.FieldByName(QLatin1String(e.coluna));
        if (e.valor) c.SetAsString(QString::fromUtf8(e.valor));
        else c.Clear();
    }
}

void AplicaEstadoForma(F &f, const ListaFormaLancamento &lista, const char *folhas, const EstadoForma &e) {
    if (e.aba) {
        auto *abas = Componente<ui::TPageControl>(f, lista.abas);
        if (abas) abas->SetVisible(true);
        for (const QString &n : nomes(folhas))
            if (auto *t = Componente<ui::TTabSheet>(f, n.toLatin1().constData())) t->SetTabVisible(n == QLatin1String(e.aba));
        auto *folha = Componente<ui::TTabSheet>(f, e.aba);
        if (abas && folha) abas->SetActivePage(folha);
        if (folha && e.legenda) folha->SetCaption(QString::fromUtf8(e.legenda));
    }
    paraCada(f, e.mostra, [](ui::Control &c) { c.SetVisible(true); });
    paraCada(f, e.esconde, [](ui::Control &c) { c.SetVisible(false); });
    paraCada(f, e.habilita, [](ui::Control &c) { c.SetEnabled(true); });
    paraCada(f, e.editaveis, [](ui::Control &c) { somenteLeitura(c, false); });
    paraCada(f, e.leitura, [](ui::Control &c) { somenteLeitura(c, true); });
    paraCada(f, e.livres, [](ui::Control &c) {
        somenteLeitura(c, false);
        c.SetColor(ui::clWindow);
    });
    paraCada(f, e.travados, [](ui::Control &c) {
        somenteLeitura(c, true);
        c.SetColor(ui::clMenu);
    });
    if (f.MainTable) EscreveForma(*f.MainTable, e.escritas);
    if (e.rotina) e.rotina(f);
}

void EscolheFormaLancamento(F &f, const ListaFormaLancamento &lista, const ItemFormaLancamento &item) {
    if (item.codigo && f.MainTable) f.MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QLatin1String(item.codigo));
    AplicaEstadoForma(f, lista, lista.folhas, item.escolha);
}

void ExibeFormaLancamento(F &f, const ListaFormaLancamento &lista, const QString &codigo) {
    const ItemFormaLancamento *item = ItemDoCodigo(lista, codigo);
    if (!item || !item->exibe) return;
    AplicaEstadoForma(f, lista, lista.folhasExibicao ? lista.folhasExibicao : lista.folhas, item->exibicao);
}

} // namespace kf::modality
