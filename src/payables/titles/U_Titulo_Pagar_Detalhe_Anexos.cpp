/*
 * Builds the dialog for one attachment row, with its controls bound to the data source it
 * receives. Choosing a file writes only the bare name into the row and keeps the full path in
 * arquivoAnexado. That path lasts for one opening, since each show clears it. The bytes of the
 * file are not read here.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"

// Qt
#include <QFileInfo>

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos = nullptr;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(ui::Component *owner, db::DataSource *dsAnexos)
    : foundation::TF_DetailGrid5(owner), DS_TituloPagarAnexos(dsAnexos) {
    // Must come first: the handlers below are attached to controls it creates.
    createControls();
    B_Anexo->OnClick = [this](ui::TObject *s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { edtArquivoKeyDown(s, k, sh); };
}

void TF_Titulo_Pagar_Detalhe_Anexos::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QString::fromUtf8("Título Pagar Detalhe Anexos"));
    SetClientSize(520, 230);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Anexo", 0, 0, 520, 200);
    p->SetAlign(ui::TAlign::alClient);
    Rotulo(this, p, "Label_Arquivo", QStringLiteral("Arquivo"), 8, 8);
    edtArquivo = EditDados(this, p, "edtArquivo", DS_TituloPagarAnexos, "NOME_ARQUIVO", 8, 24, 470);
    // The name can only change by choosing a file, which keeps it in step with arquivoAnexado.
    edtArquivo->SetReadOnly(true);
    B_Anexo = Botao(this, p, "B_Anexo", QStringLiteral("..."), 482, 23, 23);
    Rotulo(this, p, "Label_Descricao", QString::fromUtf8("Descrição"), 8, 52);
    DBMemo1 = Coloca<ui::TDBMemo>(this, p, "DBMemo1", 8, 68, 500, 120);
    DBMemo1->SetDataSource(DS_TituloPagarAnexos);
    DBMemo1->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->SetMaxLength(250);
    OpenDialog1 = new ui::TOpenDialog(this); // the form frees it
    OpenDialog1->SetName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("*.*");
    FirstTabField = edtArquivo;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(ui::TObject *Sender) {
    // Otherwise a path chosen in the previous opening would seem to belong to this row.
    arquivoAnexado.clear();
    if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(ui::TObject *Sender) {
    if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(ui::TObject *) {
    // Cancelling leaves both the row and any path chosen earlier untouched.
    if (!OpenDialog1->Execute()) return;
    arquivoAnexado = OpenDialog1->FileName;
    if (DBMemo1->CanFocus()) DBMemo1->SetFocus();
    db::DataSet &a = *DS_TituloPagarAnexos->DataSet();
    // A field can be written only while its row is being edited or inserted. A row already in one
    // of those states keeps it.
    if (a.State() == db::DataSetState::Browse) a.Edit();
    // Example: C:/docs/nota.pdf is stored as nota.pdf.
    a.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(arquivoAnexado).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    // Goes through the button's click, so key and mouse share B_AnexoClick.
    if (Key == 114) B_Anexo->Click();
}

} // namespace kf::payables
