#pragma once
// The cheque receipt: one page part per cheque and payee, with the amounts, the amount in words,
// the paid titles, the place and date, and the payee under the signature line.

// platform
#include "platform/db/Query.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

// foundation
#include "foundation/Extenso.h"

#include <QList>
#include <QString>
#include <memory>

namespace kf::payables {

// The receipts' statement for that many movements (:m0, :m1 ...), the company :empresa and the
// account :SEQUENCIAl_conta_corrente; the titles without a bank are left out when the configuration
// requires a bank on payables.
QString SqlReciboCheques(int Movimentos, bool ObrigatorioBanco);

// The place-and-date line: the city upper-cased on a to z, ", ", the day, " de ", the month upper-
// cased, " de ", the year; Data as "dd/mm/yyyy".
QString LugarDataRecibo(const QString &Cidade, const QString &Data);

class TF_Recibo_Cheque : public report::Report {
public:
    TF_Recibo_Cheque();
    ~TF_Recibo_Cheque() override;

    std::unique_ptr<db::Query> Q_Recibo;
    report::DataSetPipeline ppRecibo;
    report::Band *DetailBand1;
    report::Expression *QR_Empresa, *QR_Extenso, *QR_LugarData;
    foundation::TExtenso Extenso1;

    // Q_Recibo replaced by the statement for these movements (at least one) and opened.
    void AbreRecibos(const QList<qint64> &Movimentos, const QVariant &Empresa, qint64 Conta);

private:
    void createControls();
    QString campo(const char *nome) const;
};

} // namespace kf::payables
