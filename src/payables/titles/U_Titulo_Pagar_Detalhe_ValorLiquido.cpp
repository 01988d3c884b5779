/*
 * Works out what an open title still costs and keeps its charge and discount fields consistent
 * while the user edits. CamposDoTitulo copies the record into a plain struct and
 * ValorLiquidoAberto does the arithmetic on that copy, without database access. The exit handlers
 * of EncargosTitulo first settle which of two competing fields stays, then usually recompute
 * through Calcula_Valor_Liquido, which also asks the database for its own figure. They write to
 * the record only in edit or insert state.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Math.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

#include <cmath>

namespace kf::payables {

namespace {

// Null stays distinct from a date, so the calculation can skip the rules that need one; dropping
// the time makes later comparisons count whole days.
std::optional<rtl::TDateTime> dia(const db::Field &f) {
    if (f.IsNull()) return std::nullopt;
    return rtl::DateOf(f.AsDateTime());
}

double valor(const db::DataSet &t, const char *campo) { return t.FieldByName(QLatin1String(campo)).AsFloat(); }
db::Field &campo(db::DataSet &t, const char *nome) { return t.FieldByName(QLatin1String(nome)); }

void habilita(ui::Control *c, bool sim) {
    if (c) c->SetEnabled(sim);
}
// Asking CanFocus first means a control has to be enabled before this call, or the focus stays
// where it is.
void foca(ui::Control *c) {
    if (c && c->CanFocus()) c->SetFocus();
}

} // namespace

CamposValorLiquido CamposDoTitulo(const db::DataSet &t) {
    CamposValorLiquido c;
    // A filled DATA_BAIXA marks the title as settled, and ValorLiquidoAberto then returns 0
    // whatever the other fields hold.
    c.liquidado = !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    c.VALOR = valor(t, "VALOR");
    c.ABATIMENTO = valor(t, "ABATIMENTO");
    c.DATA_VENCIMENTO_ORIGINAL = dia(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    c.MULTA = valor(t, "MULTA");
    c.MORA_DIARIA = valor(t, "MORA_DIARIA");
    c.VALOR_JUROS = valor(t, "VALOR_JUROS");
    c.DATA_DESCONTO = dia(t.FieldByName(QStringLiteral("DATA_DESCONTO")));
    c.DESCONTO = valor(t, "DESCONTO");
    c.DESC_TIPO_DESCONTO = t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString();
    c.DESCONTO_DIARIO = valor(t, "DESCONTO_DIARIO");
    c.TAXA_BOLETO = valor(t, "TAXA_BOLETO");
    return c;
}

// For example, VALOR 1000, MULTA 20, MORA_DIARIA 1.50 and TAXA_BOLETO 3, ten days late on a Friday
// with no discount, give 1000 + 20 + 15 + 3 = 1038.
double ValorLiquidoAberto(const CamposValorLiquido &t, rtl::TDateTime hoje) {
    if (t.liquidado) return 0;
    // Without the time cut off, a title due today would already count as late during the day.
    hoje = rtl::DateOf(hoje);
    const double base = t.ABATIMENTO > 0 ? t.VALOR - t.ABATIMENTO : t.VALOR;

    // On a Monday a due date of the weekend before counts as today.
    double multa = 0, mora = 0;
    if (t.DATA_VENCIMENTO_ORIGINAL) {
        rtl::TDateTime vencimento = *t.DATA_VENCIMENTO_ORIGINAL;
        // Saturday moves two days and Sunday one, so a title due Saturday the 8th has no fine or
        // interest on Monday the 10th. On other weekdays nothing moves: on Tuesday the 11th the
        // same title is 3 days late.
        if (rtl::DayOfWeek(hoje) == 2) {
            if (rtl::DayOfWeek(vencimento) == 7)
                vencimento += 2;
            else if (rtl::DayOfWeek(vencimento) == 1)
                vencimento += 1;
        }
        // The fine is charged once, however late the title is, while the interest below grows with
        // each day.
        if (hoje > vencimento && t.MULTA > 0) multa = t.MULTA;
        if (hoje > vencimento && t.MORA_DIARIA > 0) mora = (hoje - vencimento) * t.MORA_DIARIA;
    }
    // This interest amount does not depend on the due date; it counts even before the title is
    // late.
    const double juros = t.VALOR_JUROS > 0 ? t.VALOR_JUROS : 0;

    double desconto = 0;
    // The limit day itself still earns the discount. A percentage is taken of VALOR, not of the
    // value after ABATIMENTO: 5% on 1000 with ABATIMENTO 100 gives 50, not 45.
    if (t.DATA_DESCONTO && *t.DATA_DESCONTO >= hoje && t.DESCONTO > 0)
        desconto = t.DESC_TIPO_DESCONTO == QLatin1String("%") ? t.DESCONTO / 100 * t.VALOR : t.DESCONTO;
    double diario = 0;
    // Days paid early are counted to the due date as stored, without the Monday shift: 4 days
    // ahead at 2 a day gives 8.
    if (t.DATA_VENCIMENTO_ORIGINAL && *t.DATA_VENCIMENTO_ORIGINAL > hoje && t.DESCONTO_DIARIO > 0)
        diario = t.DESCONTO_DIARIO * (*t.DATA_VENCIMENTO_ORIGINAL - hoje);

    const double s = base + multa + mora + juros;
    // Without ABATIMENTO both discounts are subtracted; with it only one is, and the daily one
    // counts only when the other is 0. With VALOR 1000, discounts 50 and 8 give 942; with
    // ABATIMENTO 100 they give 900 - 50 = 850.
    double liquido;
    if (t.ABATIMENTO <= 0)
        liquido = s - desconto - diario;
    else
        liquido = desconto > 0 ? s - desconto : s - diario;
    return liquido + t.TAXA_BOLETO;
}

// Scales, rounds to a whole number and scales back: with 2 places, 10.126 becomes 1012.6, then
// 1013, then 10.13.
double ArredondaValor(std::uint8_t Casas, double Valor) {
    const double escala = std::pow(10.0, Casas);
    return double(rtl::Round(Valor * escala)) / escala;
}

double CotacaoIndiceHoje(const QVariant &Indice) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({QStringLiteral("SELECT KOVRA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL")});
    q.ParamByName(QStringLiteral("INDICE")).SetValue(Indice);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(rtl::DateOf(foundation::DataServidor()));
    q.Open();
    // No row gives 1, which leaves an amount multiplied by the quote unchanged.
    if (q.IsEmpty()) return 1;
    return q.Fields(0).AsFloat(); // a null quote reads 0
}

// Sets only the connection and the text; Calcula_Valor_Liquido binds the key and opens the query.
void MontaQ_ValorAtualizado(db::Query &q) {
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({
        QStringLiteral("select /* PRG #4044 */ KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                       "TRUNC(SYSDATE) )  valor_atualizado"),
        QStringLiteral("from kovra_fin.titulo_pagar t"),
        QStringLiteral("where t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
    });
}

// For origin 'T' VALOR_CAMBIO is the value handed in, otherwise the index quote. :HOJE is whatever
// day the caller binds, and ReabreCotacao binds the emission date.
void MontaQ_Cotacao(db::Query &q) {
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({
        QStringLiteral(
            "SELECT DECODE(:ORIGEM, 'T', :VALOR, KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,"),
        QStringLiteral("KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE"),
        QStringLiteral("FROM DUAL"),
    });
}

// Leaves Q_Baixa open for the caller. Starting from sql_baixa on each call keeps the filter put in
// by an earlier call from piling up.
double ValorBrutoPago(db::Query &Q_Baixa, const QString &sql_baixa, const QVariant &Chave) {
    Q_Baixa.Close();
    Q_Baixa.SQL.SetText(sql_baixa);
    foundation::SubstituirNoSQL(Q_Baixa, QLatin1String(kFiltroBaixa),
                                QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Q_Baixa.ParamByName(QStringLiteral("sequencial")).SetValue(Chave);
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(rtl::DateOf(foundation::DataServidor()));
    Q_Baixa.Open();
    if (Q_Baixa.IsEmpty()) return 0;

    double total = 0;
    const db::Bookmark posicao = Q_Baixa.GetBookmark();
    Q_Baixa.DisableControls();
    // The destructor restores the row and the controls even if reading a field throws. The row
    // goes back first, so the controls come alive on the row they showed before.
    struct Devolve {
        db::Query &q;
        const db::Bookmark &posicao;
        ~Devolve() {
            if (q.BookmarkValid(posicao)) q.GotoBookmark(posicao);
            q.EnableControls();
        }
    } devolve{Q_Baixa, posicao};
    for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
        const double bruto = Q_Baixa.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
        // A reversed payment is subtracted: rows of 100, 100 reversed and 80 total 80.
        total += Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).AsFloat() != 0 ? -bruto : bruto;
    }
    return total;
}

EncargosTitulo::EncargosTitulo(std::function<db::DataSet *()> Titulo, db::Query &Q_ValorAtualizado,
                               db::Query &Q_Cotacao)
    : m_titulo(std::move(Titulo)), m_valorAtualizado(Q_ValorAtualizado), m_cotacao(Q_Cotacao) {}

// The function is asked at each use, so a dataset changed after construction is picked up; it must
// return one before a handler runs.
db::DataSet &EncargosTitulo::titulo() const { return *m_titulo(); }

void EncargosTitulo::ReabreCotacao() {
    db::DataSet &t = titulo();
    m_cotacao.Close();
    // When set, Origem takes precedence over the record's ORIGEM.
    m_cotacao.ParamByName(QStringLiteral("ORIGEM")).SetValue(Origem ? Origem() : campo(t, "ORIGEM").Value());
    // An opener whose query has no exchange value (not the list) gives 0.
    const db::Field *cambio = t.FindField(QStringLiteral("VALOR_CAMBIO"));
    m_cotacao.ParamByName(QStringLiteral("VALOR")).SetAsFloat(cambio ? cambio->AsFloat() : 0);
    m_cotacao.ParamByName(QStringLiteral("HOJE")).SetAsDate(campo(t, "DATA_EMISSAO").AsDateTime());
    m_cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(campo(t, "CODIGO_INDICE").Value());
    m_cotacao.Open();
    for (const char *coluna : {"VALOR_CAMBIO", "COTACAO_HOJE"})
        m_cotacao.FieldByName(QLatin1String(coluna)).SetDisplayFormat(QStringLiteral(",0.00"));
}

bool EncargosTitulo::editando() const { return titulo().IsEditOrInsert(); }

double EncargosTitulo::ValorLiquidoAberto() const {
    return payables::ValorLiquidoAberto(CamposDoTitulo(titulo()), rtl::Date());
}

// VALOR_ATUALIZADO comes from the stored row and VALOR_LIQUIDO from the fields as now typed, so
// the two can differ until the title is saved. While browsing, only the query is reopened.
void EncargosTitulo::Calcula_Valor_Liquido() {
    db::DataSet &t = titulo();
    m_valorAtualizado.Close();
    m_valorAtualizado.ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    m_valorAtualizado.Open();
    if (!editando()) return;
    // The database works on the stored row: a title not stored yet has no row and gets 0.
    campo(t, "VALOR_ATUALIZADO")
        .SetAsFloat(m_valorAtualizado.IsEmpty()
                        ? 0
                        : m_valorAtualizado.FieldByName(QStringLiteral("valor_atualizado")).AsFloat());
    campo(t, "VALOR_LIQUIDO").SetAsFloat(ValorLiquidoAberto());
}

void EncargosTitulo::dbMultaPercExit() {
    db::DataSet &t = titulo();
    // The percentage yields the amount: 2% on 1500 gives 30. A percentage of 0 leaves a typed
    // MULTA alone.
    if (valor(t, "JUROS_MULTA") > 0 && editando())
        campo(t, "MULTA").SetAsFloat(valor(t, "JUROS_MULTA") * valor(t, "VALOR") / 100);
    Calcula_Valor_Liquido();
}

void EncargosTitulo::dbMoraPercExit() {
    if (!editando()) return;
    db::DataSet &t = titulo();
    if (valor(t, "JUROS_MORA") > 0)
        campo(t, "MORA_DIARIA").SetAsFloat(valor(t, "JUROS_MORA") * valor(t, "VALOR") / 100);
    // Daily interest and a fixed interest amount exclude each other; here the daily one wins, and
    // in DBEdit12Exit the fixed one.
    if (valor(t, "MORA_DIARIA") != 0 && valor(t, "VALOR_JUROS") != 0) campo(t, "VALOR_JUROS").SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void EncargosTitulo::DBEdit12Exit() {
    db::DataSet &t = titulo();
    if (editando() && valor(t, "VALOR_JUROS") != 0 && valor(t, "MORA_DIARIA") != 0) {
        campo(t, "MORA_DIARIA").SetAsFloat(0);
        // The percentage has to go too, or the next dbMoraPercExit would derive MORA_DIARIA from
        // it again and wipe VALOR_JUROS.
        campo(t, "JUROS_MORA").SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void EncargosTitulo::DBEdit9Exit() { Calcula_Valor_Liquido(); }

// Callers check editando() first, because this writes to the record. A discount opens its limit
// date and cancels the daily discount; no discount clears and locks the date and leads on to the
// daily one.
void EncargosTitulo::ajustaDesconto(bool focaTipo, bool mudaTipo) {
    db::DataSet &t = titulo();
    if (valor(t, "DESCONTO") != 0) {
        habilita(Controles.DataDesconto, true);
        if (mudaTipo && Controles.TipoDesconto) {
            Controles.TipoDesconto->SetEnabled(true);
            Controles.TipoDesconto->SetColor(ui::clWindow);
        }
        foca(focaTipo ? Controles.TipoDesconto : Controles.DataDesconto);
        if (valor(t, "DESCONTO_DIARIO") != 0) campo(t, "DESCONTO_DIARIO").SetAsFloat(0);
    } else {
        campo(t, "DATA_DESCONTO").Clear();
        habilita(Controles.DataDesconto, false);
        if (mudaTipo && Controles.TipoDesconto) {
            Controles.TipoDesconto->SetEnabled(false);
            Controles.TipoDesconto->SetColor(ui::clMenu);
        }
        foca(Controles.DescontoDiario);
    }
}

void EncargosTitulo::QuarnoDBCalcEdit4Exit() {
    if (editando()) ajustaDesconto(true, true);
    Calcula_Valor_Liquido();
}

void EncargosTitulo::DBComboBox1Exit() {
    // The type box is the control being left here, so it neither takes the focus back nor changes
    // state.
    if (editando()) ajustaDesconto(false, false);
    Calcula_Valor_Liquido();
}

void EncargosTitulo::DBEdit16Exit() {
    db::DataSet &t = titulo();
    // The reverse of ajustaDesconto: the discount just typed wins, here the daily one.
    if (editando() && valor(t, "DESCONTO_DIARIO") > 0 && valor(t, "DESCONTO") > 0) {
        campo(t, "DESCONTO").SetAsFloat(0);
        campo(t, "DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

void EncargosTitulo::DBEdit8Exit() {
    db::DataSet &t = titulo();
    const db::Field &limite = t.FieldByName(QStringLiteral("DATA_DESCONTO"));
    const db::Field &vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // A limit equal to the due date is accepted; with no due date, any limit is refused.
    if (editando() && !limite.IsNull() && (vencimento.IsNull() || vencimento.AsDateTime() < limite.AsDateTime())) {
        ui::MessageDlg(QString::fromUtf8("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                         "Vencimento do Título!"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        campo(t, "DATA_DESCONTO").Clear();
        foca(Controles.DataDesconto);
    }
    Calcula_Valor_Liquido();
}

void EncargosTitulo::dbEdtTaxaBoletoExit() {
    if (editando() && valor(titulo(), "TAXA_BOLETO") != 0) Calcula_Valor_Liquido();
}

void EncargosTitulo::DBEdit7Exit() {
    if (GeraCustoTituloPagar) GeraCustoTituloPagar();
    // Both percentages depend on VALOR, so their amounts are derived again before the totals.
    dbMultaPercExit();
    dbMoraPercExit();
    db::DataSet &t = titulo();
    if (t.State() != db::DataSetState::Insert) return;

    ReabreCotacao();

    const double cotacao = CotacaoIndiceHoje(campo(t, "CODIGO_INDICE").Value());
    const double v = valor(t, "VALOR");
    // With index 2, value 100 and quote 5, VALOR_TOTAL is 100 and VALOR_TITULO 500; with index 1
    // the two swap.
    if (campo(t, "CODIGO_INDICE").AsFloat() != 1) {
        campo(t, "VALOR_TOTAL").SetAsFloat(v);
        campo(t, "VALOR_TITULO").SetAsFloat(v * cotacao);
    } else {
        campo(t, "VALOR_TOTAL").SetAsFloat(v * cotacao);
        campo(t, "VALOR_TITULO").SetAsFloat(v);
    }
    // Has to come after the handlers above, since Calcula_Valor_Liquido writes 0 here for a title
    // with no stored row.
    campo(t, "VALOR_ATUALIZADO").SetAsFloat(v * cotacao);
    campo(t, "VALOR_ABERTO").SetAsFloat(v);
    campo(t, "VALOR_CAMBIO").SetValue(m_cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    campo(t, "COTACAO_HOJE").SetValue(m_cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
}

} // namespace kf::payables
