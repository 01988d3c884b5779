#pragma once
// One attachment of a payable title: the dialog on the title editor's attachment list, with the file
// chosen for the row in this opening.

// platform
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_DetailGrid5.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class QFile;

namespace kf::db {
class Database;
}

namespace kf::payables {

// What an attachment's row holds besides its file: its keys, a description and a name of up to 250
// characters each, with room to spare.
inline constexpr qint64 kRestoDaLinhaAnexo = 4096;
// The largest file an attachment stores on the database: one value's limit less the rest of its row.
qint64 MaiorArquivoAnexo(db::Database &Base);
// The chosen file, opened by the caller, read once and whole into the one buffer its save binds.
// Raises EInOutError (with Caminho) when it cannot be read.
QByteArray LeArquivoAnexo(QFile &Arquivo, const QString &Caminho);
// The bytes of the attachment row Id written on Data_Base, that buffer bound as it is.
void GravaArquivoAnexo(const QVariant &Id, const QByteArray &Bytes);

class TF_Titulo_Pagar_Detalhe_Anexos : public foundation::TF_DetailGrid5 {
public:
    // dsAnexos: the title editor's attachment list.
    TF_Titulo_Pagar_Detalhe_Anexos(ui::Component *owner, db::DataSource *dsAnexos);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Anexos"; }

    db::DataSource *DS_TituloPagarAnexos;
    ui::TDBEdit *edtArquivo;
    ui::TSpeedButton *B_Anexo;
    ui::TDBMemo *DBMemo1;
    ui::TOpenDialog *OpenDialog1;
    // The full path of the file chosen in this opening; empty when none was.
    QString arquivoAnexado;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AnexoClick(ui::TObject *Sender);
    void edtArquivoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);

private:
    void createControls();
};

extern TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos;

} // namespace kf::payables
