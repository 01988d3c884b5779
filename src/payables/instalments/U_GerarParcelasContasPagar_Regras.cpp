// The instalment rules: due dates, numbers, the last instalment of an invoice, the split copy and the
// generation loop. Every value a user typed or the title holds reaches the database as a bound
// parameter; dates are bound as dates.

#include "payables/instalments/U_GerarParcelasContasPagar.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Math.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace kf::payables {

namespace {

using foundation::ConsultaDataBase;

} // namespace

// Only ProjecaoDias reads anterior and Prazo, and only DiaFixo reads i. GeraParcelas passes each
// result back as the next anterior, so the days of ProjecaoDias add up: base 10/01 with Prazo 30
// gives 09/02, then 11/03 in a year that is not a leap year.
rtl::TDateTime VencimentoParcela(ModoVencimento modo, rtl::TDateTime base, rtl::TDateTime anterior, int Prazo, int i) {
    switch (modo) {
    case ModoVencimento::ProjecaoDias: return anterior + Prazo;
    case ModoVencimento::DiaFixo: {
        db::Query q;
        // The months are added to the base date, not to the previous instalment, so a short month
        // does not shift the later ones. From 30/01, i = 1 gives 28/02 and i = 2 gives 30/03;
        // going on from 28/02 would give 31/03, because ADD_MONTHS keeps a month end at a month
        // end. The result travels as text, so the DD/MM/YYYY mask has to match what StrToDate
        // reads.
        ConsultaDataBase(q,
                         {"select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento ", "  from dual"});
        q.ParamByName(QStringLiteral("data")).SetAsDate(base);
        q.ParamByName(QStringLiteral("parcela")).SetAsInteger(i);
        q.Open();
        return rtl::StrToDate(q.Fields(0).AsString());
    }
    // Leaves the switch for the common return of the base date, which also serves a modo outside
    // the three enumerators.
    case ModoVencimento::DataFixa: break;
    }
    return base;
}

// Traced for "123/4-A": the text becomes "123-4-A", so PREFIXO is "123", PARCELA "4" and SUFIXO
// "A". GeraParcelas splits the source number once, on the first instalment, and then only counts
// on.
NumeroDividido DivideNumero(const QString &NUMERO_TITULO) {
    QString n = NUMERO_TITULO;
    n.replace(u'/', u'-');
    NumeroDividido d;
    const qsizetype primeiro = n.indexOf(u'-');
    if (primeiro < 0) {
        d.PARCELA = n;
    } else {
        d.PREFIXO = n.left(primeiro);
        const qsizetype segundo = n.indexOf(u'-', primeiro + 1);
        if (segundo < 0) {
            d.PARCELA = n.mid(primeiro + 1);
        } else {
            d.PARCELA = n.mid(primeiro + 1, segundo - primeiro - 1);
            // Takes all that follows the second separator, further separators included: "10-2-A/B"
            // leaves the suffix "A-B", its "/" already turned into "-".
            d.SUFIXO = n.mid(segundo + 1);
        }
    }
    // Reached by a number that ends at its first separator, such as "123/", or by an empty number.
    // The "1" stands for the source title, so the first instalment created is number 2.
    if (d.PARCELA.isEmpty()) d.PARCELA = QStringLiteral("1");
    return d;
}

// The conversion fails on an empty text, on letters and on a number too large for 64 bits, and
// each of these starts the count at 1. " 3 " gives 4, "2A" gives 1.
qint64 ContadorInicial(const QString &PARCELA) {
    bool inteiro = false;
    const qint64 k = PARCELA.trimmed().toLongLong(&inteiro);
    return inteiro ? k + 1 : 1;
}

// With PREFIXO "123", SUFIXO "A" and k = 5 the result is "123-5/A". DivideNumero splits that back
// into the same parts, so a run started from a created instalment goes on counting from 5.
QString NumeroParcela(const NumeroDividido &numero, qint64 k) {
    QString n = numero.PREFIXO + QLatin1Char('-') + QString::number(k);
    if (!numero.SUFIXO.isEmpty()) n += QLatin1Char('/') + numero.SUFIXO;
    return n;
}

// S is the edited title, and T runs over the titles of the same invoice, S included. CopiaTitulo
// copies SEQUENCIAL_NOTA_ENTRADA, so the instalments already created count in the sum too. For an
// invoice of 100,00 with the edited title and one instalment at 33,33 each, the last one gets
// 33,34.
std::optional<double> ValorUltimaParcela(const QVariant &Sequencial) {
    db::Query q;
    ConsultaDataBase(q, {"SELECT /*PRG#6123*/  NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela",
                         "  FROM KOVRA_FIN.TITULO_PAGAR S, KOVRA_MAT.NOTA_ENTRADA N, KOVRA_FIN.TITULO_PAGAR T",
                         " WHERE S.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
                         "   AND N.SEQUENCIAL_NOTA_ENTRADA = S.SEQUENCIAL_NOTA_ENTRADA",
                         "   AND T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA", " GROUP BY N.VALOR_TOTAL"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Sequencial);
    q.Open();
    // Because of the GROUP BY, a title without an invoice yields no row at all rather than a row
    // with a null sum.
    if (q.IsEmpty()) return std::nullopt;
    // To the cent: the engine's difference of amounts carries binary noise (99,90 less three titles of
    // 33,30 is 1.4e-14, not 0), which must neither make a title of 0,00 nor be stored.
    const double v = rtl::SimpleRoundTo(q.Fields(0).AsFloat(), -2);
    // When the titles already reach or exceed the invoice total, the difference is 0 or negative
    // and nothing is returned; GeraParcelas then keeps the title's own value.
    if (v > 0) return v;
    return std::nullopt;
}

// COUNT(*) without a GROUP BY gives one row even when nothing matches, so the first field can be
// read without testing for an empty result.
bool NumeroTituloExiste(const QString &Numero, const QVariant &Empresa, const QVariant &Especie,
                        const QVariant &Fornecedor) {
    db::Query q;
    ConsultaDataBase(q, {"SELECT /*PRG#6123*/ COUNT(*) QTDE FROM KOVRA_FIN.TITULO_PAGAR",
                         " WHERE NUMERO_TITULO = :NUMERO_TITULO", "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                         "   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO",
                         "   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"});
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(Especie);
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Fornecedor);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// GeraParcelas calls this right after CopiaTitulo, in the same transaction and with the value the
// new title really got, which may differ from the source's on the last instalment. Source rows of
// 20,00 and 13,33 with a Total of 33,34 become 20,00 and 13,34.
void CopiaRateioParcela(double Total, const QVariant &Novo, const QVariant &Origem) {
    db::Query existe;
    ConsultaDataBase(existe, {"SELECT COUNT(*) QTDE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR",
                              " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"});
    existe.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Novo);
    existe.Open();
    if (existe.Fields(0).AsInteger() > 0) return;

    // The source rows by key, so the row that absorbs the difference is always the same one.
    db::Query fonte;
    ConsultaDataBase(fonte,
                     {"SELECT /*PRG#6123*/ CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO",
                      "  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR",
                      " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR", " ORDER BY ID_CUSTO_TITULO_PAGAR"});
    fonte.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Origem);
    fonte.Open();
    struct Linha {
        QVariant objeto, empenho, origem, historico;
        double valor;
    };
    // The rows are held in memory before any is written, because the correction depends on the
    // full sum and starts at the last row.
    std::vector<Linha> linhas;
    double soma = 0;
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        const double v = fonte.FieldByName(QStringLiteral("VALOR")).AsFloat();
        linhas.push_back({fonte.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(),
                          fonte.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(),
                          fonte.FieldByName(QStringLiteral("ORIGEM")).Value(),
                          fonte.FieldByName(QStringLiteral("ID_HISTORICO")).Value(), v});
        soma += v;
    }
    // A source title without cost rows gives the new one none. The exit also guarantees that
    // linhas.back() below has a row to return.
    if (linhas.empty()) return;
    // Rounded to the cent before its sign is tested, so binary noise in the sum counts as 0 and
    // leaves the rows as they are.
    double diferenca = rtl::SimpleRoundTo(Total - soma, -2);
    if (diferenca > 0) {
        linhas.back().valor = rtl::SimpleRoundTo(linhas.back().valor + diferenca, -2);
    } else {
        // Traced for rows 60, 30 and 10 with a Total of 50: the difference is -50. The last row
        // gives 10 and leaves -40, the middle one gives 30 and leaves -10, and the first gives 10
        // and stays at 50. The copied rows are then 50, 0 and 0; rows reduced to 0 are still
        // inserted.
        for (auto l = linhas.rbegin(); l != linhas.rend() && diferenca < 0; ++l) {
            // A row gives at most what it holds, and one at or below 0 gives nothing.
            const double tira = std::min(-diferenca, std::max(l->valor, 0.0));
            l->valor = rtl::SimpleRoundTo(l->valor - tira, -2);
            // Rounding after each step lets the difference reach exactly 0, which ends the loop; a
            // leftover fraction would carry on into the next row.
            diferenca = rtl::SimpleRoundTo(diferenca + tira, -2);
        }
    }

    db::Query insere;
    ConsultaDataBase(
        insere,
        {"INSERT /*PRG#6123*/ INTO KOVRA_FIN.CUSTO_TITULO_PAGAR",
         "  (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_CUSTO_TITULO_PAGAR, ID_HISTORICO)",
         "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :VALOR, :CODIGO_EMPENHO, :ORIGEM,",
         "        KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :ID_HISTORICO)"});
    // One statement serves all the rows, so each parameter is set again on every pass. The row's
    // own key comes from the sequence inside the INSERT, in the order of the source rows.
    for (const Linha &l : linhas) {
        insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Novo);
        insere.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(l.objeto);
        insere.ParamByName(QStringLiteral("VALOR")).SetAsFloat(l.valor);
        insere.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(l.empenho);
        insere.ParamByName(QStringLiteral("ORIGEM")).SetValue(l.origem);
        insere.ParamByName(QStringLiteral("ID_HISTORICO")).SetValue(l.historico);
        insere.ExecSQL();
    }
}

// The tests run in a fixed order, and the one for a missing base date has to come before the date
// is dereferenced below. A Prazo of 0 is accepted, and a negative one is refused only for
// ProjecaoDias, since the other modes do not read it.
std::optional<RecusaParcelas> RecusaPedidoParcelas(const PedidoParcelas &pedido) {
    if (pedido.quantidade <= 0)
        return RecusaParcelas{QStringLiteral("Digite a quantidade de parcelas !"), CampoParcelas::Parcelas};
    if (!pedido.base) return RecusaParcelas{QStringLiteral("Digite a data base das parcelas !"), CampoParcelas::Base};
    if (pedido.modo == ModoVencimento::ProjecaoDias && pedido.Prazo < 0)
        return RecusaParcelas{QString::fromUtf8("O prazo das parcelas não pode ser negativo !"), CampoParcelas::Prazo};
    // The last instalment falls due last; its date is counted here, as the database's dates end at
    // 31/12/9999 (a month added there gives the same date back).
    const rtl::TDateTime base = *pedido.base;
    // The first day past the limit, compared with ">=", so a base date with a time part on
    // 31/12/9999 still passes.
    const rtl::TDateTime depoisDoUltimo = rtl::EncodeDate(kUltimoAnoVencimento, 12, 31) + 1;
    bool passa = base >= depoisDoUltimo;
    if (pedido.modo == ModoVencimento::ProjecaoDias) {
        // The product is taken as a double: 100000 instalments of 100000 days make 10,000,000,000
        // days, which a 32-bit int cannot hold.
        passa = passa || base + double(pedido.quantidade) * pedido.Prazo >= depoisDoUltimo;
    } else if (pedido.modo == ModoVencimento::DiaFixo) {
        int ano = 0, mes = 0, dia = 0;
        rtl::DecodeDate(base, ano, mes, dia);
        // Months are counted from year 0 with January as 0, so December 9999 is 9999 * 12 + 11 =
        // 119999. A base in November 9999 is 119998: one instalment reaches the limit and passes,
        // two are refused. The 64-bit sum keeps a huge count from overflowing.
        passa = passa || qint64(ano) * 12 + (mes - 1) + pedido.quantidade > qint64(kUltimoAnoVencimento) * 12 + 11;
    }
    if (passa)
        return RecusaParcelas{QString::fromUtf8("O vencimento das parcelas não pode passar de 31/12/9999 !"),
                              pedido.modo == ModoVencimento::ProjecaoDias ? CampoParcelas::Prazo
                                                                          : CampoParcelas::Parcelas};
    return std::nullopt;
}

namespace {

// The columns an instalment takes from its source title as they are.
const char *const kColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO,"
    " SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,"
    " CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO,"
    " VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,"
    " CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC,"
    " TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

// The new title from the source's row: its key, due dates, value, number, origin, emission and
// local company, the session's user, and the copied columns.
void CopiaTitulo(const QVariant &Novo, const QVariant &Fonte, rtl::TDateTime vencimento, double valor,
                 const QString &numero, const QString &origem, bool previsao, const QVariant &local,
                 const std::optional<rtl::TDateTime> &emissao) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    const QString colunas = QString::fromLatin1(kColunasCopiadas);
    // The same column list feeds the INSERT and, with "T." before each name, the SELECT, so a
    // column added to kColunasCopiadas stays aligned in both. The split looks for a comma and one
    // space, so the list must keep exactly that separator. DATA_VENCIMENTO and PREVISAO occur
    // twice in the text and are set once below.
    q.SQL.Assign(
        {QStringLiteral("BEGIN"), QStringLiteral("  INSERT /*PRG#6123*/ INTO KOVRA_FIN.TITULO_PAGAR"),
         QStringLiteral("    (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,"
                        " ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO, ") +
             colunas + QStringLiteral(")"),
         QStringLiteral("  SELECT :SEQUENCIAL_NOVO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO,"
                        " :ORIGEM, DECODE(:PREVISAO, 1, :DATA_EMISSAO, T.DATA_EMISSAO),"
                        " DECODE(:PREVISAO, 1, :CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA_LOCAL), UID, USER, ") +
             QStringLiteral("T.") + colunas.split(QStringLiteral(", ")).join(QStringLiteral(", T.")),
         QStringLiteral("    FROM KOVRA_FIN.TITULO_PAGAR T"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR;"), QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOVO")).SetValue(Novo);
    q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(vencimento);
    q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(numero);
    q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(origem);
    // 1 makes both DECODE calls take the emission date and local company passed in; 0 makes them
    // take the source title's own.
    q.ParamByName(QStringLiteral("PREVISAO")).SetAsInteger(previsao ? 1 : 0);
    // The parameter needs a value even when DECODE ignores it, so a missing date is bound as null.
    // GeraParcelas refuses a forecast without an emission date, so from there the null goes only
    // with PREVISAO 0.
    if (emissao)
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(*emissao);
    else
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(QVariant());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(local);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Fonte);
    q.ExecSQL();
}

struct DadosFonte {
    QVariant empresa, especie, fornecedor;
    QString numero;
};

// Company, kind and supplier are columns that CopiaTitulo copies unchanged, so the uniqueness test
// runs on the values the new title will carry.
DadosFonte LeFonte(const QVariant &Sequencial) {
    db::Query q;
    ConsultaDataBase(
        q, {"SELECT /*PRG #6123*/ NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR",
            "  FROM KOVRA_FIN.TITULO_PAGAR", " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Sequencial);
    q.Open();
    return {q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
            q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value(),
            q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(),
            q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()};
}

} // namespace

// Instalments are finished one by one: when the third is refused, the first two stay if this loop
// committed them itself. The key and the number are written straight into the caller's variables
// as the loop advances.
bool GeraParcelas(const PedidoParcelas &pedido, GeracaoParcelas &g) {
    double semChave = 0;
    QString semNumero;
    // Without a variable from the caller, a local one takes its place, so the code below can write
    // to both names without testing pointers.
    double &novo = g.v_new_sequencial ? *g.v_new_sequencial : semChave;
    QString &numeroAtual = g.v_numero_titulo ? *g.v_numero_titulo : semNumero;
    if (const auto recusa = RecusaPedidoParcelas(pedido)) {
        ui::MessageDlg(recusa->texto, ui::TMsgDlgType::mtError, ui::mbOK);
        novo = 0;
        return false;
    }
    const rtl::TDateTime base = *pedido.base;
    // Carries the previous due date from pass to pass; starting at the base date makes the first
    // projected instalment fall Prazo days after it.
    rtl::TDateTime D = base;
    NumeroDividido numero;
    qint64 k = 0;
    for (int i = 1; i <= pedido.quantidade; ++i) {
        D = VencimentoParcela(pedido.modo, base, D, pedido.Prazo, i);       // 5.1
        const QString O = pedido.previsao ? QStringLiteral("P") : g.Origem; // 5.2
        // Asked again before each instalment, and before a key is drawn. An empty callback skips
        // the check.
        if (g.Verifica_Rateio && !g.Verifica_Rateio()) {                    // 5.3
            novo = 0;
            return false;
        }
        if (pedido.previsao) { // 5.4
            if (pedido.Local.isNull() || pedido.Local.toString().trimmed().isEmpty()) {
                ui::MessageDlg(QString::fromUtf8("É necessário informar a Empresa Local!  "), ui::TMsgDlgType::mtError,
                               ui::mbOK);
                return false;
            }
            // Day number 0 counts as no date, just like an empty optional.
            if (!pedido.Emissao || *pedido.Emissao == 0) {
                ui::MessageDlg(QString::fromUtf8("É necessário informar data de Emissão!  "), ui::TMsgDlgType::mtError,
                               ui::mbOK);
                return false;
            }
        }
        // The key is drawn before the inserts because the title and its cost rows both need it. A
        // sequence does not take a value back, so a refusal or failure after this point leaves a
        // gap in the keys.
        novo = foundation::ProximoValorSequencia(QStringLiteral("kovra_fin.sq_titulo_pagar")); // 5.5
        const QVariant S = g.Sequencial;
        double V = g.Valor;
        // This has to wait for the last pass, when the earlier instalments are already in the
        // invoice's sum. It is skipped for origin 'P', whether the run is a forecast or the source
        // title already has that origin.
        if (O != QLatin1String("P") && i == pedido.quantidade) { // 5.6
            if (const auto ultima = ValorUltimaParcela(S)) {
                V = *ultima;
                if (g.ValorParcela) g.ValorParcela(V);
            }
        }
        const DadosFonte fonte = LeFonte(S); // 5.7
        // A source number "123-4" gives "123-5" on the first pass and "123-6" on the second; later
        // passes only raise the counter.
        if (i == 1) {
            numero = DivideNumero(fonte.numero);
            k = ContadorInicial(numero.PARCELA);
        } else {
            ++k;
        }
        numeroAtual = NumeroParcela(numero, k);
        if (NumeroTituloExiste(numeroAtual, fonte.empresa, fonte.especie, fonte.fornecedor)) { // 5.8
            ui::MessageDlg(
                QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                  "fornecedor, espécie e empresa!"),
                ui::TMsgDlgType::mtWarning, ui::mbOK);
            // The key was drawn but no title carries it, so the caller must not be left holding
            // it.
            novo = 0;
            return false;
        }
        // 5.9 and 5.10: the title and its split commit together, so an instalment never stands
        // without its split; a failure of either rolls that instalment back alone.
        db::Database *banco = db::Database::Find(db::kQueryDatabase);
        if (!banco) db::DatabaseError(QStringLiteral("Unknown database: Data_Base"));
        // With a transaction already open, this loop neither commits nor rolls back: the inserts
        // then stand or fall with the caller's transaction.
        const bool propria = !banco->InTransaction();
        if (propria) banco->StartTransaction();
        try {
            CopiaTitulo(novo, S, D, V, numeroAtual, O, pedido.previsao, pedido.Local, pedido.Emissao);
            CopiaRateioParcela(V, novo, S);
            if (propria) banco->Commit();
        } catch (...) { // 5.11
            // The second test covers a transaction that has already ended when the error arrives,
            // where a rollback would have nothing to undo.
            if (propria && banco->InTransaction()) banco->Rollback();
            novo = 0;
            throw;
        }
    }
    ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), ui::TMsgDlgType::mtInformation, ui::mbOK);
    return true;
}

} // namespace kf::payables
