// The net value of a payable title, its rounding, today's quote, the gross amount paid outside the
// modalities and the charge and discount exits, on the host database.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "tests/foundation/HostDbFixture.h"
#include "host/schema/PayablesEditor.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace kf::payables {
namespace {

using rtl::EncodeDate;

// ---------------------------------------------------------------------------------------------------
// ValorLiquidoAberto: 16/03/2026 is a Monday.

struct CasoLiquido {
    const char *nome;
    // The day is handed to the calculation and not read from the clock, so the weekend cases can
    // use fixed calendar dates.
    rtl::TDateTime hoje;
    CamposValorLiquido titulo;
    double esperado;
};

// The neutral starting point: 1000 with a discount type of plain amount and no due date, charge or
// discount, which gives a net value of 1000. A case differs from that by what it sets itself.
CamposValorLiquido titulo1000() {
    CamposValorLiquido t;
    t.VALOR = 1000;
    t.DESC_TIPO_DESCONTO = QStringLiteral("$");
    return t;
}

// Builds a fresh copy of the starting title and lets the lambda change it, so no setting leaks
// from one case into another.
template <class F> CamposValorLiquido com(F ajuste) {
    CamposValorLiquido t = titulo1000();
    ajuste(t);
    return t;
}

TEST(ValorLiquidoAberto, TabelaDeCasos) {
    const rtl::TDateTime segunda = EncodeDate(2026, 3, 16), terca = EncodeDate(2026, 3, 17),
                         quarta = EncodeDate(2026, 3, 18), sabado = EncodeDate(2026, 3, 14),
                         domingo = EncodeDate(2026, 3, 15);
    const CasoLiquido casos[] = {
        {"liquidado da zero", quarta, com([&](auto &t) {
             // Four days late with a fine and a slip fee, yet the result is 0: settlement
             // overrides the rest of the calculation.
             t.liquidado = true;
             t.DATA_VENCIMENTO_ORIGINAL = sabado;
             t.MULTA = 20;
             t.TAXA_BOLETO = 3;
         }),
         0},
        {"segunda com vencimento no sabado: sem multa nem mora", segunda, com([&](auto &t) {
             // A due date on Saturday or Sunday may still be met on the Monday after it, so
             // neither the fine of 20 nor the daily interest applies.
             t.DATA_VENCIMENTO_ORIGINAL = sabado;
             t.MULTA = 20;
             t.MORA_DIARIA = 1.5;
         }),
         1000},
        {"segunda com vencimento no domingo: sem multa nem mora", segunda, com([&](auto &t) {
             t.DATA_VENCIMENTO_ORIGINAL = domingo;
             t.MULTA = 20;
             t.MORA_DIARIA = 1.5;
         }),
         1000},
        {"terca com vencimento no sabado: multa e 3 dias de mora", terca, com([&](auto &t) {
             // Once Monday has passed, the delay counts from the original Saturday and not from
             // the Monday: 1000 + 20 + 3 x 1.5 = 1024.5.
             t.DATA_VENCIMENTO_ORIGINAL = sabado;
             t.MULTA = 20;
             t.MORA_DIARIA = 1.5;
         }),
         1024.5},
        {"vence hoje: sem multa, mora nem desconto diario; desconto ate hoje vale", quarta, com([&](auto &t) {
             // On the due date itself no day is late and none is early, so the fine, the interest
             // and the daily discount fall away. The fixed discount includes its last day: 1000 -
             // 30 = 970.
             t.DATA_VENCIMENTO_ORIGINAL = quarta;
             t.MULTA = 20;
             t.MORA_DIARIA = 1;
             t.DESCONTO_DIARIO = 2;
             t.DESCONTO = 30;
             t.DATA_DESCONTO = quarta;
         }),
         970},
        {"abatimento 50, 10 % ate hoje e desconto diario de 5 dias: so o percentual, sobre o VALOR", quarta,
         com([&](auto &t) {
             // With a rebate present a valid fixed discount shuts out the daily one, which would
             // have taken 5 more. The 10 % is taken on 1000 and not on the 950 left after the
             // rebate: 1000 - 50 - 100 + 3.5 = 853.5.
             t.ABATIMENTO = 50;
             t.DESCONTO = 10;
             t.DESC_TIPO_DESCONTO = QStringLiteral("%");
             t.DATA_DESCONTO = quarta;
             t.DESCONTO_DIARIO = 1;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
             t.TAXA_BOLETO = 3.5;
         }),
         853.5},
        {"abatimento 50 sem desconto fixo: vale o diario", quarta, com([&](auto &t) {
             // With no fixed discount to shut it out, the daily one counts for the 5 days ahead of
             // the due date: 1000 - 50 - 5 x 1 = 945.
             t.ABATIMENTO = 50;
             t.DESCONTO_DIARIO = 1;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
         }),
         945},
        {"abatimento 0: os dois descontos", quarta, com([&](auto &t) {
             // Without a rebate both discounts add up: 1000 - 10 - 5 x 2 = 980.
             t.DESCONTO = 10;
             t.DATA_DESCONTO = quarta + 1;
             t.DESCONTO_DIARIO = 2;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
         }),
         980},
        {"desconto vencido ontem nao vale", quarta, com([&](auto &t) {
             t.DESCONTO = 10;
             t.DATA_DESCONTO = quarta - 1;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
         }),
         1000},
        {"juros fixos valem mesmo em dia", quarta, com([&](auto &t) {
             // Fixed interest does not depend on delay, so it is added five days before the due
             // date as well.
             t.VALOR_JUROS = 12;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
         }),
         1012},
        {"taxa de boleto sem arredondar", quarta, com([&](auto &t) {
             // Half a cent must survive: the net value is returned as calculated, and rounding is
             // left to ArredondaValor.
             t.TAXA_BOLETO = 0.005;
             t.DATA_VENCIMENTO_ORIGINAL = quarta + 5;
         }),
         1000.005},
        // Guards a past fault: without an original due date the title counted as late since day zero.
        {"sem vencimento original nao esta atrasado", quarta, com([&](auto &t) {
             t.MULTA = 20;
             t.MORA_DIARIA = 1.5;
             t.DESCONTO_DIARIO = 2;
         }),
         1000},
    };
    for (const CasoLiquido &c : casos) {
        SCOPED_TRACE(c.nome);
        // The tolerance absorbs binary noise but is far below half a cent, so a result rounded to
        // 1000 or 1000.01 would still fail the slip fee case.
        EXPECT_NEAR(ValorLiquidoAberto(c.titulo, c.hoje), c.esperado, 1e-9);
    }
}

TEST(ArredondaValor, EmpatesVaoParaOCentavoPar) {
    // 0.125, 0.375 and 0.625 are exact in binary, so these are true ties: 12.5 cents go to 12,
    // 37.5 to 38 and 62.5 to 62. The sign does not change the rule, and 10.126 is no tie and goes
    // to the nearer cent.
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.375), 0.38);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.625), 0.62);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, -0.125), -0.12);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 10.126), 10.13);
}

// Guards a past fault: the result was divided by 100 whatever the number of decimals.
TEST(ArredondaValor, DivideNaEscalaDasCasas) {
    // With 0 decimals 2.5 is a tie between 2 and 3 and takes the even 2. With 3 decimals 0.0625
    // becomes 62.5, goes to 62 and is divided by 1000.
    EXPECT_DOUBLE_EQ(ArredondaValor(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(ArredondaValor(3, 0.0625), 0.062);
}

// ---------------------------------------------------------------------------------------------------
// On the host database

class TituloEncargosTest : public foundation::testing::HostDbTest {
protected:
    void SetUp() override {
        HostDbTest::SetUp();
        MontaQ_ValorAtualizado(valorAtualizado);
        MontaQ_Cotacao(cotacao);
        titulo.SetDatabaseName(db::kQueryDatabase);
        // The title row with the derived columns the exits write, as the list gives them.
        titulo.SQL.Assign({QStringLiteral("SELECT T.*, DECODE(T.TIPO_DESCONTO, 'P', '%', '$') DESC_TIPO_DESCONTO,"
                                          " 0.0 VALOR_ATUALIZADO, 0.0 VALOR_LIQUIDO, 0.0 VALOR_TOTAL, 0.0 VALOR_TITULO,"
                                          " 0.0 VALOR_ABERTO, 0.0 VALOR_CAMBIO, 0.0 COTACAO_HOJE"),
                           QStringLiteral("FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K")});
        // Edits stay in memory, so a test can change the title and drop the change again without
        // touching the stored row.
        titulo.SetCachedUpdates(true);
        encargos.Controles = {&dataDesconto, &tipoDesconto, &descontoDiario};
        // Cleared after the set-up, so that enviados counts just what the test itself sends.
        db::StatementLog::instance().Clear();
        db::StatementLog::instance().SetEnabled(true);
    }
    void TearDown() override {
        // The log is one shared instance, so it is switched off here or it would go on recording
        // in later tests.
        db::StatementLog::instance().SetEnabled(false);
        HostDbTest::TearDown();
    }
    void exec(const QString &sql) { kf::db::oracle::Run(host, sql); }
    // Loads one title by its key, in edit unless editar is false. The assertion on an empty result
    // ends this helper alone, and the calling test goes on.
    void abre(int chave, bool editar = true) {
        titulo.Close();
        titulo.ParamByName(QStringLiteral("K")).SetAsInteger(chave);
        titulo.Open();
        ASSERT_FALSE(titulo.IsEmpty());
        if (editar) titulo.Edit();
    }
    db::Field &f(const char *nome) { return titulo.FieldByName(QLatin1String(nome)); }
    double v(const char *nome) { return f(nome).AsFloat(); }
    // Counts the logged statements that contain the text: the bool adds 0 or 1, so a statement
    // holding it twice still counts once.
    static int enviados(const QString &trecho) {
        int n = 0;
        for (const db::LoggedStatement &s : db::StatementLog::instance().Entries()) n += s.sql.contains(trecho);
        return n;
    }

    // Members are built in the order of their declaration, so this one comes first: the
    // application has to exist before the edit controls below are created.
    struct App {
        App() { kf::testsupport::ensureApplication(); }
    } app;
    kf::testsupport::ScriptedDialogs dialogs;
    db::Query titulo, valorAtualizado, cotacao;
    ui::TEdit dataDesconto{nullptr}, tipoDesconto{nullptr}, descontoDiario{nullptr};
    // Declared after the queries because it keeps references to two of them and reads the title
    // through the lambda.
    EncargosTitulo encargos{[this] { return &titulo; }, valorAtualizado, cotacao};
};

TEST_F(TituloEncargosTest, CotacaoIndiceHoje) {
    exec(QStringLiteral("INSERT INTO KOVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (4, 'IENE', 'JPY')"));
    EXPECT_DOUBLE_EQ(CotacaoIndiceHoje(4), 0); // no quote at all: the function's null
    EXPECT_DOUBLE_EQ(CotacaoIndiceHoje(1), 1); // the national currency
    EXPECT_DOUBLE_EQ(CotacaoIndiceHoje(2), 5.123);
    EXPECT_DOUBLE_EQ(CotacaoIndiceHoje(3), 6.25);
}

TEST_F(TituloEncargosTest, MultaPercentualRecalculaLiquidoEAtualizado) {
    abre(kf::host::demo::kTituloDespesa);
    // The percentage is turned into an amount on the title's value: 3 % of 1000 is 30, in place of
    // the stored fine of 20.
    f("JUROS_MULTA").SetAsFloat(3);
    encargos.dbMultaPercExit();
    EXPECT_DOUBLE_EQ(v("MULTA"), 30);
    // Stored: 1000 + fine 20 + 7 days at 1. Edited: 1000 + 30 + 7; the discount ran until the due date.
    EXPECT_DOUBLE_EQ(v("VALOR_ATUALIZADO"), 1027);
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 1037);
    // VALOR_ATUALIZADO comes from the database function, which sees the stored row and not the
    // pending edit; hence 1027 beside a net value of 1037. One exit must ask for it just once.
    EXPECT_EQ(enviados(QStringLiteral("KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR")), 1);
}

struct CasoSaida {
    // antes plays the user's input on the opened title, saida is the exit method run after it, and
    // esperado lists the fields to check. -1 can stand for null because no expected amount is
    // negative.
    const char *nome;
    std::function<void(db::Query &)> antes;
    void (EncargosTitulo::*saida)();
    std::vector<std::pair<const char *, double>> esperado; // -1: null
};

TEST_F(TituloEncargosTest, SaidasMantemEncargosExclusivos) {
    const CasoSaida casos[] = {
        {"juros fixos depois da mora diaria limpam a mora",
         [](db::Query &t) { t.FieldByName(QStringLiteral("VALOR_JUROS")).SetAsFloat(15); },
         &EncargosTitulo::DBEdit12Exit,
         {{"VALOR_JUROS", 15}, {"MORA_DIARIA", 0}, {"JUROS_MORA", 0}}},
        {"mora percentual depois dos juros fixos limpa os juros",
         [](db::Query &t) {
             // Both kinds of interest are filled on purpose, so the exit has something to clear:
             // 0.2 % of 1000 gives 2 a day, and the fixed 15 goes to 0.
             t.FieldByName(QStringLiteral("VALOR_JUROS")).SetAsFloat(15);
             t.FieldByName(QStringLiteral("JUROS_MORA")).SetAsFloat(0.2);
         },
         &EncargosTitulo::dbMoraPercExit,
         {{"MORA_DIARIA", 2}, {"VALOR_JUROS", 0}}},
        {"desconto diario limpa o desconto fixo e sua data",
         [](db::Query &t) { t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(2); },
         &EncargosTitulo::DBEdit16Exit,
         {{"DESCONTO_DIARIO", 2}, {"DESCONTO", 0}, {"DATA_DESCONTO", -1}}},
        {"desconto fixo limpa o desconto diario",
         [](db::Query &t) { t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(3); },
         &EncargosTitulo::QuarnoDBCalcEdit4Exit,
         {{"DESCONTO", 5}, {"DESCONTO_DIARIO", 0}}},
        {"desconto zerado limpa a data",
         [](db::Query &t) { t.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0); },
         &EncargosTitulo::QuarnoDBCalcEdit4Exit,
         {{"DESCONTO", 0}, {"DATA_DESCONTO", -1}}},
        {"mora em valor so recalcula",
         [](db::Query &t) { t.FieldByName(QStringLiteral("MORA_DIARIA")).SetAsFloat(2); },
         &EncargosTitulo::DBEdit9Exit,
         {{"MORA_DIARIA", 2}, {"VALOR_LIQUIDO", 1000 + 20 + 14}}},
        {"taxa de boleto recalcula",
         [](db::Query &t) { t.FieldByName(QStringLiteral("TAXA_BOLETO")).SetAsFloat(4); },
         &EncargosTitulo::dbEdtTaxaBoletoExit,
         {{"VALOR_LIQUIDO", 1000 + 20 + 7 + 4}}},
        {"taxa de boleto devolvida a 0 nao recalcula",
         [](db::Query &t) {
             // 123 is a marker that no calculation here would give, so finding it again shows that
             // the exit left the net value alone.
             t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(123);
             t.FieldByName(QStringLiteral("TAXA_BOLETO")).SetAsFloat(0);
         },
         &EncargosTitulo::dbEdtTaxaBoletoExit,
         {{"VALOR_LIQUIDO", 123}}},
    };
    for (const CasoSaida &c : casos) {
        SCOPED_TRACE(c.nome);
        // Opened again for each case, so the stored charges are back before the next input is
        // played.
        abre(kf::host::demo::kTituloDespesa);
        c.antes(titulo);
        (encargos.*c.saida)();
        for (const auto &[campo, valor] : c.esperado) {
            SCOPED_TRACE(campo);
            if (valor == -1)
                EXPECT_TRUE(f(campo).IsNull());
            else
                EXPECT_NEAR(v(campo), valor, 1e-9);
        }
        titulo.Cancel();
    }
}

TEST_F(TituloEncargosTest, DescontoHabilitaEPintaSeusControles) {
    abre(kf::host::demo::kTituloDespesa);
    // The zero switches the date and the type off; the 8 set further down must switch both on
    // again, so the test covers the way back too.
    f("DESCONTO").SetAsFloat(0);
    encargos.QuarnoDBCalcEdit4Exit();
    EXPECT_FALSE(dataDesconto.Enabled());
    EXPECT_FALSE(tipoDesconto.Enabled());
    EXPECT_EQ(tipoDesconto.Color(), ui::clMenu);

    f("DESCONTO").SetAsFloat(8);
    encargos.QuarnoDBCalcEdit4Exit();
    EXPECT_TRUE(dataDesconto.Enabled());
    EXPECT_TRUE(tipoDesconto.Enabled());
    EXPECT_EQ(tipoDesconto.Color(), ui::clWindow);

    // The type's exit leaves the combo as it is.
    tipoDesconto.SetEnabled(false);
    f("DESCONTO").SetAsFloat(0);
    encargos.DBComboBox1Exit();
    EXPECT_FALSE(dataDesconto.Enabled());
    EXPECT_TRUE(f("DATA_DESCONTO").IsNull());
}

TEST_F(TituloEncargosTest, DataDoDescontoAposOVencimentoELimpa) {
    abre(kf::host::demo::kTituloDespesa);
    f("DATA_VENCIMENTO").SetAsDateTime(rtl::Date() + 1);
    f("DATA_DESCONTO").SetAsDateTime(rtl::Date() + 3);
    dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que "
                                                       "a Data de Vencimento do Título!"));
    encargos.DBEdit8Exit();
    EXPECT_TRUE(f("DATA_DESCONTO").IsNull());

    // On or before the due date it stays, without a message.
    f("DATA_DESCONTO").SetAsDateTime(rtl::Date() + 1);
    // A date equal to the due date is still allowed, and no answer is scripted because no message
    // is expected.
    encargos.DBEdit8Exit();
    EXPECT_FALSE(f("DATA_DESCONTO").IsNull());
}

TEST_F(TituloEncargosTest, ForaDeEdicaoAsSaidasNaoMudamNada) {
    abre(kf::host::demo::kTituloDespesa, false);
    // Kept as member pointers so that the same call can run through the list; none of these exits
    // may open an edit by itself.
    void (EncargosTitulo::*saidas[])() = {
        &EncargosTitulo::dbMultaPercExit, &EncargosTitulo::DBEdit8Exit,  &EncargosTitulo::dbMoraPercExit,
        &EncargosTitulo::DBEdit9Exit,     &EncargosTitulo::DBEdit12Exit, &EncargosTitulo::QuarnoDBCalcEdit4Exit,
        &EncargosTitulo::DBComboBox1Exit, &EncargosTitulo::DBEdit16Exit, &EncargosTitulo::dbEdtTaxaBoletoExit,
    };
    for (auto saida : saidas) (encargos.*saida)();
    EXPECT_EQ(titulo.State(), db::DataSetState::Browse);
    EXPECT_FALSE(titulo.UpdatesPending());
    EXPECT_DOUBLE_EQ(v("MULTA"), 20);
    EXPECT_DOUBLE_EQ(v("DESCONTO"), 5);
    // The query selects VALOR_LIQUIDO as a constant 0, so another value would mean that an exit
    // had recalculated it outside an edit.
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 0);
    EXPECT_TRUE(dataDesconto.Enabled());
}

TEST_F(TituloEncargosTest, ValorDeTituloNovoNaTerceiraMoeda) {
    abre(kf::host::demo::kTituloDespesa, false);
    titulo.Insert();
    f("ORIGEM").SetAsString(QStringLiteral("D"));
    f("CODIGO_INDICE").SetAsInteger(3);
    f("DATA_EMISSAO").SetAsDateTime(rtl::Date());
    // 100 in a currency quoted at 6.25 today. VALOR_TOTAL, VALOR_ABERTO and the fine, 2 % of 100 =
    // 2, stay in the title's currency, while VALOR_TITULO and VALOR_ATUALIZADO are converted: 100
    // x 6.25 = 625.
    f("VALOR").SetAsFloat(100);
    f("JUROS_MULTA").SetAsFloat(2);
    int custos = 0;
    // The regeneration of the split is a callback, replaced by a counter, so the test can require
    // one call per change of value.
    encargos.GeraCustoTituloPagar = [&] { ++custos; };
    encargos.DBEdit7Exit();
    EXPECT_EQ(custos, 1);
    EXPECT_DOUBLE_EQ(v("MULTA"), 2);
    EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), 100);
    EXPECT_DOUBLE_EQ(v("VALOR_TITULO"), 625);
    EXPECT_DOUBLE_EQ(v("VALOR_ATUALIZADO"), 625);
    EXPECT_DOUBLE_EQ(v("VALOR_ABERTO"), 100);
    EXPECT_DOUBLE_EQ(v("VALOR_CAMBIO"), 6.25);
    EXPECT_DOUBLE_EQ(v("COTACAO_HOJE"), 6.25);
}

TEST_F(TituloEncargosTest, ValorDeTituloNovoDeContratoMantemOCambio) {
    abre(kf::host::demo::kTituloDespesa, false);
    titulo.Insert();
    f("CODIGO_INDICE").SetAsInteger(3);
    f("DATA_EMISSAO").SetAsDateTime(rtl::Date());
    f("VALOR").SetAsFloat(100);
    f("VALOR_CAMBIO").SetAsFloat(6.1);
    // With origin T the agreed rate of 6.1 has to stay, while COTACAO_HOJE still takes today's
    // 6.25.
    encargos.Origem = [] { return QVariant(QStringLiteral("T")); };
    encargos.DBEdit7Exit();
    EXPECT_DOUBLE_EQ(v("VALOR_CAMBIO"), 6.1);
    EXPECT_DOUBLE_EQ(v("COTACAO_HOJE"), 6.25);
}

TEST_F(TituloEncargosTest, ValorDeTituloEmAlteracaoNaoMexeNaMoeda) {
    abre(kf::host::demo::kTituloTerceiraMoeda);
    // Opening the title has already filled the log, so it is cleared for the count at the end.
    db::StatementLog::instance().Clear();
    f("VALOR").SetAsFloat(300);
    encargos.DBEdit7Exit();
    // The derived columns keep the 0 they were selected with: on an existing title a new value
    // starts no currency conversion, and no quote is asked for.
    EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), 0);
    EXPECT_DOUBLE_EQ(v("COTACAO_HOJE"), 0);
    EXPECT_EQ(enviados(QStringLiteral("VALOR_INDICE")), 0);
}

TEST_F(TituloEncargosTest, ValorBrutoPagoSubtraiEstornosEMantemAPosicao) {
    // This payment belongs to a modality and must stay out of the sum. At 1000 it would be easy to
    // spot in the result.
    exec(
        QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
                       " DATA_PAGAMENTO, VALOR_BRUTO, ID_TITULO_PAGAR_MODALIDADE) VALUES (91, 3404, TRUNC(SYSDATE) - 1,"
                       " 1000, 3401)"));
    // A reversal is stored with a positive amount and marked by its remark; the ESTORNO column of
    // the query turns that into 1, and the sum subtracts it.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
        " DATA_PAGAMENTO, VALOR_BRUTO, OBSERVACAO) VALUES (92, 3404, TRUNC(SYSDATE) - 1, 100, 'ESTORNO')"));
    // The line breaks matter: the filter marker stands alone on the fifth line, index 4, where the
    // condition on the modality is expected after the call.
    const QString sql = QStringLiteral(
        "SELECT pagamento_titulo.ID_PAGAMENTO_TITULO, pagamento_titulo.VALOR_BRUTO,\n"
        " DECODE(pagamento_titulo.OBSERVACAO, 'ESTORNO', 1, 0) ESTORNO\n"
        "FROM KOVRA_FIN.PAGAMENTO_TITULO pagamento_titulo\n"
        "WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial AND pagamento_titulo.DATA_PAGAMENTO <= :HOJE\n"
        " /*FILTRO*/\n"
        "ORDER BY pagamento_titulo.ID_PAGAMENTO_TITULO");
    db::Query baixa;
    baixa.SetDatabaseName(db::kQueryDatabase);
    // The title already has payments of 300 and 500 outside the modalities; less the reversal of
    // 100 that makes 700.
    EXPECT_DOUBLE_EQ(ValorBrutoPago(baixa, sql, 3404), 300 + 500 - 100);
    EXPECT_TRUE(baixa.Active());
    // The sum walks through the records, so the query must come back open, on its first record and
    // with its controls enabled again.
    EXPECT_EQ(baixa.RecNo(), 1);
    EXPECT_FALSE(baixa.ControlsDisabled());
    EXPECT_EQ(baixa.SQL.Strings(4), QStringLiteral(" AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    EXPECT_FALSE(baixa.SQL.Text().contains(QLatin1String("/*FILTRO*/")));

    // The same query object is used again with the original text, marker included, and a title
    // without payments gives 0 rather than a null.
    EXPECT_DOUBLE_EQ(ValorBrutoPago(baixa, sql, 3401), 0); // no payment at all
}

} // namespace
} // namespace kf::payables
