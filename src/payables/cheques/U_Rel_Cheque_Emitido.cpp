/*
 * Builds, fills and shows a printed list of issued cheques. The constructor lays out the bands and
 * controls over ppRelatorio, which reads Q_Relatorio; AbreRelacao then sets the statement from
 * SqlRelacaoCheques, binds the movement keys and opens the query. Layout and statement meet
 * through the column names, so a column renamed in the SQL has to be renamed in kColunas and in
 * the group and total controls too. MostraRelatorio is not tied to this list: it prepares and
 * shows the report it is given, so AbreRelacao has to run before the list is passed to it.
 */
#include "payables/cheques/U_Rel_Cheque_Emitido.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/Output.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

// foundation
#include "foundation/U_Preview.h"

// this subsystem
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

namespace kf::payables {

using namespace kf::report;
using foundation::reportframe::addText;
using foundation::reportframe::reportFont;

namespace {

// The detail columns: caption, field, left edge and width in pixels, mask of an amount.
struct Coluna {
    // campo serves three times: as the column of the result set, as the name of the detail control
    // and, behind "Titulo_", as the name of the heading.
    const char *titulo, *campo;
    double left, width;
    // Null for text and the date; a mask also right-aligns both the heading and the value.
    const char *mascara;
};
// Each left edge is the previous edge plus its width plus 2, as in 72 + 80 + 2 = 154. The totals
// in createControls repeat the 622 and 96 of VALOR as literals, so a change to that column has to
// be made there as well.
constexpr Coluna kColunas[] = {
    {"Cta. Contabil", "CODIGO_CONTA_CONTABIL", 0, 70, nullptr},
    {"No. Título", "NUMERO_TITULO", 72, 80, nullptr},
    {"No. Tit. Banco", "NUMERO_TITULO_BANCO", 154, 90, nullptr},
    {"Data", "DATA_VENCIMENTO", 246, 60, nullptr},
    {"Cheque", "DOCUMENTO", 308, 60, nullptr},
    {"Favorecido", "NOMINAL", 370, 250, nullptr},
    {"Valor", "VALOR", 622, 96, "###,###,##0.00"},
};

template <class T> T *texto(Band &band, const char *nome, double left, double top, double width, bool negrito = false) {
    return addText<T>(band, QLatin1String(nome), left, top, width, 14, 8, negrito);
}

} // namespace

// The first branch gives a row per paid title with that payment's net amount, the second a single
// row with the movement's own amount. A cheque paying titles of 100 and 50 gives two rows, and NOT
// EXISTS keeps it from appearing again as 150. Both branches need the same columns in the same
// order, because ORDER BY 11, 4, 1 counts positions: M.Data, the supplier code, the document.
QString SqlRelacaoCheques(int Movimentos) {
    QList<qint64> chaves;
    for (int i = 0; i < Movimentos; ++i) chaves << i;
    const QString lista =
        TF_Impressao_Cheque_Pelvora::ClausulaIn(QStringLiteral("M.SEQUENCIAL_MOVIMENTO_BANCARIO"), chaves);
    return QStringLiteral(
               "SELECT /*PRG #4165*/ M.documento,\n"
               "       CASE WHEN T.codigo_cliente IS NULL THEN F.Codigo_conta_contabil ELSE C.Codigo_conta_contabil END\n"
               "           Codigo_conta_contabil,\n"
               "       CASE WHEN T.Codigo_Fornecedor IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,\n"
               "       NVL(T.Codigo_Fornecedor, T.codigo_cliente) Codigo_Fornecedor, M.nominal, P.Valor_Liquido valor,\n"
               "       T.Sequencial_Titulo_Pagar, T.Numero_Titulo, T.Numero_Titulo_Banco, T.Data_Vencimento, M.Data\n"
               "  FROM KOVRA_FIN.Movimento_Bancario M, KOVRA_FIN.Pagamento_Titulo P, KOVRA_FIN.Titulo_Pagar T,\n"
               "       KOVRA_MAT.Fornecedor F, KOVRA_FIN.cliente C\n"
               " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR\n"
               "   AND C.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE\n"
               "   AND ") +
           lista +
           QStringLiteral(
               "\n"
               "UNION ALL\n"
               "SELECT M.documento, 0 Codigo_conta_contabil, M.Nominal RAZAO_SOCIAL_FORNECEDOR, 0 Codigo_Fornecedor,\n"
               "       M.nominal, M.Valor valor, 0 Sequencial_Titulo_Pagar, '' Numero_Titulo, '' Numero_Titulo_Banco,\n"
               "       NULL Data_Vencimento, M.Data\n"
               "  FROM KOVRA_FIN.Movimento_Bancario M\n"
               " WHERE ") +
           lista +
           QStringLiteral(
               "\n"
               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.Pagamento_Titulo X\n"
               "                    WHERE X.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "                      AND X.Sequencial_Titulo_Pagar > 0)\n"
               " ORDER BY 11, 4, 1");
}

// The query is created and named here but stays closed until AbreRelacao. Q_Relatorio is declared
// before ppRelatorio, so the pipeline holding its raw pointer is destroyed first.
TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido() : Q_Relatorio(std::make_unique<db::Query>()) {
    Q_Relatorio->SetName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetDatabaseName(db::kQueryDatabase);
    ppRelatorio.setDataSet(Q_Relatorio.get());
    createControls();
}

TF_Rel_Cheque_Emitido::~TF_Rel_Cheque_Emitido() = default;

void TF_Rel_Cheque_Emitido::createControls() {
    Page.PaperSize = Paper::Letter;
    Font = reportFont(8);
    ReportTitle = QStringLiteral("Relação Cheques Emitidos");
    QRLabel1->Caption = ReportTitle;
    QRBand4->Enabled = false;
    DataSet = &ppRelatorio;
    const double largura = Page.bandWidth();

    QRBand2->Height = 96;
    texto<Label>(*QRBand2, "QRL_BancoRotulo", 2, 58, 40, true)->Caption = QStringLiteral("Banco: ");
    QRL_Banco = texto<Label>(*QRBand2, "QRL_Banco", 44, 58, 400);
    for (const Coluna &c : kColunas) {
        auto *h = texto<Label>(*QRBand2, c.campo, c.left, 78, c.width, true);
        // Renamed at once, because the detail control of the same column takes the plain field
        // name.
        h->Name = QStringLiteral("Titulo_") + QLatin1String(c.campo);
        h->Caption = QString::fromUtf8(c.titulo);
        if (c.mascara) h->Alignment = Alignment::Right;
    }

    QRGroupFornecedor = addBand(BandKind::GroupHeader, QStringLiteral("QRGroupFornecedor"));
    QRGroupFornecedor->Height = 18;
    // The break goes by the code and not by the printed name, so neighbouring suppliers with the
    // same name stay apart.
    QRGroupFornecedor->GroupField = QStringLiteral("CODIGO_FORNECEDOR");
    texto<Label>(*QRGroupFornecedor, "QRL_Fornecedor", 0, 2, 70, true)->Caption = QStringLiteral("Fornecedor");
    auto *razao = texto<DBText>(*QRGroupFornecedor, "RAZAO_SOCIAL_FORNECEDOR", 72, 2, 500, true);
    razao->DataSet = &ppRelatorio;
    razao->DataField = QStringLiteral("RAZAO_SOCIAL_FORNECEDOR");

    QRDetalhe = addBand(BandKind::Detail, QStringLiteral("QRDetalhe"));
    QRDetalhe->Height = 15;
    for (const Coluna &c : kColunas) {
        if (QLatin1String(c.campo) == QLatin1String("DATA_VENCIMENTO")) {
            // A date of the union's first branch; the second one has none.
            auto *data = texto<Expression>(*QRDetalhe, c.campo, c.left, 1, c.width);
            // Runs while the report is being prepared, not here, and reads the row Q_Relatorio
            // stands on at that moment; a null date gives an empty value instead of a formatted
            // zero date.
            data->Value = [this]() -> QVariant {
                const db::Field &f = Q_Relatorio->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
                return f.IsNull() ? QVariant()
                                  : QVariant(rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime()));
            };
            continue;
        }
        auto *d = texto<DBText>(*QRDetalhe, c.campo, c.left, 1, c.width);
        d->DataSet = &ppRelatorio;
        d->DataField = QLatin1String(c.campo);
        if (c.mascara) {
            d->Mask = QLatin1String(c.mascara);
            d->Alignment = Alignment::Right;
        }
    }

    QRRodapeFornecedor = addBand(BandKind::GroupFooter, QStringLiteral("QRRodapeFornecedor"));
    QRRodapeFornecedor->Height = 20;
    QRGroupFornecedor->Footer = QRRodapeFornecedor;
    foundation::reportframe::addRule(*QRRodapeFornecedor, QStringLiteral("QRLinhaFornecedor"), 1, largura);
    QRTotalFornecedor = texto<Calc>(*QRRodapeFornecedor, "QRTotalFornecedor", 622, 4, 96, true);
    QRTotalFornecedor->DataSet = &ppRelatorio;
    QRTotalFornecedor->DataField = QStringLiteral("VALOR");
    QRTotalFornecedor->Mask = QStringLiteral("###,###,##0.00");
    QRTotalFornecedor->Alignment = Alignment::Right;
    // Starts the next supplier from zero. QRTotal does not set this and adds up the whole list:
    // groups of 100 + 50 and 30 print 150 and 30, then 180 in the summary.
    QRTotalFornecedor->ResetAfterPrint = true;

    QRResumo = addBand(BandKind::Summary, QStringLiteral("QRResumo"));
    QRResumo->Height = 20;
    foundation::reportframe::addRule(*QRResumo, QStringLiteral("QRLinhaResumo"), 1, largura);
    QRTotal = texto<Calc>(*QRResumo, "QRTotal", 622, 4, 96, true);
    QRTotal->DataSet = &ppRelatorio;
    QRTotal->DataField = QStringLiteral("VALOR");
    QRTotal->Mask = QStringLiteral("###,###,##0.00");
    QRTotal->Alignment = Alignment::Right;
}

// The text is set before the binding because the parameters belong to it, and both come from the
// same list, so their numbers agree. NomeBanco is only printed in the heading; it does not filter
// the rows.
void TF_Rel_Cheque_Emitido::AbreRelacao(const QList<qint64> &Movimentos, const QString &NomeBanco) {
    Q_Relatorio->Close();
    Q_Relatorio->SQL.SetText(SqlRelacaoCheques(int(Movimentos.size())));
    TF_Impressao_Cheque_Pelvora::BindChaves(*Q_Relatorio, Movimentos);
    Q_Relatorio->Open();
    QRL_Banco->Caption = NomeBanco;
}

void MostraRelatorio(report::Report &Relatorio, ui::Component *Owner) {
    Relatorio.PreviewSavesPdf = true;
    const report::PreparedReport paginas = Relatorio.Prepare();
    // True means the host has dealt with the pages itself and no form is needed. The lambda holds
    // paginas by reference, so it may be called only before this function returns.
    if (ui::app().Dialogs().PreviewReport(Relatorio.ReportTitle,
                                          [&paginas](const QString &path) { report::writePdf(paginas, path); }))
        return;
    auto *preview = ui::CreateForm<foundation::TF_Preview>(Owner);
    // Frees the form on the normal return and also when Execute throws.
    struct Libera {
        foundation::TF_Preview *form;
        ~Libera() { ui::Free(form); }
    } libera{preview};
    preview->Execute(Relatorio, paginas);
}

} // namespace kf::payables
