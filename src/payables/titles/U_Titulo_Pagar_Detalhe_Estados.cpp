// The editor's openings: the show's steps in their order (a later step overrides an earlier one) and
// the state tables they apply.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

namespace kf::payables {

namespace estados_titulo {

using C = CtlTitulo;
// M leaves a property as an earlier step set it, so an entry can change read-only without touching
// enabled; S and N force a value.
constexpr Tri S = Tri::Sim, N = Tri::Nao, M = Tri::Mantem;

namespace {
// Gives the listed controls the same enabled and read-only values. Read-only stays as it was
// unless asked for. No colour is given, so a control that needs one is added with operator+.
std::vector<EstadoCtl> todos(std::initializer_list<C> cs, Tri habilitado, Tri somenteLeitura = M) {
    std::vector<EstadoCtl> out;
    for (C c : cs) out.push_back({c, habilitado, somenteLeitura});
    return out;
}
// Appends b after a. Aplica walks the list from the front, so for a control named in both, the
// right operand wins in the properties it sets.
std::vector<EstadoCtl> operator+(std::vector<EstadoCtl> a, const std::vector<EstadoCtl> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Every header and document control the origin 'L' locks and the close gives back.
constexpr std::initializer_list<C> kCabecalhoEDocumento = {
    C::Origem,       C::Local,          C::b_Local,     C::Empresa,      C::b_Empresa,   C::Especie,
    C::b_Especie,    C::Numero,         C::Fornecedor,  C::b_Fornecedor, C::Emissao,     C::VencimentoOriginal,
    C::Vencimento,   C::Moeda,          C::b_Moeda,     C::Valor,        C::JurosMulta,  C::Multa,
    C::JurosMora,    C::MoraDiaria,     C::ValorJuros,  C::TaxaBoleto,   C::Desconto,    C::TipoDesconto,
    C::DataDesconto, C::DescontoDiario, C::Banco,       C::b_Banco,      C::NumeroBanco, C::Despesas,
    C::Observacao,   C::Matricula,      C::b_Matricula,
};
} // namespace

// Like the other tables, this one is built at the first call and shared afterwards, so it must not
// depend on the record or the user. What varies belongs in the code that chooses the table.
const std::vector<EstadoCtl> &NovoTitulo() {
    static const auto t =
        todos({C::Origem, C::Empresa, C::b_Empresa, C::Especie, C::b_Especie, C::Numero, C::VencimentoOriginal,
               C::Vencimento, C::Moeda, C::b_Moeda, C::Valor, C::Fornecedor, C::b_Fornecedor},
              S);
    return t;
}

// The company is not listed, because FormShow settles it right afterwards with
// EmpresaPorReplicacao. TipoDesconto gets the window colour back, which the locking tables change
// to the menu colour.
const std::vector<EstadoCtl> &AprovacaoAberta() {
    static const auto t =
        todos({C::Origem, C::Especie, C::b_Especie, C::Numero, C::VencimentoOriginal, C::Vencimento, C::Moeda,
               C::b_Moeda, C::Valor, C::Fornecedor, C::b_Fornecedor, C::Desconto, C::DataDesconto},
              S) +
        std::vector<EstadoCtl>{{C::TipoDesconto, S, M, CorCtl::Window}};
    return t;
}

// Closes most of what AprovacaoAberta opens, but leaves the number enabled. The two notes have M
// for enabled, so they just become writable and stay enabled or disabled as they were.
const std::vector<EstadoCtl> &AprovadoOuVistado() {
    static const auto t =
        todos({C::Local, C::b_Local, C::Origem, C::Especie, C::b_Especie, C::Emissao, C::VencimentoOriginal,
               C::Vencimento, C::Moeda, C::b_Moeda, C::Valor, C::Fornecedor, C::b_Fornecedor, C::Desconto,
               C::DataDesconto},
              N) +
        std::vector<EstadoCtl>{
            {C::Numero, S}, {C::Observacao, M, N}, {C::ObservacaoPagfor, M, N}, {C::TipoDesconto, N, M, CorCtl::Menu}};
    return t;
}

// For an approved or checked title of origin 'P', whose header stays open where other origins are
// locked. Supplier, issue date and discount are not listed and keep their state.
const std::vector<EstadoCtl> &PrevisaoAprovada() {
    static const auto t = todos({C::Origem, C::Especie, C::b_Especie, C::Numero, C::VencimentoOriginal, C::Vencimento,
                                 C::Moeda, C::b_Moeda, C::Valor},
                                S);
    return t;
}

// Applied after the approval tables, so it wins where both name a control: the local and the
// currency that AprovadoOuVistado disabled are enabled again here. The due dates and the value are
// not listed and keep the approval's state.
const std::vector<EstadoCtl> &Editavel() {
    static const auto t = todos({C::Local,
                                 C::b_Local,
                                 C::Parcela,
                                 C::CustoAdiciona,
                                 C::CustoModifica,
                                 C::CustoExclui,
                                 C::Moeda,
                                 C::b_Moeda,
                                 C::JurosMulta,
                                 C::JurosMora,
                                 C::ValorJuros,
                                 C::Multa,
                                 C::MoraDiaria,
                                 C::DescontoDiario,
                                 C::Banco,
                                 C::b_Banco,
                                 C::NumeroBanco,
                                 C::Despesas,
                                 C::OcorrenciaAdiciona,
                                 C::OcorrenciaExclui,
                                 C::Numero,
                                 C::b_Matricula,
                                 C::TaxaBoleto,
                                 C::Anexos,
                                 C::Novo},
                                S) +
                          std::vector<EstadoCtl>{{C::Origem, M, N}, {C::Observacao, M, N}, {C::ObservacaoPagfor, M, N}};
    return t;
}

// The first layer of a view-only opening; SomenteLeituraTravado or SomenteLeituraLiberado follows.
// The cost buttons are not listed because AtivaDesativaControle sets them from
// altera_distribuicao.
const std::vector<EstadoCtl> &SomenteLeitura() {
    static const auto t = todos({C::Local, C::b_Local, C::Moeda, C::b_Moeda, C::JurosMulta, C::JurosMora, C::ValorJuros,
                                 C::Multa, C::MoraDiaria, C::DescontoDiario, C::Banco, C::b_Banco, C::NumeroBanco,
                                 C::Despesas, C::TaxaBoleto, C::Novo},
                                N) +
                          std::vector<EstadoCtl>{{C::Origem, M, S}, {C::Parcela, S}};
    return t;
}

// Used when AlteraTituloPagarDaEmpresa gives 0. It closes fields SomenteLeitura does not touch,
// such as supplier, dates, value and discount.
const std::vector<EstadoCtl> &SomenteLeituraTravado() {
    static const auto t =
        todos({C::Especie, C::b_Especie, C::Fornecedor, C::b_Fornecedor, C::Emissao, C::VencimentoOriginal,
               C::Vencimento, C::Valor, C::Desconto, C::DataDesconto, C::Numero, C::b_Matricula},
              N) +
        std::vector<EstadoCtl>{
            {C::TipoDesconto, N, M, CorCtl::Menu}, {C::Observacao, M, S}, {C::ObservacaoPagfor, M, S}};
    return t;
}

// Used for an answer other than 0. It opens the controls SomenteLeituraTravado closes, except the
// issue date, which keeps its state, and ObservacaoPagfor, which stays read-only.
const std::vector<EstadoCtl> &SomenteLeituraLiberado() {
    static const auto t = todos({C::Especie, C::b_Especie, C::Fornecedor, C::b_Fornecedor, C::VencimentoOriginal,
                                 C::Vencimento, C::Valor, C::Desconto, C::DataDesconto, C::Numero, C::b_Matricula},
                                S) +
                          std::vector<EstadoCtl>{{C::TipoDesconto, S, M, CorCtl::Window},
                                                 {C::Observacao, M, N},
                                                 {C::ObservacaoPagfor, M, S}};
    return t;
}

// Shares its control list with Reabilitados, so a control added to kCabecalhoEDocumento is both
// locked here and given back there.
const std::vector<EstadoCtl> &OrigemFolha() {
    static const auto t = todos(kCabecalhoEDocumento, N) + std::vector<EstadoCtl>{{C::ObservacaoPagfor, S, N}};
    return t;
}

// Must come after Editavel, which enables the instalment button that this table disables.
const std::vector<EstadoCtl> &OrigemAdiantamento() {
    static const auto t = todos({C::Origem, C::Fornecedor, C::b_Fornecedor, C::Parcela}, N);
    return t;
}

// For an existing title edited while Lista is visible. Coming after Editavel, it closes again the
// number, the currency and NumeroBanco, which that table opened.
const std::vector<EstadoCtl> &Alteracao() {
    static const auto t = todos({C::Empresa, C::b_Empresa, C::Especie, C::b_Especie, C::Numero, C::Fornecedor,
                                 C::b_Fornecedor, C::VencimentoOriginal, C::Vencimento, C::Moeda, C::b_Moeda, C::Valor,
                                 C::NumeroBanco, C::Origem, C::Desconto, C::DataDesconto},
                                N);
    return t;
}

// Follows the disabling of the whole header panel and pages in FormShow, so its S entries reopen
// the two modify buttons while adding and removing stay closed.
const std::vector<EstadoCtl> &Tributacao() {
    static const auto t = todos({C::CustoModifica, C::ModalidadeModifica}, S) +
                          todos({C::CustoAdiciona, C::CustoExclui, C::ModalidadeExclui, C::Parcela}, N);
    return t;
}

// The alternative to TributacaoSemNota: one show applies one or the other after Tributacao.
const std::vector<EstadoCtl> &NotaFechada() {
    static const auto t = todos({C::Desconto, C::TipoDesconto}, N);
    return t;
}

// Must follow Tributacao: it enables ModalidadeExclui, which that table has just disabled, and the
// reverse order would leave the button off.
const std::vector<EstadoCtl> &TributacaoSemNota() {
    static const auto t = todos({C::Observacao, C::ObservacaoPagfor}, S, N) +
                          todos({C::ModalidadeExclui, C::OcorrenciaAdiciona, C::OcorrenciaExclui}, S);
    return t;
}

const std::vector<EstadoCtl> &OrigemNotaEntrada() {
    static const auto t = todos({C::Empresa, C::b_Empresa, C::Fornecedor, C::b_Fornecedor}, N);
    return t;
}

// What the close gives back besides: the contract, the exchange closing and the sales order, which a
// locked header (a title of a taxation entry) leaves read-only or disabled.
const std::vector<EstadoCtl> &Reabilitados() {
    // Both flags are given, enabled and not read-only, which undoes either way of locking: the
    // disabling of OrigemFolha as well as the read-only marks of the view-only tables.
    static const auto t =
        todos(kCabecalhoEDocumento, S, N) + todos({C::ObservacaoPagfor, C::Contrato, C::b_Contrato, C::DataFechamento,
                                                   C::ValorFechamento, C::OrdemVenda, C::b_OrdemVenda},
                                                  S, N);
    return t;
}

} // namespace estados_titulo

namespace {

// The setter is reached through the concrete class, tested in turn. A control of another kind is
// passed over without notice, so a read-only entry has no effect on it and it must be locked
// through its enabled value.
void poeSomenteLeitura(ui::Control *c, bool sim) {
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(c))
        e->SetReadOnly(sim);
    else if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(c))
        x->SetReadOnly(sim);
    else if (auto *cb = dynamic_cast<ui::TDBComboBox *>(c))
        cb->SetReadOnly(sim);
}

// The final return gives an invalid QColor for Mantem. aplicaEstado does not ask for a colour in
// that case, so it never reaches a control from there.
QColor cor(CorCtl c) {
    switch (c) {
    case CorCtl::Window: return ui::clWindow;
    case CorCtl::BtnFace: return ui::clBtnFace;
    case CorCtl::Menu: return ui::clMenu;
    case CorCtl::Mantem: break;
    }
    return {};
}

// A setting is on when it converts to exactly 1. An empty or non-numeric value converts to 0 and
// so reads as off.
bool configuracaoUm(const char *coluna) { return foundation::ValorConfiguracao(QLatin1String(coluna)).toInt() == 1; }

} // namespace

// Finds the widget by position: the enumerator's number is the index, so this array must follow
// the order in which CtlTitulo declares its values.
ui::Control *TF_Titulo_Pagar_Detalhe::Controle(CtlTitulo c) const {
    ui::Control *const controles[] = {
        RG_Origem,
        DBEdit13,
        B_Local,
        DBEdit20,
        b_Empresa,
        DBEdit15,
        B_Especie,
        DBEdit1,
        DBEdit2,
        b_Fornecedor,
        DBDateEdit1,
        DBDateEdit2,
        DBDateEdit3,
        DBEdit4,
        b_indice,
        DBEdit7,
        dbMultaPerc,
        DBEdit8,
        dbMoraPerc,
        DBEdit9,
        DBEdit12,
        dbEdtTaxaBoleto,
        QuarnoDBCalcEdit4,
        DBComboBox1,
        DBDateEdit4,
        DBEdit16,
        DBEdit10,
        b_Banco,
        DBEdit11,
        DBEdit14,
        DBMemo1,
        DBMemo2,
        dbdtDocumento,
        b_Matricula,
        DBEdit18,
        B_Contrato,
        DBDateEdit_Fechamento,
        DBEdit_ValorFechamento,
        edtOrdemExp,
        btnOrdemVenda,
        b_adiciona,
        b_modifica,
        b_exclui,
        SpeedButton2,
        SpeedButton3,
        b_AdicionaOcorrencia,
        b_ExcluiOcorrencia,
        cxGridAnexos,
        b_parcela,
        B_Novo,
    };
    // Catches a widget too many or too few, provided Novo stays the last enumerator. It cannot see
    // two swapped entries, so a new control needs its enumerator and its widget at the same place.
    static_assert(std::size(controles) == std::size_t(CtlTitulo::Novo) + 1);
    return controles[std::size_t(c)];
}

// Treats the three properties separately and skips those marked Mantem, which lets earlier results
// stand. For example, {C::Observacao, M, N} makes the note writable without enabling it.
void TF_Titulo_Pagar_Detalhe::aplicaEstado(const EstadoCtl &e) {
    ui::Control *c = Controle(e.controle);
    if (e.habilitado != Tri::Mantem) c->SetEnabled(e.habilitado == Tri::Sim);
    if (e.somenteLeitura != Tri::Mantem) poeSomenteLeitura(c, e.somenteLeitura == Tri::Sim);
    if (e.cor != CorCtl::Mantem) c->SetColor(cor(e.cor));
}

// Takes the entries written in place in FormShow; the overload below takes the tables. In both,
// the last entry for a control wins.
void TF_Titulo_Pagar_Detalhe::Aplica(std::initializer_list<EstadoCtl> estados) {
    for (const EstadoCtl &e : estados) aplicaEstado(e);
}
void TF_Titulo_Pagar_Detalhe::Aplica(const std::vector<EstadoCtl> &estados) {
    for (const EstadoCtl &e : estados) aplicaEstado(e);
}

// Sets the company field and its button both ways, so it also opens them when replication is off.
// Code that wants the company closed for another reason must act after this call, as
// AtivaDesativaControle does for a view-only title.
void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao() {
    const bool livre = !configuracaoUm("utiliza_replicacao_dados");
    DBEdit20->SetEnabled(livre);
    DBEdit20->SetReadOnly(!livre);
    b_Empresa->SetEnabled(livre);
}

// Without a table the form counts as not editing. Insert and edit both give true; FormShow tests
// State() where the two must differ.
bool TF_Titulo_Pagar_Detalhe::emEdicao() const {
    if (!MainTable) return false;
    return MainTable->IsEditOrInsert();
}

// Applies the choice held in AtivaOuDesativa in layers: the general table, the company rule, the
// menu items and, for a view-only title, the cost buttons and the table its company selects. It
// reads altera_distribuicao, which FormShow may set in step 17, before this call.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    namespace e = estados_titulo;
    const bool editavel = AtivaOuDesativa;
    Aplica(editavel ? e::Editavel() : e::SomenteLeitura());
    EmpresaPorReplicacao();
    Novo1->SetEnabled(editavel);
    // The new-record button and menu item come back together (a contract title hid both).
    if (editavel) {
        B_Novo->SetVisible(true);
        Novo1->SetVisible(true);
    }
    for (ui::TMenuItem *m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(editavel);
    // An editable title stops here with the cost buttons Editavel enabled; for a view-only one
    // they follow altera_distribuicao below.
    if (editavel) return;
    // A view-only title is only looked at: whatever the replication rule says, its company is not typed.
    DBEdit20->SetReadOnly(true);
    b_Empresa->SetEnabled(false);
    for (ui::Control *c : {static_cast<ui::Control *>(b_adiciona), static_cast<ui::Control *>(b_modifica),
                           static_cast<ui::Control *>(b_exclui)})
        c->SetEnabled(altera_distribuicao);
    // The title's own company decides (the list opens view-only only where it is 0).
    const double altera = AlteraTituloPagarDaEmpresa(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Aplica(altera == 0 ? e::SomenteLeituraTravado() : e::SomenteLeituraLiberado());
}

// Each step builds on what the earlier ones left: the approval tables (15, 16) come before
// AtivaDesativaControle (19), the origin rules (25) after it and the taxation lock (27) after
// those. Moving a step changes which table has the last word. MainTable is dereferenced at once,
// so it must be set and hold the title before the form shows.
void TF_Titulo_Pagar_Detalhe::FormShow(ui::TObject *Sender) {
    namespace e = estados_titulo;
    db::Query &t = *MainTable;
    DS_TituloPagar->SetDataSet(MainTable);
    auto campo = [&t](const char *nome) -> db::Field & { return t.FieldByName(QLatin1String(nome)); };
    // Read before step 13 may turn an empty origin into 'M'. Steps that test origemLista see the
    // origin the record came with; those that read the field again see the new one.
    const QString origemLista = campo("ORIGEM").AsString();
    const bool inserindo = t.State() == db::DataSetState::Insert;
    const bool metodoC =
        foundation::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    // Reads the field at the time of the call and not origemLista, so a new title given 'M' in
    // step 13 shows the tab.
    auto abaNota = [&] {
        const QString o = campo("ORIGEM").AsString();
        TabSheet6->SetTabVisible(o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A"));
    };

    PageControl2->SetActivePage(tsObservacao);                                    // 1
    Ganchos.ReabreQ_Total();                                                      // 2
    AjustaAbaNotaEntrada(origemLista == QLatin1String("A"));                      // 3
    sql_baixa = SqlHistoricoPagamento();                                          // 4
    if (metodoC) Label_Emissao->SetCaption(QStringLiteral("Movimento"));          // 5
    // Takes the first enabled control in the order origin, local, company; DBEdit15 is the
    // fallback and is not tested. The enabled states are those from before this show's tables.
    FirstTabField = RG_Origem->Enabled()  ? static_cast<ui::Control *>(RG_Origem) // 6
                    : DBEdit13->Enabled() ? static_cast<ui::Control *>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<ui::Control *>(DBEdit20)
                                          : static_cast<ui::Control *>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = foundation::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt(); // 7
    PageControl1->SetActivePage(TabSheet1);
    const QString formato = campo("VALOR").DisplayFormat(); // 8
    // These amounts take over the display format of VALOR. FindField lets a column the table does
    // not have be skipped.
    for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        if (db::Field *f = t.FindField(QLatin1String(c))) f->SetDisplayFormat(formato);
    // The controls show the row again with the formats: a list reopened while the editor was linked to
    // it has shown its first row before the list set its own formats.
    DS_TituloPagar->notify(db::DataSource::Event::DataSetChanged, nullptr);
    Ganchos.MostraPaineisMoeda();                           // 9
    const QVariant indice = campo("CODIGO_INDICE").Value(); // 10
    // True for a currency that is neither of the two configured ones. If those were 1 and 2, an
    // index of 3 would show the quotation, while 1, 2 or an empty index would hide it.
    const bool cotacaoDia =
        !indice.isNull() &&
        indice.toDouble() != foundation::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble() &&
        indice.toDouble() != foundation::ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble();
    Label_CotacaoDia->SetVisible(cotacaoDia);
    DBEdit_CotacaoDia->SetVisible(cotacaoDia);
    // Kept in a variable because step 21 uses the same answer to lock the currency.
    const bool temBaixas = Ganchos.HistoricoPagamentoTemLinhas(); // 11
    b_imprimir->SetEnabled(temBaixas);
    Ganchos.AbreConsultasTitulo(); // 12
    Encargos->ReabreCotacao();
    TabSheet7->SetTabVisible(Ganchos.CancelamentosPagforTemLinhas());
    tbsHistoricoAprovacao->SetTabVisible(Ganchos.QtdeAprovacaoFinanceira() > 1);
    if (emEdicao() && campo("ORIGEM").IsNull()) campo("ORIGEM").SetAsString(QStringLiteral("M")); // 13

    // Asks the database for the saved flag. A title not yet saved gives no row and so no message;
    // the message informs and does not stop the opening.
    db::Query pedido; // 14
    pedido.SetDatabaseName(db::kQueryDatabase);
    pedido.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ pedido_cheque FROM KOVRA_FIN.TITULO_PAGAR "),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ")});
    pedido.ParamByName(QStringLiteral("sequencial_titulo")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    pedido.Open();
    if (!pedido.IsEmpty() && pedido.Fields(0).AsInteger() == 1)
        ui::MessageDlg(QString::fromUtf8("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);

    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    // Any other status, the empty one included, counts as still open.
    const bool aprovadoOuVisto = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    // An insert skips the approval branch, and with it step 17, whatever the configuration says.
    if (inserindo) { // 15
        Aplica(e::NovoTitulo());
        abaNota();
    } else if (configuracaoUm("APROVACAO_PAGAMENTO")) { // 16
        if (!aprovadoOuVisto) {
            Aplica(e::AprovacaoAberta());
            abaNota();
        } else if (campo("ORIGEM").AsString() != QLatin1String("P")) {
            Aplica(e::AprovadoOuVistado());
            TabSheet6->SetTabVisible(true);
        } else {
            Aplica(e::PrevisaoAprovada());
            TabSheet6->SetTabVisible(false);
        }
        EmpresaPorReplicacao();
        // USER is the database login of the session. If no employee has that user name,
        // altera_distribuicao and the buttons keep their earlier values.
        if (aprovadoOuVisto) { // 17
            db::Query f;
            f.SetDatabaseName(db::kQueryDatabase);
            f.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM KOVRA_RH.FUNCIONARIO"),
                          QStringLiteral("WHERE USERNAME = USER")});
            f.Open();
            if (!f.IsEmpty()) {
                altera_distribuicao = f.Fields(0).AsInteger() != 0;
                for (ui::Control *b : std::initializer_list<ui::Control *>{b_adiciona, b_modifica, b_exclui})
                    b->SetEnabled(altera_distribuicao);
            }
        }
    }
    // Enables the origin again for a title with an integration date and a nonzero record number.
    // Steps 25 and 27 come later and can still close it.
    if (!campo("DATA_INTEGRACAO").IsNull() && campo("NUMERO_RECNO_DATAFLEX").AsFloat() != 0) // 18
        RG_Origem->SetEnabled(true);
    gerou_parcela = 0; // 19
    AtivaDesativaControle();
    if (metodoC) { // 20
        // Counts the days from today to the original due date now in the form, not the saved one:
        // the 10th seen on the 8th gives 2. trunc removes the time of day, so whole days are
        // compared. A title not yet saved gives no row, hence the IsEmpty tests below.
        db::Query d;
        d.SetDatabaseName(db::kQueryDatabase);
        d.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ trunc(:data_vencimento_original) - trunc(sysdate) dias,"
                                     " numero_recno_dataflex, situacao_aprovacao"),
                      QStringLiteral("FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial")});
        d.ParamByName(QStringLiteral("data_vencimento_original")).SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
        d.ParamByName(QStringLiteral("sequencial")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        d.Open();
        const bool integrado = !d.IsEmpty() && !d.FieldByName(QStringLiteral("numero_recno_dataflex")).IsNull();
        if (integrado) {
            Aplica({{CtlTitulo::Local, Tri::Sim},
                    {CtlTitulo::b_Local, Tri::Sim},
                    {CtlTitulo::Fornecedor, Tri::Sim, Tri::Mantem, CorCtl::Window},
                    {CtlTitulo::b_Fornecedor, Tri::Sim}});
        }
        if (emEdicao()) {
            // For a title in edit that is not integrated, 2 days ahead opens the local and 1 day
            // closes it, unless the saved approval status is 'N', which opens it regardless. An
            // integrated title has it open. An insert that is not integrated keeps what the
            // earlier steps set.
            bool local = integrado;
            if (!integrado && t.State() == db::DataSetState::Edit) {
                local = !d.IsEmpty() && d.FieldByName(QStringLiteral("dias")).AsFloat() > 1;
                if (!d.IsEmpty() &&
                    d.FieldByName(QStringLiteral("situacao_aprovacao")).AsString() == QLatin1String("N"))
                    local = true;
            }
            if (integrado || t.State() == db::DataSetState::Edit) DBEdit13->SetEnabled(local);
        }
    }
    // The outer test leaves alone a currency that an earlier step closed. Otherwise payments in
    // the history lock it, together with its button.
    if (DBEdit4->Enabled()) { // 21
        const CorCtl c = temBaixas ? CorCtl::BtnFace : CorCtl::Window;
        const Tri h = temBaixas ? Tri::Nao : Tri::Sim;
        Aplica({{CtlTitulo::Moeda, h, Tri::Mantem, c}, {CtlTitulo::b_Moeda, h}});
    }
    // Reopens the company that EmpresaPorReplicacao closes within step 19 when replication is on;
    // placed before that step, this would be undone.
    if (inserindo) { // 22
        DBEdit20->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
    Ganchos.AplicaLocalCobrancaUsuario();                        // 23
    Panel_TabelaRateio->SetVisible(plano_contas_unificado == 1); // 24
    DBGrid2->Columns()[2].Caption =
        plano_contas_unificado == 1 ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid2->ApplyColumns();
    // The conversion option is counted from the end: with 9 items it is item 7, and item 8 after
    // it is disabled during editing. An option appended to the group would shift both.
    const int conversao = RG_Origem->ItemCount() - 2; // 25
    RG_Origem->SetItemEnabled(conversao, origemLista == QLatin1String("O"));
    if (origemLista == QLatin1String("O")) RG_Origem->SetEnabled(false);
    if (emEdicao()) RG_Origem->SetItemEnabled(conversao + 1, false);
    if (origemLista == QLatin1String("L")) Aplica(e::OrigemFolha());
    Ganchos.AjustaFechamentoCambio();
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
    if (origemLista == QLatin1String("A")) Aplica(e::OrigemAdiantamento());
    Ganchos.desabilita_origem_avulso();
    if (t.State() == db::DataSetState::Edit && Lista.Visivel()) Aplica(e::Alteracao()); // 26
    // Closes the header and the pages first and then reopens single controls; the reverse order
    // would close those too. If the invoice is closed and there is also a taxation entry, the
    // closed invoice decides, and the notes and TabSheet5 are not reopened.
    if (v_nota_entrada_fechado || !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {   // 27
        foundation::HabilitarControles(Panel_Cabecalho, false);
        foundation::HabilitarControles(PageControl1, false);
        Aplica(e::Tributacao());
        if (v_nota_entrada_fechado) {
            Aplica(e::NotaFechada());
        } else {
            Aplica(e::TributacaoSemNota());
            TabSheet5->SetEnabled(true);
        }
    }
    Ganchos.habilita_origem_previsao();                      // 28
    Ganchos.PreparaConversaoEAdiantamentos();                // 29
    const bool contrato = origemLista == QLatin1String("T"); // 30
    // The shortcut goes too, so the Insert key is no longer tied to the hidden menu item. The
    // other branch gives back the shortcut alone, since AtivaDesativaControle has already shown
    // and enabled the item for an editable title.
    if (contrato) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut(0);
    } else {
        Novo1->SetShortCut(ui::ShortCut(ui::VK_INSERT, 0));
    }
    // Comes after step 22, so it also closes the company of an insert that arrived with origin
    // 'M'. A title given 'M' in step 13 is not affected.
    if (origemLista == QLatin1String("M")) Aplica(e::OrigemNotaEntrada()); // 31
    // Takes the colours from the final enabled state, so they agree with whichever table won. A
    // later step that enables or disables one of these must set its colour itself, as step 33
    // does.
    for (ui::Control *c :
         std::initializer_list<ui::Control *>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, // 32
                                              DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
        c->SetColor(c->Enabled() ? ui::clWindow : ui::clBtnFace);
    // Lista has the last word on the issue date, over the tables applied above.
    const bool emissao = Lista.habilitarDataEmissao(t); // 33
    DBDateEdit1->SetEnabled(emissao);
    DBDateEdit1->SetColor(emissao ? ui::clWindow : ui::clBtnFace);
    Ganchos.ReabreCancelamentoBaixa(); // 34
    Ganchos.MostraOrdemVenda();
}

} // namespace kf::payables
