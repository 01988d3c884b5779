// The title editor's attachments ("Anexos"): the list with its grid and menu, the add, change and
// delete actions through the attachment dialog, the save rules with the file's bytes, the copy opened
// on a click, and the purchase invoice's attachments and due dates.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// Qt
#include <QFile>
#include <QFileInfo>

// platform
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/SqlExecutor.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/CopiaAnexo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <limits>

namespace kf::payables {

// Builds and runs the attachments tab: an editable query holds the descriptions and file names,
// while the file's bytes travel apart from it. Buttons, menu items and the double click lead to
// the same click handlers, which hand the query to the F_Anexos dialog. On a post, the before-post
// handler checks the row and reads the chosen file into m_bytesAnexo, and the after-post handler
// writes those bytes to the stored row by its key. Opening an attachment goes the other way: the
// bytes are fetched by key and passed on as a named copy. The invoice's attachments and due dates
// are shown in forms created for one use.
void TF_Titulo_Pagar_Detalhe::createAnexos() {
    ui::TTabSheet *p = tabAnexos;
    // The column with the file's content, ARQUIVO, is left out of all four statements, so listing
    // a title's attachments does not load the files. GravaArquivoAnexo writes that column and the
    // file name's click handler reads it, one row at a time. The OLD_ parameter finds the row by
    // the key it had before the edit.
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_TituloPagarAnexos",
        {"SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO",
         "  FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS", " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
         " ORDER BY ID_TITULO_PAGAR_ANEXOS"},
        {"INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS",
         "  (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)",
         "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"},
        {"UPDATE KOVRA_FIN.TITULO_PAGAR_ANEXOS",
         "   SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,",
         "       DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO",
         " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"},
        {"DELETE FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS", " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"});
    Q_TituloPagarAnexos = c.query;
    UPD_TituloPagarAnexos = c.update;
    DS_TituloPagarAnexos = c.source;

    B_AdicionaAnexos = Botao(this, p, "B_AdicionaAnexos", QStringLiteral("&Adiciona"), 8, 8);
    B_AdicionaAnexos->SetHint(QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos = Botao(this, p, "B_ModificaAnexos", QStringLiteral("&Modifica"), 88, 8);
    B_ModificaAnexos->SetHint(QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos = Botao(this, p, "B_ExcluiAnexos", QStringLiteral("E&xclui   "), 168, 8);
    B_ExcluiAnexos->SetHint(QStringLiteral("Exclui Anexo"));

    cxGridAnexos = Coloca<ui::TcxGrid>(this, p, "cxGridAnexos", 8, 40, 980, 300);
    cxGridAnexosDBTV = new ui::TcxGridDBTableView(this); // the form frees it
    cxGridAnexosDBTV->SetName(QStringLiteral("cxGridAnexosDBTV"));
    cxGridAnexosDBTV->SetDataSource(DS_TituloPagarAnexos);
    // Cells are not edited in place: a change goes through the dialog.
    cxGridAnexosDBTV->SetEditing(false);
    cxGridAnexos->SetView(cxGridAnexosDBTV);
    ui::TcxGridDBColumn *descricao = cxGridAnexosDBTV->CreateColumn(
        QStringLiteral("cxGridAnexosDBTVDESCRICAO"), QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 600);
    descricao->settings().Memo = true;
    ui::TcxGridDBColumn *arquivo = cxGridAnexosDBTV->CreateColumn(
        QStringLiteral("cxGridAnexosDBTVNOME_ARQUIVO"), QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 300);
    arquivo->settings().Hyperlink = true;
    // The hyperlink's event brings no sender, so the view is passed in its place; the handler does
    // not use it.
    arquivo->settings().OnStartClick = [this] { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexosDBTV); };
    cxGridAnexosDBTV->ApplyColumns();

    PopupMenu_Anexos = new ui::TPopupMenu(this); // the form frees it
    PopupMenu_Anexos->SetName(QStringLiteral("PopupMenu_Anexos"));
    Adiciona3 = PopupMenu_Anexos->AddItem(QStringLiteral("Adiciona3"), QStringLiteral("&Adiciona"),
                                          ui::ShortCut(ui::VK_INSERT, 0));
    Modifica3 = PopupMenu_Anexos->AddItem(QStringLiteral("Modifica3"), QStringLiteral("&Modifica"),
                                          ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    Exclui3 = PopupMenu_Anexos->AddItem(QStringLiteral("Exclui3"), QStringLiteral("&Exclui"),
                                        ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    // The menu hangs on the grid's site, and its shortcuts are Insert to add, Alt+Enter to change
    // and Ctrl+Delete to delete.
    cxGridAnexos->Site()->SetPopupMenu(PopupMenu_Anexos);
}

// Needs createAnexos to have run, since it dereferences the controls and the query made there.
// Each menu item calls its button's handler, so a rule added to the handler covers both ways in.
void TF_Titulo_Pagar_Detalhe::wireAnexos() {
    B_AdicionaAnexos->OnClick = [this](ui::TObject *s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](ui::TObject *s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](ui::TObject *s) { B_ExcluiAnexosClick(s); };
    Adiciona3->OnClick = [this](ui::TObject *s) { B_AdicionaAnexosClick(s); };
    Modifica3->OnClick = [this](ui::TObject *s) { B_ModificaAnexosClick(s); };
    Exclui3->OnClick = [this](ui::TObject *s) { B_ExcluiAnexosClick(s); };
    cxGridAnexosDBTV->OnDblClick = [this](ui::TObject *s) { cxGridAnexosDBTVDblClick(s); };
    db::Query &q = *Q_TituloPagarAnexos;
    q.AfterOpen = [this](db::DataSet *d) { Q_TituloPagarAnexosAfterOpen(d); };
    q.AfterInsert = [this](db::DataSet *d) { Q_TituloPagarAnexosAfterInsert(d); };
    q.BeforePost = [this](db::DataSet *d) { Q_TituloPagarAnexosBeforePost(d); };
}

// The parameter is replaced while the query is closed, and the new rows come with Open. That open
// also fires the AfterOpen handler, which sets the buttons for the new list.
void TF_Titulo_Pagar_Detalhe::ReabreAnexos() {
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::habilitaAnexos() {
    // A closed list counts as one without rows: Active is tested first, so IsEmpty is not asked of
    // a closed query.
    const bool linhas = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_AdicionaAnexos->SetEnabled(true);
    Adiciona3->SetEnabled(true);
    for (ui::Control *b : std::initializer_list<ui::Control *>{B_ModificaAnexos, B_ExcluiAnexos}) b->SetEnabled(linhas);
    Modifica3->SetEnabled(linhas);
    Exclui3->SetEnabled(linhas);
}

// Only the exact text SIM, in capitals, means that the approval screen opened the editor; an empty
// or different value gives the normal behaviour.
bool TF_Titulo_Pagar_Detalhe::aberturaAprovacao() const { return tela_aprovacao_titulo_chamou == QLatin1String("SIM"); }

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(ui::TObject *) {
    // The usual state is set first and the approval rule then overrides it. In the other order
    // habilitaAnexos would enable the add button again.
    habilitaAnexos();
    if (!aberturaAprovacao()) return;
    for (ui::Control *b : std::initializer_list<ui::Control *>{B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos})
        b->SetEnabled(false);
    for (ui::TMenuItem *m : {Adiciona3, Modifica3, Exclui3}) m->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(db::DataSet *) { habilitaAnexos(); }

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(db::DataSet *DataSet) {
    // The key is drawn from the sequence when the row is inserted, not when it is posted, so it is
    // already known when the file's bytes are written to the same row. An insert that is cancelled
    // leaves a gap in the numbers.
    DataSet->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

// The limit is the largest value the database can bind, less the fixed reserve kRestoDaLinhaAnexo.
// The before-post check compares with this number and shows it in its message.
qint64 MaiorArquivoAnexo(db::Database &Base) { return db::LargestBoundValue(Base) - kRestoDaLinhaAnexo; }

// Runs the checks from cheapest to dearest: file name, description, then the file itself. A
// refusal shows its message and leaves through Abort, so the post does not go on.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(db::DataSet *DataSet) {
    db::DataSet &a = *DataSet;
    if (rtl::Trim(a.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()).isEmpty()) {
        ui::MessageDlg(
            QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
            ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    if (rtl::Trim(a.FieldByName(QStringLiteral("DESCRICAO")).AsString()).isEmpty()) {
        ui::MessageDlg(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por "
                                         "favor verifique."),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    // The chosen file is read before anything is written: one that cannot be read stores nothing, and
    // one larger than the database holds is refused before it is read.
    m_bytesAnexo.reset();
    const QString caminho = F_Anexos ? F_Anexos->arquivoAnexado : QString();
    // No newly chosen path means that only the row's text changed. m_bytesAnexo stays unset, the
    // after-post handler then does nothing, and the stored file is kept.
    if (caminho.isEmpty()) return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw rtl::EInOutError(arquivo.errorString() + QStringLiteral(": ") + caminho);
    // The dataset's own database decides the limit, with the one registered as kQueryDatabase as
    // the second choice. If neither is found, the limit becomes the largest qint64, so no real
    // file is refused for its size.
    db::Database *base = a.database() ? a.database() : db::Database::Find(db::kQueryDatabase);
    const qint64 maior = base ? MaiorArquivoAnexo(*base) : std::numeric_limits<qint64>::max();
    if (arquivo.size() > maior) {
        const QString mascara = QStringLiteral("#,##0");
        // The three values go into a single arg call, which replaces the markers in one pass: a
        // file name that itself contains %2 is shown as it is.
        ui::MessageDlg(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O arquivo \"%1\" tem %2 bytes e o banco de dados "
                                         "guarda arquivos de até %3 bytes. Por favor verifique.")
                           .arg(QFileInfo(caminho).fileName(), rtl::FormatFloat(mascara, double(arquivo.size())),
                                rtl::FormatFloat(mascara, double(maior))),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    // An empty file still sets m_bytesAnexo, to an empty array, and so differs from no file
    // chosen.
    m_bytesAnexo = LeArquivoAnexo(arquivo, caminho);
}

// Reads from the file's current position to its end and throws EInOutError with the path when a
// read fails. The caller must have opened the file.
QByteArray LeArquivoAnexo(QFile &Arquivo, const QString &Caminho) {
    auto falha = [&] { return rtl::EInOutError(Arquivo.errorString() + QStringLiteral(": ") + Caminho); };
    // A sequential device has no usable size and counts as 0, which sends it to the readAll branch
    // together with an empty file.
    const qint64 tamanho = Arquivo.isSequential() ? 0 : Arquivo.size() - Arquivo.pos();
    if (tamanho <= 0) {
        // A file whose size is not known beforehand grows as it is read.
        QByteArray bytes = Arquivo.readAll();
        if (Arquivo.error() != QFileDevice::NoError) throw falha();
        return bytes;
    }
    // One buffer of the file's size, read into in place: the save binds this buffer, and nothing
    // holds the file a second time on the way.
    QByteArray bytes(tamanho, Qt::Uninitialized);
    qint64 lido = 0;
    while (lido < tamanho) {
        // One read may return less than was asked for, so the loop goes on from where the last one
        // ended. For 10 bytes, reads of 4 and 6 fill the buffer; if the second returns 0, the loop
        // stops and the array is cut to 4, so no uninitialized bytes are left in it.
        const qint64 n = Arquivo.read(bytes.data() + lido, tamanho - lido);
        if (n < 0) throw falha();
        if (n == 0) break;
        lido += n;
    }
    if (lido < tamanho) bytes.truncate(lido); // it shrank while it was read
    return bytes;
}

// The row must already be stored, because an UPDATE does not create it. That is why the call
// belongs after the post.
void GravaArquivoAnexo(const QVariant &Id, const QByteArray &Bytes) {
    db::Query b;
    b.SetDatabaseName(db::kQueryDatabase);
    b.SQL.Assign({QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_ANEXOS"), QStringLiteral("   SET ARQUIVO = :ARQUIVO"),
                  QStringLiteral("WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    b.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(Bytes);
    b.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).SetValue(Id);
    b.ExecSQL();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(db::DataSet *DataSet) {
    // Inside the dialog's save, once the posted row is applied: its bytes are written, and both commit
    // together (a failure rolls back both and leaves the row to be saved again).
    if (!m_bytesAnexo) return;
    GravaArquivoAnexo(DataSet->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value(), *m_bytesAnexo);
    // Reached only when the write succeeded. If it throws, the chosen path is still in the dialog,
    // and the next post reads the file again.
    m_bytesAnexo.reset();
    // Without this, a later post through the same dialog would read this file again and store it
    // in whatever row is being saved.
    if (F_Anexos) F_Anexos->arquivoAnexado.clear();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(ui::TObject *) {
    // The menu item and the button share this handler, so the button's state is checked here as
    // well.
    if (!B_AdicionaAnexos->Enabled()) return;
    db::Query *t = MainTable;
    // A title still being inserted is saved first, so that its row exists before an attachment
    // refers to it.
    if (t->State() == db::DataSetState::Insert) Gravar(t);
    if (emEdicao()) {
        db::Query *anexos = Q_TituloPagarAnexos;
        F_Anexos->NovoRegistro(anexos);
    }
    // The dialog opens only while emEdicao() holds. When it does not hold at this point, the title
    // is put into edit, and the list is reopened in either case.
    if (!emEdicao()) t->Edit();
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(ui::TObject *) {
    // The grid's double click also arrives here, even when the button is disabled, so this test is
    // what stops it on an empty list.
    if (!B_ModificaAnexos->Enabled()) return;
    db::Query *t = MainTable;
    if (t->State() == db::DataSetState::Insert) Gravar(t);
    db::Query *anexos = Q_TituloPagarAnexos;
    F_Anexos->AlteraRegistro(anexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(ui::TObject *) {
    if (!B_ExcluiAnexos->Enabled()) return;
    db::Query *anexos = Q_TituloPagarAnexos;
    F_Anexos->ExcluiRegistro(anexos, true, 0);
    // Reopening reads the remaining rows and, through AfterOpen, disables change and delete once
    // the last one is gone.
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(ui::TObject *Sender) {
    // In the approval opening the double click shows the file instead of changing the row; it
    // needs a current row with a file name.
    if (!aberturaAprovacao()) {
        B_ModificaAnexosClick(Sender);
        return;
    }
    if (!Q_TituloPagarAnexos->IsEmpty() &&
        !Q_TituloPagarAnexos->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().isEmpty())
        cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject *) {
    if (Q_TituloPagarAnexos->IsEmpty()) return;
    const QString pasta = SubpastaTemporaria(QStringLiteral("DREMOLAN"));
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE "
                                 "ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    q.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetValue(Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    q.Open();
    // The row may have been deleted since the list was loaded; then nothing is opened.
    if (q.IsEmpty()) return;
    AbreCopiaAnexo(pasta, q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(),
                   q.FieldByName(QStringLiteral("ARQUIVO")).Value().toByteArray());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(ui::TObject *) {
    // With no hook set there is no selected invoice to ask for, and the click does nothing.
    if (Ganchos.NotaEntradaSelecionada) MostraAnexosNotaEntrada(Ganchos.NotaEntradaSelecionada());
}

void TF_Titulo_Pagar_Detalhe::MostraAnexosNotaEntrada(const QVariant &Nota) {
    auto *viewer = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this);
    // Frees the form on every way out of the method, including an exception from the query or from
    // the modal loop.
    struct Libera {
        ui::Component *form;
        ~Libera() { ui::Free(form); }
    } libera{viewer};
    viewer->Q_NotaEntradaAnexos->Close();
    viewer->Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Nota);
    viewer->Q_NotaEntradaAnexos->Open();
    // The query belongs to the viewer, so the form has to exist before it is known whether there
    // is anything to show. With no rows it is freed without having been shown.
    if (!viewer->Q_NotaEntradaAnexos->IsEmpty())
        viewer->ShowModal();
    else
        ui::MessageDlg(QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."),
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
}

void TF_Titulo_Pagar_Detalhe::MostraVencimentosNotaEntrada(const QVariant &Nota) {
    auto *dialogo = ui::CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
    struct Libera {
        ui::Component *form;
        ~Libera() { ui::Free(form); }
    } libera{dialogo};
    // Set before ShowModal, which returns only when the dialog closes. A null value would become 0
    // here; SpeedButton6Click filters out null and anything below 1 before calling.
    dialogo->pb_Sequencial_Nota_Entrada = Nota.toInt();
    dialogo->ShowModal();
}

} // namespace kf::payables
