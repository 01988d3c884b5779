// The payable-title list opened over 20,000 titles of the demo's shape (their joins, the sales-order
// view and the host functions per row), through the list's own opening, against a plain SELECT of
// the same titles into the same kind of dataset, and against the list's own statement stepped on the
// raw SQLite handle (what the engine beneath costs alone), in one run. The three run kRepeticoes
// times each, in turns, and print the least and the median of the clock and of the
// processor time: on a machine three builds share, one run's figure moves by half from one run to
// the next. Prints figures; fails nothing.

#include "host/HostDatabase.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Application.h"

#include "SqliteBruto.h"

#include <QApplication>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kf;

namespace {

constexpr int kTitulos = 20000;
constexpr int kPrimeiro = 100000;
constexpr int kRepeticoes = 5;

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

double processor() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The clock's and the processor's seconds of each run of one step.
struct Tempos {
    std::vector<double> relogio, cpu;

    template <typename F> void mede(F &&passo) {
        const auto inicio = std::chrono::steady_clock::now();
        const double cpu0 = processor();
        passo();
        cpu.push_back(processor() - cpu0);
        relogio.push_back(seconds(inicio));
    }
    static double menor(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
    static double mediana(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

void imprime(const char *passo, int linhas, const Tempos &t) {
    std::printf("%-28s %6d rows, least %.3f s (processor %.3f s), median %.3f s (processor %.3f s)\n", passo, linhas,
                Tempos::menor(t.relogio), Tempos::menor(t.cpu), Tempos::mediana(t.relogio), Tempos::mediana(t.cpu));
}

// Open titles due ahead, as the demo's: two companies, the national currency and the dollar, the
// kinds DUP and TIT; every tenth with two modalities, every twentieth with a payment and an
// electronic-payment item without a return.
void preenche(QSqlDatabase &db) {
    db.transaction();
    QSqlQuery titulo(db), modalidade(db), pagamento(db), item(db);
    titulo.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
        " SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, DATA_EMISSAO,"
        " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ORIGEM, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, SITUACAO_APROVACAO,"
        " MODALIDADE_PAGAMENTO, TIPO_DESCONTO) VALUES (?, ?, ?, ?, ?, ?, '.', ?, ?, ?, ?, 'D', 'KOVRA', ?, 'N', '00', 'P')")));
    modalidade.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO,"
        " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (?, ?, 237, ?, ?)")));
    pagamento.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
        " SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (?, ?, 1, ?, 10, 10, 1)")));
    item.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
        " SEQUENCIAL_TITULO_PAGAR) VALUES (?, 3408, ?)")));
    QSqlQuery dia = db::oracle::Run(db, QStringLiteral("SELECT TRUNC(SYSDATE) FROM DUAL"));
    const double hoje = dia.next() ? dia.value(0).toDouble() : 0;
    for (int i = 0; i < kTitulos; ++i) {
        const int chave = kPrimeiro + i;
        const int empresa = 1 + i % 2;
        titulo.addBindValue(chave);
        titulo.addBindValue(empresa);
        titulo.addBindValue(10 + i % 2);
        titulo.addBindValue(1 + i % 2);
        titulo.addBindValue(i % 7 == 0 ? 2 : 1);
        titulo.addBindValue(QStringLiteral("B-%1").arg(chave));
        titulo.addBindValue(100.0 + i % 500);
        titulo.addBindValue(hoje - 10);
        titulo.addBindValue(hoje + 1 + i % 60);
        titulo.addBindValue(hoje + 1 + i % 60);
        titulo.addBindValue(empresa);
        if (!titulo.exec()) std::printf("insert failed\n");
        if (i % 10 == 0)
            for (int m = 0; m < 2; ++m) {
                modalidade.addBindValue(chave * 2 + m);
                modalidade.addBindValue(chave);
                modalidade.addBindValue(m ? QStringLiteral("31") : QStringLiteral("01"));
                modalidade.addBindValue(m ? QStringLiteral("TITULOS DE TERCEIROS")
                                          : QStringLiteral("CREDITO EM CONTA"));
                modalidade.exec();
            }
        if (i % 20 == 0) {
            pagamento.addBindValue(chave);
            pagamento.addBindValue(chave);
            pagamento.addBindValue(hoje - 1);
            pagamento.exec();
            item.addBindValue(chave);
            item.addBindValue(chave);
            item.exec();
        }
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    host::HostDatabaseOptions opcoes;
    QSqlDatabase host = host::CreateHostDatabase(opcoes);
    db::Database base;
    base.SetDatabaseName(db::kQueryDatabase);
    base.AttachHandle(host);
    auto inicio = std::chrono::steady_clock::now();
    preenche(host);
    std::printf("%d titles inserted in %.2f s\n", kTitulos, seconds(inicio));

    payables::TF_Titulo_Pagar *lista = ui::app().CreateForm(payables::F_Titulo_Pagar);
    // The list's opening as the show and the search button run it: the blocks, the parameters, the
    // statement with its joins, the sales-order view and the host functions, the rows into the dataset.
    inicio = std::chrono::steady_clock::now();
    lista->Show();
    const double tLista = seconds(inicio);
    const int linhas = lista->Q_TituloPagar->RecordCount();
    // Baseline: the same titles' stored columns, plainly, into the same kind of dataset.
    db::Query simples;
    simples.SetDatabaseName(db::kQueryDatabase);
    simples.SQL.SetText(QStringLiteral("SELECT T.* FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.DATA_BAIXA IS NULL"
                                       " AND T.DATA_VENCIMENTO >= TRUNC(SYSDATE)"));
    // The engine alone: the list's own statement, as the search left it, stepped on the raw handle.
    const QString sqlLista = lista->Q_TituloPagar->SQL.Text();
    QVariantMap parametros;
    for (int i = 0; i < lista->Q_TituloPagar->ParamCount(); ++i) {
        const db::Param &p = lista->Q_TituloPagar->Params().Items(i);
        const bool texto = p.DataType() == db::FieldType::String || p.DataType() == db::FieldType::Memo;
        if (!p.IsNull() && !(texto && p.Value().toString().isEmpty()))
            parametros.insert(p.Name().toLower(),
                              texto ? QVariant(p.Value().toString()) : QVariant(p.Value().toDouble()));
    }
    Tempos pesquisa, plano, bruto, planoBruto;
    qint64 linhasBrutas = 0, linhasPlanoBruto = 0;
    for (int i = 0; i < kRepeticoes; ++i) {
        pesquisa.mede([&] { lista->B_Pesquisa->Click(); });
        plano.mede([&] {
            simples.Close();
            simples.Open();
        });
        linhasBrutas = 0;
        bruto.mede([&] { bench::sqliteBruto(host, sqlLista, parametros, linhasBrutas); });
        linhasPlanoBruto = 0;
        planoBruto.mede([&] { bench::sqliteBruto(host, simples.SQL.Text(), {}, linhasPlanoBruto); });
    }

    std::printf("list opened at show:         %6d rows in %.3f s\n", linhas, tLista);
    imprime("list reopened by the search:", lista->Q_TituloPagar->RecordCount(), pesquisa);
    imprime("plain SELECT (baseline):", simples.RecordCount(), plano);
    imprime("the list's statement, raw:", int(linhasBrutas), bruto);
    imprime("the plain SELECT, raw:", int(linhasPlanoBruto), planoBruto);
    std::printf("the list takes %.1fx the plain select (least), %.1fx (median); processor %.1fx and %.1fx\n",
                Tempos::menor(pesquisa.relogio) / Tempos::menor(plano.relogio),
                Tempos::mediana(pesquisa.relogio) / Tempos::mediana(plano.relogio),
                Tempos::menor(pesquisa.cpu) / Tempos::menor(plano.cpu),
                Tempos::mediana(pesquisa.cpu) / Tempos::mediana(plano.cpu));
    std::printf("the list takes %.2fx its own statement on raw SQLite (least), %.2fx (median);"
                " on raw SQLite the list's statement takes %.1fx the plain one (least)\n",
                Tempos::menor(pesquisa.relogio) / Tempos::menor(bruto.relogio),
                Tempos::mediana(pesquisa.relogio) / Tempos::mediana(bruto.relogio),
                Tempos::menor(bruto.relogio) / Tempos::menor(planoBruto.relogio));
    delete lista;
    base.Detach();
    return 0;
}
