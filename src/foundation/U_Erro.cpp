/*
 * Shows an exception to the user in one of two ways, chosen by a marker in its message. An
 * ordinary error is sent to the database for a readable text, which appears in a modal window
 * whose popup menu can copy both that text and the raw one. An accounting failure instead has its
 * inconsistencies recorded, listed in another form and then cleared.
 */
#include "foundation/U_Erro.h"

// platform
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
// this subsystem
#include "foundation/U_ProcessarContabilizacaoInconsistencia.h"

#include <QColor>
#include <QStringList>

namespace kf::foundation {

TF_Erro *F_Erro = nullptr;

namespace {

void runBlock(const QStringList &parts) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // Joined without a separator, so the leading spaces in the parts are what keep BEGIN apart
    // from the next word.
    q.SQL.SetText(parts.join(QString()));
    q.ExecSQL();
}

} // namespace

TF_Erro::TF_Erro(ui::Component *owner) : ui::Form(owner) {
    // Must run before the handlers are attached, since the control pointers are null until then.
    createControls();
    SpeedButton1->OnClick = [this](ui::TObject *s) { SpeedButton1Click(s); };
    Copiarinformaestcnicas1->OnClick = [this](ui::TObject *s) { Copiarinformaestcnicas1Click(s); };
    // The menu item closes the form through the same handler as the button.
    Fechar1->OnClick = [this](ui::TObject *s) { SpeedButton1Click(s); };
}

void TF_Erro::createControls() {
    SetName(QStringLiteral("F_Erro"));
    SetBorderStyle(ui::TFormBorderStyle::bsNone);
    SetCaption(QStringLiteral("Mensagem"));
    SetClientSize(479, 208);
    SetColor(Qt::white);
    SetPosition(ui::TPosition::poScreenCenter);

    Image1 = new ui::TImage(this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->SetParent(this);
    Image1->SetAlign(ui::TAlign::alClient);
    Image1->SetTransparent(true);

    SpeedButton1 = new ui::TSpeedButton(this);
    SpeedButton1->SetName(QStringLiteral("SpeedButton1"));
    SpeedButton1->SetParent(this);
    SpeedButton1->SetCaption(QStringLiteral("&OK"));
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetFontBold(true);
    SpeedButton1->SetFontColor(QColor(0, 0, 128));
    SpeedButton1->SetBounds(392, 172, 75, 25);

    Image2 = new ui::TImage(this);
    Image2->SetName(QStringLiteral("Image2"));
    Image2->SetParent(this);
    Image2->SetTransparent(true);
    Image2->SetBounds(12, 12, 48, 48);

    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 =
        PopupMenu1->AddItem(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"));
    // The Return shortcut lets the keyboard close the window.
    Fechar1 = PopupMenu1->AddItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), ui::VK_RETURN);

    Memo1 = new ui::TMemo(this);
    Memo1->SetName(QStringLiteral("Memo1"));
    Memo1->SetParent(this);
    Memo1->SetReadOnly(true);
    Memo1->SetFontColor(QColor(0, 0, 128));
    // The menu has to be created before this line, which is why the memo comes last.
    Memo1->SetPopupMenu(PopupMenu1);
    Memo1->SetBounds(72, 16, 395, 148);
}

// Setting a modal result ends the ShowModal call in translateError.
void TF_Erro::SpeedButton1Click(ui::TObject *) { SetModalResult(ui::mrOk); }

// Copies the text on display and the raw message under separate headings, so the original error
// survives its translation.
void TF_Erro::Copiarinformaestcnicas1Click(ui::TObject *) {
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString &line : lines) text += line + QLatin1Char('\n');
    ui::app().SetClipboardText(text);
}

void TF_Erro::Translate(ui::TObject *, const std::exception &E) {
    const QString message = ui::ExceptionMessage(E);
    // A case-sensitive search anywhere in the message, so text the database puts around the marker
    // does not matter.
    if (message.contains(QLatin1String(kMarcadorContabilizacao)))
        processAccountingError();
    else
        translateError(message);
}

void TF_Erro::translateError(const QString &message) {
    // Stored before the query so the raw text can be copied even when the translation fails. The
    // accounting path does not set it.
    sMensagemTecnica = message;
    try {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.SetText(QStringLiteral("select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // Bound as a parameter, so quotes inside the message cannot break the statement.
        q.ParamByName(QStringLiteral("1")).SetAsString(message);
        q.Open();
        Memo1->SetText(q.FieldByName(QStringLiteral("mensagem")).AsString());
    } catch (const std::exception &) {
        // Without a translation (connection lost, package missing) the user still sees the error.
        Memo1->SetText(message);
    }
    // Reached with or without a translation; the query has already been destroyed, so it is not
    // held while the user reads.
    ShowModal();
}

// Works in a fixed order: record, list, release the form, clear. A failure while listing is held
// back so that the clearing still happens.
void TF_Erro::processAccountingError() {
    runBlock({QStringLiteral("BEGIN"), QStringLiteral("  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
              QStringLiteral("END;")});
    std::exception_ptr failure;
    // Cleared first so that the test before Release sees only a form created by this call.
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    try {
        auto *form = ui::app().CreateForm(F_ProcessarContabilizacaoInconsistencia);
        // Closing before opening makes the query read the rows just recorded.
        form->Q_Inconsistencia->Close();
        form->Q_Inconsistencia->Open();
        // With nothing to list, no window appears.
        if (!form->Q_Inconsistencia->IsEmpty()) form->ShowModal();
    } catch (...) {
        failure = std::current_exception();
    }
    if (F_ProcessarContabilizacaoInconsistencia) F_ProcessarContabilizacaoInconsistencia->Release();
    // Runs after the form is finished with the rows. If this block throws, its exception leaves
    // the method and the held one is not rethrown.
    runBlock({QStringLiteral("BEGIN"), QStringLiteral("  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
              QStringLiteral("  DELETE KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")});
    if (failure) std::rethrow_exception(failure);
}

} // namespace kf::foundation
