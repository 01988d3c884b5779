/*
 * Asks for a destination bank and copies one bar-code type with its field rows to it. The caller
 * sets idTipoCodBarOrigem before OK is pressed; the destination is typed or picked through the
 * bank search. Leaving the edit only shows the bank's name, while OK checks that the bank exists
 * and then runs the copy block inside a transaction. Both inserts are in that one block, so a
 * failure in either rolls back the whole copy.
 */
#include "payables/banks/U_Copia_Config_Boleto.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

// The type row with a new key, then its field rows under that key (the sequence's current value);
// an origin that no longer exists copies nothing. Written set-based, so it runs unchanged on the
// server and on the stand-in host.
QString SqlCopiaTipoCodBar() {
    // The type row must go in first: its NEXTVAL draws the new key, and CURRVAL then repeats that
    // key for the field rows. If the draw gives 120, each copied field row gets ID_TIPO_CODBAR 120
    // and its own SEQUENCIAL_CONFIG_BOLETO. The EXISTS test matters when the origin type is gone:
    // no key is drawn then, and field rows still carrying the old id would otherwise be attached
    // to an earlier key.
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT /*PRG #3564*/ INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
        "  SELECT KOVRA_FIN.SQ_TIPO_CODBAR.NEXTVAL, :codigo_banco_destino, T.DESCRICAO\n"
        "    FROM KOVRA_FIN.TIPO_CODBAR T\n"
        "   WHERE T.ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
        "  INSERT INTO KOVRA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO,\n"
        "                                       NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
        "  SELECT KOVRA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, KOVRA_FIN.SQ_TIPO_CODBAR.CURRVAL, :codigo_banco_destino, C.ORDEM,\n"
        "         C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO\n"
        "    FROM KOVRA_FIN.CONFIG_BOLETO C\n"
        "   WHERE C.ID_TIPO_CODBAR = :id_tipo_codbar_origem\n"
        "     AND EXISTS (SELECT 1 FROM KOVRA_FIN.TIPO_CODBAR T WHERE T.ID_TIPO_CODBAR = :id_tipo_codbar_origem);\n"
        "END;");
}

// The handlers use the edit and the button, so they are attached after createControls has made
// them.
TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(ui::Component *owner) : foundation::TFilter(owner) {
    createControls();
    ED_BancoDestino->OnExit = [this](ui::TObject *s) { ED_BancoDestinoExit(s); };
    ED_BancoDestino->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) {
        ED_BancoDestinoKeyDown(s, k, sh);
    };
    B_PesquisaBanco->OnClick = [this](ui::TObject *s) { B_PesquisaBancoClick(s); };
}

void TF_Copia_Config_Boleto::createControls() {
    SetName(QStringLiteral("F_Copia_Config_Boleto"));
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    SetClientSize(460, 150);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Copia", 0, 0, 460, 120);
    p->SetAlign(ui::TAlign::alClient);
    Label_BancoOrigem = Rotulo(this, p, "Label_BancoOrigem", QStringLiteral("Banco Origem"), 8, 12);
    LBL_BancoOrigem = Rotulo(this, p, "LBL_BancoOrigem", QString(), 100, 12);
    LBL_BancoOrigem->SetWidth(340);
    Label_TipoCodBar = Rotulo(this, p, "Label_TipoCodBar", QStringLiteral("Tipo CodBar"), 8, 36);
    LBL_TipoCodBar = Rotulo(this, p, "LBL_TipoCodBar", QString(), 100, 36);
    LBL_TipoCodBar->SetWidth(340);
    Label_BancoDestino = Rotulo(this, p, "Label_BancoDestino", QStringLiteral("Banco Destino"), 8, 64);
    ED_BancoDestino = Coloca<foundation::TNumEdit>(this, p, "ED_BancoDestino", 100, 60, 70, 21);
    ED_BancoDestino->SetDecimals(0);
    // A bank code is an identifier, not an amount: it takes no decimals and 1234 is shown without
    // a thousands separator.
    ED_BancoDestino->SetShowSeparator(false);
    B_PesquisaBanco = Botao(this, p, "B_PesquisaBanco", QStringLiteral("..."), 172, 59, 23);
    LBL_NomeBancoDestino = Rotulo(this, p, "LBL_NomeBancoDestino", QString(), 200, 64);
    LBL_NomeBancoDestino->SetWidth(250);
    Q_Copia = new db::Query(this); // the form frees it
    Q_Copia->SetName(QStringLiteral("Q_Copia"));
    Q_Copia->SetDatabaseName(db::kQueryDatabase);
    // The text is set once; each copy changes only the two parameters.
    Q_Copia->SQL.SetText(SqlCopiaTipoCodBar());
}

// Refreshes the name beside the code. A 0 counts as no bank and clears the label without a query,
// and an unknown code clears it too; the message for an unknown bank comes only from B_OKClick.
void TF_Copia_Config_Boleto::ED_BancoDestinoExit(ui::TObject *) {
    const double codigo = ED_BancoDestino->Value();
    if (codigo == 0) {
        LBL_NomeBancoDestino->SetCaption(QString());
        return;
    }
    const QVariant nome = foundation::BuscarValor(QStringLiteral("KOVRA_FIN.Banco"), QStringLiteral("NOME"),
                                                  QStringLiteral("codigo_banco"), QString(), codigo);
    LBL_NomeBancoDestino->SetCaption(nome.isNull() ? QString() : nome.toString());
}

void TF_Copia_Config_Boleto::ED_BancoDestinoKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == ui::VK_F3) B_PesquisaBanco->Click();
}

void TF_Copia_Config_Boleto::B_PesquisaBancoClick(ui::TObject *Sender) {
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG #3564*/ Nome \"Nome\", codigo_banco \"Código\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM KOVRA_FIN.Banco"));
    pesquisa.Query->SQL.Add(QStringLiteral(" WHERE nome like :wordsearch"));
    // The name is shown first but the code is wanted, so the result comes from column 2.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    if (codigo.isNull()) return;
    ED_BancoDestino->SetValue(codigo.toDouble());
    // The value was set by code, so the exit handler is called directly to show the name of the
    // picked bank.
    ED_BancoDestinoExit(Sender);
}

// The order matters: check the bank, open the transaction, copy, commit, and only then let the
// base class handle OK.
void TF_Copia_Config_Boleto::B_OKClick(ui::TObject *Sender) {
    const double destino = ED_BancoDestino->Value();
    if (foundation::BuscarValor(QStringLiteral("KOVRA_FIN.Banco"), QStringLiteral("CODIGO_BANCO"),
                                QStringLiteral("CODIGO_BANCO"), QString(), destino)
            .isNull()) {
        ui::MessageBox(QStringLiteral("Banco Destino informado (") + ED_BancoDestino->Text() +
                           QStringLiteral(") não encontrado !\r\nInforme um Banco válido!"),
                       QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        ED_BancoDestino->SetFocus();
        // Ends the click here, so neither the copy nor the base class's handling runs for an
        // unknown bank.
        rtl::Abort();
    }
    db::Database &base = *Q_Copia->database();
    // A transaction already open is joined rather than nested; the commit or the rollback below
    // then ends that one, with whatever else it holds.
    if (!base.InTransaction()) base.StartTransaction();
    try {
        Q_Copia->ParamByName(QStringLiteral("codigo_banco_destino")).SetAsInteger(qint64(destino));
        Q_Copia->ParamByName(QStringLiteral("id_tipo_codbar_origem")).SetAsInteger(idTipoCodBarOrigem);
        Q_Copia->ExecSQL();
    } catch (const std::exception &e) {
        ui::MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\n\r\n") +
                           ui::ExceptionMessage(e),
                       QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        // The rollback ends the transaction, so the InTransaction test that follows skips the
        // commit.
        base.Rollback();
    }
    if (base.InTransaction()) base.Commit();
    TFilter::B_OKClick(Sender);
}

} // namespace kf::payables
