// The page of Bradesco PAGFOR file layout (paying bank 237, any layout but "CNAB 240").

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Pagfor.h"

// platform
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/FormasLancamento.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Describes the PAGFOR page as two tables, has MontaPagina turn them into controls, and holds the
// handlers that react to them. Monta must run before LigaEventosPagfor, because the events are
// hung on the pointers that Monta looks up by name. The handlers share MainTable, whose fields
// they read and fill with defaults. On the DOC sheet the exit handlers pass the focus along: from
// the time field to the DOC/TED kind, then to the visible finality group when the finality was
// empty, and from the row's finality to the account type. A tab of kind Outra receives no controls
// beyond those its table rows name.
const AbaPagina kAbas[] = {
    {"TabSheet_cc", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabSheet_doc", "DOC - Documento de Ordem de Crédito", TipoAba::Doc},
    {"TabSheet_terceiro", "Título de Terceiro", TipoAba::Boleto},
    {"TabSheet_ChequeOp", "Cheque OP", TipoAba::Outra},
    {"TabDDA", "Rastreamento de Títulos (DDA)", TipoAba::Outra},
};

// Rows sharing a parent are stacked in this order from top to bottom, and a null parent means the
// page itself above the tabs. A panel must come before the rows that lie on it, as Panel14 does.
// Naming a column here also keeps MontaPagina from generating a control for it on that tab:
// DBEdit19 takes CODIGO_BANCO_FORNECEDOR on TabSheet_cc, while BANCO_CREDITO has no row there and
// is generated.
const LinhaControle kControles[] = {
    {"DBComboBox1", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"DBEdit32", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, nullptr},
    {"DBEdit33", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, nullptr},
    {"DBEdit1", TipoControle::Edit, "VALOR", "Valor", {}, nullptr},
    {"QuarnoDBRadioGroup2", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     nullptr},
    {"DBEdit19", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet_cc"},
    {"SpeedButton2", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet_cc"},
    {"QuarnoDBRadioGroup3", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaBradescoHsbc(),
     "TabSheet_cc"},
    {"Label45", TipoControle::Rotulo, nullptr, "Tipo Documento", {}, "TabSheet_cc"},
    {"QuarnoRadioGroup5", TipoControle::Grupo, "TIPO_DOCUMENTO", "Tipo Documento", listas::TipoDocumentoBradesco(),
     "TabSheet_cc"},
    {"Label3", TipoControle::Rotulo, nullptr, "Hora Consulta Saldo", {}, "TabSheet_cc"},
    {"QuarnoDBDateTimeEdit1", TipoControle::Hora, "HORA_CONSULTA_SALDO", nullptr, {}, "TabSheet_cc"},
    {"DBEdit26", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet_doc"},
    {"SpeedButton3", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet_doc"},
    {"Label2", TipoControle::Rotulo, nullptr, "Hora Consulta Saldo", {}, "TabSheet_doc"},
    {"QuarnoDBDateTimeEdit4", TipoControle::Hora, "HORA_CONSULTA_SALDO", nullptr, {}, "TabSheet_doc"},
    {"QuarnoRadioGroup2", TipoControle::Grupo, "CAMPO_LIVRE", "Tipo DOC/TED", listas::CampoLivreDoc(), "TabSheet_doc"},
    {"QuarnoRadioGroup3", TipoControle::Grupo, "FINALIDADE_DOC", "Finalidade", listas::FinalidadeDocBradesco(),
     "TabSheet_doc"},
    {"QuarnoRadioGroup4", TipoControle::Grupo, "FINALIDADE_DOC", "Finalidade", listas::FinalidadeDocTitulo(),
     "TabSheet_doc", Fonte::Titulo},
    {"QuarnoDBRadioGroup1", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaDoc(), "TabSheet_doc"},
    {"rg_Linha_Barra", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabSheet_terceiro"},
    {"ed_Codigo_Barra", TipoControle::Digitado, nullptr, "Código de Barras", {}, "TabSheet_terceiro"},
    {"edBanco", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet_terceiro"},
    {"B_Banco_Pagfor", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet_terceiro"},
    {"lbbanco", TipoControle::Rotulo, nullptr, nullptr, {}, "TabSheet_terceiro"},
    {"dbtTipoCodBar", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabSheet_terceiro"},
    {"psqTipoCodBar", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabSheet_terceiro"},
    {"lblTipoCodBar", TipoControle::Rotulo, nullptr, nullptr, {}, "TabSheet_terceiro"},
    {"lb_Linha_Barra", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabSheet_terceiro"},
    {"SpeedButton1", TipoControle::Botao, nullptr, "Limpar", {}, "TabSheet_terceiro"},
    {"Panel14", TipoControle::Painel, nullptr, nullptr, {}, "TabDDA"},
    {"dbeMoedaDDA", TipoControle::Edit, "MOEDA", "Moeda", {}, "Panel14"},
    {"dbeCampoLivreDDA", TipoControle::Edit, "CAMPO_LIVRE", "Campo Livre", {}, "Panel14"},
    {"dbeDigitoCodBarDDA", TipoControle::Edit, "DIGITO_CODIGO_BARRA", "Dígito Código Barras", {}, "Panel14"},
    {"dbeReconhecimentoDividaDDA", TipoControle::Edit, "RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida", {}, "Panel14"},
    {"dbeMotivoAlegacaoDDA", TipoControle::Edit, "CODIGO_MOTIVO_ALEGACAO", "Motivo Alegação", {}, "Panel14"},
    {"ComLed1", TipoControle::Luz, nullptr, nullptr, {}, "TabSheet_terceiro"},
    {"lblCodBarBrd", TipoControle::Rotulo, nullptr, "Leitor CodBar desativado", {}, "TabSheet_terceiro"},
    {"SpeedButton5", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabSheet_terceiro"},
    {"DBEdit115", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDDA"},
    {"SpeedButton4", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDDA"},
    {"cxDBRadioGroup10", TipoControle::GrupoCx, "TIPO_CONTA", "Tipo Conta", listas::TipoContaBradescoHsbc(), "TabDDA"},
    {"cxDBRadioGroup18", TipoControle::GrupoCx, "TIPO_DOCUMENTO", "Tipo Documento", listas::TipoDocumentoBradesco(),
     "TabDDA"},
    {"Edit1", TipoControle::Edit, "INSTRUCAO", "Instrução", {}, "TabSheet_ChequeOp"},
};

} // namespace

// The definition is built on the first call, and later calls return the same object, so the
// reference stays good for the whole run.
const DefinicaoPagina &DefinicaoPagfor() {
    // The two lists serve the columns that kControles leaves out. FINALIDADE_DOC has no row on
    // TabSheet_cc, so its generated group takes finalidadeCredito; the DOC sheet has its own rows
    // for that column and doesn't use the list.
    static const DefinicaoPagina d = {
        237,
        "TabBradesco",
        "Bradesco",
        "PageControl2",
        kAbas,
        kControles,
        {.tipoConta = listas::TipoContaBradescoHsbc(), .finalidadeCredito = listas::FinalidadeDocBradesco()}};
    return d;
}

// Builds the page inside PageControl1 and then fills the typed pointers. The form's data sources
// must already exist, since the controls are bound to them while they are created.
void PaginaPagfor::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast assigns the base part alone: sheet, tab control and tabs come from MontaPagina, and
    // the pointers declared in PaginaPagfor are left for the lookups below.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoPagfor(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // Each name must match a row of kControles, and the type asked for must be the one cria makes
    // for that row's kind, for example Hora and TDBTimeEdit. Renaming a row means renaming it here
    // too, because the handlers use these pointers without testing them.
    DBComboBox1 = Componente<ui::TDBComboBox>(f, "DBComboBox1");
    DBEdit19 = Componente<ui::TDBEdit>(f, "DBEdit19");
    DBEdit26 = Componente<ui::TDBEdit>(f, "DBEdit26");
    QuarnoDBDateTimeEdit1 = Componente<ui::TDBTimeEdit>(f, "QuarnoDBDateTimeEdit1");
    QuarnoDBDateTimeEdit4 = Componente<ui::TDBTimeEdit>(f, "QuarnoDBDateTimeEdit4");
    QuarnoDBRadioGroup1 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup1");
    QuarnoDBRadioGroup3 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup3");
    QuarnoRadioGroup4 = Componente<ui::TDBRadioGroup>(f, "QuarnoRadioGroup4");
    QuarnoRadioGroup2 = Componente<ui::TDBRadioGroup>(f, "QuarnoRadioGroup2");
    QuarnoRadioGroup3 = Componente<ui::TDBRadioGroup>(f, "QuarnoRadioGroup3");
    DBEdit32 = Componente<ui::TDBEdit>(f, "DBEdit32");
    edBanco = Componente<ui::TDBEdit>(f, "edBanco");
    ed_Codigo_Barra = Componente<ui::TEdit>(f, "ed_Codigo_Barra");
    rg_Linha_Barra = Componente<ui::TRadioGroup>(f, "rg_Linha_Barra");
    // The table row gives this list no items. They must come from the same list, in the same
    // order, as the one DBComboBox1Change reads, because that handler finds the chosen item by its
    // position.
    DBComboBox1->SetItems(TextosDaLista(FormasLancamentoPagfor()));
    // The builder puts no limit on a typed field, so the limit is set here. It counts characters,
    // so separators typed between the digits use it up too.
    ed_Codigo_Barra->SetMaxLength(47);
}

// Call this after Monta, since the Pagfor pointers are null until then.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosPagfor() {
    Pagfor.DBComboBox1->OnChange = [this](ui::TObject *s) { DBComboBox1Change(s); };
    // The favoured party's name field of three other pages shares this handler. They are looked up
    // by name and may be absent, so a missing one is skipped; those pages have to be built before
    // this runs for their fields to be wired.
    for (const char *nome : {"DBEdit32", "dbeFavorecidoSofisa", "dbeFavorecidoBanrisul", "dbeFavorecidoSafra"})
        if (auto *e = Componente<ui::Control>(*this, nome)) e->OnExit = [this](ui::TObject *s) { DBEdit32Exit(s); };
    Pagfor.QuarnoRadioGroup2->OnClick = [this](ui::TObject *s) { QuarnoRadioGroup2Click(s); };
    Pagfor.QuarnoRadioGroup2->OnExit = [this](ui::TObject *s) { QuarnoRadioGroup2Exit(s); };
    Pagfor.QuarnoRadioGroup3->OnExit = [this](ui::TObject *s) { QuarnoRadioGroup3Exit(s); };
    Pagfor.QuarnoDBDateTimeEdit4->OnExit = [this](ui::TObject *s) { QuarnoDBDateTimeEdit4Exit(s); };
    Pagfor.rg_Linha_Barra->OnClick = [this](ui::TObject *s) { rg_Linha_BarraClick(s); };
}

// The layout of the typed code names it in the label; the grid follows, through the boleto bank's
// leave where there is a bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick(ui::TObject *Sender) {
    // With no option chosen the index is negative, and the range test below then leaves the
    // label's text alone.
    const int item = Pagfor.rg_Linha_Barra->ItemIndex();
    if (item >= 0 && item < Pagfor.rg_Linha_Barra->Items().size())
        if (auto *rotulo = Componente<ui::Control>(*this, "lb_Linha_Barra"))
            rotulo->SetCaption(Pagfor.rg_Linha_Barra->Items().at(item));
    // The label has changed by now even without an open dataset; the steps below read a field of
    // the current row and need one.
    if (!MainTable || !MainTable->Active()) return;
    if (MainTable->FieldByName(QStringLiteral("codigo_banco_fornecedor")).IsNull())
        CarregaCamposBoleto();
    else
        edBancoExit(Sender);
}

// The forma de lançamento: the item's code and the page's sheet and controls for it.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(ui::TObject *) {
    const ListaFormaLancamento &lista = FormasLancamentoPagfor();
    // A position without an item gives null, and then neither the row nor the page is touched.
    if (const ItemFormaLancamento *item = ItemNaPosicao(lista, Pagfor.DBComboBox1->ItemIndex()))
        EscolheFormaLancamento(*this, lista, *item);
}

// The list changes with the mouse only.

void TF_Titulo_Pagar_Detalhe_Modalidade::EstadoPaginaPagfor() {
    if (!MainTable || !MainTable->Active()) return;
    // The state comes from the code stored in the row, not from the combo's position, so the page
    // can be brought in line with a row that was just loaded.
    ExibeFormaLancamento(*this, FormasLancamentoPagfor(),
                         MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString());
}

// A favoured party's name makes it a person, whatever it was.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit(ui::TObject *) {
    if (!MainTable || !MainTable->Active()) return;
    // An empty name leaves the stored kind of person as it is, so clearing the field resets
    // nothing.
    if (!MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).AsString().isEmpty())
        MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("F"));
}

// The DOC/TED sheet: the kind "D" (same holder) offers the title's own finality, any other the row's.
void TF_Titulo_Pagar_Detalhe_Modalidade::QuarnoRadioGroup2Click(ui::TObject *) {
    // The test goes by position, so the second entry of listas::CampoLivreDoc() has to remain the
    // kind "D". With nothing chosen the index isn't 1, and the row's finality group is shown.
    const bool mesmaTitularidade = Pagfor.QuarnoRadioGroup2->ItemIndex() == 1;
    // The two groups both stand for FINALIDADE_DOC, one bound to the row and the other to the
    // title. They are switched as a pair so that one of them is on view at a time, which
    // QuarnoRadioGroup2Exit relies on when it picks where to go.
    Pagfor.QuarnoRadioGroup3->SetVisible(!mesmaTitularidade);
    Pagfor.QuarnoRadioGroup4->SetVisible(mesmaTitularidade);
}

// Acts on an empty finality alone: it stores "1" and takes the user to the finality group to
// confirm or change it. Where a value is present, the focus goes wherever the user was heading.
void TF_Titulo_Pagar_Detalhe_Modalidade::QuarnoRadioGroup2Exit(ui::TObject *) {
    db::Field &finalidade = MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC"));
    if (!finalidade.IsNull()) return;
    finalidade.SetAsString(QStringLiteral("1"));
    ui::WinControl *proximo = Pagfor.QuarnoRadioGroup3->Visible()
                                  ? static_cast<ui::WinControl *>(Pagfor.QuarnoRadioGroup3)
                                  : Pagfor.QuarnoRadioGroup4;
    // The target may be unable to take the focus at this moment, so it is asked first; the default
    // stays stored either way.
    if (proximo->CanFocus()) proximo->SetFocus();
}

// Supplies the account type on leaving the finality. A null one becomes "01" and the focus moves
// to the account group, while a stored "02" returns at the test and nothing moves.
void TF_Titulo_Pagar_Detalhe_Modalidade::QuarnoRadioGroup3Exit(ui::TObject *) {
    db::Field &conta = MainTable->FieldByName(QStringLiteral("TIPO_CONTA"));
    const QString tipo = conta.AsString();
    if (!conta.IsNull() && tipo != QLatin1String("1") && tipo != QLatin1String("2")) return;
    conta.SetAsString(QStringLiteral("01"));
    if (Pagfor.QuarnoDBRadioGroup1->CanFocus()) Pagfor.QuarnoDBRadioGroup1->SetFocus();
}

// Leaving the time field makes sure the DOC/TED kind is "C" or "D": null or any other value
// becomes "C", and a stored "D" is kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::QuarnoDBDateTimeEdit4Exit(ui::TObject *) {
    db::Field &livre = MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE"));
    const QString tipo = livre.AsString();
    if (livre.IsNull() || (tipo != QLatin1String("C") && tipo != QLatin1String("D")))
        livre.SetAsString(QStringLiteral("C"));
    // The focus moves to the kind group whether or not the value was changed. Leaving that group
    // then runs QuarnoRadioGroup2Exit, which sees to the finality.
    if (Pagfor.QuarnoRadioGroup2->CanFocus()) Pagfor.QuarnoRadioGroup2->SetFocus();
}

} // namespace kf::modality
