// The title editor on a title row shaped as the list gives it: the control states of each opening,
// the save refusals, the close's minimum due period, the cheque-request notice and the list's actions.

#include "tests/payables/BancoFixture.h"
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "host/schema/PayablesEditor.h"
#include "foundation/RotinasBancoDados.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Graphics.h"
#include "support/FormSnapshot.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace kf::payables {
namespace {

namespace demo = kf::host::demo;

// Opens the title editor on rows of the test database through AlteraTitulo, NovoTitulo and
// ExcluiTitulo, and checks what the user would find. A test puts the list query on a row, queues
// on modal a step to run while the form is open, queues on dialogs the answers to the messages it
// expects, and only then makes the opening call. The step checks or drives the editor and ends by
// setting a modal result, or by a save that closes the form, so that the call can return. Editor,
// query and current row are shared by the openings of one test, so state left by one opening
// reaches the next.
class TituloDetalheTest : public testing::BancoTest {
protected:
    // The query is open before the editor is created, and the statement log is cleared last, so
    // escritas() counts only what the test itself causes and nothing from the set-up.
    void SetUp() override {
        BancoTest::SetUp();
        dono = std::make_unique<ui::Component>(nullptr);
        // The '-' and 0.0 columns hold no data; they make the fields exist in the row under those
        // names. The joins are inner, so a title without its company, species, supplier or index
        // row is not in the list, and neither is a key outside 3401 to 3599. The update writes
        // just NUMERO_TITULO, MULTA, JUROS_MULTA and VALOR: a test that changes another field,
        // such as the due date, can't expect to find it in the table after a save.
        titulos = CriaConsultaEditavel(
            dono.get(), "Q_TituloPagar",
            {"SELECT T.*, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CODIGO_ESPECIE,",
             " E.DESCRICAO DESCRICAO_ESPECIE_TITULO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR,",
             " I.DESCRICAO DESCRICAO_INDICE, '-' NOME_BANCO, DECODE(T.TIPO_DESCONTO, 'P', '%', '$') DESC_TIPO_DESCONTO,",
             " 0.0 VALOR_ATUALIZADO, 0.0 VALOR_LIQUIDO, 0.0 VALOR_TOTAL, 0.0 VALOR_TITULO, 0.0 VALOR_ABERTO,",
             " 0.0 VALOR_CAMBIO, 0.0 COTACAO_HOJE, '-' COTACAO_DIA, '-' USUARIO_VISTO, '-' DATA_VISTO,",
             " '-' USUARIO_APROVACAO, '-' DATA_APROVACAO, '-' DATA_HORA_REDIRECIONAMENTO,",
             " (SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
             " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,",
             " (SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
             " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO",
             "FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIS.EMPRESA P, KOVRA_FIS.EMPRESA LOCAL, KOVRA_FIN.ESPECIE_TITULO E,",
             " KOVRA_MAT.FORNECEDOR F, KOVRA_FIN.INDICE I",
             "WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
             " AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
             " AND I.CODIGO_INDICE = T.CODIGO_INDICE AND T.SEQUENCIAL_TITULO_PAGAR BETWEEN 3401 AND 3599",
             "ORDER BY T.SEQUENCIAL_TITULO_PAGAR"},
            {"INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,",
             " VALOR) VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :NUMERO_TITULO, :VALOR)"},
            {"UPDATE KOVRA_FIN.TITULO_PAGAR SET NUMERO_TITULO = :NUMERO_TITULO, MULTA = :MULTA, JUROS_MULTA = :JUROS_MULTA,",
             " VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"},
            {"DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"});
        titulos.query->Open();
        editor.reset(ui::CreateForm<TF_Titulo_Pagar_Detalhe>(nullptr));
        // The modality tab's opening, tested with the tab, saves a title without modality rows and
        // fixes the payee of one with rows; these tests look at the header alone.
        editor->Ganchos.ReabreModalidades = [] {};
        // The list counts as visible unless a case says otherwise. A case that swaps this function
        // has to put it back, since the same editor serves the openings that follow.
        editor->Lista.Visivel = [] { return true; };
        lista = titulos.query;
        db::StatementLog::instance().Clear();
    }
    void TearDown() override {
        // The editor goes before dono, which owns the query the editor works on, and both go
        // before the base fixture takes down what lies under them. Left to the members'
        // destructors, this would happen after BancoTest::TearDown.
        editor.reset();
        dono.reset();
        BancoTest::TearDown();
    }
    // A failed ASSERT leaves this helper alone, not the test that called it: the failure is
    // recorded and the caller goes on with the row it had.
    void posiciona(int chave) { ASSERT_TRUE(lista->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)); }
    // Counts statements by their text, each at most once, because the three tests are joined into
    // one bool before being added. The match is by prefix and by exact letter case, so a write to
    // a table whose name starts with TITULO_PAGAR, such as TITULO_PAGAR_APROVACAO, counts as well.
    int escritas() {
        int n = 0;
        for (const db::LoggedStatement &s : db::StatementLog::instance().Entries())
            n += s.sql.contains(QLatin1String("UPDATE KOVRA_FIN.TITULO_PAGAR")) ||
                 s.sql.contains(QLatin1String("INSERT INTO KOVRA_FIN.TITULO_PAGAR")) ||
                 s.sql.contains(QLatin1String("DELETE FROM KOVRA_FIN.TITULO_PAGAR"));
        return n;
    }
    // Edits come from two unrelated base classes, so both casts are tried. A control of neither
    // kind, such as a button, keeps ro at false; for it only the first value of the pair says
    // anything. The control must exist, as the pointer is used without a test.
    std::pair<bool, bool> visto(CtlTitulo c) { // enabled, read-only
        ui::Control *ctl = editor->Controle(c);
        bool ro = false;
        if (auto *e = dynamic_cast<ui::TCustomEdit *>(ctl)) ro = e->ReadOnly();
        if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(ctl)) ro = x->ReadOnly();
        return {ctl->Enabled(), ro};
    }

    ConsultaEditavel titulos{};
    std::unique_ptr<ui::Component> dono; // owns the title query, its update object and data source
    db::Query *lista = nullptr;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe> editor;
};

using C = CtlTitulo;

// Only the control and its enabled flag are needed. {C::Valor, false} checks just that the control
// is disabled, {C::Empresa, true, 1} that it is enabled but can't be typed in, and a fourth value
// adds the colour.
struct Esperado {
    C controle;
    bool habilitado;
    int somenteLeitura = -1; // -1: not checked
    QColor cor = {};         // invalid: not checked
};

// The cases run in the order of the table on one editor, and that order matters: the third case
// expects the clMenu colour that the view-only opening of the second left on the discount type.
// Moving or inserting a case can change what a later one finds.
TEST_F(TituloDetalheTest, EstadosDosControlesPorAbertura) {
    struct Caso {
        const char *nome;
        int chave; // 0: new title
        bool editavel;
        std::vector<Esperado> esperado;
        // Runs before the row is located, since it may reopen the query and so lose the position.
        std::function<void()> antes;
        // Runs after the editor has closed and undoes antes; the next cases use the same database,
        // query and editor.
        std::function<void()> depois;
        std::function<void()> dentro = {}; // more checks while the editor is open
    };
    // Returns a function and doesn't run the statement: building the table must change nothing,
    // and each update has to wait for its own case. Only the pointer is kept, which is enough for
    // string literals.
    auto sql = [this](const char *texto) { return [this, texto] { db::oracle::Run(host, QString::fromUtf8(texto)); }; };
    auto listaOculta = [this] { editor->Lista.Visivel = [] { return false; }; };
    auto listaVisivel = [this] { editor->Lista.Visivel = [] { return true; }; };
    // The open query keeps the rows it has read, so an origin changed directly in the table is
    // seen only after a reopening.
    auto reabre = [this] {
        lista->Close();
        lista->Open();
    };
    const std::vector<Caso> casos = {
        {"alteração de um título aberto",
         demo::kTituloDespesa,
         true,
         {{C::Empresa, false},
          {C::Especie, false},
          {C::Numero, false},
          {C::Fornecedor, false},
          {C::VencimentoOriginal, false},
          {C::Vencimento, false},
          {C::Moeda, false},
          {C::Valor, false},
          {C::NumeroBanco, false},
          {C::Origem, false},
          {C::Desconto, false},
          {C::DataDesconto, false},
          {C::Emissao, false},
          {C::JurosMulta, true},
          {C::Multa, true},
          {C::MoraDiaria, true},
          {C::Banco, true},
          {C::TaxaBoleto, true},
          {C::Observacao, true, 0},
          {C::ObservacaoPagfor, true, 0},
          {C::Parcela, true},
          {C::TipoDesconto, true, -1, ui::clWindow}},
         {},
         {}},
        {"somente leitura, empresa com ALTERA_TITULO_PAGAR 0",
         demo::kTituloAprovadoFixo,
         false,
         {{C::Local, false},
          {C::Especie, false},
          {C::Fornecedor, false},
          {C::Emissao, false},
          {C::VencimentoOriginal, false},
          {C::Valor, false},
          {C::Desconto, false},
          {C::TipoDesconto, false},
          {C::Numero, false},
          {C::JurosMulta, false},
          {C::TaxaBoleto, false},
          {C::Novo, false},
          {C::Observacao, true, 1},
          {C::ObservacaoPagfor, true, 1},
          {C::Parcela, true},
          {C::CustoAdiciona, true},
          {C::CustoModifica, true},
          {C::CustoExclui, true},
          {C::TipoDesconto, false, -1, ui::clMenu},
          // guards a view-only opening that let the company be typed (without replication)
          {C::Empresa, true, 1},
          {C::b_Empresa, false}},
         {},
         {}},
        // Step 16 left out: the discount type keeps the colour the view-only opening before gave it.
        {"APROVACAO_PAGAMENTO 0 deixa o passo 16 de fora",
         demo::kTituloDespesa,
         true,
         {{C::TipoDesconto, true, -1, ui::clMenu}},
         sql("UPDATE KOVRA.CONFIG_KOVRA SET APROVACAO_PAGAMENTO = 0"),
         sql("UPDATE KOVRA.CONFIG_KOVRA SET APROVACAO_PAGAMENTO = 1")},
        {"somente leitura sem altera_distribuicao: rateio travado",
         demo::kTituloAprovadoFixo,
         false,
         {{C::CustoAdiciona, false},
          {C::CustoModifica, false},
          {C::CustoExclui, false},
          {C::Valor, false},
          {C::Observacao, true, 1}},
         sql("UPDATE KOVRA_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0 WHERE USERNAME = 'KOVRA'"),
         sql("UPDATE KOVRA_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 1 WHERE USERNAME = 'KOVRA'"),
         [this] { EXPECT_FALSE(editor->altera_distribuicao); }},
        {"origem M com a lista oculta: empresa e fornecedor travados",
         demo::kTituloDespesa,
         true,
         {{C::Empresa, false, -1, ui::clBtnFace},
          {C::b_Empresa, false},
          {C::Fornecedor, false, -1, ui::clBtnFace},
          {C::b_Fornecedor, false},
          {C::Especie, true, -1, ui::clWindow}},
         [=] {
             // The last pair of parentheses runs the statement that sql() only wraps. The order
             // counts: the table is changed, the query reads it again, and then the loop locates
             // the title, so the editor opens on origin 'M'.
             sql("UPDATE KOVRA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_PAGAR = 3501")();
             reabre();
             listaOculta();
         },
         [=] {
             // The next case opens this same title and expects origin 'D' to leave company and
             // supplier free, so the origin goes back and is read again.
             sql("UPDATE KOVRA_FIN.TITULO_PAGAR SET ORIGEM = 'D' WHERE SEQUENCIAL_TITULO_PAGAR = 3501")();
             reabre();
             listaVisivel();
         },
         [this] { EXPECT_TRUE(editor->TabSheet6->TabVisible()); }},
        {"origem D com a lista oculta: empresa e fornecedor livres",
         demo::kTituloDespesa,
         true,
         {{C::Empresa, true, 0, ui::clWindow}, {C::b_Empresa, true}, {C::Fornecedor, true, -1, ui::clWindow}},
         listaOculta,
         listaVisivel},
        {"origem O: o grupo inteiro desabilitado, a conversão liberada",
         demo::kTituloConversao,
         true,
         {{C::Origem, false}},
         listaOculta,
         listaVisivel,
         [this] {
             // An item's state is apart from the group's, so a disabled group can still have an
             // enabled item. The indexes are those of the seven-item list, where 5 is 'O' and 6 is
             // 'L'.
             EXPECT_TRUE(editor->RG_Origem->ItemEnabled(5));  // "Conversão"
             EXPECT_FALSE(editor->RG_Origem->ItemEnabled(6)); // "Folha Pagamento"
         }},
        {"origem L: só a observação do pagamento eletrônico",
         demo::kTituloFolha,
         true,
         {{C::Valor, false},
          {C::Observacao, false},
          {C::JurosMulta, false},
          {C::b_Banco, false},
          {C::Origem, false},
          {C::ObservacaoPagfor, true, 0}},
         {},
         {}},
        {"origem A: origem, fornecedor e parcelas travados",
         demo::kTituloAdiantamento,
         true,
         {{C::Origem, false}, {C::Fornecedor, false}, {C::b_Fornecedor, false}, {C::Parcela, false}},
         {},
         {}},
        {"tributação de entrada: tudo somente leitura, custo e modalidade modificáveis",
         demo::kTituloTributacao,
         true,
         {{C::JurosMulta, true, 1},
          {C::Banco, true, 1},
          {C::b_Banco, false},
          {C::CustoModifica, true},
          {C::ModalidadeModifica, true},
          {C::CustoAdiciona, false},
          {C::CustoExclui, false},
          {C::Parcela, false},
          {C::ModalidadeExclui, true},
          {C::OcorrenciaAdiciona, true},
          {C::Observacao, true, 0}},
         {},
         {}},
        {"com histórico de pagamento a moeda fica travada",
         demo::kTituloDespesa,
         true,
         {{C::Moeda, false}, {C::b_Moeda, false}},
         [this] {
             // The list has to be hidden here. With it visible the currency is already disabled,
             // as the first case shows, and the lock caused by the payment history would prove
             // nothing. The hook claims that there are rows, so no payment has to be written to
             // the database.
             editor->Lista.Visivel = [] { return false; };
             editor->Ganchos.HistoricoPagamentoTemLinhas = [] { return true; };
         },
         [this] {
             editor->Lista.Visivel = [] { return true; };
             editor->Ganchos.HistoricoPagamentoTemLinhas = [] { return false; };
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.antes) c.antes();
        posiciona(c.chave);
        // Only queued here; it runs inside AlteraTitulo below. That call returns before the loop
        // moves on, so the references to the case stay valid.
        modal.Then([&](ui::Form &f) {
            for (const Esperado &e : c.esperado) {
                SCOPED_TRACE(int(e.controle));
                const auto [habilitado, somenteLeitura] = visto(e.controle);
                EXPECT_EQ(habilitado, e.habilitado);
                if (e.somenteLeitura >= 0) {
                    EXPECT_EQ(somenteLeitura, e.somenteLeitura == 1);
                }
                if (e.cor.isValid()) {
                    EXPECT_EQ(editor->Controle(e.controle)->Color(), e.cor);
                }
            }
            if (c.dentro) c.dentro();
            // Whatever tab an earlier opening ended on, each one starts at the first.
            EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabSheet1);
            f.SetModalResult(ui::mrCancel);
        });
        AlteraTitulo(*editor, lista);
        // The flag outlives the close and tells whether the title was opened for change or only
        // for viewing. It is checked apart from the controls because some of them are disabled in
        // both.
        EXPECT_EQ(editor->AtivaOuDesativa, c.editavel);
        if (c.depois) c.depois();
    }
    // Two of the cases' own steps update TITULO_PAGAR by way of db::oracle::Run, so this zero
    // holds only while such direct statements stay out of the statement log.
    EXPECT_EQ(escritas(), 0);
}

// Cancelling a new title must leave nothing behind: the insert is dropped, the query is back in
// Browse and no statement reached the table. The new record already has its origin and company, so
// even an untouched form asks whether to save.
TEST_F(TituloDetalheTest, NovoTituloDeOutrasDespesas) {
    modal.Then([&](ui::Form &f) {
        EXPECT_EQ(lista->State(), db::DataSetState::Insert);
        for (C c : {C::Origem, C::Empresa, C::Especie, C::Numero, C::VencimentoOriginal, C::Vencimento, C::Moeda,
                    C::Valor, C::Fornecedor, C::Parcela, C::Novo})
            EXPECT_TRUE(editor->Controle(c)->Enabled()) << int(c);
        // Only a new 'D' title within an emission window types its emission date (window of 5 days here).
        EXPECT_TRUE(editor->DBDateEdit1->Enabled());
        EXPECT_EQ(editor->DBDateEdit1->Color(), ui::clWindow);
        // Seven is the list without the "Acadêmico" item, which would make it eight.
        EXPECT_EQ(editor->RG_Origem->ItemCount(), 7);
        f.SetModalResult(ui::mrCancel);
    });
    // Queued before the opening although the question comes last: it is raised as the form closes,
    // still inside NovoTitulo.
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // Must be in place before NovoTitulo starts the insert. Without origin 'D' the emission date
    // checked above would not be open to typing.
    lista->OnNewRecord = [](db::DataSet *d) {
        d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
        d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    };
    NovoTitulo(*editor, lista);
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
    EXPECT_EQ(escritas(), 0);
}

// The button, the menu item and its shortcut are three ways to a new title, so each is checked; a
// shortcut of 0 means no key is assigned. The second opening uses the same editor, which shows
// that hiding them lasts for the contract title only.
TEST_F(TituloDetalheTest, OrigemContratoEscondeONovo) {
    posiciona(demo::kTituloContrato);
    modal.Then([&](ui::Form &f) {
        EXPECT_FALSE(editor->B_Novo->Visible());
        EXPECT_FALSE(editor->B_Novo->Enabled());
        EXPECT_FALSE(editor->Novo1->Visible());
        EXPECT_FALSE(editor->Novo1->Enabled());
        EXPECT_EQ(editor->Novo1->ShortCut(), 0);
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
    // The next editable opening of another origin has both back.
    posiciona(demo::kTituloDespesa);
    modal.Then([&](ui::Form &f) {
        EXPECT_TRUE(editor->B_Novo->Visible());
        EXPECT_TRUE(editor->Novo1->Visible());
        EXPECT_TRUE(editor->Novo1->Enabled());
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
}

// Guards the close that left them locked: a title of a taxation entry locks the whole header, and the
// close gives back the contract, the exchange closing and the sales order with the rest, so the next
// change and the next new title have them enabled and writable.
TEST_F(TituloDetalheTest, OFechamentoDevolveContratoCambioEOrdemDeVenda) {
    const C devolvidos[] = {C::Contrato,        C::b_Contrato, C::DataFechamento,
                            C::ValorFechamento, C::OrdemVenda, C::b_OrdemVenda};
    // The two directions are not mirror images. Free asks for enabled and writable together;
    // locked is met by either a disabled control or a read-only one, since the edits may be locked
    // one way and the buttons the other.
    auto confere = [&](bool livres) {
        for (C c : devolvidos) {
            SCOPED_TRACE(int(c));
            const auto [habilitado, somenteLeitura] = visto(c);
            if (livres) {
                EXPECT_TRUE(habilitado);
                EXPECT_FALSE(somenteLeitura);
            } else {
                EXPECT_TRUE(!habilitado || somenteLeitura);
            }
        }
    };
    posiciona(demo::kTituloTributacao);
    modal.Then([&](ui::Form &f) {
        confere(false);
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
    // Checked with no form open, so it is the close that must have freed the controls. Checking
    // only inside the next opening could hide a missing release behind that opening's own
    // settings.
    confere(true);

    posiciona(demo::kTituloDespesa);
    modal.Then([&](ui::Form &f) {
        confere(true);
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);

    // The new title is the third opening on the same editor and follows another path than a
    // change, so the release is proved for it separately.
    lista->OnNewRecord = [](db::DataSet *d) {
        d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
        d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    };
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    modal.Then([&](ui::Form &f) {
        confere(true);
        f.SetModalResult(ui::mrCancel);
    });
    NovoTitulo(*editor, lista);
    EXPECT_EQ(escritas(), 0);
}

// The show reopens the exchange rate of the title: the index's at the emission date.
TEST_F(TituloDetalheTest, AAberturaReabreACotacao) {
    posiciona(demo::kTituloDespesa);
    // Closed by hand first, so that finding it active in the step can only come from the opening.
    // The display format is then read from a field of the reopened query.
    editor->Q_Cotacao->Close();
    modal.Then([&](ui::Form &f) {
        EXPECT_TRUE(editor->Q_Cotacao->Active());
        EXPECT_EQ(editor->Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE")).DisplayFormat(),
                  QStringLiteral(",0.00"));
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
}

TEST_F(TituloDetalheTest, MovimentoEmVezDeEmissaoNoMetodoC) {
    // The setting is changed before the opening, which is where the label takes its text. The
    // caption can be read afterwards because the close leaves it as it is.
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET CALCULO_FATURAMENTO = 'METODO_C'"));
    posiciona(demo::kTituloDespesa);
    modal.ThenClose(ui::mrCancel);
    AlteraTitulo(*editor, lista);
    EXPECT_EQ(editor->Label_Emissao->Caption(), QStringLiteral("Movimento"));
}

// The second round uses the same editor and the same title, so a notice given just once per editor
// would leave the second queued answer unused.
TEST_F(TituloDetalheTest, PedidoDeChequeAvisaEmCadaAbertura) {
    posiciona(demo::kTituloPedidoCheque);
    for (int i = 0; i < 2; ++i) {
        dialogs->AnswerMessage(ui::mrOk,
                               QString::fromUtf8("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
        modal.ThenClose(ui::mrCancel);
        AlteraTitulo(*editor, lista);
    }
}

TEST_F(TituloDetalheTest, GravarRecusaNumeroEEspecieVazios) {
    struct Caso {
        const char *campo, *mensagem;
    };
    // NUMERO_TITULO is the title's own column, while CODIGO_ESPECIE comes from the joined species
    // row. An empty one therefore stands for a species the user may not use, which is what the
    // second message says.
    const Caso casos[] = {
        {"NUMERO_TITULO", "Numero do Titulo Precisa Ser Preenchido !"},
        {"CODIGO_ESPECIE", "Espécie de Título não permitida para o usuário! Por favor, verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        posiciona(demo::kTituloDespesa);
        modal.Then([&](ui::Form &f) {
            // Cleared with the form already open, because the refusal belongs to the save and not
            // to the opening.
            lista->FieldByName(QLatin1String(c.campo)).Clear();
            dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8(c.mensagem));
            user([&] { editor->B_Grava->Click(); });
            // The refusal keeps the record in edit with the emptied field as it was, so the user
            // can correct it and save again. It is a message and not an exception, hence the empty
            // error list at the end.
            EXPECT_EQ(lista->State(), db::DataSetState::Edit);
            EXPECT_TRUE(lista->FieldByName(QLatin1String(c.campo)).IsNull());
            // The emptied field is still a pending change, so closing asks about saving. This
            // answer is queued only after the refusal's message has been used.
            dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            f.SetModalResult(ui::mrCancel);
        });
        AlteraTitulo(*editor, lista);
    }
    EXPECT_EQ(escritas(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(TituloDetalheTest, GravaGuardaEFecha) {
    posiciona(demo::kTituloDespesa);
    // No modal result is set here: the save itself has to close the form, or AlteraTitulo would
    // not return.
    modal.Then([&](ui::Form &) {
        lista->FieldByName(QStringLiteral("JUROS_MULTA")).SetAsFloat(3);
        // Called directly because no focus moves between fields in this step. The test never sets
        // MULTA, so the 30 read from the table shows both that this handler worked the fine out
        // from the 3 percent and that the save wrote it.
        editor->Encargos->dbMultaPercExit();
        editor->B_Grava->Click();
    });
    AlteraTitulo(*editor, lista);
    EXPECT_EQ(valor(QStringLiteral("SELECT MULTA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3501")),
              QStringLiteral("30"));
}

TEST_F(TituloDetalheTest, GravarComErroVoltaAEdicaoERelanca) {
    posiciona(demo::kTituloDespesa);
    // No form is opened here, so the edit state and the editor's main table, which an opening
    // would provide, are set by hand before Gravar is called.
    lista->Edit();
    editor->MainTable = lista;
    lista->FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("E-3501-B"));
    // The apply fails: the update names a column the table does not have.
    titulos.update->ModifySQL.SetText(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET COLUNA_INEXISTENTE = 1"
                                                     " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
    // The wrong column is noticed only when the update is applied, after the record was posted.
    // Gravar must then do two things: put the record back in edit, so that the typed number isn't
    // lost, and let the exception go on to its caller.
    EXPECT_ANY_THROW(editor->Gravar(lista));
    EXPECT_EQ(lista->State(), db::DataSetState::Edit);
    // Cancel ends the open edit and CancelUpdates drops the change already posted to the cache.
    lista->Cancel();
    lista->CancelUpdates();
}

TEST_F(TituloDetalheTest, FechamentoPedeOPrazoMinimoSoComAlteracoesPendentes) {
    kf::host::SetPermissionFlags(host, 0, 1, 0); // no update right: the close asks nothing and keeps the changes
    posiciona(demo::kTituloPrazoMinimo);
    modal.Then([&](ui::Form &f) {
        // Due 25 days after emission; the commitment of its cost row asks 10 days, company 1 asks 3.
        lista->FieldByName(QStringLiteral("DATA_VENCIMENTO"))
            .SetAsDateTime(lista->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime() + 4);
        // The post turns the new date into a pending update, which the close looks for; the edit
        // then restores the state in which the form works. With 4 days the title passes the
        // company's 3 but not the commitment's 10, so the message naming 10 proves that the cost
        // row was taken into account.
        lista->Post();
        lista->Edit();
        // Moves away from the first tab, so that finding it active after the refusal shows the
        // close brought the user back to the due date.
        editor->PageControl1->SetActivePage(editor->TabSheet4);
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("O prazo de vencimento deve ser maior que 10 dias!"));
        ui::TCloseAction acao = ui::TCloseAction::caHide;
        // Calling the handler directly keeps the form open, so its answer can be checked. The
        // action starts as caHide, and caNone can only come from the handler.
        editor->FormClose(&f, acao);
        EXPECT_EQ(acao, ui::TCloseAction::caNone);
        EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabSheet1);
        // The short date has to go before the real close, which would otherwise refuse again with
        // no answer queued for it. The new edit leaves the row as the step found it.
        lista->Cancel();
        lista->CancelUpdates();
        lista->Edit();
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
}

TEST_F(TituloDetalheTest, PerguntaAoFechar) {
    posiciona(demo::kTituloDespesa);
    int rateios = 0;
    // Counts the calls and lets the split pass. The two closes below tell the answers apart:
    // Cancel stops before the split is looked at and leaves 0, while No goes through it once,
    // though nothing is saved.
    editor->Ganchos.Verifica_Rateio = [&] {
        ++rateios;
        return true;
    };
    modal.Then([&](ui::Form &f) {
        lista->FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("NOVO-1"));
        dialogs->AnswerMessage(ui::mrCancel, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        ui::TCloseAction acao = ui::TCloseAction::caHide;
        editor->FormClose(&f, acao);
        EXPECT_EQ(acao, ui::TCloseAction::caNone); // Cancel keeps the form
        EXPECT_EQ(rateios, 0);
        // The same question comes a second time, now from the real close, because the changed
        // number is still pending.
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, lista);
    EXPECT_EQ(rateios, 1); // No still checks the split
    EXPECT_EQ(escritas(), 0);
}

// The rule by itself, without a form. With no approval and no visto the company's parameter
// doesn't matter; with either above zero, as in the case of 0 and 2, the title opens for change
// only if the parameter is 1.
TEST(TituloDetalheDecisao, AlteracaoOuSomenteLeitura) {
    struct Caso {
        const char *nome;
        double aprovacao, visto, altera;
        bool editavel;
    };
    const Caso casos[] = {
        {"sem aprovação nem visto", 0, 0, 0, true},
        {"aprovado, empresa não permite", 1, 0, 0, false},
        {"vistado, empresa não permite", 0, 2, 0, false},
        {"aprovado, empresa permite", 1, 1, 1, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AbreTituloParaAlteracao(c.aprovacao, c.visto, c.altera), c.editavel);
    }
}

// Guards a past fault: the session company's parameter decided for a title of another company.
TEST_F(TituloDetalheTest, DecideAEmpresaDoTitulo) {
    db::oracle::Run(host,
                    QStringLiteral("UPDATE KOVRA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1 WHERE CODIGO_EMPRESA = 1"));
    db::oracle::Run(host,
                    QStringLiteral("UPDATE KOVRA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 0 WHERE CODIGO_EMPRESA = 2"));
    EXPECT_DOUBLE_EQ(AlteraTituloPagarDaEmpresa(1), 1);
    EXPECT_DOUBLE_EQ(AlteraTituloPagarDaEmpresa(2), 0);
    EXPECT_DOUBLE_EQ(AlteraTituloPagarDaEmpresa(9), 0); // no row
    posiciona(demo::kTituloAprovadoLivre);              // approved, company 2
    // The two companies were given opposite values so that a mix-up shows: deciding by company 1
    // would open this title for change, while its own company 2 makes it view-only.
    modal.ThenClose(ui::mrCancel);
    AlteraTitulo(*editor, lista);
    EXPECT_FALSE(editor->AtivaOuDesativa);
}

// The longer list has "Acadêmico" at index 5, where the shorter one has 'O', and so 'L' moves from
// 6 to 7. A fixed index is right for only one of the two lists; the value is what identifies an
// item.
TEST_F(TituloDetalheTest, ItensDaOrigem) {
    const auto sete = TF_Titulo_Pagar_Detalhe::ItensOrigem(false);
    const auto oito = TF_Titulo_Pagar_Detalhe::ItensOrigem(true);
    ASSERT_EQ(sete.size(), 7u);
    ASSERT_EQ(oito.size(), 8u);
    EXPECT_EQ(sete[5].Value.toString(), QStringLiteral("O"));
    EXPECT_EQ(sete[6].Value.toString(), QStringLiteral("L"));
    EXPECT_EQ(oito[5].Caption, QString::fromUtf8("Acadêmico"));
    EXPECT_EQ(oito[7].Value.toString(), QStringLiteral("L"));
    EXPECT_FALSE(editor->RG_Origem->ItemEnabled(2)); // "Adiantamento" only from the advance screen
}

TEST_F(TituloDetalheTest, ExcluiPelaConfirmacao) {
    posiciona(demo::kTituloDespesa);
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    // The count is read from the table and not from the query, so a row removed only from the
    // list's cache would fail the test.
    ExcluiTitulo(*editor, lista);
    EXPECT_EQ(
        contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3501")),
        0);
}

TEST_F(TituloDetalheTest, Figuras) {
    // A folder of this run's own: two runs at once never write over each other's pictures.
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QString pasta = temporaria.path();
    struct Abertura {
        const char *nome;
        int chave;
    };
    // Serves the "novo" opening alone; the other two open existing rows and start no new record.
    lista->OnNewRecord = [](db::DataSet *d) {
        d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
        d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    };
    for (const Abertura &a : {Abertura{"novo", 0}, Abertura{"alteracao", demo::kTituloDespesa},
                              Abertura{"consulta", demo::kTituloAprovadoFixo}}) {
        SCOPED_TRACE(a.nome);
        const QString caminho = pasta + u'/' + QLatin1String(a.nome) + QStringLiteral(".png");
        QFile::remove(caminho);
        modal.Then([&](ui::Form &f) {
            // The picture is taken while the form is open. A picture that could not be written
            // loads as an empty image of width 0, so the size checks catch that too.
            const QString png = kf::testsupport::SaveFormPng(f, caminho);
            const QImage img(png);
            // The client area is 1008 x 574.
            EXPECT_GE(img.width(), 1008);
            EXPECT_GE(img.height(), 574);
            f.SetModalResult(ui::mrCancel);
        });
        if (a.chave == 0) {
            // Only the new title needs an answer: its record starts with values filled in, while
            // the other two openings are cancelled without a change.
            dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            NovoTitulo(*editor, lista);
        } else {
            posiciona(a.chave);
            AlteraTitulo(*editor, lista);
        }
        EXPECT_TRUE(QFileInfo::exists(caminho));
    }
}

} // namespace
} // namespace kf::payables
