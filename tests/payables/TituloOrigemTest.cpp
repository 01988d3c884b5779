// The title's origin in the editor, offscreen: the items by position in both layouts, which items a
// user may pick, the forecast's controls, the contract and enrolment fields with their searches and
// check, and the unlink from the purchase invoices, committed at once or not at all.

#include "tests/payables/BancoFixture.h"
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/RotinasBancoDados.h"
#include "host/schema/Payables.h"
#include "host/schema/PayablesEditor.h"
#include "host/schema/PayablesOrigins.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Graphics.h"
#include "support/FormSnapshot.h"

#include <QTemporaryDir>
#include <QImage>
#include <QRadioButton>
#include <memory>

namespace kf::payables {
namespace {

namespace demo = kf::host::demo;
using kf::testsupport::pressKey;
using C = CtlTitulo;

// Fixture for the origin group of the title editor. It keeps one live query on the titles (lista)
// and an editor that can be replaced when a test needs the other layout. A test usually goes
// through abre, which opens a title, runs the test's step while the form is open and then cancels,
// so checks on the open record belong inside the step and checks on the tables may follow it.
class TituloOrigemTest : public testing::BancoTest {
protected:
    // Ends with the seven-item editor. A test that needs "Acadêmico" calls criaEditor(true), which
    // replaces the editor but leaves the query and its position alone.
    void SetUp() override {
        BancoTest::SetUp();
        dono = std::make_unique<ui::Component>(nullptr);
        // The literal columns (0.0, '-', 0) give the editor fields that the tables do not supply
        // here. The joins are inner ones, so a title without its supplier, kind, index or company
        // drops out of the list, and so does a key outside 3401 to 3799. The UPDATE writes just
        // ORIGEM, ID_CONTRATO and DOCUMENTO; a test that needs another column changed must do it
        // by SQL and refresh.
        titulos = CriaConsultaEditavel(
            dono.get(), "Q_TituloPagar",
            {"SELECT T.*, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CODIGO_ESPECIE,",
             " E.DESCRICAO DESCRICAO_ESPECIE_TITULO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR,",
             " I.DESCRICAO DESCRICAO_INDICE, '-' NOME_BANCO, DECODE(T.TIPO_DESCONTO, 'P', '%', '$') DESC_TIPO_DESCONTO,",
             " 0.0 VALOR_ATUALIZADO, 0.0 VALOR_LIQUIDO, '-' COTACAO_DIA, 0 EXISTE_APROVACAO, 0 EXISTE_VISTO,",
             " (SELECT COUNT(*) FROM KOVRA_FIN.CONTRATO_CAMBIO X WHERE X.SEQUENCIAL_TITULO_PAGAR ="
             " T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO",
             "FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIS.EMPRESA P, KOVRA_FIS.EMPRESA LOCAL, KOVRA_FIN.ESPECIE_TITULO E,",
             " KOVRA_MAT.FORNECEDOR F, KOVRA_FIN.INDICE I",
             "WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
             " AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
             " AND I.CODIGO_INDICE = T.CODIGO_INDICE AND T.SEQUENCIAL_TITULO_PAGAR BETWEEN 3401 AND 3799",
             "ORDER BY T.SEQUENCIAL_TITULO_PAGAR"},
            {"INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ORIGEM)",
             " VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :ORIGEM)"},
            {"UPDATE KOVRA_FIN.TITULO_PAGAR SET ORIGEM = :ORIGEM, ID_CONTRATO = :ID_CONTRATO, DOCUMENTO = :DOCUMENTO",
             " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"},
            {"DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"});
        titulos.query->Open();
        lista = titulos.query;
        // A new title starts as 'D' of company 1 and supplier 10. Key 9001 lies above the query's
        // upper bound of 3799, so it cannot meet a loaded row. The searches rely on these
        // defaults: the enrolment test expects company 1 in its SQL.
        lista->OnNewRecord = [](db::DataSet *d) {
            d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsInteger(9001);
            d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
            d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
            d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(10);
        };
        criaEditor(false);
    }
    void TearDown() override {
        // The editor goes before dono, since it and its hooks work on the query that dono owns.
        editor.reset();
        dono.reset();
        BancoTest::TearDown();
    }
    // A new editor, with or without the academic module; the list is shown unless a test says not.
    void criaEditor(bool academico) {
        editor.reset();
        // The flag is stored before the form is created, because the layout belongs to the form: a
        // new editor has eight items with 1 and seven with 0. Whatever a test had set on the
        // former editor, hooks included, is gone and has to be set again.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET UTILIZA_ACADEMICO = %1").arg(academico ? 1 : 0));
        editor.reset(ui::CreateForm<TF_Titulo_Pagar_Detalhe>(nullptr));
        // The callback reads listaVisivel when it is called, so a test may change the flag after
        // creating the editor. criaEditor does not put it back to true.
        editor->Lista.Visivel = [this] { return listaVisivel; };
    }
    // A failed ASSERT leaves just this helper, not the test that called it; the message carries
    // the key that was not found.
    void posiciona(int chave) { ASSERT_TRUE(lista->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) << chave; }
    // Runs step on the title opened for change (key) or new (0), then cancels it.
    void abre(int chave, const std::function<void(ui::Form &)> &passo) {
        // The step is queued before the title is opened, because the opening below shows the form
        // and the step has to run while it is up. The step itself is copied into the closure, the
        // rest is taken by reference.
        modal.Then([&, passo](ui::Form &f) {
            passo(f);
            // With changes pending, cancelling asks whether to save, so the answer No is queued
            // before the modal result is set. Without changes no question is expected and no
            // answer is queued. Either way the edits made in the step are not posted.
            if (lista->UpdatesPending() || foundation::RegistroAlterado(lista))
                dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            f.SetModalResult(ui::mrCancel);
        });
        if (chave == 0) {
            NovoTitulo(*editor, lista);
        } else {
            posiciona(chave);
            AlteraTitulo(*editor, lista);
        }
    }
    // The items a user may pick, as '1' and '0' by position.
    QString habilitados() const {
        // Position 0 comes first: "0001000" means that of seven items just item 3, "Outras
        // Despesas", can be picked.
        QString s;
        for (int i = 0; i < editor->RG_Origem->ItemCount(); ++i) s += editor->RG_Origem->ItemEnabled(i) ? u'1' : u'0';
        return s;
    }
    // Finds an item by its stored value, because positions differ by layout: "O" is 5 among seven
    // items and 6 among eight, "L" is 6 and 7. The item count tells which layout the current
    // editor has. A value the layout lacks gives -1, as "C" does with seven items.
    int indice(const char *valor) const {
        const auto itens = TF_Titulo_Pagar_Detalhe::ItensOrigem(editor->RG_Origem->ItemCount() == 8);
        for (std::size_t i = 0; i < itens.size(); ++i)
            if (itens[i].Value.toString() == QLatin1String(valor)) return int(i);
        return -1;
    }
    // A user's click on an item (nothing happens on a disabled one).
    void clica(int item) {
        // Clicks the real radio button instead of setting the index, so the group's enabled state
        // counts and the pick takes the user's path. The buttons are taken in the order
        // findChildren gives, which has to be the order of the items.
        const auto botoes = editor->RG_Origem->editor()->findChildren<QRadioButton *>();
        ASSERT_LT(item, botoes.size());
        botoes[item]->click();
    }
    // Reads the record and not the group, so a test sees whether a pick reached the data.
    QString origem() const { return lista->FieldByName(QStringLiteral("ORIGEM")).AsString(); }
    bool mostrado(ui::Control *c) const { return c->Visible(); }

    ConsultaEditavel titulos{};
    std::unique_ptr<ui::Component> dono; // owns the title query, its update object and data source
    // The same query as titulos.query, kept for short; dono frees it, not this pointer.
    db::Query *lista = nullptr;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe> editor;
    // Stands for the title list being on screen. True makes the editor narrow the items for
    // expenses and forecasts; tests about other rules set it to false to keep that narrowing out.
    bool listaVisivel = true;
};

// The academic module puts "Acadêmico" at 5 and pushes "Conversão" from 5 to 6 and "Folha
// Pagamento" from 6 to 7. A position therefore means nothing without its layout, and caption and
// stored value must move together.
TEST_F(TituloOrigemTest, ItensPorPosicaoNasDuasDisposicoes) {
    struct Item {
        int indice;
        const char *legenda, *valor;
    };
    struct Caso {
        bool academico;
        std::vector<Item> itens;
    };
    const Caso casos[] = {
        {false,
         {{0, "Notas de Entradas", "M"},
          {1, "Contratos", "T"},
          {2, "Adiantamento", "A"},
          {3, "Outras Despesas", "D"},
          {4, "Previsões", "P"},
          {5, "Conversão", "O"},
          {6, "Folha Pagamento", "L"}}},
        {true,
         {{0, "Notas de Entradas", "M"},
          {1, "Contratos", "T"},
          {2, "Adiantamento", "A"},
          {3, "Outras Despesas", "D"},
          {4, "Previsões", "P"},
          {5, "Acadêmico", "C"},
          {6, "Conversão", "O"},
          {7, "Folha Pagamento", "L"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.academico ? "8 itens" : "7 itens");
        criaEditor(c.academico);
        ASSERT_EQ(editor->RG_Origem->ItemCount(), int(c.itens.size()));
        for (const Item &i : c.itens) {
            SCOPED_TRACE(i.legenda);
            // Sets the position and reads back both the caption and the value, so a caption paired
            // with the wrong value fails here.
            editor->RG_Origem->SetItemIndex(i.indice);
            EXPECT_EQ(editor->RG_Origem->Text(), QString::fromUtf8(i.legenda));
            EXPECT_EQ(editor->RG_Origem->EditValue().toString(), QLatin1String(i.valor));
        }
    }
}

// With the list shown, a new 'D' title or a forecast opened for change leaves just item 3 to pick,
// even though the forecast's own item is 4. With the list hidden, items 0, 1, 3 and 4 stay open;
// the tests that pick 'A' (item 2) first set AdiantamentoFornecedorDetalhe.
TEST_F(TituloOrigemTest, DespesaOuPrevisaoComAListaMostradaSoVaiParaOutrasDespesas) {
    struct Caso {
        const char *nome;
        bool academico;
        int chave; // 0: new title
        bool visivel;
        const char *esperado;
    };
    const Caso casos[] = {
        {"novo 'D', 7 itens", false, 0, true, "0001000"},
        {"novo 'D', 8 itens", true, 0, true, "00010000"},
        {"previsão em alteração, 7 itens", false, demo::kTituloPrevisao, true, "0001000"},
        {"previsão em alteração, 8 itens", true, demo::kTituloPrevisao, true, "00010000"},
        // Without the list the items stay as the show's other rules left them.
        {"novo 'D' sem a lista", false, 0, false, "1101100"},
        {"nota de entrada sem a lista", false, demo::kTituloNotaEntrada, false, "1101100"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        criaEditor(c.academico);
        listaVisivel = c.visivel;
        abre(c.chave, [&](ui::Form &) {
            EXPECT_EQ(habilitados(), QLatin1String(c.esperado));
            // The clicks below are tried on new titles alone, which start as 'D', so an origin
            // that changed would show at once.
            if (c.chave != 0) return;
            // Clicks each locked item in turn; the record must still hold 'D' afterwards.
            for (int i = 0; i < editor->RG_Origem->ItemCount(); ++i)
                if (!editor->RG_Origem->ItemEnabled(i)) clica(i);
            EXPECT_EQ(origem(), QStringLiteral("D"));
            if (c.visivel) {
                clica(3);
                EXPECT_EQ(origem(), QStringLiteral("D"));
            }
        });
    }
}

// Calls the hook alone, without opening the form. With the list shown and 'D' or 'P', it locks
// positions 0 to 6 except 3: seven items give "0001000" and eight give "00010001". For 'M' or 'T',
// or with the list hidden, it changes nothing.
TEST_F(TituloOrigemTest, DesabilitaOrigemAvulsoPorPosicao) {
    // Item 7 of the eight-item layout ("Folha Pagamento") is left as it is.
    struct Caso {
        bool academico;
        const char *origem;
        bool visivel;
        const char *esperado;
    };
    const Caso casos[] = {
        {false, "D", true, "0001000"}, {true, "D", true, "00010001"},  {true, "P", true, "00010001"},
        {true, "M", true, "11111111"}, {true, "D", false, "11111111"}, {false, "T", true, "1111111"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.origem) + (c.academico ? " 8" : " 7") + (c.visivel ? " com lista" : " sem lista"));
        criaEditor(c.academico);
        listaVisivel = c.visivel;
        // The same expense title serves all the cases. Its origin is overwritten in an edit that
        // is cancelled at the end of the pass, so no case sees the value of the one before.
        posiciona(demo::kTituloDespesa);
        lista->Edit();
        lista->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QLatin1String(c.origem));
        // Normally an opening hands the editor its table; here the test does it, because the hook
        // is run without one.
        editor->MainTable = lista;
        // All items start enabled, so each '0' in the result was put there by the hook.
        for (int i = 0; i < editor->RG_Origem->ItemCount(); ++i) editor->RG_Origem->SetItemEnabled(i, true);
        editor->Ganchos.desabilita_origem_avulso(); // as the list's after-post and after-edit events call it
        EXPECT_EQ(habilitados(), QLatin1String(c.esperado));
        lista->Cancel();
    }
}

// Two conditions must hold together: the title is a forecast and its situation is 'N' or 'V'. An
// approved ('A') or refused ('R') forecast stays locked, and the pending expense shows that 'N'
// alone is not enough.
TEST_F(TituloOrigemTest, PrevisaoPendenteOuVistadaVoltaAEditar) {
    // What the change opening locks, and the remarks locked here beforehand; the cost buttons are
    // enabled by every editable opening.
    const C liberados[] = {C::VencimentoOriginal, C::Vencimento,       C::Valor, C::Numero, C::Especie, C::b_Especie,
                           C::Observacao,         C::ObservacaoPagfor, C::Origem};
    struct Caso {
        const char *nome;
        int chave;
        const char *situacao;
        bool libera;
    };
    const Caso casos[] = {
        {"previsão pendente", demo::kTituloPrevisao, "N", true},
        {"previsão vistada", demo::kTituloPrevisao, "V", true},
        {"previsão aprovada", demo::kTituloPrevisao, "A", false},
        {"previsão reprovada", demo::kTituloPrevisao, "R", false},
        {"despesa pendente", demo::kTituloDespesa, "N", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        criaEditor(true);
        // The situation is written by SQL because the UPDATE of lista does not carry that column.
        // The refresh that follows is needed for the editor to see it in the loaded row.
        exec(QStringLiteral(
                 "UPDATE KOVRA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = '%1' WHERE SEQUENCIAL_TITULO_PAGAR = %2")
                 .arg(QLatin1String(c.situacao))
                 .arg(c.chave));
        lista->Refresh();
        // Locked by hand, so that finding the remarks enabled later proves the unlocking did it.
        // This is repeated in each pass because each pass has a new editor.
        editor->DBMemo1->SetEnabled(false);
        editor->DBMemo2->SetEnabled(false);
        abre(c.chave, [&](ui::Form &) {
            for (C ctl : liberados) {
                SCOPED_TRACE(int(ctl));
                EXPECT_EQ(editor->Controle(ctl)->Enabled(), c.libera);
            }
            // The locked cases end here; the checks below describe an unlocked forecast.
            if (!c.libera) return;
            for (C ctl : {C::CustoAdiciona, C::CustoModifica, C::CustoExclui})
                EXPECT_TRUE(editor->Controle(ctl)->Enabled());
            // Enabling is not enough: the fields must also have the window colour again, which
            // tells the user that they can be typed in.
            for (C ctl : {C::VencimentoOriginal, C::Vencimento, C::Valor, C::Numero, C::Especie})
                EXPECT_EQ(editor->Controle(ctl)->Color(), ui::clWindow) << int(ctl);
            // Unlocking enables the group as a whole, but the list is shown, so the narrowing to
            // item 3 still holds inside it.
            EXPECT_EQ(habilitados(), QStringLiteral("00010000"));
            EXPECT_EQ(editor->RG_Origem->ItemCount(), 8);
        });
    }
}

// Two locks are checked apart: the group as a whole and the items 'O' and 'L' within it. On a
// conversion title item 'O' is enabled, yet the disabled group keeps the user from changing
// anything; on the other titles the group is open and both items are locked.
TEST_F(TituloOrigemTest, ConversaoEFolhaTravadasPeloValor) {
    struct Caso {
        const char *nome;
        int chave;
        bool grupo, conversao, folha;
    };
    const Caso casos[] = {
        {"título de conversão: o grupo todo travado", demo::kTituloConversao, false, true, false},
        {"despesa em alteração", demo::kTituloNotaEntrada, true, false, false},
        {"título novo", 0, true, false, false},
    };
    for (bool academico : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (academico ? ", 8 itens" : ", 7 itens"));
            criaEditor(academico);
            // Hidden, so the locks seen here do not come from the narrowing that the list brings.
            listaVisivel = false;
            abre(c.chave, [&](ui::Form &) {
                EXPECT_EQ(editor->RG_Origem->Enabled(), c.grupo);
                // Looked up by value, since in the two layouts these items sit at 5 and 6 or at 6
                // and 7.
                EXPECT_EQ(editor->RG_Origem->ItemEnabled(indice("O")), c.conversao);
                EXPECT_EQ(editor->RG_Origem->ItemEnabled(indice("L")), c.folha);
            });
        }
    }
}

// The contract fields go with 'T', unless the title is tied to an exchange contract, and the
// enrolment fields with 'C'. The invoice tab follows a wider rule: it shows for 'T' and 'A', and
// stays for the exchange contract too, but not for 'D', 'C' or 'P'.
TEST_F(TituloOrigemTest, CamposDeContratoEMatriculaPorOrigem) {
    struct Caso {
        const char *nome;
        int chave;
        const char *clique; // an origin picked on the new title, or nullptr
        bool contrato, matricula, notas;
    };
    const Caso casos[] = {
        {"contrato sem câmbio", demo::kTituloComContrato, nullptr, true, false, true},
        {"contrato de câmbio", demo::kTituloEuro, nullptr, false, false, true},
        {"outras despesas", demo::kTituloDespesa, nullptr, false, false, false},
        {"novo, Contratos", 0, "T", true, false, true},
        {"novo, Acadêmico", 0, "C", false, true, false},
        {"novo, Adiantamento", 0, "A", false, false, true},
        {"novo, Previsões", 0, "P", false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        criaEditor(true);
        // Set inside the loop because criaEditor has just made a new editor; the case that picks
        // 'A' needs it.
        editor->AdiantamentoFornecedorDetalhe = true;
        listaVisivel = false;
        abre(c.chave, [&](ui::Form &) {
            if (c.clique) {
                // The pick must have reached the record before the fields are checked. A failed
                // ASSERT leaves the step only, and abre still cancels the form.
                clica(indice(c.clique));
                ASSERT_EQ(origem(), QLatin1String(c.clique));
            }
            for (ui::Control *ctl :
                 std::initializer_list<ui::Control *>{editor->Label_Contrato, editor->DBEdit18, editor->B_Contrato})
                EXPECT_EQ(mostrado(ctl), c.contrato) << ctl->Name().toStdString();
            for (ui::Control *ctl : std::initializer_list<ui::Control *>{editor->Label_Documento, editor->dbdtDocumento,
                                                                         editor->b_Matricula})
                EXPECT_EQ(mostrado(ctl), c.matricula) << ctl->Name().toStdString();
            EXPECT_EQ(editor->TabSheet6->TabVisible(), c.notas);
            // The enrolment sits where the contract does.
            EXPECT_EQ(editor->dbdtDocumento->Left(), editor->DBEdit18->Left());
            EXPECT_EQ(editor->dbdtDocumento->Top(), editor->DBEdit18->Top());
        });
    }
}

// 'M', 'T' and 'A' show the invoice tab and lock the company edit in the button-face colour; 'D'
// and 'P' do the reverse. The steps alternate between the two groups, so each pick has to undo the
// state left by the last.
TEST_F(TituloOrigemTest, EscolherUmItemMostraAAbaDeNotasETravaAEmpresa) {
    struct Passo {
        const char *origem;
        bool notas, empresa;
    };
    const Passo passos[] = {
        {"M", true, false}, {"D", false, true}, {"T", true, false}, {"P", false, true}, {"A", true, false}};
    editor->AdiantamentoFornecedorDetalhe = true;
    listaVisivel = false;
    int locais = 0;
    // Replaces the hook with a counter, to learn how often the editor calls it.
    editor->Ganchos.AplicaLocalCobrancaUsuario = [&] { ++locais; };
    abre(0, [&](ui::Form &) {
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.origem);
            clica(indice(p.origem));
            EXPECT_EQ(origem(), QLatin1String(p.origem));
            EXPECT_EQ(editor->TabSheet6->TabVisible(), p.notas);
            EXPECT_EQ(editor->DBEdit20->Enabled(), p.empresa);
            EXPECT_EQ(editor->DBEdit20->Color(), p.empresa ? ui::clWindow : ui::clBtnFace);
        }
    });
    // Five steps after one opening make six calls.
    EXPECT_EQ(locais, 1 + 5); // the show's, then one per pick
    // The step from 'M' to 'D' asks nothing on this new title: no message shown mentions the
    // invoices.
    EXPECT_TRUE(mostrados().filter(QStringLiteral("notas")).isEmpty());
}

// Leaving the contract edit looks the contract up for the title's supplier. NVL turns a contract
// without a supplier into a match for whoever is asked: for supplier 11 it becomes 11 = 11. One
// that belongs to somebody else keeps its own code and fails against 10. A wrong kind and the
// unknown number 99 are refused with the same message.
TEST_F(TituloOrigemTest, VerificaOContratoDoFornecedor) {
    struct Caso {
        const char *nome;
        int fornecedor, contrato;
        bool aceito;
    };
    const Caso casos[] = {
        {"contrato do fornecedor", 10, demo::kContratoFornecedor, true},
        {"contrato sem fornecedor, qualquer fornecedor", 11, demo::kContratoSemFornecedor, true},
        {"contrato sem fornecedor, outro fornecedor", 12, demo::kContratoSemFornecedor, true},
        {"contrato de outro fornecedor", 10, demo::kContratoOutroFornecedor, false},
        {"contrato de outro tipo", 10, demo::kContratoOutroTipo, false},
        {"contrato inexistente", 10, 99, false},
    };
    const QString aviso = QString::fromUtf8("Este contrato não pertence a este fornecedor !");
    abre(demo::kTituloComContrato, [&](ui::Form &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Set straight on the record, so one open title serves all the suppliers in the table.
            lista->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(c.fornecedor);
            // The edit must hold the focus before it is left, or there is no exit to run the
            // check.
            editor->DBEdit18->SetFocus();
            editor->DBEdit18->SetText(QString::number(c.contrato));
            // Queued before the focus moves, because the message appears during the move.
            if (!c.aceito) dialogs->AnswerMessage(ui::mrOk, aviso);
            editor->DBMemo1->SetFocus(); // leaving the contract runs its check
            EXPECT_EQ(editor->ActiveControl(),
                      c.aceito ? static_cast<ui::Control *>(editor->DBMemo1) : editor->DBEdit18);
            // Refusal sends the focus back but does not undo the typing: the record holds the
            // typed number in either case.
            EXPECT_EQ(lista->FieldByName(QStringLiteral("ID_CONTRATO")).AsInteger(), c.contrato);
            const auto checagem = enviados(QStringLiteral("select /*PRG #4044*/ id_contrato"));
            ASSERT_FALSE(checagem.isEmpty());
            // The log still holds the checks of the earlier cases, so the last one is this case's.
            const db::LoggedStatement &s = checagem.last();
            EXPECT_TRUE(
                s.sql.contains(QLatin1String(" and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor")));
            // The supplier's name occurs twice in the condition but is bound once, which makes two
            // parameters: the contract, then the supplier.
            ASSERT_EQ(s.params.size(), 2);
            EXPECT_EQ(s.params[0].value.toInt(), c.contrato);
            EXPECT_EQ(s.params[1].value.toInt(), c.fornecedor);
        }
        // Enter leaves the edit as well: refused, the focus stays.
        lista->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(10);
        editor->DBEdit18->SetFocus();
        editor->DBEdit18->SetText(QString::number(demo::kContratoOutroFornecedor));
        dialogs->AnswerMessage(ui::mrOk, aviso);
        pressKey(f, Qt::Key_Return);
        EXPECT_EQ(editor->ActiveControl(), editor->DBEdit18);
        editor->DBEdit18->SetText(QString::number(demo::kContratoFornecedor));
        pressKey(f, Qt::Key_Return);
        EXPECT_NE(editor->ActiveControl(), editor->DBEdit18);
        // Only a contract title with a contract is checked.
        db::StatementLog::instance().Clear();
        editor->DBEdit18->SetFocus();
        // The title is still a contract one, but its contract is now empty, so leaving the edit
        // must send no check. The log was cleared just before, so that a check from above is not
        // mistaken for one.
        lista->FieldByName(QStringLiteral("ID_CONTRATO")).Clear();
        editor->DBMemo1->SetFocus();
        EXPECT_TRUE(enviados(QStringLiteral("select /*PRG #4044*/ id_contrato")).isEmpty());
    });
}

// F3 in the contract edit opens the search; accepting a row writes its number to the record and
// cancelling leaves the record as it was.
TEST_F(TituloOrigemTest, PesquisaDeContratoPeloF3) {
    abre(demo::kTituloComContrato, [&](ui::Form &f) {
        editor->DBEdit18->SetFocus();
        // Cleared so that the count of exactly one check below covers this search alone.
        db::StatementLog::instance().Clear();
        // Queued before the key is pressed, since the search form opens while the key is handled.
        // The cast is not checked at run time: the next form to open has to be the search.
        modal.Then([&](ui::Form &p) {
            auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal5 &>(p);
            QStringList contratos;
            for (int r = 0; r < pesquisa.Query->RecordCount(); ++r)
                contratos << pesquisa.Query->valueAt(r, pesquisa.Query->FieldByName(QStringLiteral("Contrato")).Index())
                                 .toString();
            // Supplier 10's contracts of the kinds FO, DP and CG, and the FO one without a supplier.
            EXPECT_EQ(contratos, (QStringList{"1", "2", "5"}));
            // The row must be current before OK is clicked, as OK takes the current one.
            ASSERT_TRUE(pesquisa.Query->Locate(QStringLiteral("Contrato"), demo::kContratoSemFornecedor));
            EXPECT_EQ(pesquisa.Query->FieldByName(QStringLiteral("Fornecedor")).AsString(),
                      QString::fromUtf8("João da Silva Conceição"));
            pesquisa.B_OK->Click();
        });
        pressKey(f, Qt::Key_F3);
        EXPECT_EQ(lista->FieldByName(QStringLiteral("ID_CONTRATO")).AsInteger(), demo::kContratoSemFornecedor);
        EXPECT_EQ(enviados(QStringLiteral("select /*PRG #4044*/ id_contrato")).size(), 1); // the check ran at once
        const auto busca = enviados(QStringLiteral("kovra_fin.tipo_contrato T, kovra_mat.fornecedor F"));
        ASSERT_FALSE(busca.isEmpty());
        // The title's supplier stands in the search as a literal, while the check on leaving
        // passes it as a parameter.
        EXPECT_TRUE(busca.first().sql.contains(QLatin1String("NVL(C.codigo_fornecedor, 10) = 10")));
        // A second search, cancelled this time: the contract chosen in the first must remain.
        modal.ThenClose(ui::mrCancel);
        pressKey(f, Qt::Key_F3);
        EXPECT_EQ(lista->FieldByName(QStringLiteral("ID_CONTRATO")).AsInteger(), demo::kContratoSemFornecedor);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST(TituloOrigemSql, NumerosDasPesquisasComoLiteraisInteiros) {
    struct Caso {
        QVariant valor;
        const char *literal;
    };
    const Caso casos[] = {{10, "10"}, {10.0, "10"}, {QVariant(), "NULL"}, {QStringLiteral("10) OR (1=1"), "NULL"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.literal);
        // arg replaces both %1, so the first case looks for "NVL(C.codigo_fornecedor, 10) = 10".
        EXPECT_TRUE(SqlPesquisaContrato(c.valor).contains(
            QStringLiteral("NVL(C.codigo_fornecedor, %1) = %1").arg(QLatin1String(c.literal))));
        // The line break is part of the match: it proves that the literal ends there, so "10.0"
        // would not pass for "10".
        EXPECT_TRUE(SqlPesquisaMatricula(c.valor).contains(
            QStringLiteral("C.Codigo_Empresa = %1\n").arg(QLatin1String(c.literal))));
    }
}

// The search lists the pupils of the title's company, here 1 from the new record's defaults, and
// writes the chosen enrolment to DOCUMENTO as text.
TEST_F(TituloOrigemTest, PesquisaDeMatriculaDaEmpresaDoTitulo) {
    criaEditor(true);
    listaVisivel = false;
    abre(0, [&](ui::Form &f) {
        // The enrolment edit is shown for 'C' only, so the origin is picked before the edit can
        // take the focus.
        clica(indice("C"));
        editor->dbdtDocumento->SetFocus();
        modal.Then([&](ui::Form &p) {
            auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal5 &>(p);
            QStringList alunos;
            for (int r = 0; r < pesquisa.Query->RecordCount(); ++r)
                alunos << pesquisa.Query->valueAt(r, pesquisa.Query->FieldByName(QStringLiteral("Aluno")).Index())
                              .toString();
            EXPECT_EQ(alunos, (QStringList{QString::fromUtf8("Ana Luísa Prado"), QStringLiteral("Bruno Teixeira")}));
            ASSERT_TRUE(pesquisa.Query->Locate(QStringLiteral("Matricula"), demo::kMatriculaBruno));
            pesquisa.B_OK->Click();
        });
        pressKey(f, Qt::Key_F3);
        EXPECT_EQ(lista->FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("7002"));
        EXPECT_FALSE(enviados(QStringLiteral("AND C.Codigo_Empresa = 1\n")).isEmpty());
        // Cancelling the second search must keep the enrolment from the first.
        modal.ThenClose(ui::mrCancel);
        pressKey(f, Qt::Key_F3);
        EXPECT_EQ(lista->FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("7002"));
        // F3 presses the search only while it is enabled (no search form opens).
        editor->b_Matricula->SetEnabled(false);
        pressKey(f, Qt::Key_F3);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Leaving the group on 'T' takes the user to the contract edit, whatever control was asked for; on
// 'D' the focus goes where it was sent.
TEST_F(TituloOrigemTest, SairDoGrupoEmContratosFocaOContrato) {
    listaVisivel = false;
    abre(0, [&](ui::Form &) {
        // The group has to hold the focus first, otherwise moving to the memo would not be an exit
        // from it.
        editor->RG_Origem->SetFocus();
        clica(indice("T"));
        editor->DBMemo1->SetFocus();
        EXPECT_EQ(editor->ActiveControl(), editor->DBEdit18);
        editor->RG_Origem->SetFocus();
        clica(indice("D"));
        editor->DBMemo1->SetFocus();
        EXPECT_EQ(editor->ActiveControl(), editor->DBMemo1);
    });
}

// Draws the open form to an image, with the contract edit visible and filled from the record. The
// sizes are lower bounds, so a larger form passes and an empty or unreadable image, which has
// width 0, fails.
TEST_F(TituloOrigemTest, FiguraComOCampoDeContrato) {
    // The folder and the picture in it are removed when this object goes out of scope.
    QTemporaryDir temporaria; // this run's own folder
    ASSERT_TRUE(temporaria.isValid());
    const QString png = temporaria.filePath(QStringLiteral("contrato.png"));
    abre(demo::kTituloComContrato, [&](ui::Form &f) {
        ASSERT_TRUE(editor->DBEdit18->Visible());
        EXPECT_EQ(editor->DBEdit18->Text(), QStringLiteral("1"));
        const QImage img(kf::testsupport::SaveFormPng(f, png));
        EXPECT_GE(img.width(), 1000);
        EXPECT_GE(img.height(), 570);
    });
}

// The invoice title opened as another opener does (the list not shown), so its group is not locked.
class DesvinculoNotasTest : public TituloOrigemTest {
protected:
    // Puts two hooks of the test's own on the editor: one answers from the table whether the title
    // has instalments, the other only counts the reopenings. They belong to this editor, so
    // calling criaEditor in a derived test would lose them.
    void SetUp() override {
        TituloOrigemTest::SetUp();
        listaVisivel = false;
        editor->AdiantamentoFornecedorDetalhe = true;
        editor->Ganchos.NotasEntradaTemLinhas = [this] { return parcelas() > 0; };
        editor->Ganchos.ReabreNotasEntrada = [this] { ++reaberturas; };
    }
    // Counts in the table itself, not through lista, so it shows what the unlink did there and not
    // what is pending in the open record. The fixed key has to be that of the title the tests
    // open.
    int parcelas() {
        return contagem(
            QStringLiteral("SELECT COUNT(*) FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 3772"));
    }
    // The invoice the title itself points to, the other half of the link beside the instalments.
    // It is empty text once the title is unlinked.
    QString nota() {
        return valor(QStringLiteral(
            "SELECT SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3772"));
    }
    // The group takes the focus on 'M' and the user picks "Outras Despesas".
    void paraOutrasDespesas() {
        // The focus goes elsewhere first, so that the group is entered anew even if it already had
        // the focus. Entering is when the editor notes the origin in oldOrigem; 0 is the position
        // of 'M', the item to return to if the unlink does not happen.
        editor->DBMemo1->SetFocus();
        editor->RG_Origem->SetFocus();
        ASSERT_EQ(editor->oldOrigem, 0);
        clica(indice("D"));
    }
    const QString pergunta =
        QString::fromUtf8("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    // Stays 0 when the user refuses or the deletion fails, and becomes 1 after an unlink.
    int reaberturas = 0;
};

// Answering No takes back the pick in the record, the group and the tab, leaves the focus in the
// group, and touches neither half of the link.
TEST_F(DesvinculoNotasTest, NaoVoltaParaNotasDeEntrada) {
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        dialogs->AnswerMessage(ui::mrNo, pergunta);
        paraOutrasDespesas();
        EXPECT_EQ(origem(), QStringLiteral("M"));
        EXPECT_EQ(editor->RG_Origem->ItemIndex(), 0);
        EXPECT_EQ(editor->ActiveControl(), editor->RG_Origem);
        EXPECT_TRUE(editor->TabSheet6->TabVisible());
    });
    EXPECT_EQ(parcelas(), 2);
    EXPECT_EQ(nota(), QStringLiteral("671"));
    EXPECT_EQ(reaberturas, 0);
}

// The unlink does not wait for the title to be saved: inside the step the instalments and the
// invoice are already gone from the tables. Cancelling the title drops only the picked origin, so
// the row ends with 'M' and no invoices.
TEST_F(DesvinculoNotasTest, SimDesvinculaNaHoraEFicaAposCancelar) {
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        dialogs->AnswerMessage(ui::mrYes, pergunta);
        paraOutrasDespesas();
        EXPECT_EQ(origem(), QStringLiteral("D"));
        EXPECT_EQ(parcelas(), 0);
        EXPECT_EQ(nota(), QStringLiteral(""));
        EXPECT_EQ(reaberturas, 1);
        EXPECT_FALSE(editor->TabSheet6->TabVisible());
        clica(indice("P")); // no invoices left: no question
    });
    // The title was cancelled; the unlink stays.
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
    // The row still says 'M' because the change to 'D' lived in the cancelled edit and was never
    // posted.
    EXPECT_EQ(valor(QStringLiteral("SELECT ORIGEM FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3772")),
              QStringLiteral("M"));
    EXPECT_EQ(parcelas(), 0);
    EXPECT_EQ(nota(), QStringLiteral(""));
}

// With the editor's own invoice query: the instalments the title holds are its linked invoices.
class DesvinculoNotasDoEditorTest : public DesvinculoNotasTest {
protected:
    // The base SetUp runs first because it assigns the same two hooks; in the other order its
    // counting versions would replace these.
    void SetUp() override {
        DesvinculoNotasTest::SetUp();
        editor->Ganchos.NotasEntradaTemLinhas = [this] {
            // Checks that the query is open before asking whether it is empty, so a closed query
            // counts as having no invoices.
            return editor->Q_NotaEntrada->Active() && !editor->Q_NotaEntrada->IsEmpty();
        };
        editor->Ganchos.ReabreNotasEntrada = [this] {
            // Really reopens the query, then counts, so the tests can check both the rows and the
            // number of reopenings.
            editor->ReabreNotasEntrada();
            ++reaberturas;
        };
    }
};

// A No is not remembered: the second pick of "Outras Despesas" asks again, and that Yes unlinks.
// The question depends on the rows of the editor's query, which must come back empty after the
// unlink.
TEST_F(DesvinculoNotasDoEditorTest, APerguntaVemComAsNotasDoTituloEONaoAsGuarda) {
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        EXPECT_FALSE(editor->Q_NotaEntrada->IsEmpty());
        dialogs->AnswerMessage(ui::mrNo, pergunta);
        paraOutrasDespesas();
        EXPECT_EQ(origem(), QStringLiteral("M"));
        dialogs->AnswerMessage(ui::mrYes, pergunta);
        paraOutrasDespesas();
        EXPECT_EQ(origem(), QStringLiteral("D"));
        EXPECT_TRUE(editor->Q_NotaEntrada->IsEmpty()) << "reopened without the unlinked invoices";
    });
    EXPECT_EQ(parcelas(), 0);
    // One reopening for two questions, since the refused one did not reopen anything.
    EXPECT_EQ(reaberturas, 1);
}

// 'M', 'T' and 'A' all keep the invoice tab, so moving among them loses no link and asks nothing.
// No answer is queued, and both instalments must still be there at the end.
TEST_F(DesvinculoNotasTest, EntreNotasContratosEAdiantamentoNuncaPergunta) {
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        for (const char *o : {"T", "A", "M", "A", "T"}) {
            clica(indice(o));
            EXPECT_EQ(origem(), QLatin1String(o));
        }
    });
    EXPECT_TRUE(mostrados().filter(QStringLiteral("notas")).isEmpty());
    EXPECT_EQ(parcelas(), 2);
}

// Guards the unlink done by halves: a refused DELETE leaves the title linked and its instalments.
TEST_F(DesvinculoNotasTest, ExclusaoRecusadaNaoMudaNada) {
    // The trigger makes the DELETE fail after the user has said Yes. In SQLite, RAISE(ABORT) backs
    // out the failing statement but leaves an open transaction open, so ending it falls to the
    // unlink itself, as the last check of this test confirms.
    exec(QStringLiteral("CREATE TRIGGER RECUSA_VENCIMENTOS BEFORE DELETE ON KOVRA_MAT.VENCIMENTOS_NOTA"
                        " BEGIN SELECT RAISE(ABORT, 'vencimentos protegidos'); END"));
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        dialogs->AnswerMessage(ui::mrYes, pergunta);
        paraOutrasDespesas();
        // A failure ends as a No does: the origin, the item, the focus and the tab are back on the
        // invoices.
        EXPECT_EQ(origem(), QStringLiteral("M"));
        EXPECT_EQ(editor->RG_Origem->ItemIndex(), 0);
        EXPECT_EQ(editor->ActiveControl(), editor->RG_Origem);
        EXPECT_TRUE(editor->TabSheet6->TabVisible());
    });
    // The user hears of the failure exactly once, with the database's own text in the message.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QLatin1String("vencimentos protegidos"))) << errors.first().toStdString();
    EXPECT_EQ(parcelas(), 2);
    EXPECT_EQ(nota(), QStringLiteral("671"));
    EXPECT_EQ(reaberturas, 0);
    // A transaction left open here would take in whatever the program wrote next.
    EXPECT_FALSE(database.InTransaction());
}

// The editor relies on the hook, not on the tables: told that there are no rows, it lets the pick
// through without asking, and the two instalments that do exist are not deleted.
TEST_F(DesvinculoNotasTest, SemNotasNaoPergunta) {
    editor->Ganchos.NotasEntradaTemLinhas = [] { return false; };
    abre(demo::kTituloNotaEntrada, [&](ui::Form &) {
        paraOutrasDespesas();
        EXPECT_EQ(origem(), QStringLiteral("D"));
    });
    EXPECT_EQ(parcelas(), 2);
}

} // namespace
} // namespace kf::payables
