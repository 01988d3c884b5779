#pragma once
// The members of the host's send-payment and confirmation forms that the remittance generators use.
// The host owns every object reached through these pointers; the generators only drive them.

// platform
#include "platform/db/Query.h"
// foundation
#include "foundation/CheckCGC.h"
#include "foundation/CheckCPF.h"

#include <QString>

namespace kf::remittance {

// The host's file-open dialog (default extension "REM"): FileName is set, Execute runs it and
// FileName holds the chosen file afterwards.
class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;
    QString FileName;
    // False when the user cancels.
    virtual bool Execute() = 0;
};

struct TF_Enviar_Pagamento_Banco {
    db::Query *Q_Pagamento = nullptr;
    db::Query *Q_Parametro = nullptr;
    db::Query *Q_Arquivo = nullptr;
    db::Query *Q_Remessa = nullptr;
    db::Query *Q_Lote = nullptr;
    QString SQLBaseArquivo;
};

struct TF_Enviar_Pagamento_Banco_Senha {
    TOpenDialog *OpenDialog1 = nullptr;
    foundation::TCheckCGC *CheckCGC1 = nullptr;
    foundation::TCheckCPF *CheckCPF1 = nullptr;
    // Work fields of the generators, compared by the written-file check.
    double ValorGravado = 0;
    double ValorTotal = 0;
    double QtdeRegistrosControle = 0;
    double QtdeRegistros = 0;
};

} // namespace kf::remittance
