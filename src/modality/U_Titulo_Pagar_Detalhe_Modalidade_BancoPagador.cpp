// The paying bank of the modality editor (its exit, F3 and search) and the write-back of the row's
// payee account, or of its PIX key, into the supplier's record, with the Bradesco PIX key memo's
// check and typing filter.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modality/BancoFornecedor.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Events.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem

#include <exception>
#include <memory>

namespace kf::modality {

namespace {

// The bank pages a refused paying bank hides.
constexpr const char *kPaginasRecusadas[] = {"TabBrasil",   "TabSantander", "TabBradesco", "TabBradescoCNAB240",
                                             "TabItau",     "TabReal",      "TabHSBC",     "TabUnibanco",
                                             "TabCitibank", "TbSSicoob",    "tabSafra"};

// The paying banks whose PIX modalities write the key, not the account, back to the supplier.
constexpr int kBancosChavePix[] = {341, 237, 41, 637};

// The same condition limits the search in SpeedButton6Click, so a bank picked there also meets it
// in DBEdit2Exit, while a typed code may not.
const QString kPagador = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");

using foundation::ConsultaDataBase;

bool emEdicao(const db::DataSet &d) { return d.IsEditOrInsert(); }

// A row's value bound as a number (bank, agency and account numbers are whole): Null stays Null.
void numero(db::Query &q, const char *parametro, const QVariant &v) {
    // Empty text is turned into Null as well, so it never reaches the Integer parameter as a
    // string; the type is given explicitly, so even a Null is bound as a number.
    q.ParamByName(QLatin1String(parametro))
        .SetValue(v.isNull() || v.toString().isEmpty() ? QVariant() : v, db::FieldType::Integer);
}
// Checks the field for Null first, so that an empty column arrives as a null QVariant whatever
// AsVariant would give.
void numero(db::Query &q, const char *parametro, const db::Field &f) {
    numero(q, parametro, f.IsNull() ? QVariant() : f.AsVariant());
}
// The type is set before the value because Clear alone would not say what kind of Null is bound.
// Text keeps its leading zeros: a digit or key "01" stays "01", which numero() would turn into 1.
void texto(db::Query &q, const char *parametro, const db::Field &f) {
    db::Param &p = q.ParamByName(QLatin1String(parametro));
    p.SetDataType(db::FieldType::String);
    if (f.IsNull())
        p.Clear();
    else
        p.SetAsString(f.AsString());
}

// The PIX modalities of the key banks write the row's key; a row without a key (a QR code) and a
// Banrisul transfer by bank data ("05", which needs no key: a key left from the supplier's defaults
// is not the payee's) write the account instead.
bool escreveChavePix(const db::DataSet &linha) {
    // Bank 341 with modality 45 and a filled key gives true. Bank 237 with 47 and a blank key
    // gives false, as does bank 41 with key type "05" even when a key is present. Any other bank
    // or modality gives false before the key is looked at.
    const double banco = linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsFloat();
    const QString modalidade = linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    bool bancoChave = false;
    for (int b : kBancosChavePix) bancoChave = bancoChave || banco == b;
    if (!bancoChave || (modalidade != QLatin1String("45") && modalidade != QLatin1String("47"))) return false;
    if (banco == 41 && linha.FieldByName(QStringLiteral("tipo_chave")).AsString() == QLatin1String("05")) return false;
    return !linha.FieldByName(QStringLiteral("chave_pix")).AsString().trimmed().isEmpty();
}

// A row without the payee's bank, agency or account would blank the supplier's account.
bool contaFavorecidoCompleta(const db::DataSet &linha) {
    // Blanks count as missing. The two check digits are left out on purpose of the test's result:
    // a row without them still passes, and AtualizaContaFornecedor then writes them empty.
    for (const char *coluna : {"codigo_banco_fornecedor", "codigo_agencia_fornecedor", "conta_corrente_fornecedor"})
        if (linha.FieldByName(QLatin1String(coluna)).AsString().trimmed().isEmpty()) return false;
    return true;
}

} // namespace

// The bank is chosen in this order: the one stored on this modality row, the supplier's own, then
// that of the entity's active account with the lowest id. With nothing stored, a supplier bank of
// 237 wins over an account at 341. An empty optional means the title was not found; a null
// QVariant inside it means the title exists but none of the three sources has a bank.
std::optional<QVariant> BancoFornecedorPadrao(const db::DataSet &linha) {
    auto q = ConsultaDataBase({
        QStringLiteral("SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO_FORNECEDOR"),
        QStringLiteral("              FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("             WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade"),
        QStringLiteral("               AND ROWNUM = 1),"),
        QStringLiteral("           NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT OUTER JOIN KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
        QStringLiteral("    ON CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ATIVA = 1"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"),
        QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE"),
    });
    q->ParamByName(QStringLiteral("titulo"))
        .SetAsString(linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString());
    // A row not yet stored matches nothing in the subquery, so NVL moves on to the supplier's
    // bank.
    q->ParamByName(QStringLiteral("titulo_modalidade"))
        .SetAsString(linha.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsString());
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    // The outer join can return one line per active account; only the first is read, which is why
    // the query orders by account id.
    return q->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsVariant();
}

// Brings the row and the pages into line with the paying bank: payee bank and its name, then the
// paying bank's name and layout, then the visible page. SpeedButton6Click calls it directly after
// writing a code, so it must not depend on a real focus change.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(ui::TObject *) {
    if (!MainTable || !MainTable->Active()) return;
    db::DataSet &linha = *MainTable;
    auto campo = [&linha](const char *nome) -> db::Field & { return linha.FieldByName(QLatin1String(nome)); };
    const db::Field &banco = campo("CODIGO_BANCO_MODALIDADE");
    // A Null or zero code skips all lookups and the refusal, and only the pages are refreshed.
    if (!banco.IsNull() && banco.AsFloat() != 0) {
        if (emEdicao(linha)) {
            if (const std::optional<QVariant> padrao = BancoFornecedorPadrao(linha)) {
                db::Field &favorecido = campo("CODIGO_BANCO_FORNECEDOR");
                // On a new row the default only fills a Null bank, so 341 already entered stays
                // 341. On a row in Edit it replaces the current value. A read-only column is left
                // alone in both cases.
                if (linha.State() == db::DataSetState::Insert) {
                    if (favorecido.IsNull() && !favorecido.ReadOnly()) favorecido.SetValue(*padrao);
                } else if (!favorecido.ReadOnly()) {
                    favorecido.SetValue(*padrao);
                }
                // Looked up from the column as it now stands, not from the default, so the name
                // matches the code even when the existing bank was kept.
                campo("BANCO_CREDITO")
                    .SetValue(foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                                      QStringLiteral("CODIGO_BANCO"), QString(),
                                                      favorecido.AsVariant()));
            }
        }
        // From here on the bank is the paying one, and both lookups carry kPagador: a bank that
        // exists but takes no electronic remittance yields no layout and is refused like an
        // unknown code.
        const QVariant codigo = banco.AsVariant();
        const QVariant nome = foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                                      QStringLiteral("CODIGO_BANCO"), kPagador, codigo);
        if (emEdicao(linha)) campo("BANCO_MODALIDADE").SetValue(nome);
        const QVariant leiaute =
            foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                    QStringLiteral("CODIGO_BANCO"), kPagador, codigo);
        // Kept on the form because FormShow also reads it when choosing the page state.
        leiaute_pagfor = leiaute.isNull() ? QString() : leiaute.toString();
        if (leiaute_pagfor.trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8("Banco não Localizado! Por favor, verifique!"), ui::TMsgDlgType::mtError,
                           ui::mbOK);
            // Hides the bank pages so that none stays open for a refused bank. Abort leaves the
            // handler by exception, so MostraTabBanco below does not run and the focus has to be
            // set before it.
            for (const char *pagina : kPaginasRecusadas) Componente<ui::TTabSheet>(*this, pagina)->SetTabVisible(false);
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            rtl::Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2KeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    // Goes through the button's Click, so F3 and the mouse share one search path.
    if (Key == ui::VK_F3) SpeedButton6->Click();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(ui::TObject *Sender) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM KOVRA_FIN.Banco"));
    pesquisa.Query->SQL.Add(
        QStringLiteral(" WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch "));
    // Counts from 1 in the SELECT list: column 2 is Codigo_Banco, the value Open returns; swapping
    // the two columns means changing this number.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    // A null result means nothing was chosen, and the row is left untouched, not even put into
    // Edit.
    if (codigo.isNull() || !MainTable || !MainTable->Active()) return;
    // A field can only be written in Edit or Insert, so a row that is merely being browsed is
    // opened for editing first.
    if (!emEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(codigo);
    // Writing the field from code does not fire the edit's exit, so the handler is called here to
    // bring names, layout and pages up to date; it can still refuse the bank and abort.
    DBEdit2Exit(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(ui::TObject *) {
    if (ui::MessageBox(
            QString::fromUtf8("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                              "cadastro do fornecedor?"),
            QString::fromUtf8(".:: Informação ::."), ui::MB_YESNO | ui::MB_ICONINFORMATION) != ui::IDYES)
        return;
    db::DataSet &linha = *MainTable;
    // Decided once, so that the completeness test and the update below follow the same branch. A
    // PIX row written by its key may lack an account; any other row needs bank, agency and
    // account.
    const bool pelaChave = escreveChavePix(linha);
    // Refused before the guard: its own message is the only one the user sees.
    if (!pelaChave && !contaFavorecidoCompleta(linha)) {
        ui::MessageBox(QString::fromUtf8("Atenção! A modalidade não possui banco, agência e conta-corrente do "
                                         "favorecido para atualizar o cadastro do fornecedor. "
                                         "Por favor verifique."),
                       QString::fromUtf8(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        rtl::Abort();
    }
    // Two kinds of failure leave this block differently: an EAbort passes on silently, since its
    // message was already shown, while any other exception is replaced by one general message and
    // then an abort. The EAbort handler must stay first, or the general one could take it and show
    // a second message.
    try {
        if (!pelaChave) {
            AtualizaContaFornecedor();
        } else {
            // The memo's check runs before the key is read into the parameters, so a refused key
            // never reaches the UPDATE.
            DBM_chave_pixExit(Bradesco240.DBM_chave_pix);
            auto q = ConsultaDataBase({QStringLiteral("UPDATE /*PRG #6018 */ kovra_mat.fornecedor "),
                                       QStringLiteral("   SET tipo_chave = :tipo_chave, "),
                                       QStringLiteral("       chave_pix  = :chave_pix "),
                                       QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ")});
            // The supplier comes from the title, not from the modality row; the key and its type
            // come from the row.
            numero(*q, "fornecedor", CodigoFornecedor());
            texto(*q, "tipo_chave", linha.FieldByName(QStringLiteral("tipo_chave")));
            texto(*q, "chave_pix", linha.FieldByName(QStringLiteral("chave_pix")));
            q->ExecSQL();
        }
    } catch (const rtl::EAbort &) {
        throw; // the key check refused after its own message: one refusal, one message
    } catch (const std::exception &) {
        ui::MessageBox(QString::fromUtf8("Não foi possível atualizar os dados no cad. do forncedor!"),
                       QString::fromUtf8(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        rtl::Abort();
    }
}

// Overwrites all five account columns at once, so an empty digit on the row also empties the
// supplier's. The caller must have checked contaFavorecidoCompleta first, because nothing here
// stops a blank bank, agency or account. Errors are not handled here; they go up to the caller's
// try.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    db::DataSet &linha = *MainTable;
    auto campo = [&linha](const char *nome) -> db::Field & { return linha.FieldByName(QLatin1String(nome)); };
    auto q = ConsultaDataBase({QStringLiteral("UPDATE /*PRG #6018 */ kovra_mat.fornecedor "),
                               QStringLiteral("   SET codigo_banco = :banco, "),
                               QStringLiteral("       codigo_agencia = :agencia, "),
                               QStringLiteral("       digito_agencia = :digito_agencia, "),
                               QStringLiteral("       conta_corrente_fornecedor = :conta, "),
                               QStringLiteral("       digito_conta_corrente = :digito_conta "),
                               QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ")});
    numero(*q, "fornecedor", CodigoFornecedor());
    // Bank, agency and account are bound as numbers, while the check digits go as text because a
    // digit may be a letter such as "X".
    numero(*q, "banco", campo("codigo_banco_fornecedor"));
    numero(*q, "agencia", campo("codigo_agencia_fornecedor"));
    texto(*q, "digito_agencia", campo("digito_agencia_fornecedor"));
    numero(*q, "conta", campo("conta_corrente_fornecedor"));
    texto(*q, "digito_conta", campo("digito_conta_fornecedor"));
    q->ExecSQL();
    // Reached only when ExecSQL has returned without raising; a failure goes to the caller's
    // message instead.
    ui::MessageBox(QStringLiteral("Dados atualizados!"), QString::fromUtf8(".:: Advertência ::."),
                   ui::MB_OK | ui::MB_ICONWARNING);
}

} // namespace kf::modality
