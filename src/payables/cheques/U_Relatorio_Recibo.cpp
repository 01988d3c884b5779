/*
 * Turns the cheques selected in another form's grid into receipts. Both buttons end in
 * ImprimeRecibos, which collects the movement keys from that form's work queue, opens a
 * TF_Recibo_Cheque over them and previews or prints it. F_Impressao_Cheque_Pelvora must therefore
 * exist, with its queue open, before a button is pressed.
 */
#include "payables/cheques/U_Relatorio_Recibo.h"

// platform
#include "platform/db/Field.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"
#include "payables/cheques/U_Recibo_Cheque.h"
#include "payables/cheques/U_Rel_Cheque_Emitido.h"

namespace kf::payables {

TF_Relatorio_Recibo::TF_Relatorio_Recibo(ui::Component *owner) : foundation::TF_Print_Form(owner) {
    SetName(QStringLiteral("F_Relatorio_Recibo"));
    SetCaption(QStringLiteral("Impressão de Recibos"));
}

void TF_Relatorio_Recibo::B_VisualizaClick(ui::TObject *Sender) { ImprimeRecibos(Sender); }
void TF_Relatorio_Recibo::B_ImprimeClick(ui::TObject *Sender) { ImprimeRecibos(Sender); }

void TF_Relatorio_Recibo::ImprimeRecibos(ui::TObject *Sender) {
    if (!PrintDialog1->Execute()) return;
    TF_Impressao_Cheque_Pelvora &cheques = *F_Impressao_Cheque_Pelvora;
    db::DataSet &fila = *cheques.TB_Work_Cheque;
    QList<qint64> movimentos;
    const QList<int> selecionados = cheques.DBGrid1->SelectedRows();
    fila.First();
    // Walks the whole queue, so the keys come in queue order, not in the order of selection.
    for (; !fila.Eof(); fila.Next())
        if (selecionados.contains(fila.RecNo()))
            movimentos << fila.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger();
    // Imprime1 prints just as B_Imprime does; a call from any other sender previews.
    const bool imprime = Sender == B_Imprime || Sender == Imprime1;
    if (imprime && !PrintDialog1->Execute()) return;
    TF_Recibo_Cheque recibo;
    // AbreRecibos needs at least one movement.
    if (movimentos.isEmpty()) return;
    recibo.AbreRecibos(movimentos, foundation::EmpresaAtual(),
                       fila.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger());
    if (!imprime) {
        MostraRelatorio(recibo, this);
        return;
    }
    recibo.Copies = PrintDialog1->Copies;
    if (Imprime)
        Imprime(recibo);
    else
        recibo.Print();
}

} // namespace kf::payables
