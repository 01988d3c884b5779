/*
 * Prints a receipt for each row of a query over cheque movements. The constructor ties the query
 * to the report's data pipeline and builds the detail band once; AbreRecibos then writes the SQL
 * for the chosen movements, binds it and opens it, and must run before printing. Plain fields
 * reach the paper through the pipeline, while the computed texts are lambdas that read the query's
 * current row when the band is printed. The column names in SqlReciboCheques therefore have to
 * match the names used in createControls.
 */
#include "payables/cheques/U_Recibo_Cheque.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Relatorio_Default.h"

// this subsystem
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

namespace kf::payables {

using namespace kf::report;
using foundation::reportframe::addText;

namespace {

const char *const kMascara = "##,###,##0.00";

// Every text of the receipt is 5 mm high unless its caller changes it afterwards. T selects the
// kind of element, and the returned pointer lets the caller set its caption, field or value.
template <class T>
T *texto(Band &band, const char *nome, double left, double top, double width, int pontos = 10, bool negrito = false,
         bool italico = false) {
    return addText<T>(band, QLatin1String(nome), left, top, width, 5, pontos, negrito, italico);
}

} // namespace

// The text depends on how many movements there are, not on which. The keys put in the list here
// are just the positions 0 to Movimentos - 1; AbreRecibos hands the real ones to BindChaves, and
// its count must equal the one given here.
QString SqlReciboCheques(int Movimentos, bool ObrigatorioBanco) {
    QList<qint64> chaves;
    for (int i = 0; i < Movimentos; ++i) chaves << i;
    const QString lista =
        TF_Impressao_Cheque_Pelvora::ClausulaIn(QStringLiteral("M.SEQUENCIAL_MOVIMENTO_BANCARIO"), chaves);
    // Kept in one string because the same expression stands in the SELECT and in the GROUP BY, and
    // Oracle rejects the query when the two differ.
    const QString banco = QStringLiteral("B.CODIGO_BANCO || ' - ' || B.NOME");
    // The first half reads cheques that pay titles, the second those with no payment of a title,
    // which take their payee from M.NOMINAL and show the movement's value with zero additions and
    // discounts. The GROUP BY includes the title's description and the supplier's address, so a
    // cheque whose titles differ in these gives several rows. VALOR_LIQUIDO is the sum of a row's
    // titles, LIQUIDO the value of the whole movement. Both halves must keep the same column
    // order: UNION ALL matches by position, and ORDER BY 3, 4 means document and date.
    return QStringLiteral(
               "SELECT /*PRG #4165*/ M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,\n"
               "       SUM(P.VALOR_BRUTO) VALOR_BRUTO, SUM(P.ACRESCIMO1) ACRESCIMO1, SUM(P.ACRESCIMO2) ACRESCIMO2,\n"
               "       SUM(P.DESCONTO1) DESCONTO1, SUM(P.DESCONTO2) DESCONTO2, SUM(P.VALOR_LIQUIDO) VALOR_LIQUIDO,\n"
               "       M.VALOR LIQUIDO, KOVRA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL,\n"
               "       F.ENDERECO || ' ' || F.NUMERO ENDERECO, F.UF, F.CIDADE, F.CGC,\n"
               "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CIDADE CIDADE_EMPRESA,\n"
               "       KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS,\n"
               "       ") +
           banco +
           QStringLiteral(
               " NOME_BANCO\n"
               "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_FIN.PAGAMENTO_TITULO P, KOVRA_FIN.TITULO_PAGAR T,\n"
               "       KOVRA_FIN.ESPECIE_TITULO E, KOVRA_MAT.FORNECEDOR F, KOVRA_FIS.CONTA_CONTABIL CA1,\n"
               "       KOVRA_FIS.CONTA_CONTABIL CA2, KOVRA_FIS.CONTA_CONTABIL CD1, KOVRA_FIS.CONTA_CONTABIL CD2,\n"
               "       KOVRA_FIS.EMPRESA EMP, KOVRA_FIN.CONTA_CORRENTE CC, KOVRA_FIN.AGENCIA A, KOVRA_FIN.BANCO B\n"
               " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               "   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR\n"
               "   AND CA1.CODIGO_CONTA_CONTABIL (+) = P.CONTA_ACRESCIMO1\n"
               "   AND CA2.CODIGO_CONTA_CONTABIL (+) = P.CONTA_ACRESCIMO2\n"
               "   AND CD1.CODIGO_CONTA_CONTABIL (+) = P.CONTA_DESCONTO1\n"
               "   AND CD2.CODIGO_CONTA_CONTABIL (+) = P.CONTA_DESCONTO2\n"
               "   AND EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "   AND CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
               "   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
               "   AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
               "   AND ((E.CODIGO_ESPECIE <> 'REC' AND T.ORIGEM <> 'F') OR (T.ORIGEM = 'F'))\n"
               "   AND T.CODIGO_EMPRESA = :empresa\n"
               "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente\n"
               "   AND ") +
           lista + QStringLiteral("\n") +
           (ObrigatorioBanco ? QStringLiteral("   AND T.CODIGO_BANCO IS NOT NULL\n") : QString()) +
           QStringLiteral(
               " GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA, M.VALOR,\n"
               "          KOVRA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), F.ENDERECO || ' ' || F.NUMERO, F.UF,\n"
               "          F.CIDADE, F.CGC, EMP.RAZAO_SOCIAL, EMP.CIDADE,\n"
               "          KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO), ") +
           banco +
           QStringLiteral(
               "\n"
               "UNION ALL\n"
               "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,\n"
               "       M.VALOR VALOR_BRUTO, 0 ACRESCIMO1, 0 ACRESCIMO2, 0 DESCONTO1, 0 DESCONTO2, M.VALOR VALOR_LIQUIDO,\n"
               "       M.VALOR LIQUIDO, M.NOMINAL RAZAO_SOCIAL, '' ENDERECO, '' UF, '' CIDADE, '' CGC,\n"
               "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CIDADE CIDADE_EMPRESA,\n"
               "       KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS,\n"
               "       ") +
           banco +
           QStringLiteral(" NOME_BANCO\n"
                          "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_FIS.EMPRESA EMP, KOVRA_FIN.CONTA_CORRENTE CC,\n"
                          "       KOVRA_FIN.AGENCIA A, KOVRA_FIN.BANCO B\n"
                          " WHERE EMP.CODIGO_EMPRESA = :empresa\n"
                          "   AND CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
                          "   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                          "   AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                          "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente\n"
                          "   AND ") +
           lista +
           QStringLiteral(
               "\n"
               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.PAGAMENTO_TITULO X\n"
               "                    WHERE X.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "                      AND X.SEQUENCIAL_TITULO_PAGAR > 0)\n"
               " ORDER BY 3, 4");
}

// The date must be dd/mm/yyyy, as the parts are cut at 1, 4 and 7: "Santos" and "05/03/2024" give
// "SANTOS, 05 de MARÇO de 2024". An empty date leaves the parts blank but keeps the comma and both
// " de ".
QString LugarDataRecibo(const QString &Cidade, const QString &Data) {
    return rtl::UpperCase(Cidade) + QStringLiteral(", ") + rtl::Copy(Data, 1, 2) + QStringLiteral(" de ") +
           MesPorExtensoMaiusculo(rtl::Copy(Data, 4, 2).toInt()) + QStringLiteral(" de ") + rtl::Copy(Data, 7, 4);
}

// The query is only created and connected here; it has no SQL until AbreRecibos runs. The pipeline
// gets a plain pointer, while Q_Recibo stays the owner.
TF_Recibo_Cheque::TF_Recibo_Cheque() : Q_Recibo(std::make_unique<db::Query>()) {
    Q_Recibo->SetName(QStringLiteral("Q_Recibo"));
    Q_Recibo->SetDatabaseName(db::kQueryDatabase);
    ppRecibo.setDataSet(Q_Recibo.get());
    // Singular and plural of the unit and of the cents, which GetExtenso needs to write the amount
    // in words for QR_Extenso.
    Extenso1.SetCurrency(
        {QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"), QStringLiteral("centavos")});
    createControls();
}

TF_Recibo_Cheque::~TF_Recibo_Cheque() = default;

// Reads the row the query stands on at the time of the call, so the lambdas below get new values
// for each receipt.
QString TF_Recibo_Cheque::campo(const char *nome) const {
    return Q_Recibo->FieldByName(QLatin1String(nome)).AsString();
}

// Places everything in millimetres inside one detail band, with top as the running vertical
// position. From 25 it goes through the six values to 61 and on to 133 for the last line, which
// ends at 138, within the band's 140. A new line in between moves all that follows, so the height
// has to grow with it.
void TF_Recibo_Cheque::createControls() {
    Page.PaperSize = Paper::A4;
    Page.Orientation = Orientation::Portrait;
    Page.Units = Unit::Millimetres;
    ReportTitle = QStringLiteral("Recibo de Cheque");
    // A query without rows prints no page instead of a receipt with blank fields.
    PrintIfEmpty = false;
    DataSet = &ppRecibo;
    // Taken after paper, orientation and units are set, since the widths below are derived from
    // it.
    const double largura = Page.bandWidth();

    DetailBand1 = addBand(BandKind::Detail, QStringLiteral("DetailBand1"));
    DetailBand1->Height = 140;
    Band &b = *DetailBand1;
    texto<Label>(b, "QRL_Recibo", 0, 2, largura, 14, true)->Caption = QStringLiteral("R E C I B O");
    // back() is the label added just before; another element added in between would get this
    // height instead.
    b.elements().back()->Height = 8;
    texto<Label>(b, "QRL_Cheque", 0, 14, 50, 10, true)->Caption = QStringLiteral("NUMERO DO CHEQUE:");
    auto *documento = texto<DBText>(b, "DOCUMENTO", 52, 14, 40, 10, true, true);
    documento->DataSet = &ppRecibo;
    documento->DataField = QStringLiteral("DOCUMENTO");
    texto<Label>(b, "QRL_Banco", 95, 14, 16, 10, true)->Caption = QStringLiteral("Banco: ");
    auto *banco = texto<DBText>(b, "NOME_BANCO", 112, 14, largura - 112, 10, true, true);
    banco->DataSet = &ppRecibo;
    banco->DataField = QStringLiteral("NOME_BANCO");
    foundation::reportframe::addRule(b, QStringLiteral("QRLinha1"), 21, largura);

    // Each pair is a printed caption and the query column beside it; the column name also names
    // the element.
    struct Valor {
        const char *rotulo, *campo;
    };
    const Valor valores[] = {
        {"VALOR............... R$", "VALOR_BRUTO"}, {"ACRÉSCIMOS.......... R$", "ACRESCIMO1"},
        {".....................R$", "ACRESCIMO2"},  {"DESCONTOS........... R$", "DESCONTO1"},
        {".....................R$", "DESCONTO2"},   {"LÍQUIDO............. R$", "VALOR_LIQUIDO"},
    };
    double top = 25;
    for (const Valor &v : valores) {
        texto<Label>(b, v.campo, 0, top, 60)->Caption = QString::fromUtf8(v.rotulo);
        // The label was created under the column's name, so it is renamed before the field of that
        // name is added. Once the field exists, back() would return the field and not the label.
        b.elements().back()->Name = QStringLiteral("QRL_") + QLatin1String(v.campo);
        auto *d = texto<DBText>(b, v.campo, 62, top, 40);
        d->DataSet = &ppRecibo;
        d->DataField = QLatin1String(v.campo);
        d->Mask = QLatin1String(kMascara);
        d->Alignment = Alignment::Right;
        top += 6;
    }
    foundation::reportframe::addRule(b, QStringLiteral("QRLinha2"), top + 1, largura);

    top += 5;
    texto<Label>(b, "QRL_Recebemos", 0, top, 30)->Caption = QStringLiteral("Recebemos de ");
    QR_Empresa = texto<Expression>(b, "QR_Empresa", 30, top, largura - 30);
    // The lambda captures this and runs while printing, so it must not be called once the report
    // object is gone. The same holds for the other Value lambdas.
    QR_Empresa->Value = [this]() -> QVariant { return rtl::UpperCase(campo("RAZAO_SOCIAL_EMPRESA")); };
    top += 8;
    texto<Label>(b, "QRL_Importancia", 0, top, 40)->Caption = QStringLiteral("A Importância de :");
    QR_Extenso = texto<Expression>(b, "QR_Extenso", 40, top, largura - 40);
    QR_Extenso->WordWrap = true;
    QR_Extenso->AutoStretch = true;
    // The words spell LIQUIDO, the value of the cheque itself, and not the VALOR_LIQUIDO column
    // printed above, which sums the titles of the row.
    QR_Extenso->Value = [this]() -> QVariant {
        return rtl::UpperCase(Extenso1.GetExtenso(Q_Recibo->FieldByName(QStringLiteral("LIQUIDO")).AsFloat()));
    };
    top += 12;
    texto<Label>(b, "QRL_Referente", 0, top, 30)->Caption = QStringLiteral("Referente a:");
    auto *titulos = texto<DBText>(b, "RELACAO_TITULOS", 30, top, largura - 30);
    titulos->DataSet = &ppRecibo;
    titulos->DataField = QStringLiteral("RELACAO_TITULOS");
    // The list of titles has no fixed length, so it wraps and the element grows; the step of 14
    // below it is the room left before the place and date.
    titulos->WordWrap = true;
    titulos->AutoStretch = true;
    top += 14;
    QR_LugarData = texto<Expression>(b, "QR_LugarData", 0, top, largura);
    QR_LugarData->Alignment = Alignment::Right;
    QR_LugarData->Value = [this]() -> QVariant {
        // LugarDataRecibo cuts by position, so the date is first put into dd/mm/yyyy. A null date
        // is passed as an empty text and not formatted, which would print a date the movement does
        // not have.
        const db::Field &data = Q_Recibo->FieldByName(QStringLiteral("DATA"));
        return LugarDataRecibo(campo("CIDADE_EMPRESA"),
                               data.IsNull() ? QString()
                                             : rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), data.AsDateTime()));
    };
    top += 16;
    auto *assinatura = b.add<Shape>(QStringLiteral("QRAssinatura"));
    assinatura->ShapeType = ShapeKind::HorizontalLine;
    assinatura->Left = 60;
    assinatura->Top = top;
    // 60 mm are left free on each side, and the payee's lines below start at the same 60 to stand
    // under the signature line.
    assinatura->Width = largura - 120;
    assinatura->Height = 1;
    top += 2;
    // These are the payee's name and address, the one who signs; the paying company is in
    // QR_Empresa. For a cheque without titles only the name is filled.
    for (const char *c : {"RAZAO_SOCIAL", "ENDERECO"}) {
        auto *d = texto<DBText>(b, c, 60, top, largura - 120);
        d->DataSet = &ppRecibo;
        d->DataField = QLatin1String(c);
        top += 5;
    }
    auto *cidade = texto<Expression>(b, "QR_Cidade", 60, top, largura - 120);
    cidade->Value = [this]() -> QVariant {
        // The state is added only when there is one, so a city alone prints without a trailing " -
        // ".
        const QString c = campo("CIDADE"), uf = campo("UF");
        return uf.isEmpty() ? c : c + QStringLiteral(" - ") + uf;
    };
    top += 5;
    texto<Label>(b, "QRL_CGC", 60, top, 22)->Caption = QStringLiteral("CNPJ/CPF");
    auto *cgc = texto<DBText>(b, "CGC", 84, top, 60);
    cgc->DataSet = &ppRecibo;
    cgc->DataField = QStringLiteral("CGC");
}

// Can be called again for another choice of movements: the query is closed first, and its text is
// rebuilt because the number of keys may have changed. The parameters are set after the text that
// declares them, and Open comes last, when all have a value.
void TF_Recibo_Cheque::AbreRecibos(const QList<qint64> &Movimentos, const QVariant &Empresa, qint64 Conta) {
    Q_Recibo->Close();
    // With the setting at 1, titles without a bank are left out. A cheque that pays only such
    // titles then gets no receipt at all, because the second half of the query looks for any
    // payment of a title and does not apply this filter.
    const bool obrigatorio = foundation::ValorConfiguracao(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    Q_Recibo->SQL.SetText(SqlReciboCheques(int(Movimentos.size()), obrigatorio));
    TF_Impressao_Cheque_Pelvora::BindChaves(*Q_Recibo, Movimentos);
    // In the first half the company filters the titles; in the second it only selects whose name
    // and city are printed, as the movements there are chosen by account and key.
    Q_Recibo->ParamByName(QStringLiteral("empresa")).SetValue(Empresa);
    // The mixed case of the name repeats the spelling of the parameter in the SQL text.
    Q_Recibo->ParamByName(QStringLiteral("SEQUENCIAl_conta_corrente")).SetAsInteger(Conta);
    Q_Recibo->Open();
}

} // namespace kf::payables
