// The title editor's header: the field exits and checks over the list's own title row, and the
// searches as one table (F3, a chosen row, a cancel), on the demo database.

#include "tests/payables/BancoFixture.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "host/schema/Payables.h"
#include "host/schema/PayablesHeader.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

#include <QDate>
#include <memory>

namespace kf::payables {
namespace {

namespace demo = kf::host::demo;

// The editor has no query of its own here: its handlers read and write the current row of the
// list's query, so a test sets fields through campo, runs an exit and reads the result from the
// same row. Tests about plain field logic call edita and then sai; tests that need focus,
// visibility or the form's show run inside AlteraTitulo, with the steps queued on modal
// beforehand.
class TituloCamposTest : public testing::BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        lista = ui::app().CreateForm(F_Titulo_Pagar);
        lista->Show();
        // The boxes are checked before the search is clicked because the tests can only locate
        // titles that this search loaded into the query.
        for (ui::TCheckBox *c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3}) c->SetChecked(true);
        lista->B_Pesquisa->Click();
        q = lista->Q_TituloPagar;
        // Created with no owner, so the unique_ptr alone deletes it and TearDown can choose the
        // moment.
        editor.reset(ui::CreateForm<TF_Titulo_Pagar_Detalhe>(nullptr));
        // The modality tab's opening, tested with the tab, saves a title without modality rows and
        // fixes the payee of one with rows; these tests look at the header alone.
        editor->Ganchos.ReabreModalidades = [] {};
        // Cleared last, so that the statements a test looks up are those it caused and not those
        // of the opening search.
        db::StatementLog::instance().Clear();
    }
    void TearDown() override {
        // The editor goes before the list because its MainTable and data source still point at the
        // list's query. The global is then nulled, as it would otherwise keep the address of the
        // deleted form.
        editor.reset();
        delete lista;
        F_Titulo_Pagar = nullptr;
        BancoTest::TearDown();
    }
    // The list's row in edit state as the editor's title, without showing the editor.
    db::Query &edita(int chave) {
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        // A missing key therefore fails the test, but the code goes on with whatever row is
        // current.
        EXPECT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) << chave;
        q->Edit();
        // The pointer and the data source get the same query, so what a test writes through campo
        // is what the editor's code and its bound controls see.
        editor->MainTable = q;
        editor->DS_TituloPagar->SetDataSet(q);
        return *q;
    }
    // Works on the current row, which must be in edit or insert state before a value is set.
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    QString texto(const char *nome) { return campo(nome).AsString(); }
    // Runs an exit as leaving the edit does: false when it refused (an abort or an error).
    bool sai(void (TF_Titulo_Pagar_Detalhe::*saida)(ui::TObject *)) {
        // The handler is called directly through the member pointer with a null sender. No focus
        // moves, so an exit can be tested without showing the form.
        return user([&] { (editor.get()->*saida)(nullptr); });
    }
    // Called at the start of a case so that the count of recorded dialogs covers that case alone.
    void semDialogos() { dialogs->ClearRecords(); }

    TF_Titulo_Pagar *lista = nullptr;
    db::Query *q = nullptr;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe> editor;
};

using T = TF_Titulo_Pagar_Detalhe;

TEST(TituloNumero, MapaDeCaracteres) {
    struct Caso {
        const char *de, *para;
    };
    // Symbols such as $ and º become a dot, accented letters lose the accent, and other characters
    // pass through: in the first row º and $ turn into dots and ã into a. Ç and Ñ are the
    // exception among the letters here, kept as they are.
    const Caso casos[] = {
        {"NF-º12$ã", "NF-.12.a"},
        {"$@^`~ªº´", "........"},
        {"ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ", "AAAAAEEEEIIIIOOOOOUUUU"},
        {"àáâãäèéêëìíîïòóôõöùúûü", "aaaaaeeeeiiiiooooouuuu"},
        {"Ç ç Ñ ñ  ", "Ç ç Ñ ñ  "}, // kept, blanks too
        {"AB-12/3", "AB-12/3"},
        {"", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.de);
        const QString de = QString::fromUtf8(c.de);
        const QString mapeado = MapeiaNumeroTitulo(de);
        EXPECT_EQ(mapeado, QString::fromUtf8(c.para));
        // The map replaces one character by one character. Sizes are compared after decoding from
        // UTF-8, where º takes two bytes but counts as one character, so the eight symbols of the
        // second row must give eight dots.
        EXPECT_EQ(mapeado.size(), de.size());
    }
}

TEST_F(TituloCamposTest, SaidaDoNumeroGravaOMapeado) {
    edita(demo::kTituloAberto);
    // The exit takes the number from the field and writes the mapped text back to it, so the row
    // must already be in edit state.
    campo("NUMERO_TITULO").SetAsString(QString::fromUtf8("NF-º12$ã"));
    ASSERT_TRUE(sai(&T::DBEdit1Exit));
    EXPECT_EQ(texto("NUMERO_TITULO"), QStringLiteral("NF-.12.a"));
}

TEST_F(TituloCamposTest, SaidaDoFornecedor) {
    struct Caso {
        const char *nome;
        int fornecedor;
        bool aceito;
        const char *razao; // nullptr: cleared
        const char *mensagem;
        bool caixa; // the warning box instead of a message dialog
    };
    // An unknown or inactive supplier passes silently with the name cleared. One that exists but
    // may not be used is refused with a message, yet its name is still filled in. The active one
    // must stay last, because the checks after the loop read the row it leaves.
    const Caso casos[] = {
        {"desconhecido", 999, true, nullptr, nullptr, false},
        {"não ativo", demo::kFornecedorInativo, true, nullptr, nullptr, false},
        {"entidade inativa", demo::kFornecedorEntidadeInativa, false, "Distribuidora Sem Cadastro Ltda",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", false},
        {"bloqueado", demo::kFornecedorBloqueado, false, "Comercial Bloqueada S.A.",
         "Não é possível realizar esta operação com um fornecedor bloqueado", true},
        {"ativo", 10, true, "Metalúrgica Açoforte Ltda", nullptr, false},
    };
    edita(demo::kTituloAberto);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        semDialogos();
        campo("CODIGO_FORNECEDOR").SetAsInteger(c.fornecedor);
        // The answer is queued before the exit runs, on the queue that matches the kind of dialog:
        // the blocked supplier raises a message box, the inactive entity a message dialog.
        if (c.mensagem && c.caixa)
            dialogs->AnswerMessageBox(ui::IDOK, QString::fromUtf8(c.mensagem));
        else if (c.mensagem)
            dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(sai(&T::DBEdit2Exit), c.aceito);
        EXPECT_EQ(campo("CODIGO_FORNECEDOR").AsInteger(), c.fornecedor) << "the typed code stays";
        if (c.razao) {
            EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR"), QString::fromUtf8(c.razao));
        } else {
            EXPECT_TRUE(campo("RAZAO_SOCIAL_FORNECEDOR").IsNull());
        }
        // Zero records matter as much as one: an unknown code must clear the name without telling
        // the user anything.
        EXPECT_EQ(int(dialogs.service().Records().size()), c.mensagem ? 1 : 0);
        if (c.caixa) {
            EXPECT_EQ(dialogs.service().Records().front().caption, QStringLiteral("Fornecedor bloqueado"));
            EXPECT_EQ(dialogs.service().Records().front().icon, QStringLiteral("Warning"));
        }
    }
    // These two fields belong to supplier 10, the last case of the table.
    EXPECT_EQ(texto("CGC_FORNECEDOR"), QStringLiteral("11222333000181"));
    EXPECT_EQ(texto("TIPO_PESSOA_FORNECEDOR"), QStringLiteral("J"));
    q->Cancel();
    // Read by a separate statement instead of through the query, so it shows what the table holds
    // and not what the row in memory held.
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT CODIGO_FORNECEDOR FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3401")),
              QStringLiteral("10"))
        << "nothing is posted";
}

TEST_F(TituloCamposTest, FornecedorBloqueadoVoltaOFoco) {
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), demo::kTituloAberto));
    // The step is only queued here. It runs once AlteraTitulo, called at the end, has the editor
    // open, which this test needs because focus can only be checked on a form that is shown.
    modal.Then([&](ui::Form &f) {
        // Focus is first moved to another edit, so finding it on DBEdit2 afterwards proves that
        // the refusal put it there.
        editor->DBEdit7->SetFocus();
        campo("CODIGO_FORNECEDOR").SetAsInteger(demo::kFornecedorBloqueado);
        dialogs->AnswerMessageBox(ui::IDOK);
        EXPECT_FALSE(sai(&T::DBEdit2Exit));
        EXPECT_EQ(f.ActiveControl(), editor->DBEdit2);
        // Closing with a changed row asks whether to save. The answer must be queued before the
        // modal result is set, and No leaves the title as it was.
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, q);
}

TEST_F(TituloCamposTest, EmpresaNaoPermitida) {
    edita(demo::kTituloAberto);
    // Both company fields follow the same rule, so one body runs for each pair of exit and
    // columns.
    for (auto [saida, coluna, razao] : {std::tuple{&T::DBEdit20Exit, "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA"},
                                        std::tuple{&T::DBEdit13Exit, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL"}}) {
        SCOPED_TRACE(coluna);
        // Without this the second pass would still hold the first one's error and the comparison
        // with a list of one would fail.
        errors.clear();
        const QString antes = texto(razao);
        campo(coluna).SetAsInteger(demo::kEmpresaOculta);
        EXPECT_FALSE(sai(saida));
        EXPECT_EQ(errors, QStringList{QString::fromUtf8("Empresa não permitida!")}) << "raised for the error form";
        EXPECT_EQ(texto(razao), antes);
        // A permitted code typed after the refusal must be accepted and fill the name, so a
        // refusal leaves nothing behind that blocks the field.
        campo(coluna).SetAsInteger(2);
        EXPECT_TRUE(sai(saida));
        EXPECT_EQ(texto(razao), QStringLiteral("Kovra Filial Campinas Ltda"));
    }
    EXPECT_TRUE(EmpresaPermitida(1));
    EXPECT_FALSE(EmpresaPermitida(demo::kEmpresaOculta));
}

TEST_F(TituloCamposTest, LocalDeCobrancaDoUsuario) {
    struct Caso {
        const char *nome;
        bool novo;
        const char *origem;
        int empresa, local;
        int localDepois;
        bool travado;
    };
    // The rule acts on origin M when the company has the parameter. It then locks the place of
    // collection, and fills it only if the title is new or the place is 0: an altered title with
    // place 1 keeps 1, one with 0 gets the user's place.
    const Caso casos[] = {
        {"nota nova: preenche e trava", true, "M", 1, 1, demo::kLocalCobrancaDemo, true},
        {"nota alterada com local: trava sem mudar", false, "M", 1, 1, 1, true},
        {"nota alterada com local 0: preenche", false, "M", 1, 0, demo::kLocalCobrancaDemo, true},
        {"empresa sem parâmetro: fica editável", false, "M", 2, 1, 1, false},
        {"outra origem: nada muda", false, "D", 1, 0, 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An earlier case may have left both controls locked. The last two cases expect them
        // enabled, so they are reset each time.
        editor->DBEdit13->SetEnabled(true);
        editor->B_Local->SetEnabled(true);
        if (c.novo) {
            // The insert state is what makes the title new for the rule. This path skips edita, so
            // MainTable is set by hand.
            q->Insert();
            editor->MainTable = q;
        } else {
            edita(demo::kTituloAberto);
        }
        campo("ORIGEM").SetAsString(QLatin1String(c.origem));
        campo("CODIGO_EMPRESA").SetAsInteger(c.empresa);
        campo("CODIGO_EMPRESA_LOCAL").SetAsInteger(c.local);
        editor->AplicaLocalCobrancaUsuario();
        EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), c.localDepois);
        if (c.localDepois == demo::kLocalCobrancaDemo && c.local != c.localDepois) {
            EXPECT_EQ(texto("RAZAO_SOCIAL_LOCAL"), QStringLiteral("Kovra Filial Campinas Ltda"));
        }
        EXPECT_EQ(editor->DBEdit13->Enabled(), !c.travado);
        EXPECT_EQ(editor->B_Local->Enabled(), !c.travado);
        // For another origin the colour is simply what the case before left, so it proves nothing
        // there.
        if (c.origem[0] == 'M') {
            EXPECT_EQ(editor->DBEdit13->Color(), c.travado ? ui::clMenu : ui::clWindow);
        }
        q->Cancel();
    }
}

TEST_F(TituloCamposTest, EspecieDoUsuario) {
    struct Caso {
        const char *nome, *codigo;
        bool aceito;
        const char *descricao;
    };
    // An empty code, an unknown one and one the user may not use are refused alike, with the same
    // message.
    const Caso casos[] = {
        {"vazia", "", false, nullptr},
        {"não permitida ao usuário", "REC", false, nullptr},
        {"desconhecida", "XYZ", false, nullptr},
        {"permitida", "NF", true, "NOTA FISCAL"},
    };
    // One inserted row serves all four cases; each writes its code over what the last one left,
    // and the row is cancelled at the end.
    q->Insert();
    editor->MainTable = q;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        campo("CODIGO_ESPECIE").SetAsString(QLatin1String(c.codigo));
        if (!c.aceito)
            dialogs->AnswerMessage(
                ui::mrOk, QString::fromUtf8("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        EXPECT_EQ(sai(&T::DBEdit15Exit), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(texto("DESCRICAO_ESPECIE_TITULO"), QString::fromUtf8(c.descricao));
        } else {
            // Unlike the supplier's exit, which keeps the typed code, this refusal clears the code
            // together with its description.
            EXPECT_TRUE(campo("CODIGO_ESPECIE").IsNull());
            EXPECT_TRUE(campo("DESCRICAO_ESPECIE_TITULO").IsNull());
        }
    }
    // The user's name is a quoted literal in the look-up's condition; the code is bound.
    const QList<db::LoggedStatement> l = enviados(QStringLiteral("KOVRA_FIN.ESPECIE_TITULO E"));
    // Fatal on purpose, because last() may not be called on an empty list. The last statement is
    // the one of the accepted case, NF.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.last().sql.contains(QLatin1String("eu.usuario = 'KOVRA')"))) << l.last().sql.toStdString();
    EXPECT_FALSE(l.last().sql.contains(QLatin1String("'NF'")));
    q->Cancel();
}

TEST_F(TituloCamposTest, MoedaNacionalZeraOFechamentoAoMostrarEAoSair) {
    // Puts an exchange closing on a title in national currency, a state the editor is expected to
    // clear.
    db::oracle::Run(host,
                    QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET DATA_FECHAMENTO_CAMBIO = TRUNC(SYSDATE) - 1,"
                                   " VALOR_FECHAMENTO_CAMBIO = 5.1 WHERE SEQUENCIAL_TITULO_PAGAR = 3401"));
    // The query loaded its rows in SetUp, before the update, so the search is run again to bring
    // in the new values.
    lista->B_Pesquisa->Click();
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), demo::kTituloAberto));
    modal.Then([&](ui::Form &f) {
        EXPECT_FALSE(editor->Panel_FechamentoCambio->Visible());
        EXPECT_TRUE(campo("DATA_FECHAMENTO_CAMBIO").IsNull()) << "on show";
        EXPECT_EQ(campo("VALOR_FECHAMENTO_CAMBIO").AsFloat(), 0);
        // The show has already emptied both fields. They are filled again so that the second
        // clearing can only come from the exit.
        campo("DATA_FECHAMENTO_CAMBIO").SetAsDateTime(rtl::Date());
        campo("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(4.2);
        EXPECT_TRUE(sai(&T::DBEdit4Exit));
        EXPECT_TRUE(campo("DATA_FECHAMENTO_CAMBIO").IsNull()) << "on leaving the currency";
        EXPECT_EQ(campo("VALOR_FECHAMENTO_CAMBIO").AsFloat(), 0);
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, q);
}

TEST_F(TituloCamposTest, SaidaDaMoeda) {
    QList<std::pair<bool, QString>> historico;
    // The hook records the foreign flag and the currency sign it is called with, so the test can
    // check both without the history tab.
    editor->Ganchos.MoedaDoHistorico = [&](bool estrangeira, const QString &cifra) {
        historico << std::pair{estrangeira, cifra};
    };
    struct Caso {
        const char *nome;
        int chave;
        bool cotacaoDia, fechamento;
        const char *cifra; // nullptr: national
        const char *descricao;
    };
    // The closing panel shows for both foreign currencies, but the quote of the day only for the
    // third one: the dollar title has the panel without the quote, the euro title has both.
    const Caso casos[] = {
        {"nacional", demo::kTituloAberto, false, false, nullptr, "REAL"},
        {"primeira estrangeira: sem cotação do dia", demo::kTituloDolar, false, true, "US$", "DOLAR AMERICANO"},
        {"terceira moeda: cotação do dia do servidor", demo::kTituloEuro, true, true, "EUR", "EURO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        historico.clear();
        edita(c.chave);
        // The title may arrive with its description filled; clearing it shows that the exit looks
        // it up.
        campo("DESCRICAO_INDICE").Clear();
        EXPECT_TRUE(sai(&T::DBEdit4Exit));
        EXPECT_EQ(texto("DESCRICAO_INDICE"), QLatin1String(c.descricao));
        EXPECT_EQ(editor->Label_CotacaoDia->Visible(), c.cotacaoDia);
        EXPECT_EQ(editor->DBEdit_CotacaoDia->Visible(), c.cotacaoDia);
        EXPECT_EQ(editor->Panel_FechamentoCambio->Visible(), c.fechamento);
        ASSERT_EQ(historico.size(), 1);
        EXPECT_EQ(historico[0].first, c.cifra != nullptr);
        EXPECT_EQ(historico[0].second, c.cifra ? QLatin1String(c.cifra) : QString());
        if (c.cotacaoDia) {
            // The field joins date and rate in one text, the rate with a decimal comma and three
            // places.
            EXPECT_EQ(texto("COTACAO_DIA"),
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 6,250"));
        }
        q->Cancel();
    }
    // No currency: the warning, and the exit goes on.
    historico.clear();
    edita(demo::kTituloAberto);
    // The exit warns but is not refused, and it still calls the hook once.
    campo("CODIGO_INDICE").Clear();
    dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("Moeda Inválida"));
    EXPECT_TRUE(sai(&T::DBEdit4Exit));
    ASSERT_EQ(historico.size(), 1);
    EXPECT_TRUE(historico[0].first) << "an empty currency reads 0, not the national one";
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::CifraMoeda(2), QStringLiteral("US$"));
    q->Cancel();
}

TEST_F(TituloCamposTest, Vencimentos) {
    edita(demo::kTituloAberto);
    // Kept because the field is cleared next, and the discount dates below are set relative to it.
    const rtl::TDateTime vencimento = campo("DATA_VENCIMENTO").AsDateTime();
    campo("DATA_VENCIMENTO").Clear();
    dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("Atenção! Informe a data de vencimento! "));
    EXPECT_FALSE(sai(&T::DBDateEdit3Exit));

    campo("DATA_VENCIMENTO").SetAsDateTime(vencimento);
    // One day past the due date is the first value over the limit: the discount date is cleared,
    // while one equal to the due date, tried next, is kept.
    campo("DATA_DESCONTO").SetAsDateTime(vencimento + 1);
    dialogs->AnswerMessage(ui::mrOk,
                           QString::fromUtf8("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a "
                                             "Data de Vencimento do Título!"));
    EXPECT_TRUE(sai(&T::DBDateEdit3Exit)) << "the notice does not stop the exit";
    EXPECT_TRUE(campo("DATA_DESCONTO").IsNull());

    campo("DATA_DESCONTO").SetAsDateTime(vencimento);
    EXPECT_TRUE(sai(&T::DBDateEdit3Exit));
    EXPECT_FALSE(campo("DATA_DESCONTO").IsNull()) << "a discount until the due date stays";
    q->Cancel();
}

TEST_F(TituloCamposTest, VencimentoOriginalPreencheOVencimento) {
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), demo::kTituloAberto));
    modal.Then([&](ui::Form &f) {
        const QVariant original = campo("DATA_VENCIMENTO_ORIGINAL").Value();
        // Emptied first, so that the equality below shows a copy made by the exit.
        campo("DATA_VENCIMENTO").Clear();
        EXPECT_TRUE(sai(&T::DBDateEdit2Exit));
        EXPECT_EQ(campo("DATA_VENCIMENTO").Value(), original);
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, q);
}

TEST_F(TituloCamposTest, Favorecido) {
    struct Caso {
        const char *nome;
        int favorecido;
        bool aceito;
        const char *razao, *banco, *agencia, *conta, *legenda, *mascara;
    };
    // The caption and mask follow the kind of payee, company or person. An agency without its
    // digit gives an empty agency text while bank and account are still filled. Payee 11 is
    // refused because no account is found for it under the entity of supplier 10.
    const Caso casos[] = {
        {"conta completa", demo::kFavorecidoCompleto, true, "Transportadora Favorecida Ltda", "237-BRADESCO", "3456-7",
         "0011223-8", "CNPJ", "99.999.999/9999-99;0;_"},
        {"agência sem dígito", demo::kFavorecidoSemDigito, true, "Ana Favorecida Souza", "341-ITAU", "", "0044556-1",
         "CPF", "999.999.999-99;0;_"},
        {"sem conta na entidade do fornecedor", 11, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    edita(demo::kTituloAberto); // supplier 10
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied per case, so that exactly one look-up of the payee's account can be demanded
        // below.
        db::StatementLog::instance().Clear();
        campo("CODIGO_FAVORECIDO").SetAsInteger(c.favorecido);
        if (!c.aceito)
            dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_EQ(sai(&T::edtFavorecidoExit), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(texto("RAZAO_FAVORECIDO"), QString::fromUtf8(c.razao));
            EXPECT_EQ(texto("BANCO_FAV"), QLatin1String(c.banco));
            EXPECT_EQ(texto("CODIGO_AGENCIA_FAV"), QLatin1String(c.agencia));
            EXPECT_EQ(texto("CONTA_CORRENTE_FAV"), QLatin1String(c.conta));
            EXPECT_EQ(editor->lblCgcFavorecido->Caption(), QLatin1String(c.legenda));
            EXPECT_EQ(editor->edtCgcFavorecido->EditMask(), QLatin1String(c.mascara));
        } else {
            for (const char *f :
                 {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
                EXPECT_TRUE(campo(f).IsNull()) << f;
        }
        // The payee is bound and the title's supplier written from its number: no edit text.
        const QList<db::LoggedStatement> l = enviados(QStringLiteral("KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE"));
        ASSERT_EQ(l.size(), 1);
        EXPECT_TRUE(l[0].sql.endsWith(QLatin1String("F2.CODIGO_FORNECEDOR = 10)\n"))) << l[0].sql.toStdString();
        EXPECT_FALSE(l[0].sql.contains(QString::number(c.favorecido)));
        ASSERT_EQ(l[0].params.size(), 1);
        EXPECT_EQ(l[0].params[0].value.toInt(), c.favorecido);
    }
    // This field is not among the five the refusal clears, so it still holds the value of the
    // second case.
    EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO_CCE"), QStringLiteral("F")) << "kept from the last payee found";
    q->Cancel();
}

TEST_F(TituloCamposTest, PesquisaDoFavorecidoPedeOFornecedor) {
    q->Insert();
    editor->MainTable = q;
    // The check comes before the search: without a supplier the click is aborted, and no modal
    // step is queued because no search form should open.
    campo("CODIGO_FORNECEDOR").Clear();
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Informe o Fornecedor!"));
    EXPECT_FALSE(user([&] { editor->btnFavorecido->Click(); }));
    q->Cancel();
}

TEST_F(TituloCamposTest, RotuloDaOrdemDeVenda) {
    edita(demo::kTituloAberto);
    // A number not found, a text that is no number and an empty text all empty the label without a
    // message or a refusal.
    for (auto [id, descricao] : {std::pair{"501", "OV EXPORTACAO CARNE"}, std::pair{"503", "OV COMPENSACAO COUROS"},
                                 std::pair{"9999", ""}, std::pair{"abc", ""}, std::pair{"", ""}}) {
        SCOPED_TRACE(id);
        editor->edtOrdemExp->SetText(QLatin1String(id));
        EXPECT_TRUE(sai(&T::edtOrdemExpExit));
        EXPECT_EQ(editor->lblOrdemVenda->Caption(), QLatin1String(descricao));
    }
    q->Cancel();
}

TEST_F(TituloCamposTest, PainelDaOrdemDeVendaSoNaCompensacao) {
    EXPECT_EQ(QtdeTitulosCompensados(demo::kTituloCompensado), 1);
    EXPECT_EQ(QtdeTitulosCompensados(demo::kTituloAberto), 0);
    // The visible case runs first, so the second also shows that the same editor hides the panel
    // again.
    for (auto [chave, visivel] : {std::pair{demo::kTituloCompensado, true}, std::pair{demo::kTituloAberto, false}}) {
        SCOPED_TRACE(chave);
        ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        // The copy in the capture list is needed because a structured binding cannot be captured
        // directly before C++20.
        modal.Then([&, visivel = visivel](ui::Form &f) {
            EXPECT_EQ(editor->Panel_OrdemVenda->Visible(), visivel) << "shown at the end of the show";
            f.SetModalResult(ui::mrCancel);
        });
        AlteraTitulo(*editor, q);
    }
}

// Every search of the header: F3 in the edit opens it, a chosen row writes the value and runs the
// exit, a cancel changes nothing; for payee and sales order F3 does nothing while the button is off.
TEST_F(TituloCamposTest, PesquisasComoTabela) {
    struct Caso {
        const char *linha;
        QVariant escolha;     // the chosen row's value in the result column
        const char *campo;    // the field written (nullptr: the edit's text)
        const char *mostrado; // what the exit fills: a field, or the sales order's label
        const char *esperado;
        bool f3SoHabilitado;
        QVariant antes = {}; // the field's value before, when the title's own would be the one chosen
    };
    // The table must cover the editor's searches: the count check below adds the two rows tested
    // elsewhere to these eight, so a new search without a case here fails the test.
    const Caso casos[] = {
        {"local", 2, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL", "Kovra Filial Campinas Ltda", false},
        {"empresa", 2, "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", "Kovra Filial Campinas Ltda", false},
        {"especie", QStringLiteral("NF"), "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "NOTA FISCAL", false},
        // the payee before the supplier changes: payees are those of the title's supplier
        {"favorecido", demo::kFavorecidoSemDigito, "CODIGO_FAVORECIDO", "RAZAO_FAVORECIDO", "Ana Favorecida Souza",
         true},
        {"fornecedor", 10, "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "Metalúrgica Açoforte Ltda", false, 11},
        {"banco", 341, "CODIGO_BANCO", "NOME_BANCO", "ITAU", false},
        {"moeda", 3, "CODIGO_INDICE", "DESCRICAO_INDICE", "EURO", false},
        {"ordem_venda", demo::kOrdemVendaCompensacao, nullptr, nullptr, "OV COMPENSACAO COUROS", true},
    };
    // The contract and enrolment rows, shown only for their origins, are run in TituloOrigemTest.
    ASSERT_EQ(PesquisasCabecalho().size(), std::size(casos) + 2);
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), demo::kTituloAberto));
    modal.Then([&](ui::Form &f) {
        // This title hides the sales order panel on show, and an edit in a hidden panel cannot
        // take the focus that F3 needs.
        editor->Panel_OrdemVenda->SetVisible(true);
        editor->PageControl1->SetActivePage(editor->TabSheet1);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.linha);
            const LinhaPesquisa &l = PesquisaCabecalho(c.linha);
            EXPECT_EQ(l.f3SoHabilitado, c.f3SoHabilitado);
            ui::TDBEdit *edit = editor.get()->*l.edit;
            // The payee's edit sits on another page, which must be active before the edit can be
            // focused.
            if (edit == editor->edtFavorecido) editor->PageControl1->SetActivePage(editor->tbFavorecido);
            // The sales order is not bound to a field, so its value is read from the edit's text
            // and its description from the label.
            auto mostrado = [&] { return c.mostrado ? texto(c.mostrado) : editor->lblOrdemVenda->Caption(); };
            auto valor = [&] { return c.campo ? campo(c.campo).AsString() : edit->Text(); };
            ASSERT_TRUE(edit->CanFocus());
            edit->SetFocus();
            ASSERT_EQ(f.ActiveControl(), edit);
            // The title already has supplier 10, the one to be chosen, so 11 is put in first to
            // make the change visible.
            if (c.antes.isValid()) campo(c.campo).SetValue(c.antes);
            if (c.mostrado) campo(c.mostrado).Clear(); // so the exit's work shows
            // Taken after the preparation above, so the cancel is compared with the row exactly as
            // it stood when F3 was pressed.
            const QString antes = valor(), mostradoAntes = mostrado();

            // F3 and a cancel: nothing changes
            modal.ThenClose(ui::mrCancel);
            kf::testsupport::pressKey(f, Qt::Key_F3);
            EXPECT_EQ(modal.StepsLeft(), 0) << "F3 opened the search";
            EXPECT_EQ(valor(), antes);
            EXPECT_EQ(mostrado(), mostradoAntes);

            // F3 and a chosen row: the value written and the exit run at once
            modal.Then([&](ui::Form &busca) {
                // The two search forms are separate types, each with its own query, so the cast
                // has to follow the form named in the table row.
                db::Query *consulta = l.forma == FormaPesquisa::Global5
                                          ? static_cast<foundation::TF_PesquisaGlobal5 &>(busca).Query
                                          : static_cast<foundation::TF_PesquisaGlobal &>(busca).Query;
                consulta->First();
                // The table counts columns from 1 and Fields from 0, so column 1 is Fields(0).
                // Values are compared as text because a choice may be a number or a code; if none
                // matches, the loop stops at the end and the next check fails.
                while (!consulta->Eof() && consulta->Fields(l.coluna - 1).AsString() != c.escolha.toString())
                    consulta->Next();
                EXPECT_FALSE(consulta->Eof()) << "the row offered";
                busca.SetModalResult(ui::mrOk);
            });
            kf::testsupport::pressKey(f, Qt::Key_F3);
            EXPECT_EQ(valor(), c.escolha.toString());
            EXPECT_EQ(mostrado(), QString::fromUtf8(c.esperado)) << "the exit ran";

            if (c.f3SoHabilitado) {
                (editor.get()->*l.botao)->SetEnabled(false);
                // No modal step is queued for this key press, since a disabled button must keep F3
                // from opening the search.
                kf::testsupport::pressKey(f, Qt::Key_F3); // no search opens
                (editor.get()->*l.botao)->SetEnabled(true);
            }
            // Back to the first page, so that the next case finds its edit on the active page.
            editor->PageControl1->SetActivePage(editor->TabSheet1);
        }
        // Cancel drops the edit of the row and CancelUpdates the changes still cached, so the
        // editor closes without the save question that the other tests have to answer.
        q->Cancel();
        q->CancelUpdates();
        f.SetModalResult(ui::mrCancel);
    });
    AlteraTitulo(*editor, q);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace
} // namespace kf::payables
