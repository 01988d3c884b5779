#pragma once
// The payable title editor: the net value of a title and its charge and discount exits.
// The net value is a pure function of the title's fields and the day, so the payment-modality rules
// and the tests reach it without the form; the exits work on the edited title row and the few
// controls of the discount they enable, disable and focus.

// platform
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace kf::db {
class DataSet;
class Query;
} // namespace kf::db
namespace kf::ui {
class Control;
}

namespace kf::payables {

// What the net open value of a title reads. Dates are whole days; an empty date is nullopt.
struct CamposValorLiquido {
    bool liquidado = false; // DATA_BAIXA set
    double VALOR = 0, ABATIMENTO = 0;
    std::optional<rtl::TDateTime> DATA_VENCIMENTO_ORIGINAL;
    double MULTA = 0, MORA_DIARIA = 0, VALOR_JUROS = 0;
    std::optional<rtl::TDateTime> DATA_DESCONTO;
    double DESCONTO = 0;
    QString DESC_TIPO_DESCONTO; // "%" percent of VALOR, anything else an amount
    double DESCONTO_DIARIO = 0, TAXA_BOLETO = 0;
};
// The title's fields as the net value reads them (nulls read 0 and empty dates).
CamposValorLiquido CamposDoTitulo(const db::DataSet &Titulo);

// The amount that would be paid on hoje: the value less the rebate, plus fine, daily interest and
// fixed interest once late, less the discounts still running, plus the boleto fee. A title without
// an original due date is not late.
double ValorLiquidoAberto(const CamposValorLiquido &Titulo, rtl::TDateTime hoje);

// Valor rounded to Casas decimals, an exact tie to the even last digit.
double ArredondaValor(std::uint8_t Casas, double Valor);

// Today's quote of a currency (server date): 0 for a null quote, 1 when no row comes back.
double CotacaoIndiceHoje(const QVariant &Indice);

// The editor's two small queries, on "Data_Base".
void MontaQ_ValorAtualizado(db::Query &Q_ValorAtualizado);
void MontaQ_Cotacao(db::Query &Q_Cotacao);

// Placeholder of the payment history's branch of direct payments.
inline constexpr const char *kFiltroBaixa = "/*FILTRO*/";
// The gross amount paid outside the payment modalities: the history query is set to sql_baixa with
// the direct-payment branch limited to payments without a modality, opened for the title and summed
// (reversals subtracted) keeping the position of its grid. The query is left open on that text.
double ValorBrutoPago(db::Query &Q_Baixa, const QString &sql_baixa, const QVariant &Chave);

// The controls of the discount that the exits enable, paint and focus; any of them may be missing.
struct ControlesDesconto {
    ui::Control *DataDesconto = nullptr;   // DBDateEdit4, DATA_DESCONTO
    ui::Control *TipoDesconto = nullptr;   // DBComboBox1, DESC_TIPO_DESCONTO
    ui::Control *DescontoDiario = nullptr; // DBEdit16, DESCONTO_DIARIO
};

// The charge and discount exits of the edited title. A fixed interest amount and a daily interest
// exclude each other, and so do a fixed and a daily discount: the field left last wins.
class EncargosTitulo {
public:
    // Title is the editor's MainTable; the queries belong to the editor.
    EncargosTitulo(std::function<db::DataSet *()> Titulo, db::Query &Q_ValorAtualizado, db::Query &Q_Cotacao);

    ControlesDesconto Controles;
    std::function<QVariant()> Origem;              // the origin group's value
    std::function<void()> GeraCustoTituloPagar;    // the cost split's regeneration

    double ValorLiquidoAberto() const;
    void Calcula_Valor_Liquido();

    void dbMultaPercExit();        // JUROS_MULTA
    void DBEdit8Exit();            // MULTA and DATA_DESCONTO
    void dbMoraPercExit();         // JUROS_MORA
    void DBEdit9Exit();            // MORA_DIARIA
    void DBEdit12Exit();           // VALOR_JUROS
    void QuarnoDBCalcEdit4Exit();  // DESCONTO
    void DBComboBox1Exit();        // discount type
    void DBEdit16Exit();           // DESCONTO_DIARIO
    void dbEdtTaxaBoletoExit();    // TAXA_BOLETO
    void DBEdit7Exit();            // VALOR and VALOR_FECHAMENTO_CAMBIO

private:
    db::DataSet &titulo() const;
    bool editando() const;
    void ajustaDesconto(bool focaTipo, bool mudaTipo);

    std::function<db::DataSet *()> m_titulo;
    db::Query &m_valorAtualizado;
    db::Query &m_cotacao;
};

} // namespace kf::payables
