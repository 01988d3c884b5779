// Builds a bank page of the modality editor from its table.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/serial/CPortCtl.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

#include <QHash>

#include <algorithm>

namespace kf::modality {

namespace {

// Turns a bank's DefinicaoPagina into live controls on the form. MontaPagina creates the sheet,
// its inner tab control and the tabs, then the rows the definition spells out, then the columns
// still missing on the page and on each tab. ColunasDaAba says which columns a kind of tab shows,
// from the arrays below, and controleDaColuna picks the control and items for each. Both the
// spelt-out and the generated controls go through cria, which stacks them with one Cursor per
// parent. The explicit rows must come first, because they decide which columns are left to
// generate. The order within an array is the order on the screen.
constexpr const char *kCredito[] = {"CODIGO_BANCO_FORNECEDOR",
                                    "BANCO_CREDITO",
                                    "CODIGO_AGENCIA_FORNECEDOR",
                                    "DIGITO_AGENCIA_FORNECEDOR",
                                    "CONTA_CORRENTE_FORNECEDOR",
                                    "DIGITO_CONTA_FORNECEDOR",
                                    "TIPO_CONTA",
                                    "CODIGO_COMPENSACAO",
                                    "FINALIDADE_DOC"};
// Differs from the credit list in one place: CAMPO_LIVRE, the kind of DOC/TED, stands where that
// one has CODIGO_COMPENSACAO.
constexpr const char *kDoc[] = {"CODIGO_BANCO_FORNECEDOR",
                                "BANCO_CREDITO",
                                "CODIGO_AGENCIA_FORNECEDOR",
                                "DIGITO_AGENCIA_FORNECEDOR",
                                "CONTA_CORRENTE_FORNECEDOR",
                                "DIGITO_CONTA_FORNECEDOR",
                                "TIPO_CONTA",
                                "CAMPO_LIVRE",
                                "FINALIDADE_DOC"};
// FINALIDADE_DOC takes its items from finalidadeBoleto here, and drops out for a bank whose list
// is empty.
constexpr const char *kBoleto[] = {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO",          "ID_TIPO_CODBAR",
                                   "CODIGO_BARRA_BOLETO",     "LINHA_DIGITAVEL_BOLETO", "VALOR_DOCUMENTO",
                                   "DATA_VENCIMENTO_BOLETO",  "DATA_PAGAMENTO_BOLETO",  "FINALIDADE_DOC"};
// The two INSS columns belong side by side: the code is edited, and its description follows as
// display-only text without a label.
constexpr const char *kTributo[] = {"TIPO_CONTRIBUINTE",
                                    "ID_CONTRIBUINTE",
                                    "NOME_CONTRIBUINTE",
                                    "CODIGO_RECEITA_TRIBUTO",
                                    "NUMERO_REFERENCIA_TRIBUTO",
                                    "EXERCICIO",
                                    "VALOR_RECEITA_BRUTA_ACUMULADA",
                                    "VALOR_OUTRAS_ENTIDADES",
                                    "VALOR_HONORARIO",
                                    "INSCRICAO_ESTADUAL",
                                    "CODIGO_DIVIDA_ATIVA",
                                    "CODIGO_PARAMETRO_PAG_INSS",
                                    "DESCRICAO_PARAMETRO_PAG_INSS",
                                    "FINALIDADE_DOC"};
// The instalment column becomes a radio group fed by the bank's parcela list, so it appears only
// for a bank that supplies one.
constexpr const char *kIpva[] = {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE",
                                 "RENAVAM",           "NOVO_RENAVAM",    "UNIDADE_FEDERATIVA",
                                 "CODIGO_MUNICIPIO",  "PLACA",           "NUMERO_PARCELA_NOTIFICACAO",
                                 "EXERCICIO"};
// The four blocks of the typed line are separate fields. The first alone has a caption, so the
// other three read as its continuation.
constexpr const char *kContasTributos[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                           "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "VALOR_DOCUMENTO",
                                           "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
// TIPO_CONTA has its own Pix list, whatever account list the bank defines, while FINALIDADE_DOC
// shares the bank's credit list.
constexpr const char *kPix[] = {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "TIPO_CONTA", "FINALIDADE_DOC"};

// Caption of a column's label where the tab shows it without a row of its own.
QString legendaDaColuna(const QString &coluna) {
    // An empty caption is deliberate: cria then makes no label, as for the bank name shown under
    // the bank code. A column missing from the table also yields an empty string, so its control
    // would appear unlabelled.
    static const QHash<QString, QString> legendas = {
        {"CODIGO_BANCO_FORNECEDOR", "Banco"},
        {"BANCO_CREDITO", ""},
        {"CODIGO_AGENCIA_FORNECEDOR", "Agência"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
        {"CONTA_CORRENTE_FORNECEDOR", "Conta Corrente"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"},
        {"TIPO_CONTA", "Tipo Conta"},
        {"CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"FINALIDADE_DOC", "Finalidade"},
        {"CAMPO_LIVRE", "Tipo DOC/TED"},
        {"ID_TIPO_CODBAR", "Tipo Código Barras"},
        {"CODIGO_BARRA_BOLETO", "Código de Barras"},
        {"LINHA_DIGITAVEL_BOLETO", "Linha Digitável"},
        {"VALOR_DOCUMENTO", "Valor Documento"},
        {"DATA_VENCIMENTO_BOLETO", "Vencimento"},
        {"DATA_PAGAMENTO_BOLETO", "Data Pagamento"},
        {"TIPO_CONTRIBUINTE", "Tipo Contribuinte"},
        {"ID_CONTRIBUINTE", "Contribuinte"},
        {"NOME_CONTRIBUINTE", "Nome Contribuinte"},
        {"CODIGO_RECEITA_TRIBUTO", "Código Receita"},
        {"NUMERO_REFERENCIA_TRIBUTO", "Número Referência"},
        {"EXERCICIO", "Período"},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada"},
        {"VALOR_OUTRAS_ENTIDADES", "Outras Entidades"},
        {"VALOR_HONORARIO", "Honorários"},
        {"INSCRICAO_ESTADUAL", "Inscrição Estadual"},
        {"CODIGO_DIVIDA_ATIVA", "Dívida Ativa"},
        {"CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento INSS"},
        {"DESCRICAO_PARAMETRO_PAG_INSS", ""},
        {"RENAVAM", "Renavam"},
        {"NOVO_RENAVAM", "Novo Renavam"},
        {"UNIDADE_FEDERATIVA", "UF"},
        {"CODIGO_MUNICIPIO", "Município"},
        {"PLACA", "Placa"},
        {"NUMERO_PARCELA_NOTIFICACAO", "Parcela"},
        {"LINHA_DIGITAVEL_BLOCO1", "Linha Digitável"},
        {"LINHA_DIGITAVEL_BLOCO2", ""},
        {"LINHA_DIGITAVEL_BLOCO3", ""},
        {"LINHA_DIGITAVEL_BLOCO4", ""},
        {"TIPO_CHAVE", "Tipo Chave"},
        {"CHAVE_PIX", "Chave Pix"},
        {"PIX_QRCODE", "Pix QR-CODE"},
    };
    return legendas.value(coluna);
}

// The kind of control a tab gives a column of its kind, and its items.
struct Escolha {
    // Decides which class cria creates and how tall and wide it is.
    TipoControle tipo;
    // Captions paired with stored values; left empty for kinds that offer no choice. An empty list
    // on a radio group makes MontaPagina leave the control out.
    ListaValores itens;
};
// Rules by column name come first, then the column's declared type, and a plain edit is the
// fallback. The order matters: a name handled above never reaches the type test. The bank number
// serves the contributor kinds alone; the other bank-dependent lists come from l.
Escolha controleDaColuna(const QString &coluna, TipoAba aba, int banco, const ListasPagina &l) {
    // These two hold the name that goes with a code beside them, so they are shown and not edited.
    if (coluna == QLatin1String("BANCO_CREDITO") || coluna == QLatin1String("DESCRICAO_PARAMETRO_PAG_INSS"))
        return {TipoControle::Texto, {}};
    // Pix and DOC tabs have fixed account lists of their own; any other kind of tab uses the
    // bank's.
    if (coluna == QLatin1String("TIPO_CONTA"))
        return {TipoControle::Grupo, aba == TipoAba::Pix   ? listas::TipoContaPix()
                                     : aba == TipoAba::Doc ? listas::TipoContaDoc()
                                                           : l.tipoConta};
    if (coluna == QLatin1String("CODIGO_COMPENSACAO")) return {TipoControle::Grupo, l.compensacao};
    if (coluna == QLatin1String("CAMPO_LIVRE")) return {TipoControle::Grupo, listas::CampoLivreDoc()};
    if (coluna == QLatin1String("FINALIDADE_DOC")) {
        // Credit, DOC and Pix tabs all end in finalidadeCredito; boleto and tax tabs have lists of
        // their own.
        const ListaValores lista = aba == TipoAba::Boleto    ? l.finalidadeBoleto
                                   : aba == TipoAba::Tributo ? l.finalidadeTributo
                                                             : l.finalidadeCredito;
        return {TipoControle::Grupo, lista};
    }
    if (coluna == QLatin1String("TIPO_CONTRIBUINTE")) return {TipoControle::Grupo, TipoContribuinteDoBanco(banco)};
    if (coluna == QLatin1String("NUMERO_PARCELA_NOTIFICACAO")) return {TipoControle::Grupo, l.parcela};
    if (coluna == QLatin1String("TIPO_CHAVE")) return {TipoControle::GrupoCx, listas::TipoChave()};
    // The lookup may find nothing, so each test checks the pointer first; an unknown column then
    // gets a plain edit.
    const ColunaModalidade *c = Coluna(coluna);
    if (c && c->tipo == TipoColuna::Memo) return {TipoControle::Memo, {}};
    if (c && c->tipo == TipoColuna::Data) return {TipoControle::Data, {}};
    if (c && c->tipo == TipoColuna::Hora) return {TipoControle::Hora, {}};
    return {TipoControle::Edit, {}};
}

// Where the next control of a parent goes: one row after another, labels on the left.
struct Cursor {
    // Starts as the top margin and then holds the y position of the next free row. A parent met
    // for the first time in the map begins with this same 8.
    int topo = 8;
};

// Creates one control with its label, binds it, places it at the cursor and moves the cursor on.
// Kinds without a column, such as Digitado, Botao or Painel, ignore the data source passed in. The
// form owns the result, so the caller must not delete it.
ui::Control *cria(ui::Form &form, ui::WinControl *pai, const QString &nome, TipoControle tipo, const QString &coluna,
                  const QString &legenda, ListaValores itens, db::DataSource *fonte, Cursor &cursor) {
    // Labels start at 8 and are 170 - 8 - 4 = 158 wide, which ends them at 166, four pixels short
    // of the control at 170.
    constexpr int kEsquerda = 8, kControle = 170, kLargura = 420, kLinha = 26;
    // Two parallel lists: the same index must mean the same item, because the groups store the
    // value at the position of the chosen caption.
    QStringList legendas, valores;
    for (const ItemValor &i : itens) {
        legendas << QString::fromUtf8(i.legenda);
        valores << QString::fromUtf8(i.valor);
    }
    const bool grupo = tipo == TipoControle::Grupo || tipo == TipoControle::GrupoCx || tipo == TipoControle::Escolha;
    // Groups, check boxes, buttons and label rows show the legend themselves, and a panel or light
    // has no use for one. For the rest a label is made, named after the control: DBEdit1 gets
    // lblDBEdit1, a name no table row may then take.
    if (!legenda.isEmpty() && !grupo && tipo != TipoControle::Marca && tipo != TipoControle::Botao &&
        tipo != TipoControle::Painel && tipo != TipoControle::Rotulo && tipo != TipoControle::Luz) {
        auto *rotulo = new ui::TLabel(&form); // the form frees it
        rotulo->SetName(QStringLiteral("lbl") + nome);
        rotulo->SetParent(pai);
        rotulo->SetCaption(legenda);
        rotulo->SetBounds(kEsquerda, cursor.topo + 3, kControle - kEsquerda - 4, 17);
    }
    ui::Control *c = nullptr;
    // These defaults fit a one-line edit; a case below changes just what differs for its kind.
    int altura = 21, esquerda = kControle, largura = kLargura;
    switch (tipo) {
    case TipoControle::Edit: {
        auto *e = new ui::TDBEdit(&form);
        e->SetDataSource(fonte);
        e->SetDataField(coluna);
        c = e;
        break;
    }
    // Not bound to any field: what is typed here reaches the row only if a handler takes it there.
    case TipoControle::Digitado: c = new ui::TEdit(&form); break;
    case TipoControle::Texto: {
        auto *t = new ui::TDBText(&form);
        t->SetDataSource(fonte);
        t->SetDataField(coluna);
        c = t;
        altura = 17;
        break;
    }
    case TipoControle::Lista: {
        auto *l = new ui::TDBComboBox(&form);
        // A drop-down list takes no free text, so the user can only pick one of the items.
        l->SetStyle(ui::TComboBoxStyle::csDropDownList);
        l->SetItems(legendas);
        l->SetDataSource(fonte);
        l->SetDataField(coluna);
        c = l;
        break;
    }
    case TipoControle::Grupo: {
        auto *g = new ui::TDBRadioGroup(&form);
        g->SetCaption(legenda);
        // More than six items are split over two columns to keep the group low; the height below
        // has to use the same limit.
        g->SetColumns(itens.size() > 6 ? 2 : 1);
        g->SetItems(legendas);
        // Set before the source and field, so that the group can already match a stored value to a
        // caption when it is bound.
        g->Values = valores;
        g->SetDataSource(fonte);
        g->SetDataField(coluna);
        c = g;
        // Twenty pixels a line plus 24 for the frame, with an odd count rounded up in two columns:
        // 7 items give (7 + 1) / 2 = 4 lines and 104, while 6 items stay in one column and give
        // 144.
        altura = 24 + 20 * int((itens.size() + (itens.size() > 6 ? 1 : 0)) / (itens.size() > 6 ? 2 : 1));
        esquerda = kEsquerda;
        // A group starts at the left margin but ends where the edits do: 8 + 582 = 590 = 170 +
        // 420.
        largura = kControle + kLargura - kEsquerda;
        break;
    }
    case TipoControle::GrupoCx: {
        auto *g = new ui::TcxDBRadioGroup(&form);
        g->SetCaption(legenda);
        std::vector<ui::TcxRadioGroupItem> cx;
        // This class takes caption and value together as one item, instead of two lists.
        for (int i = 0; i < legendas.size(); ++i) cx.push_back({legendas[i], valores[i]});
        g->SetItems(cx);
        g->SetDataSource(fonte);
        g->SetDataField(coluna);
        c = g;
        // There is no second column here, so the height grows with every item: 8 items need 184.
        altura = 24 + 20 * int(itens.size());
        esquerda = kEsquerda;
        largura = kControle + kLargura - kEsquerda;
        break;
    }
    case TipoControle::Memo: {
        auto *m = new ui::TDBMemo(&form);
        m->SetDataSource(fonte);
        m->SetDataField(coluna);
        // A PIX key holds no line break, typed or pasted.
        if (coluna == QLatin1String("CHAVE_PIX")) m->SetWantReturns(false);
        c = m;
        altura = 48;
        break;
    }
    case TipoControle::Data: {
        auto *d = new ui::TDBDateEdit(&form);
        d->SetDataSource(fonte);
        d->SetDataField(coluna);
        c = d;
        largura = 100;
        break;
    }
    case TipoControle::Hora: {
        auto *h = new ui::TDBTimeEdit(&form);
        h->SetDataSource(fonte);
        h->SetDataField(coluna);
        c = h;
        largura = 60;
        break;
    }
    case TipoControle::Marca: {
        auto *m = new ui::TDBCheckBox(&form);
        m->SetCaption(legenda);
        // The column holds "1" or "0" as text, matching these two values.
        m->ValueChecked = QStringLiteral("1");
        m->ValueUnchecked = QStringLiteral("0");
        m->SetDataSource(fonte);
        m->SetDataField(coluna);
        c = m;
        break;
    }
    case TipoControle::Lookup: {
        auto *l = new ui::TDBLookupComboBox(&form);
        l->SetDataSource(fonte);
        l->SetDataField(coluna);
        c = l;
        break;
    }
    case TipoControle::Painel: {
        auto *p = new ui::TPanel(&form);
        p->SetCaption(QString());
        c = p;
        altura = 48;
        esquerda = kEsquerda;
        largura = kControle + kLargura - kEsquerda;
        break;
    }
    case TipoControle::Escolha: {
        auto *g = new ui::TRadioGroup(&form);
        g->SetCaption(legenda);
        g->SetItems(legendas);
        // No field supplies a choice, so the first item is preselected; with an empty list there
        // is no item 0 to select.
        if (!legendas.isEmpty()) g->SetItemIndex(0);
        c = g;
        altura = 24 + 20 * int(itens.size());
        esquerda = kEsquerda;
        largura = kControle + kLargura - kEsquerda;
        break;
    }
    case TipoControle::Rotulo: {
        auto *r = new ui::TLabel(&form);
        r->SetCaption(legenda);
        c = r;
        altura = 17;
        break;
    }
    case TipoControle::Botao: {
        auto *b = new ui::TSpeedButton(&form);
        b->SetCaption(legenda);
        c = b;
        largura = 120;
        break;
    }
    case TipoControle::Luz:
        c = new serial::TComLed(&form);
        // The light sits at 170 - 22 = 148, just left of the control column.
        esquerda = kControle - 22;
        largura = altura = 17;
        break;
    }
    // The name is what handlers later look the control up by. A new TipoControle needs its own
    // case above, since c starts out null and is used here without a test.
    c->SetName(nome);
    c->SetParent(pai);
    c->SetBounds(esquerda, cursor.topo, largura, altura);
    // The gap is always five pixels, and low controls count as 21 high: an edit or a 17-pixel
    // label moves on by 26, a group 84 high by 89. The light doesn't move the cursor, so the next
    // control shares its row, as the reader's label does beside ComLed1.
    if (tipo != TipoControle::Luz) cursor.topo += std::max(altura, 21) + kLinha - 21;
    return c;
}

} // namespace

// The span points into constant arrays that live as long as the program, so it may be kept. A new
// kind of tab needs a case here, or it comes out empty.
std::span<const char *const> ColunasDaAba(TipoAba tipo) {
    switch (tipo) {
    case TipoAba::Credito: return kCredito;
    case TipoAba::Doc: return kDoc;
    case TipoAba::Boleto: return kBoleto;
    case TipoAba::Tributo: return kTributo;
    case TipoAba::Ipva: return kIpva;
    case TipoAba::ContasTributos: return kContasTributos;
    case TipoAba::Pix: return kPix;
    // Such a tab has no columns of its own and shows just what its table rows put on it.
    case TipoAba::Outra: break;
    }
    return {};
}

// The steps depend on each other: tabs before rows, so that parents exist; rows before generated
// columns, so that named ones are known; page columns before the tab control is placed, so that
// its top is known. Generated controls are bound to modalidade, and a table row can ask for titulo
// instead.
PaginaMontada MontaPagina(ui::Form &form, ui::TPageControl &paginas, const DefinicaoPagina &d,
                          db::DataSource *modalidade, db::DataSource *titulo) {
    PaginaMontada p;
    p.pagina = new ui::TTabSheet(&form); // the form frees every control of the page
    p.pagina->SetName(QLatin1String(d.nome));
    p.pagina->SetPageControl(&paginas);
    p.pagina->SetCaption(QString::fromUtf8(d.legenda));
    p.abas = new ui::TPageControl(&form);
    p.abas->SetName(QLatin1String(d.abas));
    p.abas->SetParent(p.pagina);
    // Maps the name of a tab or panel to the control that rows can name as their parent. Tabs
    // enter first, panels as their rows are built.
    QHash<QString, ui::WinControl *> pais;
    QHash<QString, TipoAba> tipos;
    // Each parent counts its rows separately, so filling one tab doesn't push down the controls of
    // another.
    QHash<ui::WinControl *, Cursor> cursores;
    cursores[p.pagina] = Cursor{8};
    for (const AbaPagina &a : d.tabs) {
        auto *tab = new ui::TTabSheet(&form);
        tab->SetName(QLatin1String(a.nome));
        tab->SetPageControl(p.abas);
        tab->SetCaption(QString::fromUtf8(a.legenda));
        p.tabs.push_back(tab);
        pais.insert(QLatin1String(a.nome), tab);
        tipos.insert(QLatin1String(a.nome), a.tipo);
    }
    QHash<QString, QStringList> colunasNomeadas; // per tab (empty: the page): the columns the table names
    QHash<QString, QString> abaDoPainel;         // the tab a panel lies on (empty: the page)
    for (const LinhaControle &l : d.controles) {
        // A name not yet in the map falls back to the page itself, so a row listed before its
        // panel would land above the tabs.
        ui::WinControl *pai = l.pai ? pais.value(QLatin1String(l.pai), p.pagina) : p.pagina;
        ui::Control *c = cria(form, pai, QLatin1String(l.nome), l.tipo, l.coluna ? QLatin1String(l.coluna) : QString(),
                              l.legenda ? QString::fromUtf8(l.legenda) : QString(), l.itens,
                              l.fonte == Fonte::Titulo ? titulo : modalidade, cursores[pai]);
        const QString nomePai = l.pai ? QLatin1String(l.pai) : QString();
        // A control on a panel counts for the tab beneath it: dbeMoedaDDA lies on Panel14 but its
        // column is noted under TabDDA. The panel's own entry is already resolved to a tab, so a
        // panel on a panel works too.
        const QString abaDoPai = abaDoPainel.contains(nomePai) ? abaDoPainel.value(nomePai) : nomePai;
        if (l.tipo == TipoControle::Painel) {
            // The cast holds because cria answers this kind with a TPanel, which can contain other
            // controls.
            pais.insert(QLatin1String(l.nome), static_cast<ui::WinControl *>(c));
            abaDoPainel.insert(QLatin1String(l.nome), abaDoPai);
        }
        // Noted whichever data source the row uses, so a control bound to the title also stops the
        // generated one.
        if (l.coluna) colunasNomeadas[abaDoPai] << QLatin1String(l.coluna);
    }
    // The page's own columns above its tabs, where its table names no control for them.
    for (const char *coluna : {"VALOR", "RAZAO_SOCIAL_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"}) {
        const QString nome = QLatin1String(coluna);
        // The empty key stands for the page. The PAGFOR table names all four columns at page
        // level, so nothing is added there.
        if (colunasNomeadas[QString()].contains(nome)) continue;
        const bool tipo = nome == QLatin1String("TIPO_PESSOA_FAVORECIDO");
        static const QHash<QString, QString> legendas = {{"VALOR", "Valor"},
                                                         {"RAZAO_SOCIAL_FAVORECIDO", "Favorecido"},
                                                         {"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF"},
                                                         {"TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa"}};
        // The page's name goes in front to keep the names of different banks apart, as in
        // TabBradesco_VALOR.
        cria(form, p.pagina, QString::fromLatin1(d.nome) + u'_' + nome, tipo ? TipoControle::Grupo : TipoControle::Edit,
             nome, legendas.value(nome), tipo ? listas::TipoPessoa() : ListaValores{}, modalidade, cursores[p.pagina]);
    }
    // Done after the last page-level control, when the cursor gives the first free height: four
    // one-line rows would take it from 8 to 8 + 4 * 26 = 112.
    p.abas->SetBounds(0, cursores[p.pagina].topo, 640, 440);
    for (const AbaPagina &a : d.tabs) {
        ui::WinControl *tab = pais.value(QLatin1String(a.nome));
        // The reference stays valid because nothing is inserted into this map while the tab is
        // being filled.
        const QStringList &nomeadas = colunasNomeadas[QLatin1String(a.nome)];
        for (const char *coluna : ColunasDaAba(a.tipo)) {
            const QString nome = QLatin1String(coluna);
            // Skipped columns keep the place their table row gave them; the generated ones
            // continue below the last row of the tab.
            if (nomeadas.contains(nome)) continue;
            const Escolha e = controleDaColuna(nome, a.tipo, d.banco, d.listas);
            // A radio group without items would be an empty frame, so a bank turns such a column
            // off by leaving its list empty.
            if ((e.tipo == TipoControle::Grupo || e.tipo == TipoControle::GrupoCx) && e.itens.empty()) continue;
            // The tab's name goes in front, since the same column may occur on several tabs:
            // TabSheet_cc_BANCO_CREDITO and TabSheet_doc_BANCO_CREDITO.
            cria(form, tab, QString::fromLatin1(a.nome) + u'_' + nome, e.tipo, nome, legendaDaColuna(nome), e.itens,
                 modalidade, cursores[tab]);
        }
    }
    // The result holds plain pointers to controls the form owns, so copying it is cheap and it
    // must not outlive the form.
    return p;
}

} // namespace kf::modality
