#pragma once
// One occurrence of a payable title: the dialog on the title editor's occurrence query, and the
// occurrence type as the dialog and the save rules read it.

// platform
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace kf::payables {

// An occurrence type of KOVRA_FIN.OCORRENCIA_PAGAR with the session user's permission on it.
struct TipoOcorrencia {
    QString TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO;
    bool COMPLEMENTO = false;
    double PERMISSAO_USUARIO = 0;
};
// Nothing for an unknown or empty code (the code is bound).
std::optional<TipoOcorrencia> LeTipoOcorrencia(const QVariant &Id);
// The refusal of a type the user may not use, the user and the type in double quotes.
QString MensagemSemPermissaoOcorrencia(const QString &Usuario, const QString &Descricao);

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public foundation::TF_DetailGrid2 {
public:
    // dsOcorrencia: the title editor's occurrence query.
    TF_Titulo_Pagar_Detalhe_Ocorrencia(ui::Component *owner, TF_Titulo_Pagar_Detalhe &editor,
                                       db::DataSource *dsOcorrencia);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Ocorrencia"; }

    db::DataSource *DS_HistoricoOcorrencia;
    ui::TDBDateEdit *DBDateEdit1;
    ui::TDBEdit *DBEdit1;
    ui::TSpeedButton *b_ocorrencia;
    ui::TDBText *DBText_Ocorrencia;
    ui::TMaskEdit *edtComplemento;
    ui::TDBMemo *DBMemo1;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void b_ocorrenciaClick(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit1KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void edtComplementoChange(ui::TObject *Sender);

private:
    void createControls();
    db::DataSet &ocorrencia() const;
    TF_Titulo_Pagar_Detalhe &m_editor;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia;

} // namespace kf::payables
