/*
 * Builds the six receipt reports in code and fills in their variable texts while they print. The
 * layout helpers place elements on a band from top to bottom, each taking the next free y and
 * returning the one after its block, and they leave pointers to the changeable elements in the
 * layout's ElementosRecibo. The BeforePrint handlers find those pointers by layout, read the
 * current query row and set captions and memo lines. Fields bound to a pipeline need no handler.
 * The queries must exist before the reports are built, because the pipelines are attached to them
 * first.
 */
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

// platform
#include "platform/db/Field.h"

// foundation
#include "foundation/U_Relatorio_Default.h"

namespace kf::payables {

using namespace kf::report;
using foundation::reportframe::reportFont;

namespace {

constexpr double kLinha = 14;   // one text row of a receipt
constexpr double kValorX = 520; // the right-hand column of the amounts

// The pipelines a receipt reads besides its own.
struct Fontes {
    DataPipeline *recibo;  // Q_Recibo
    DataPipeline *empresa; // Q_Empresa_Report
    DataPipeline *firma;   // Q_Firma
};

// Gives back the label so that the caller can adjust it or keep it for a handler. Handlers later
// set only the Caption, so font and position are fixed here.
Label *rotulo(Band &band, const QString &caption, double x, double y, bool negrito = false, int tamanho = 8) {
    auto *l = band.add<Label>();
    l->Caption = caption;
    l->Font = reportFont(tamanho, negrito);
    l->Left = x;
    l->Top = y;
    l->Height = 13;
    return l;
}

// A label whose text wraps within its box.
Label *texto(Band &band, const QString &caption, double x, double y, double largura, double altura,
             bool negrito = false) {
    Label *l = rotulo(band, caption, x, y, negrito);
    // Without AutoSize the box keeps the given width, which is what the text wraps against. The
    // height set by rotulo is replaced as well.
    l->AutoSize = false;
    l->WordWrap = true;
    l->Width = largura;
    l->Height = altura;
    return l;
}

DBText *campo(Band &band, DataPipeline *fonte, const QString &nome, double x, double y, double largura = 400,
              const QString &mascara = {}) {
    auto *c = band.add<DBText>(nome);
    c->DataSet = fonte;
    c->DataField = nome;
    c->Mask = mascara;
    c->Font = reportFont(8);
    c->Left = x;
    c->Top = y;
    c->Width = largura;
    c->Height = 13;
    c->AutoSize = false;
    c->WordWrap = true;
    return c;
}

// A caption and a field on one row.
void linha(Band &band, const QString &caption, DataPipeline *fonte, const QString &nome, double y, double x = 0,
           double campoX = 80) {
    // The field's width shrinks by campoX, so its right edge stays at x + 640 whatever the caption
    // needs: it runs from 80 to 640 by default and from 100 to 640 with campoX 100.
    rotulo(band, caption, x, y, true);
    campo(band, fonte, nome, x + campoX, y, 640 - campoX);
}

// The function is stored and evaluated when the band prints, long after the layout code has
// returned. Whatever it captures must still be alive then.
Expression *expressao(Band &band, std::function<QVariant()> valor, double x, double y, double largura) {
    auto *e = band.add<Expression>();
    e->Value = std::move(valor);
    e->Font = reportFont(8);
    e->Left = x;
    e->Top = y;
    e->Width = largura;
    e->Height = 13;
    e->AutoSize = false;
    return e;
}

// Field names are decoded as UTF-8 because some carry accents, such as "Endereço".
QString textoDe(DataPipeline *fonte, const char *nome) { return fonte->FieldValue(QString::fromUtf8(nome)).toString(); }

Memo *memo(Band &band, double x, double y, double largura, double altura) {
    auto *m = band.add<Memo>();
    m->Font = reportFont(8);
    m->Left = x;
    m->Top = y;
    m->Width = largura;
    m->Height = altura;
    return m;
}

// "1ª Via" or "2ª Via" by the copy of the band being printed.
void via(Band &band, double x, double y) {
    Label *l = rotulo(band, QStringLiteral("1ª Via"), x, y, true);
    Report *r = band.report();
    // The same band object is printed for both copies, so the text has to be chosen at print time.
    // Any copy number other than 1 reads as the second copy.
    l->OnPrint = [r](Element &, QString &text) {
        text = r->CopyNumber() == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via");
    };
}

// LayoutF joins some rows into one sentence or line and takes the city from the company; Padrao
// serves layouts B, C, D and E.
enum class Bloco { Padrao, LayoutF };

// The company block with the amount at the right; gives the next free row.
double blocoEmpresa(Band &band, double y, const Fontes &f, Bloco bloco, bool duasVias, ElementosRecibo &e) {
    // Only the place of the logo is made here. carregaLogotipos supplies the picture when the
    // report starts to print.
    e.logo = foundation::reportframe::addImage(band, QStringLiteral("Logo"), 0, y, 140, 42);
    rotulo(band, QStringLiteral("  Recibo"), 150, y, true, 14);
    if (duasVias) via(band, 154, y + 24);
    rotulo(band, QStringLiteral("Valor Recebido"), kValorX, y, true);
    e.valorRecebido = rotulo(band, QString(), kValorX, y + 16, true, 11);
    // Clears the logo, which is 42 high, with a gap of 4.
    y += 46;
    linha(band, QStringLiteral("Fone/Fax"), f.empresa, QStringLiteral("FAX"), y);
    // From here on y is raised inside the call, so it holds the row just written, not the next
    // free one. Starting at 0, the standard block writes rows at 46, 60, 74, 88, 102 and 116 and
    // returns 134; layout F has one row fewer and returns 120.
    linha(band, QStringLiteral("Empresa"), f.empresa, QStringLiteral("RAZAO_SOCIAL"), y += kLinha);
    if (bloco == Bloco::Padrao) {
        linha(band, QStringLiteral("Filial"), f.empresa, QStringLiteral("Filial"), y += kLinha);
        linha(band, QStringLiteral("Endereço"), f.empresa, QStringLiteral("Endereço"), y += kLinha);
        linha(band, QStringLiteral("Inscr. Est."), f.empresa, QStringLiteral("INSCRICAO_ESTADUAL"), y += kLinha);
        linha(band, QStringLiteral("CNPJ"), f.empresa, QStringLiteral("CGC"), y += kLinha);
    } else {
        rotulo(band, QStringLiteral("Endereço"), 0, y += kLinha, true);
        // The pointer is copied out of f because f refers to a local of criaRelatorios that is
        // gone when the expression runs. The pipeline itself is a member of the dialog.
        DataPipeline *empresa = f.empresa;
        expressao(
            band, [empresa] { return textoDe(empresa, "Filial") + QLatin1Char(' ') + textoDe(empresa, "Endereço"); },
            80, y, 560);
        linha(band, QStringLiteral("Inscrição Estadual"), f.empresa, QStringLiteral("INSCRICAO_ESTADUAL_FORMATADO"),
              y += kLinha, 0, 100);
        linha(band, QStringLiteral("CNPJ"), f.empresa, QStringLiteral("CGC_FORMATADO"), y += kLinha);
    }
    return y + kLinha + 4;
}

// Gives the next free row. For the standard block starting at 134, the sentence is at 134, the
// firm at 148, the amount at 162 and the words at 176, and 206 is returned; layout F starts at
// 120, saves the firm's row and returns 178.
double declaracao(Band &band, double y, const Fontes &f, Bloco bloco, ElementosRecibo &e) {
    if (bloco == Bloco::Padrao) {
        rotulo(band, QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"), 0, y);
        campo(band, f.firma, QStringLiteral("RAZAO_SOCIAL"), 0, y += kLinha, 640)->Font = reportFont(9, true);
    } else {
        // A local copy of the pointer again, so that the lambda does not depend on f.
        DataPipeline *firma = f.firma;
        expressao(
            band,
            [firma] {
                return QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ") +
                       textoDe(firma, "RAZAO_SOCIAL");
            },
            0, y, 718);
    }
    e.importancia = rotulo(band, QString(), 0, y += kLinha);
    // Long amounts in words wrap within this box of 26; the 30 added below leaves a gap of 4 under
    // it.
    e.extenso = texto(band, QString(), 0, y += kLinha, 718, 26, true);
    return y + 30;
}

// Writes the rows common to the layouts, then the ones particular to E, F or C. B and D take none
// of the branches and go from 206 to 252. D still prints its payment forms, but in a detail band
// of its own.
double referencia(Band &band, double y, const Fontes &f, LeiauteRecibo leiaute, ElementosRecibo &e) {
    // Layouts C and D replace this caption with the phrase from the payment history; B, E and F
    // print it as it stands.
    e.referente = rotulo(band, QStringLiteral("referente ao pagamento do(s):"), 0, y, true);
    linha(band, QStringLiteral("Título(s):"), f.recibo, QStringLiteral("NUMERO_TITULO"), y += kLinha);
    linha(band, leiaute == LeiauteRecibo::F ? QStringLiteral("Data de Emissão:") : QStringLiteral("Emissão(ões):"),
          f.recibo, QStringLiteral("EMISSAO"), y += kLinha);
    if (leiaute == LeiauteRecibo::E)
        linha(band, QStringLiteral("Vencimento(s):"), f.recibo, QStringLiteral("VENCIMENTO"), y += kLinha);
    if (leiaute == LeiauteRecibo::F) {
        linha(band, QStringLiteral("Observação:"), f.recibo, QStringLiteral("OBSERVACAO"), y += kLinha);
        e.formasTitulo = rotulo(band, QStringLiteral("Através das formas de Pagamento:"), 0, y += kLinha, true);
        e.formas = memo(band, 10, y += kLinha, 700, 52);
        // The memo is 52 high, and 40 here plus the 18 of the return leave a gap of 6 below it.
        y += 40;
    }
    if (leiaute == LeiauteRecibo::C) {
        e.formasTitulo = rotulo(band, QStringLiteral("Através das formas de pagamento:"), 0, y += kLinha, true);
        e.formas = memo(band, 10, y += kLinha, 700, 50);
        e.obsTitulo = rotulo(band, QStringLiteral("Observações:"), 0, y += 52, true);
        // Both memos start at the same y with the same height and font, so line n on the left
        // names the title of observation n on the right.
        e.obsTitulos = memo(band, 0, y += kLinha, 150, 50);
        e.observacoes = memo(band, 160, y, 550, 50);
        e.formasTitulo->Enabled = e.formas->Enabled = false; // shown by the band handler
        // Same reckoning as for layout F: 38 plus 18 passes the memos of 50 with 6 to spare.
        // Layout C enters at 206 and returns 384.
        y += 38;
    }
    return y + kLinha + 4;
}

// Places the closing sentence, the city and date, the signature line and the payee's data, and
// returns the band height, which is 136 more than the y it was given. Layout C enters at 384 and
// ends at 520.
double fechamento(Band &band, double y, const Fontes &f, Bloco bloco, ElementosRecibo &e) {
    // Layout F's handler rewrites this sentence for each receipt; the other layouts keep the full
    // discharge.
    e.fechamento = texto(band,
                         QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                        "quitação, nada mais tendo a receber. "),
                         0, y, 718, 26);
    y += 30;
    // The values the expression needs are put in locals so that [=] copies them: pipeline
    // pointers, a pointer to a literal and the separator. Nothing then refers back to f.
    DataPipeline *recibo = f.recibo, *lugar = bloco == Bloco::Padrao ? f.firma : f.empresa;
    const char *cidade = bloco == Bloco::Padrao ? "CIDADE" : "CIDADE_UF";
    const QString separador = bloco == Bloco::Padrao ? QStringLiteral(",") : QStringLiteral(", ");
    expressao(
        band, [=] { return textoDe(lugar, cidade) + separador + textoDe(recibo, "ATUAL_EMISSAO"); }, 0, y, 400);
    auto *assinatura = band.add<Shape>();
    assinatura->ShapeType = ShapeKind::HorizontalLine;
    assinatura->Left = 220;
    assinatura->Top = y + 20;
    assinatura->Width = 300;
    assinatura->Height = 4;
    rotulo(band, QStringLiteral("Assinatura"), 345, y += 24);
    linha(band, QStringLiteral("Nome"), f.recibo, QStringLiteral("RAZAO_SOCIAL"), y += 18);
    linha(band, QStringLiteral("Endereço"), f.recibo, QStringLiteral("ENDERECO"), y += kLinha);
    linha(band, QStringLiteral("Cidade"), f.recibo, QStringLiteral("CIDADE"), y += kLinha);
    linha(band, QStringLiteral("CPF/CNPJ:"), f.recibo, QStringLiteral("CGC"), y += kLinha);
    return y + kLinha + 8;
}

// The caller takes ownership of the report. The pipeline is only referenced and has to outlive it.
std::unique_ptr<Report> novoRelatorio(const QString &titulo, DataPipeline *dados) {
    auto r = std::make_unique<Report>();
    r->Page.PaperSize = Paper::A4;
    r->Page.Orientation = Orientation::Portrait;
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 8;
    r->Font = reportFont();
    r->ReportTitle = titulo;
    r->DataSet = dados;
    // A query without rows gives no receipt at all instead of a blank form.
    r->PrintIfEmpty = false;
    return r;
}

// Layout A: one receipt per title, in its own layout.
void layoutA(Band &band, DataPipeline *titulo, ElementosRecibo &e) {
    auto *titulo1 = rotulo(band, QStringLiteral("R E C I B O"), 0, 0, true, 16);
    // Centering needs a box wider than the text, so the label must not shrink to its caption.
    titulo1->AutoSize = false;
    titulo1->Width = 718;
    titulo1->Height = 26;
    titulo1->Alignment = Alignment::Center;
    const char *valores[][2] = {{"VALOR .....................", "VALOR"},
                                {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                {"DESCONTOS...........", "DESCONTOS"},
                                {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    double y = 36;
    for (const auto &v : valores) {
        // The captions contain accents and go through UTF-8; the field names in the second column
        // are plain ASCII, so Latin-1 is enough for them.
        rotulo(band, QString::fromUtf8(v[0]), 0, y, true);
        rotulo(band, QStringLiteral("R$"), 160, y, true);
        campo(band, titulo, QLatin1String(v[1]), 180, y, 100, QStringLiteral("#,0.00;-#,0.00"))->Alignment =
            Alignment::Right;
        y += kLinha;
    }
    campo(band, titulo, QStringLiteral("RECEBEMOS_DE"), 0, y += 8, 700)->Font = reportFont(9, true);
    rotulo(band, QStringLiteral("A Importância de :"), 0, y += 18, true);
    // The only element of this layout that a handler fills. The other pointers in its
    // ElementosRecibo stay null, the logo included.
    e.extenso = texto(band, QString(), 110, y, 600, 26);
    linha(band, QStringLiteral("Referente a:"), titulo, QStringLiteral("NUMERO_TITULO"), y += 30);
    campo(band, titulo, QStringLiteral("DATA_VENCIMENTO_DESC"), 0, y += 18, 700);
    y += 26;
    rotulo(band, QStringLiteral("BANCO"), 0, y, true);
    campo(band, titulo, QStringLiteral("BANCO"), 50, y, 90);
    rotulo(band, QStringLiteral("AGENCIA"), 150, y, true);
    campo(band, titulo, QStringLiteral("AGENCIA"), 210, y, 110);
    rotulo(band, QStringLiteral("C/ CORRENTE"), 330, y, true);
    campo(band, titulo, QStringLiteral("CONTA"), 410, y, 150);
    campo(band, titulo, QStringLiteral("RAZAO_SOCIAL"), 0, y += 24, 700);
    campo(band, titulo, QStringLiteral("ENDERECO"), 0, y += kLinha, 700);
    campo(band, titulo, QStringLiteral("CIDADE"), 0, y += kLinha, 300);
    campo(band, titulo, QStringLiteral("UF"), 310, y, 40);
    linha(band, QStringLiteral("CNPJ/CPF:"), titulo, QStringLiteral("CGC"), y += kLinha);
    linha(band, QStringLiteral("FONE:"), titulo, QStringLiteral("FONE"), y += kLinha);
    // The value rows end at 92 and the last line, FONE, lands at 272, which makes the band 302
    // high. A row added above moves everything below it and the height with it.
    band.Height = y + 30;
}

} // namespace

// Must run once the queries have been created and before Relatorio or a handler is used. It fills
// all six slots of m_relatorios and m_elementos, both indexed by the layout's enum value.
void TF_Titulo_Pagar_DataPagamento::criaRelatorios() {
    m_recibo.setDataSet(Q_Recibo);
    m_reciboA.setDataSet(Q_Recibo_layoutA);
    m_empresa.setDataSet(Q_Empresa_Report);
    m_firma.setDataSet(Q_Firma);
    // Holds addresses of pipeline members, so the elements may keep those pointers for the
    // dialog's life, but f itself ends with this method.
    const Fontes f{&m_recibo, &m_empresa, &m_firma};
    const QString titulo = QStringLiteral("Recibo de Pagamento");

    // B, C, E and F: two copies of the receipt on one page.
    struct Copias {
        LeiauteRecibo leiaute;
        void (TF_Titulo_Pagar_DataPagamento::*handler)(Band &, bool &);
    };
    const Copias copias[] = {
        {LeiauteRecibo::B, &TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint},
        {LeiauteRecibo::E, &TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint},
        {LeiauteRecibo::F, &TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint},
        {LeiauteRecibo::C, &TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint},
    };
    for (const Copias &c : copias) {
        const std::size_t i = std::size_t(c.leiaute);
        m_relatorios[i] = novoRelatorio(titulo, &m_recibo);
        // A reference into the array, so the pointers the helpers store here are the ones
        // Elementos returns to the handlers.
        ElementosRecibo &e = m_elementos[i];
        const Bloco bloco = c.leiaute == LeiauteRecibo::F ? Bloco::LayoutF : Bloco::Padrao;
        Band *band = m_relatorios[i]->addBand(BandKind::Detail, QStringLiteral("ppDetailBand"));
        // Each helper starts where the previous one ended, so their order is the order on paper.
        // The y returned by the last becomes the band height.
        double y = blocoEmpresa(*band, 0, f, bloco, true, e);
        y = declaracao(*band, y, f, bloco, e);
        y = referencia(*band, y, f, c.leiaute, e);
        band->Height = fechamento(*band, y, f, bloco, e);
        // The band prints twice for each row of Q_Recibo. The handlers tell the copies apart by
        // CopyNumber, and so does the copy label.
        band->Copies = 2;
        band->ForceNewPage = c.leiaute == LeiauteRecibo::F;
        // The member pointer is copied because c refers to a local table that no longer exists
        // when the report prints.
        auto handler = c.handler;
        band->BeforePrint = [this, handler](Band &b, bool &imprime) { (this->*handler)(b, imprime); };
    }

    // D: one copy per payee, the history in the detail band.
    {
        const std::size_t i = std::size_t(LeiauteRecibo::D);
        m_relatorios[i] = novoRelatorio(titulo, &m_recibo);
        // One set of elements spans three bands here: the header fills most of it, the detail adds
        // the payment forms and the footer adds the closing sentence.
        ElementosRecibo &e = m_elementos[i];
        Band *cabecalho = m_relatorios[i]->addBand(BandKind::GroupHeader, QStringLiteral("ppGroupHeaderBand2"));
        // The header, and the history query behind it, runs once per run of rows with the same
        // payee, so the rows must arrive ordered by payee to get one receipt each.
        cabecalho->GroupField = QStringLiteral("CODIGO_FORNECEDOR");
        double y = blocoEmpresa(*cabecalho, 0, f, Bloco::Padrao, false, e);
        y = declaracao(*cabecalho, y, f, Bloco::Padrao, e);
        cabecalho->Height = referencia(*cabecalho, y, f, LeiauteRecibo::D, e);
        cabecalho->BeforePrint = [this](Band &b, bool &imprime) { ppGroupHeaderBand2BeforePrint(b, imprime); };
        Band *detalhe = m_relatorios[i]->addBand(BandKind::Detail, QStringLiteral("ppDetailBand2"));
        e.formasTitulo = rotulo(*detalhe, QStringLiteral("Através das formas de pagamento:"), 0, 0, true);
        e.formas = memo(*detalhe, 10, kLinha, 700, 13);
        // Layout D lists the payment forms without a limit, so the memo starts one row high and
        // grows with its lines.
        e.formas->AutoStretch = true;
        detalhe->Height = kLinha + 17;
        Band *rodape = m_relatorios[i]->addBand(BandKind::GroupFooter, QStringLiteral("ppGroupFooterBand2"));
        cabecalho->Footer = rodape;
        // Starts at 4, so the height is 140 before the extra 8 is added.
        rodape->Height = fechamento(*rodape, 4, f, Bloco::Padrao, e);
        // A fixed text, since this layout has no second copy to count. It sits at 140 - 14 - 4 =
        // 122, near the payee's last row.
        rotulo(*rodape, QStringLiteral("1ª Via"), kValorX, rodape->Height - kLinha - 4, true);
        rodape->Height += 8;
    }

    // A: one receipt per title.
    {
        const std::size_t i = std::size_t(LeiauteRecibo::A);
        m_relatorios[i] = novoRelatorio(titulo, &m_reciboA);
        Band *cabecalho = m_relatorios[i]->addBand(BandKind::GroupHeader, QStringLiteral("ppGroupHeaderBand4"));
        // Grouping by the title's key makes the header the whole receipt; this report needs no
        // detail band.
        cabecalho->GroupField = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");
        layoutA(*cabecalho, &m_reciboA, m_elementos[i]);
        cabecalho->BeforePrint = [this](Band &b, bool &imprime) { ppGroupHeaderBand4BeforePrint(b, imprime); };
    }

    // Every slot is dereferenced, so a layout added to the enum and the arrays must have its
    // report built above this loop.
    for (std::size_t i = 0; i < m_relatorios.size(); ++i) {
        const auto leiaute = LeiauteRecibo(i);
        m_relatorios[i]->BeforePrint = [this, leiaute](Report &, bool &) { carregaLogotipos(leiaute); };
    }
    // Plain aliases for the reports that m_relatorios owns. The numbers do not follow the layout
    // letters: A is ppReport4 and E is ppReport5.
    ppReport4 = m_relatorios[std::size_t(LeiauteRecibo::A)].get();
    ppReport1 = m_relatorios[std::size_t(LeiauteRecibo::B)].get();
    ppReport2 = m_relatorios[std::size_t(LeiauteRecibo::C)].get();
    ppReport3 = m_relatorios[std::size_t(LeiauteRecibo::D)].get();
    ppReport5 = m_relatorios[std::size_t(LeiauteRecibo::E)].get();
    ppRLayout_F = m_relatorios[std::size_t(LeiauteRecibo::F)].get();
}

Report &TF_Titulo_Pagar_DataPagamento::Relatorio(LeiauteRecibo Leiaute) const {
    // Valid only after criaRelatorios, since the slot is empty until then.
    return *m_relatorios[std::size_t(Leiaute)];
}

void TF_Titulo_Pagar_DataPagamento::carregaLogotipos(LeiauteRecibo Leiaute) {
    // Layout A has no logo, so the null test is what lets all the reports share this hook. The
    // picture is passed as a function, which leaves the call to the virtual Logotipo to the
    // loader.
    if (Image *logo = m_elementos[std::size_t(Leiaute)].logo)
        foundation::reportframe::loadLogoOnce(*logo, [this] { return Logotipo(); });
}

bool TF_Titulo_Pagar_DataPagamento::primeiraVia(LeiauteRecibo Leiaute) const {
    return Relatorio(Leiaute).CopyNumber() == 1;
}

// Takes the payee from the row of Q_Recibo being printed and reopens Q_Pagamento for it. One value
// feeds both figures and the words, so the three always agree.
void TF_Titulo_Pagar_DataPagamento::preenchePago(LeiauteRecibo Leiaute) {
    const ElementosRecibo &e = Elementos(Leiaute);
    const double valor = ValorPagoFornecedor(Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsVariant());
    e.valorRecebido->Caption = QStringLiteral("R$ ") + ValorRecibo(valor);
    e.importancia->Caption = QStringLiteral("a importância líquida de R$ ") + ValorRecibo(valor);
    e.extenso->Caption = ExtensoRecibo(Extenso1, valor);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint(Band &, bool &) {
    // The captions set for the first copy remain on the elements and serve the second, so the
    // payment query is not reopened and both copies show the same amount.
    if (primeiraVia(LeiauteRecibo::B)) preenchePago(LeiauteRecibo::B);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint(Band &, bool &) {
    if (primeiraVia(LeiauteRecibo::E)) preenchePago(LeiauteRecibo::E);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint(Band &, bool &) {
    if (!primeiraVia(LeiauteRecibo::F)) return;
    preenchePago(LeiauteRecibo::F);
    const ElementosRecibo &e = Elementos(LeiauteRecibo::F);
    e.formas->Lines = FormasPagamentoFornecedor();
    // Set for each receipt, in either case, because the caption left by the previous receipt would
    // otherwise carry over.
    e.fechamento->Caption = FechamentoLayoutF(Q_Recibo->FieldByName(QStringLiteral("BAIXA_LIQUIDADA")).AsVariant());
}

// Hands the phrase and the rows back to the caller, which decides how many of them its memos show.
void TF_Titulo_Pagar_DataPagamento::preencheHistorico(const ElementosRecibo &e, QString &frase,
                                                      std::vector<LinhaHistorico> &linhas) {
    // Layout D has no observation memos, so two of these pointers are null there. Clearing first
    // keeps the previous receipt's lines from staying on.
    for (Memo *m : {e.formas, e.obsTitulos, e.observacoes})
        if (m) m->Lines.clear();
    // Reset for each receipt; without it the totals of successive payees would add up. Afterwards
    // the member holds the total of the last receipt filled.
    v_valor_titulo = 0;
    double total = 0;
    linhas = HistoricoFornecedor(frase, total);
    v_valor_titulo += total;
    e.referente->Caption = frase;
    e.valorRecebido->Caption = QStringLiteral("R$ ") + ValorRecibo(v_valor_titulo);
    e.importancia->Caption = QStringLiteral("a importância líquida de R$ ") + ValorRecibo(v_valor_titulo);
    e.extenso->Caption = ExtensoRecibo(Extenso1, v_valor_titulo);
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint(Band &, bool &) {
    if (!primeiraVia(LeiauteRecibo::C)) return;
    const ElementosRecibo &e = Elementos(LeiauteRecibo::C);
    QString frase;
    std::vector<LinhaHistorico> linhas;
    preencheHistorico(e, frase, linhas);
    // Four rows at most, because the memos of layout C have a fixed height of 50 and do not
    // stretch.
    const HistoricoRecibo h = LinhasHistorico(linhas, 4);
    e.formas->Lines = h.formas;
    e.obsTitulos->Lines = h.titulosObs;
    e.observacoes->Lines = h.observacoes;
    // Both were built disabled and appear from the first receipt on.
    e.formasTitulo->Enabled = e.formas->Enabled = true;
}

// Needs no test of the copy number, as this layout prints a single copy. The lines go into a memo
// of the detail band, which prints after this header.
void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint(Band &, bool &) {
    const ElementosRecibo &e = Elementos(LeiauteRecibo::D);
    QString frase;
    std::vector<LinhaHistorico> linhas;
    preencheHistorico(e, frase, linhas);
    // A limit of -1 takes the description of every history row; the observation lists are not used
    // because this layout has nowhere to print them.
    e.formas->Lines = LinhasHistorico(linhas, -1).formas;
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand4BeforePrint(Band &, bool &) {
    const ElementosRecibo &e = Elementos(LeiauteRecibo::A);
    // The figures print straight from their bound fields; only the wording has to be computed,
    // from VALOR of the title on the current row.
    e.extenso->Caption = ExtensoRecibo(Extenso1, Q_Recibo_layoutA->FieldByName(QStringLiteral("VALOR")).AsFloat());
}

} // namespace kf::payables
