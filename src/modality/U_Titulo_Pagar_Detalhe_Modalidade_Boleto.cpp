// The boleto-field grid of the slip sheets, the split of a boleto's bar code or typeable line into
// the modality row by the bank's field layout, and the boleto bar-code edits of the pages.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/Dialogs.h"

// this subsystem
#include "modality/CodigoBarras.h"

#include <algorithm>
#include <memory>

namespace kf::modality {

namespace {

// The controls of each paying bank's slip sheet: the bar-code edit, the layout group, the grid of
// the layout's fields with its value edit, and the sheet that holds the grid.
struct ControlesBoleto {
    // Compared with CODIGO_BANCO_MODALIDADE of the current row. The number alone is not a key,
    // since 237 has two entries.
    int banco;
    bool cnab240; // bank 237: the CNAB 240 page's controls, else the file layout's
    // The edit, the group and the sheet are looked up by these names, while the grid and its value
    // edit are created under theirs by MontaGradesBoleto.
    const char *edit, *grupo, *grade, *valor, *folha;
};
constexpr ControlesBoleto kControles[] = {
    {1, false, "edtCodBarBB", "rgTipoLayoutBB", "DBCtrlGrid3", "dbeCampoBoletoBB", "TabDupBancariaBB"},
    {33, false, "edtCodBarSantander", "rgTipoLayoutSantander", "DBCtrlGrid6", "dbeCampoBoletoSantander",
     "TabDupBancariaSantander"},
    {41, false, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "DBCtrlGrid10", "edtBanrisulCampoCodBarraTT",
     "tabBanrisulTT"},
    {237, false, "ed_Codigo_Barra", "rg_Linha_Barra", "DBCtrlGrid1", "dbeCampoBoletoBrd", "TabSheet_terceiro"},
    {237, true, "edtCodBarBradesco", "rgTipoLayoutBradesco", "DBCtrlGrid7", "DBEdit157", "TabDupBancariaBradesco"},
    {341, false, "edtCodBarItau", "rgTipoLayoutItau", "DBCtrlGrid5", "dbeCampoBoletoItau", "TabDupBancariaItau"},
    {356, false, "edtCodBarReal", "rgTipoLayoutReal", "DBCtrlGrid4", "dbeCampoBoletoReal", "TabDupBancariaReal"},
    {399, false, "edtCodBarHSBC", "rgTipoLayoutHSBC", "DBCtrlGrid2", "dbeCampoBoletoHSBC", "TabSheet2"},
    {409, false, "edtCodBarUnb", "rgTipoLayoutUnb", "dbCtrlGrdUnb", "dbeCampoBoletoUnb", "TabDupBancariaUnb"},
    {422, false, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "grdSafraCodigoBarras", "edtSafraCampoCodBarraTT",
     "tabSafraTitulo"},
    {637, false, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "DBCtrlGrid9", "edtSofisaCampoCodBarraTT",
     "tabSofisaTT"},
    {745, false, "edtCodBarCtb", "rgTipoLayoutCtb", "dbCtrlGrdCtb", "dbeCampoBoletouCtb", "TabDupBancariaCtb"},
    {756, false, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBCtrlGrid8", "DBEdit184", "TbSDupBancariaSicoob"},
};

// The edits of the boleto bar-code family: which forma-de-lançamento codes are checked (a list
// compared code by code, or a text the code is found in), the payee bank edit that must be filled
// first, and whether a passed check writes CODIGO_BARRA_BOLETO.
struct MembroCodBar {
    int banco;
    const char *edit;
    // Exactly one of codigos and grupoCodigos is set in each entry, and CodBarBoletoExit picks the
    // comparison by testing this one for null.
    const char *codigos;      // "13 19 28" compared whole; nullptr: see grupoCodigos
    const char *grupoCodigos; // a code found in this text is checked
    const char *bancoBoleto;  // nullptr: none
    bool gravaCodigoBarra;
    const char *limpa; // the clear button; nullptr: none
};
// Entries are found by the edit or by the clear button, not by the bank, so the two edits of bank
// 237 can have different codes: 19, 30 and 31 for one, 31 alone for the other.
constexpr MembroCodBar kFamilia[] = {
    {745, "edtCodBarCtb", "081", nullptr, nullptr, false, "SpeedButton20"},
    {341, "edtCodBarItau", "13 19 28 30 31", nullptr, nullptr, false, "SpeedButton22"},
    {33, "edtCodBarSantander", "11 30 31", nullptr, nullptr, true, "SpeedButton23"},
    {237, "edtCodBarBradesco", "19 30 31", nullptr, nullptr, false, "SpeedButton26"},
    {756, "EdtCodBarraSicoob", nullptr, "30, 31", "DBEdtCodBancoFornSicoob", false, "SpBCodigoBarraSicoob"},
    {422, "edtSafraCodBarraTT", nullptr, "CAB, COB", "edtSafraBancoFornecedorTT", false, "btnSafraCodBarraLimpa"},
    {637, "edtSofisaCodBarraTT", nullptr, "30, 31", "edtSofisaBancoFornecedorTT", false, "btnSofisaCodBarraLimpa"},
    {41, "edtBanrisulCodBarraTT", nullptr, "30, 31", "edtBanrisulBancoFornecedorTT", false, "btnBanrisulCodBarraLimpa"},
    {1, "edtCodBarBB", "30 31", nullptr, nullptr, false, "btnApagaCodBarBB"},
    {356, "edtCodBarReal", "30 31", nullptr, nullptr, false, "SpeedButton16"},
    {409, "edtCodBarUnb", "30 31", nullptr, nullptr, false, "SpeedButton18"},
    {399, "edtCodBarHSBC", "31", nullptr, nullptr, false, "SpeedButton12"},
    {237, "ed_Codigo_Barra", "31", nullptr, nullptr, false, "SpeedButton1"},
};

// The layout groups whose click names the kind of code in the label over the bar-code edit.
struct RotuloDoGrupo {
    const char *grupo, *rotulo;
};
// rg_Linha_Barra has no entry here, so a click on it changes no label and just reloads the grid.
constexpr RotuloDoGrupo kRotulos[] = {
    {"rgTipoLayoutCtb", "lblCodBarCtb"},         {"rgTipoLayoutItau", "lblCodBarItau"},
    {"rgTipoLayoutBradesco", "Label230"},        {"rgTipoLayoutSantander", "lblCodBarSantander"},
    {"RdGTipoLayoutSicoob", "Label296"},         {"rgpBanrisulTipoLayout", "lblBanrisulCodBarras"},
    {"rgpSafraTipoLayout", "lblSafraCodBarras"}, {"rgpSofisaTipoLayout", "lblSofisaCodBarras"},
    {"rgTipoLayoutBB", "lblCodBarBB"},           {"rgTipoLayoutReal", "lblCodBarReal"},
    {"rgTipoLayoutUnb", "lblCodBarUnb"},         {"rgTipoLayoutHSBC", "Label20"},
};

// Whether the code is one of the list's ("13 19 28"), compared whole.
bool naLista(const QString &codigo, const char *lista) {
    // Splitting first keeps part of a code from matching: "3" is not found in "30 31". An empty
    // code matches nothing, because empty parts are dropped.
    return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts).contains(codigo);
}

// Decides both how a column is formatted for the grid and the numeric flag its layout entry
// carries into the split. A column of another type, such as a date, counts as not numeric.
bool numerico(const db::Field &f) { return f.DataType() == db::FieldType::Float || f.DataType() == db::FieldType::BCD; }

// A text literal of the grid's SQL.
QString literal(const QString &texto) {
    // The values go into the SQL text itself and not through parameters, so each quote is doubled:
    // D'AVILA becomes D''AVILA. Without this a quote in a description or value would end the
    // literal early.
    QString t = texto;
    return t.replace(u'\'', QStringLiteral("''"));
}

// One row of the grid from the template, its three markers replaced in one pass.
QString linhaDaGrade(const QString &modelo, const QString &descricao, const QString &valor, const QString &nome) {
    const std::pair<QString, QString> marcas[] = {{QStringLiteral("/*DESCRICAO_CAMPO*/"), literal(descricao)},
                                                  {QStringLiteral("/*VALOR_CAMPO*/"), literal(valor)},
                                                  {QStringLiteral("/*NOME_CAMPO*/"), literal(nome)}};
    QString out;
    qsizetype i = 0;
    while (i < modelo.size()) {
        bool trocou = false;
        for (const auto &[marca, texto] : marcas)
            if (modelo.mid(i, marca.size()) == marca) {
                out += texto;
                i += marca.size();
                trocou = true;
                break;
            }
        if (!trocou) out += modelo[i++];
    }
    return out;
}

} // namespace

// The page's controls for the row's paying bank; nullptr for a bank without a slip sheet.
static const ControlesBoleto *controlesDoBanco(const TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    if (!f.MainTable || !f.MainTable->Active()) return nullptr;
    const int banco = f.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    // The layout matters for bank 237 alone: "CNAB 240" selects its second entry and any other
    // text the first. Other banks match on the number.
    const bool cnab240 = f.leiaute_pagfor == QLatin1String("CNAB 240");
    for (const ControlesBoleto &c : kControles)
        if (c.banco == banco && (banco != 237 || c.cnab240 == cnab240)) return &c;
    return nullptr;
}

// Adds one grid to each slip sheet found on the form, so the pages have to be mounted before it
// runs. All the grids share DS_Grid and so show the same Q_Grid rows, whichever bank is current. A
// second call would create the grids again under the same names.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGradesBoleto() {
    for (const ControlesBoleto &c : kControles) {
        auto *folha = Componente<ui::WinControl>(*this, c.folha);
        if (!folha) continue;
        // Below the sheet's other controls.
        int topo = 8;
        // Finds the lowest bottom edge on the sheet and leaves 8 pixels under it: a control at Top
        // 120 with Height 21 puts the grid at 149. An empty sheet keeps 8.
        for (int i = 0; i < folha->ControlCount(); ++i)
            topo = std::max(topo, folha->Controls(i)->Top() + folha->Controls(i)->Height() + 8);
        auto *grade = new ui::TDBCtrlGrid(this); // the form frees the grid and its edits
        grade->SetName(QLatin1String(c.grade));
        grade->SetParent(folha);
        grade->SetBounds(8, topo, 600, 4 * 30);
        grade->SetRowCount(4);
        grade->SetDataSource(DS_Grid);
        auto *descricao = new ui::TDBEdit(this);
        // The grid's name is put in front because all these edits belong to the same form, where
        // component names have to be unique.
        descricao->SetName(QLatin1String(c.grade) + QStringLiteral("_DESCRICAO_CAMPO"));
        descricao->SetParent(grade);
        descricao->SetBounds(4, 4, 300, 21);
        descricao->SetReadOnly(true);
        descricao->SetTabStop(false);
        descricao->SetDataSource(DS_Grid);
        descricao->SetDataField(QStringLiteral("DESCRICAO_CAMPO"));
        auto *valor = new ui::TDBEdit(this);
        valor->SetName(QLatin1String(c.valor));
        valor->SetParent(grade);
        valor->SetBounds(310, 4, 260, 21);
        valor->SetDataSource(DS_Grid);
        valor->SetDataField(QStringLiteral("VALOR_CAMPO"));
    }
}

// The grid's events; the edits, buttons and groups of the family take theirs from the form's table.
// Each bar-code edit takes at most a typeable line's 47 characters.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosBoleto() {
    for (const MembroCodBar &m : kFamilia)
        if (auto *edit = Componente<ui::TCustomEdit>(*this, m.edit)) edit->SetMaxLength(47);
    Q_Grid->BeforeInsert = [this](db::DataSet *d) { Q_GridBeforeInsert(d); };
    Q_Grid->BeforeScroll = [this](db::DataSet *d) { Q_GridBeforeScroll(d); };
    Q_Grid->AfterScroll = [this](db::DataSet *d) { Q_GridAfterScroll(d); };
    LigaEventos();
}

// Leaving the value edit stores just the grid row the cursor is on.
void TF_Titulo_Pagar_Detalhe_Modalidade::CampoBoletoExit(ui::TObject *) { SetaValorCampoBoleto(false); }

// The grid never gains rows from the user; moving through it writes the row it leaves and the row
// it reaches.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(db::DataSet *) { rtl::Abort(); }
// The cursor is still on the old row at this point, so its value reaches the modality row before
// Q_Grid moves away.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll(db::DataSet *) { SetaValorCampoBoleto(false); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll(db::DataSet *) { SetaValorCampoBoleto(false); }

// Rebuilds the grid as a query made of literals, one select for each field of the layout, filled
// with the current values of the modality row. Without a layout group or a bar-code type it
// returns before touching the grid; when the layout has no fields the grid is left closed.
void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto() {
    const ControlesBoleto *c = controlesDoBanco(*this);
    auto *grupo = c ? Componente<ui::TCustomRadioGroup>(*this, c->grupo) : nullptr;
    if (!grupo) return;
    const db::Field &tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    if (tipo.IsNull()) return;
    db::Query campos;
    campos.SetDatabaseName(db::kQueryDatabase);
    // The nvl lets configuration rows without a type answer for type 0. The distinct gives a field
    // one grid row even if the layout lists it several times under the same description.
    campos.SQL.Assign({QStringLiteral("select distinct /*PRG #6018 */ DESCRICAO, NOME_CAMPO"),
                       QStringLiteral("from kovra_fin.V_Config_Boleto"),
                       QStringLiteral("where nvl(Id_Tipo_CodBar, 0) = :id_tipo_codbar"),
                       QStringLiteral("and Tipo = :tipo")});
    campos.ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(tipo.AsVariant());
    // The position of the chosen item is itself the key to the layout: item 1 is the typeable
    // line, as in CodBarBoletoExit.
    campos.ParamByName(QStringLiteral("tipo")).SetAsInteger(grupo->ItemIndex());
    campos.Open();
    // Closed ahead of the empty test, so rows of the previous layout do not stay on screen and
    // SetaValorCampoBoleto finds nothing to write.
    Q_Grid->Close();
    if (campos.IsEmpty()) return;
    QStringList linhas;
    for (; !campos.Eof(); campos.Next()) {
        const QString nome = campos.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        const db::Field &coluna = MainTable->FieldByName(nome);
        // Numbers lose trailing zeros, so 150.00 shows as 150 and 12.50 with one decimal. A null
        // number takes the AsString branch and does not turn into 0.
        QString valor = numerico(coluna) && !coluna.IsNull()
                            ? rtl::FormatFloat(QStringLiteral("0.##"), coluna.AsFloat())
                            : coluna.AsString();
        // SetaValorCampoBoleto relies on this blank and turns it back into null for columns that
        // hold neither text nor memo.
        if (valor.isEmpty()) valor = QStringLiteral(" ");
        const QString linha =
            linhaDaGrade(SQL_Boleto, campos.FieldByName(QStringLiteral("DESCRICAO")).AsString(), valor, nome);
        // The first select stands alone and each later one brings its own UNION ALL, so three
        // fields give three lines with two joins.
        linhas << (linhas.isEmpty() ? linha : QStringLiteral(" UNION ALL ") + linha);
    }
    Q_Grid->SQL.Assign(linhas);
    Q_Grid->Open();
}

// Copies grid values into the columns named by NOME_CAMPO. It does nothing unless the modality row
// is already being edited or inserted, so browsing the grid never starts an edit.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!MainTable || !MainTable->IsEditOrInsert()) return;
    if (!Q_Grid->Active() || Q_Grid->IsEmpty()) return;
    const auto escreve = [this] {
        const QString nome = Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        if (nome.isEmpty()) return;
        db::Field &coluna = MainTable->FieldByName(nome);
        const QString valor = Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
        // The blank the grid shows for an empty column leaves a number or date column empty.
        if (coluna.DataType() != db::FieldType::String && coluna.DataType() != db::FieldType::Memo &&
            valor.trimmed().isEmpty())
            coluna.Clear();
        else
            coluna.SetAsString(valor);
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // This walk fires the scroll handlers, which write the same rows again but do not move the
    // cursor, so there is no endless recursion. Q_Grid ends past its last row and is not moved
    // back.
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
}

// Reads the layout for the row's type and the chosen item, checks the text's length against it,
// splits the text and stores the pieces, then reloads the grid. The bank, its edit and its group
// come from the current row.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const ControlesBoleto *c = controlesDoBanco(*this);
    auto *edit = c ? Componente<ui::TCustomEdit>(*this, c->edit) : nullptr;
    auto *grupo = c ? Componente<ui::TCustomRadioGroup>(*this, c->grupo) : nullptr;
    if (!edit || !grupo) return;
    const QString texto = edit->Text();
    // A lone "!" counts as no code, the same test CodBarBoletoKeyDown makes.
    if (texto.isEmpty() || texto == QLatin1String("!")) return;
    try {
        auto campos = std::make_unique<db::Query>();
        campos->SetDatabaseName(db::kQueryDatabase);
        campos->SQL.Assign({QStringLiteral("select /*PRG #6018 */ *"), QStringLiteral("from kovra_fin.V_Config_Boleto"),
                            QStringLiteral("where Id_Tipo_CodBar = :id_tipo_codbar"),
                            QStringLiteral("and Tipo = :tipo"), QStringLiteral("order by Ordem")});
        campos->ParamByName(QStringLiteral("id_tipo_codbar"))
            .SetValue(MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant());
        campos->ParamByName(QStringLiteral("tipo")).SetAsInteger(grupo->ItemIndex());
        campos->Open();
        // Everything is read, resolved and computed before the row changes: a failure changes nothing.
        std::vector<CampoLeiauteCodBar> leiaute;
        std::vector<db::Field *> colunas;
        for (; !campos->Eof(); campos->Next()) {
            // Resolved here so that a configured name with no matching column fails while the row
            // is still intact. The references stay usable for the clearing and restoring below.
            db::Field &coluna = MainTable->FieldByName(campos->FieldByName(QStringLiteral("NOME_CAMPO")).AsString());
            colunas.push_back(&coluna);
            leiaute.push_back({coluna.FieldName(), int(campos->FieldByName(QStringLiteral("POSICAO")).AsInteger()),
                               int(campos->FieldByName(QStringLiteral("TAMANHO")).AsInteger()), numerico(coluna)});
        }
        campos.reset();
        // A returned text is the refusal shown to the user. The Abort then passes through the
        // outer catch, which reloads the grid, and goes on to stop the caller as well.
        if (const auto curto = VerificaTamanhoLeiaute(texto, leiaute)) {
            ui::MessageDlg(*curto, ui::TMsgDlgType::mtError, ui::mbOK);
            rtl::Abort();
        }
        const auto valores = DivideCodigoBoleto(texto, leiaute);
        // As they were, should a column refuse its value.
        std::vector<QVariant> antes;
        // All values are read before the first Clear, so a column listed twice in the layout still
        // gets its original value back.
        for (db::Field *f : colunas) antes.push_back(f->AsVariant());
        try {
            // Every layout column is emptied first, so one that gets no piece from this code does
            // not keep the value of an earlier one.
            for (db::Field *f : colunas) f->Clear();
            for (const auto &[nome, valor] : valores) MainTable->FieldByName(nome).SetAsVariant(valor);
        } catch (...) {
            for (std::size_t i = 0; i < colunas.size(); ++i) colunas[i]->SetAsVariant(antes[i]);
            throw;
        }
    } catch (...) {
        // The grid is reloaded on failure too, so it shows what the row really holds before the
        // error goes on to the caller.
        CarregaCamposBoleto();
        throw;
    }
    CarregaCamposBoleto();
}

// The bar-code edit family.

static const MembroCodBar *membroDoEdit(const ui::TObject *edit, TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Without this test a null sender would equal the null that FindComponent gives for an edit
    // missing from the form, and the wrong entry would match.
    if (!edit) return nullptr;
    for (const MembroCodBar &m : kFamilia)
        if (f.FindComponent(QLatin1String(m.edit)) == edit) return &m;
    return nullptr;
}

// The order is payee bank, then the check of the code, then the optional write of
// CODIGO_BARRA_BOLETO, and last the split. Each refusal aborts, so a rejected code never reaches
// the columns.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoExit(ui::TObject *Sender) {
    const MembroCodBar *m = membroDoEdit(Sender, *this);
    auto *edit = dynamic_cast<ui::TCustomEdit *>(Sender);
    const ControlesBoleto *c = controlesDoBanco(*this);
    auto *grupo = c ? Componente<ui::TCustomRadioGroup>(*this, c->grupo) : nullptr;
    if (!m || !edit || !grupo || !MainTable) return;
    const QString texto = edit->Text();
    if (m->bancoBoleto) {
        auto *banco = Componente<ui::TCustomEdit>(*this, m->bancoBoleto);
        // The bank is demanded only once a code has been typed, so the user can pass through an
        // empty edit.
        if (banco && banco->Text().trimmed().isEmpty() && !texto.isEmpty()) {
            ui::MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
                           QString::fromUtf8(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
            if (banco->CanFocus()) banco->SetFocus();
            rtl::Abort();
        }
    }
    const QString modalidade = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    // With "CAB, COB" the code COB is checked and a code such as TED is not. The empty test is
    // needed because an empty text is found in any string.
    const bool verifica = m->codigos ? naLista(modalidade, m->codigos)
                                     : !modalidade.isEmpty() && QLatin1String(m->grupoCodigos).contains(modalidade);
    // Anything but item 1 is treated as a bar code, including -1 when no item is chosen.
    const auto tipo = grupo->ItemIndex() == 1 ? TipoLeiauteCodBar::LinhaDigitavel : TipoLeiauteCodBar::CodigoBarra;
    if (verifica && !texto.isEmpty()) {
        if (const auto recusa = VerificaCodigoBoleto(texto, tipo)) {
            ui::MessageDlg(*recusa, ui::TMsgDlgType::mtError, ui::mbOK);
            if (edit->CanFocus()) edit->SetFocus();
            rtl::Abort();
        }
        // Set for the edit of bank 33 alone. A typeable line is converted first, so the column
        // receives the bar-code form in both cases.
        if (m->gravaCodigoBarra)
            MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                .SetAsString(tipo == TipoLeiauteCodBar::LinhaDigitavel ? ConverteLinhaDigitavel(texto) : texto);
    }
    // A typeable line is split on leaving the edit, as if Enter had been pressed, even when its
    // modality is not checked. The key needs a variable because the handler takes it by reference.
    // A bar code is not split here but by a real Enter.
    if (tipo == TipoLeiauteCodBar::LinhaDigitavel) {
        ui::Word enter = ui::VK_RETURN;
        CodBarBoletoKeyDown(Sender, enter, 0);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState) {
    auto *edit = dynamic_cast<ui::TCustomEdit *>(Sender);
    if (Key != ui::VK_RETURN || !edit) return;
    if (!edit->Text().isEmpty() && edit->Text() != QLatin1String("!")) SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarBoletoClick(ui::TObject *Sender) {
    if (!Sender) return;
    for (const MembroCodBar &m : kFamilia) {
        // Entries without a button are passed over before the lookup, as there is no name to
        // search for.
        if (!m.limpa || FindComponent(QLatin1String(m.limpa)) != Sender) continue;
        auto *edit = Componente<ui::TCustomEdit>(*this, m.edit);
        if (!edit) return;
        // Only the edit's text is cleared; columns already filled from the code keep their values.
        edit->SetText(QString());
        if (edit->CanFocus()) edit->SetFocus();
        return;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutBoletoClick(ui::TObject *Sender) {
    auto *grupo = dynamic_cast<ui::TCustomRadioGroup *>(Sender);
    if (!grupo) return;
    for (const RotuloDoGrupo &r : kRotulos) {
        if (FindComponent(QLatin1String(r.grupo)) != Sender) continue;
        auto *rotulo = Componente<ui::Control>(*this, r.rotulo);
        const int item = grupo->ItemIndex();
        // The bounds test covers a group with no item chosen, where ItemIndex is -1 and the label
        // keeps its caption.
        if (rotulo && item >= 0 && item < grupo->Items().size()) rotulo->SetCaption(grupo->Items().at(item));
    }
    // The chosen item selects the layout, so the grid has to be rebuilt even if no label was
    // found. It uses the group of the row's bank, which need not be the one clicked.
    CarregaCamposBoleto();
}

} // namespace kf::modality
