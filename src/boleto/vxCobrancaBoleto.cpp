// Filling a slip template from a title: the working values, the instruction lines, then the four
// sections by the rule tables of the template's profile (vxCobrancaBoletoPerfis.cpp).

#include "boleto/vxCobrancaBoleto.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"

// this subsystem
#include "boleto/vxBoleto021.h"
#include "boleto/vxBoleto104.h"
#include "boleto/vxBoleto5SemRegistro.h"
#include "boleto/vxCobrancaBoletoPerfil.h"
#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto {

using namespace layout;
using namespace preenchimento;
using kf::report::Label;
using kf::report::Memo;

namespace {

// Fields the steps write besides the field table.
constexpr std::string_view kItauSemRegistro[] = {"txtCarteira",       "txtValorDescontoAbatimento",
                                                 "txtValorCobrado",   "txtValorMoraMultaB",
                                                 "lblOutrasDeducoes", "lblOutrosAcrescimos"};
constexpr std::string_view kAvalista[] = {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC"};
constexpr std::string_view kNomeBancoCampo = "txtNomeBanco", kLegendaLocalCampo = "lblLocalPagamento",
                           kCodigoBancoCampo = "txtCodigoBanco", kLocalCampo = "txtLocalPagamento",
                           kInstrucoesCampo = "txtInstrucoes", kNomeCedenteCampo = "txtNomeCedente",
                           kEnderecoCampo = "txtEnderecoCedente", kLegendaCedenteCampo = "lblNomeCedente";
// cabecalhoRecibo addresses these by position: the typeable line, then the two alternative
// headings. Reordering them would swap what is shown.
constexpr std::string_view kRecibo[] = {"txtLinhaDigitavel", "lblReciboSacado", "lblReciboPagador"};
// Also used by position: 0 is the text label and 1 the bar code image, which preencher looks up as
// different component types.
constexpr std::string_view kCompensacaoPasso8[] = {"txtLinhaDigitavel", "imgCodigoBarras"};

// The beneficiary address rule: positions with and without the address.
struct PosicaoEndereco {
    SecaoBoleto secao;
    double nomeLeft, nomeTop, enderecoTop, legendaTop; // address present
    double semNomeLeft, semNomeTop, semLegendaTop;     // address empty
};
// One row for each section that has the address rule; the delivery receipt has none. On the Recibo
// row the name sits at left 12.7, top 16.1 with an address below it at 19.6, and moves to left
// 2.1, top 18.8 without one.
constexpr PosicaoEndereco kEndereco[] = {
    {Recibo, 12.7, 16.1, 19.6, 16.7, 2.1, 18.8, 16.1},
    {Ficha, 12.7, 15.6, 19.1, 16.1, 2.1, 18.0, 15.6},
    {Compensacao, 12.7, 16.7, 20.1, 17.2, 2.1, 19.1, 16.1},
};

// The standard rows with the profile's rows in place of theirs, then the profile's own.
std::vector<Campo> campos(const Perfil &p) {
    std::vector<Campo> r;
    // Finds the profile's row for a field; the first one wins if the profile lists the field
    // twice.
    auto variante = [&](std::string_view campo) -> const Campo * {
        for (const Campo &c : p.campos)
            if (c.campo == campo) return &c;
        return nullptr;
    };
    for (const Campo &c : camposPadrao()) {
        // With standard rows A, B, C, a profile that excludes B and brings its own C and D yields
        // A, its C, then D.
        if (std::find(p.semCampos.begin(), p.semCampos.end(), c.campo) != p.semCampos.end()) continue;
        r.push_back(variante(c.campo) ? *variante(c.campo) : c);
    }
    // The check runs against the rows gathered so far, so a field appears once. An excluded
    // standard field that the profile also defines comes back here, at the end of the table.
    for (const Campo &c : p.campos)
        if (std::none_of(r.begin(), r.end(), [&](const Campo &x) { return x.campo == c.campo; })) r.push_back(c);
    return r;
}

// A field that the section lacks, or that is not a Label, is skipped silently, so the same rule
// table can serve templates with different components.
void escrever(const TBoleto &b, SecaoBoleto s, std::string_view campo, const QString &texto) {
    if (auto *label = dynamic_cast<Label *>(b.Texto(s, campo))) label->Caption = texto;
}

// Sets both the enabled state and the stacking order within the band, because alternative captions
// can share the same place. A missing component is ignored.
void mostrar(const TBoleto &b, SecaoBoleto s, std::string_view campo, bool visivel, bool frente) {
    auto *e = b.Texto(s, campo);
    if (!e) return;
    e->Enabled = visivel;
    if (frente)
        e->band()->BringToFront(e);
    else
        e->band()->SendToBack(e);
}

// A null pattern matches any value, so a row with a bank and no correspondent applies to that bank
// whatever its correspondent is.
bool confere(const char *banco, const char *correspondente, const Valores &v) {
    return (!banco || v.banco == QLatin1String(banco)) &&
           (!correspondente || v.correspondente == QLatin1String(correspondente));
}

void checarNossoNumero(const TvxTitulo &t) {
    const auto falha = [&] {
        return kf::rtl::Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero +
                                  QStringLiteral(")!"));
    };
    // The text is tested before the conversion; a value such as "000" passes this test and is
    // refused below because it equals zero.
    if (t.NossoNumero.isEmpty()) throw falha();
    // A number that is no number is as invalid as zero, and said so in the same words.
    double numero = 0;
    if (!kf::rtl::TryStrToFloat(t.NossoNumero, numero) || numero == 0) throw falha();
}

void valoresDeTrabalho(TvxTitulo &t, const Perfil &p, Valores &v) {
    const TvxContaBancaria &conta = t.Cedente.ContaBancaria;
    v.banco = conta.Banco.Codigo();
    v.correspondente = conta.BancoCorrespondente;
    v.semRegistro = t.CobrancaRegistrada == 0;
    // These two cases print the beneficiary code alone. With agency "1234" and code "56789" the
    // others get "1234/56789", and these get "56789".
    const bool soCodigo = (p.agencia == Agencia::Regra399 && v.banco == "399") ||
                          (p.agencia == Agencia::SemRegistro && v.hsbcSemRegistro());
    v.agenciaCodigoCedente =
        soCodigo ? t.Cedente.CodigoCedente : conta.CodigoAgencia + QLatin1Char('/') + t.Cedente.CodigoCedente;
    // The digit is appended when the account asks for it, so "12345" with digit "7" prints as
    // "12345-7". The unregistered HSBC case on its own template leaves it off even then.
    const bool digito = conta.ImprimirDigitoBoleto == 1 && !(p.agencia == Agencia::SemRegistro && v.hsbcSemRegistro());
    v.nossoNumero = digito ? t.NossoNumero + QLatin1Char('-') + t.CalcularDigitoNossoNumero() : t.NossoNumero;
    v.carteira = t.Carteira;
    // The bank's plug-in call comes after the general values are in place, since it receives them
    // as its starting point. Moving it up would let the assignments above overwrite its results.
    FormatarBoletoDoBanco(t, v.agenciaCodigoCedente, v.nossoNumero, v.carteira, v.especieDocumento, v.usoBanco);
    v.cip = conta.CIP;
}

QStringList linhasGeradas(const TvxTitulo &t) {
    QStringList l;
    // The generated lines are opt-in: any value other than 1 leaves just the title's own
    // instructions. A date or amount of zero counts as not set.
    if (t.GeraObsevacaoPadraoVariaveis != 1) return l;
    const Currency zero;
    if (t.DataProtesto != 0) l << QStringLiteral("Protestar em ") + data(t.DataProtesto);
    // A rebate line always carries a date, falling back to the due date when DataAbatimento is
    // zero. The discount and interest lines drop their date phrase instead.
    if (t.ValorAbatimento != zero)
        l << QStringLiteral("Conceder abatimento de ") + valorInstrucao(t.ValorAbatimento) +
                 QStringLiteral(" para pagamento até ") +
                 data(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento);
    if (t.ValorDesconto != zero) {
        QString linha = QStringLiteral("Conceder desconto de ") + valorInstrucao(t.ValorDesconto);
        if (t.DataDesconto != 0) linha += QStringLiteral(" para pagamento até ") + data(t.DataDesconto);
        l << linha;
    }
    if (t.ValorMoraJuros != zero) {
        QString linha = QStringLiteral("Cobrar juros de ") + valorInstrucao(t.ValorMoraJuros) +
                        QStringLiteral(" por dia de atraso");
        if (t.DataMoraJuros != 0) linha += QStringLiteral(" para pagamento a partir de ") + data(t.DataMoraJuros);
        l << linha;
    }
    return l;
}

QStringList linhasInstrucao(const TvxTitulo &t, const Perfil &p, const Valores &v) {
    QStringList l;
    // Under a profile with ordem329, bank 329 gets the title's own instructions ahead of the
    // generated ones; elsewhere they follow them.
    const bool primeiro = p.ordem329 && v.banco == "329";
    if (primeiro) l << t.Instrucoes;
    l << linhasGeradas(t);
    if (!primeiro) l << t.Instrucoes;
    // Correspondent 320 adds its lines at the end. A linhas320 of 3 gives the fiduciary notice,
    // the company line and the address line; another positive value gives the last two.
    if (v.correspondente == "320" && p.linhas320 > 0) {
        const TvxCedente &c = t.Cedente;
        const TvxEndereco &e = c.Endereco;
        if (p.linhas320 == 3)
            l << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial;
        l << c.RazaoSocial + (p.espaco320 ? QStringLiteral(" CNPJ: ") : QStringLiteral("CNPJ: ")) + c.NumeroCPFCGC
          << e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " + e.Estado;
    }
    return l;
}

void caixaNomeBanco(TBoleto &b, SecaoBoleto s, const Perfil &p, const Valores &v) {
    // The name is written first even if it is emptied below, and legendaLocal later reads this
    // label for its caption.
    escrever(b, s, kNomeBancoCampo, v.nomeBanco);
    for (SlotLogo &slot : b.Logos)
        if (slot.secao == s) {
            // Every slot of the section is switched off first, so a logo left on by the template
            // or by an earlier fill cannot stay beside the new bank's.
            slot.imagem->Enabled = false;
            slot.substituto->Enabled = false;
        }
    // The search stops at the first row for the bank or at the row with a null banco. The table
    // must therefore end with such a row, which also serves as the default.
    const NomeBanco *linha = p.nomeBanco.data();
    while (linha->banco && v.banco != QLatin1String(linha->banco)) ++linha;
    bool logo = false;
    if (linha->logo)
        for (SlotLogo &slot : b.Logos)
            if (slot.secao == s && slot.banco == QLatin1String(linha->logo)) {
                // Exactly one of the pair is enabled: the picture if it was loaded, otherwise its
                // substitute. Either one counts as a logo for the test below.
                slot.imagem->Enabled = !slot.imagem->Picture.isNull();
                slot.substituto->Enabled = slot.imagem->Picture.isNull();
                logo = true;
            }
    auto *label = b.Texto(s, kNomeBancoCampo);
    if (!label) return;
    // The delivery receipt has no slot for some banks with a logo: their area stays empty.
    if (linha->esvazia || (linha->logo && !logo)) escrever(b, s, kNomeBancoCampo, QString());
    // A fonte of zero keeps the template's own size, and bold is switched on here but not off.
    if (linha->fonte > 0) label->Font.setPointSizeF(linha->fonte);
    if (linha->negrito) label->Font.setBold(true);
}

void legendaLocal(TBoleto &b, SecaoBoleto s, const Perfil &p, const Valores &v) {
    if (p.legendas.empty()) return;
    // A row with a null banco ends the search whatever its correspondent says, so rules specific
    // to a correspondent need a bank and must stand before it.
    const LegendaLocal *linha = p.legendas.data();
    while (linha->banco && !confere(linha->banco, linha->correspondente, v)) ++linha;
    QString texto;
    if (linha->texto) {
        texto = QString::fromUtf8(linha->texto);
    } else {
        // A row without text builds the caption from the bank name label as it stands now, which
        // is why caixaNomeBanco has to run before this step.
        auto *nome = dynamic_cast<Label *>(b.Texto(s, kNomeBancoCampo));
        texto = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
                (nome ? nome->Caption : QString()) + QStringLiteral(")");
    }
    escrever(b, s, kLegendaLocalCampo, texto);
}

void codigoBanco(TBoleto &b, SecaoBoleto s, const Perfil &p, const TvxTitulo &t, const Valores &v) {
    // The end of this table is marked by a null texto, not a null banco as in legendaLocal, so a
    // rule here may match on the correspondent alone.
    const CodigoBanco *linha = p.codigos.data();
    while (linha->texto && !confere(linha->banco, linha->correspondente, v)) ++linha;
    QString texto;
    // Without a fixed text the code is composed, so bank "001" with digit "9" prints "001-9". A
    // fixed text may have a separate wording for the delivery receipt.
    if (!linha->texto)
        texto = v.banco + QLatin1Char('-') + t.Cedente.ContaBancaria.Banco.Digito();
    else
        texto = QString::fromUtf8(s == Entrega && linha->textoEntrega ? linha->textoEntrega : linha->texto);
    escrever(b, s, kCodigoBancoCampo, texto);
}

void endereco(TBoleto &b, SecaoBoleto s, const Perfil &p, const TvxTitulo &t) {
    for (const PosicaoEndereco &pos : kEndereco) {
        if (pos.secao != s) continue;
        auto *nome = b.Texto(s, kNomeCedenteCampo);
        auto *end = b.Texto(s, kEnderecoCampo);
        auto *legenda = b.Texto(s, kLegendaCedenteCampo);
        // All three components are required before anything is written or moved, so the layout is
        // not left half changed.
        if (!nome || !end || !legenda) return;
        // A profile can force the compensation section to the no-address layout even when the
        // beneficiary has an address.
        const QString texto = p.enderecoCompensacaoVazio && s == Compensacao ? QString() : t.Cedente.EnderecoCedente;
        escrever(b, s, kEnderecoCampo, texto);
        if (!texto.isEmpty()) {
            end->Enabled = true;
            end->Top = pos.enderecoTop;
            nome->Left = pos.nomeLeft;
            nome->Top = pos.nomeTop;
            legenda->Top = pos.legendaTop;
        } else {
            end->Enabled = false;
            end->band()->SendToBack(end);
            nome->Left = pos.semNomeLeft;
            nome->Top = pos.semNomeTop;
            legenda->Top = pos.semLegendaTop;
        }
    }
}

void cabecalhoRecibo(TBoleto &b, const TvxTitulo &t, const Valores &v) {
    // Just the exact text "1" puts the typeable line and the "Recibo Pagador" heading on the
    // receipt; an empty or other value shows the lblReciboSacado heading instead.
    const bool linha = t.Cedente.LinhaDigitavelRecibPagador == "1";
    escrever(b, Recibo, kRecibo[0], linha ? v.linhaDigitavel : QString());
    mostrar(b, Recibo, kRecibo[0], linha, linha);
    mostrar(b, Recibo, kRecibo[1], !linha, !linha);
    mostrar(b, Recibo, kRecibo[2], linha, linha);
    escrever(b, Recibo, kRecibo[2], linha ? QStringLiteral("Recibo Pagador") : QString());
}

void preencherSecao(TBoleto &b, SecaoBoleto s, const Perfil &p, const std::vector<Campo> &tabela, const TvxTitulo &t,
                    const Valores &v) {
    caixaNomeBanco(b, s, p, v);
    legendaLocal(b, s, p, v);
    codigoBanco(b, s, p, t, v);
    const Contexto ctx{t, v, s};
    // The section mask of each row decides whether it applies here. The clearing steps below must
    // stay after this loop, or the table could write their fields again.
    for (const Campo &c : tabela)
        if (c.secoes & bit(s)) escrever(b, s, c.campo, c.valor(ctx));
    // The delivery receipt ends here: it gets no instructions, address rule or guarantor clearing.
    if (s == Entrega) return;
    if (auto *local = b.Texto(s, kLocalCampo)) {
        // Regra001 sets 7 points for bank 001 and 8 for the others; a profile with neither rule
        // keeps the template's size.
        if (p.fonteLocal == FonteLocal::Regra001)
            local->Font.setPointSizeF(v.banco == "001" ? 7 : 8);
        else if (p.fonteLocal == FonteLocal::Oito)
            local->Font.setPointSizeF(8);
    }
    // Instructions go into a Memo as separate lines, which escrever could not do because it writes
    // Label captions.
    if (auto *memo = dynamic_cast<Memo *>(b.Texto(s, kInstrucoesCampo))) memo->Lines = v.instrucoes;
    if (p.regraEndereco) endereco(b, s, p, t);
    if (s == Recibo && p.cabecalhoRecibo) cabecalhoRecibo(b, t, v);
    // Blanks these fields for unregistered Itaú titles, including values the table has just
    // written.
    if (p.itauSemRegistro && v.banco == "341" && v.semRegistro)
        for (std::string_view campo : kItauSemRegistro) escrever(b, s, campo, QString());
    // Without a guarantor name its caption and tax number go too. The Ficha section is left out of
    // this clearing.
    if (s != Ficha && t.SacadoAvalista.Nome.isEmpty())
        for (std::string_view campo : kAvalista) escrever(b, s, campo, QString());
}

// Must agree with the profile that each PrepararBoleto method passes for its template, because
// ComponentesPreenchidos relies on this choice while the fill receives its profile directly. A
// template of none of the three special classes gets the standard one.
const Perfil &perfilDe(const TBoleto &b) {
    if (dynamic_cast<const TBoleto104 *>(&b)) return k104;
    if (dynamic_cast<const TBoleto021 *>(&b)) return k021;
    if (dynamic_cast<const TBoletoSemRegistro *>(&b)) return kSemRegistro;
    return kPadrao;
}

// The steps every template's fill runs.
void preencher(TvxTitulo &t, TBoleto &b, const Perfil &p) {
    // Runs before the template is touched, so an invalid number leaves it unchanged.
    checarNossoNumero(t);
    Valores v;
    valoresDeTrabalho(t, p, v);
    // Needs the bank and correspondent codes that valoresDeTrabalho has just stored in v.
    v.instrucoes = linhasInstrucao(t, p, v);
    v.nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
    b.ReportTitle = QString::fromUtf8(p.tituloInicio) + t.NumeroDocumento + QString::fromUtf8(p.tituloSeparador) +
                    v.nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
    v.hoje = data(kf::rtl::Now());
    // One reading of the bar code feeds every section (and sets the title's ASBACE key).
    {
        const std::unique_ptr<TvxCobCodBar> codigo = t.CodigoBarra();
        v.linhaDigitavel = codigo->LinhaDigitavel();
        v.barras = codigo->Imagem();
    }
    // Built once and shared by the sections; the rows take their values from the title and v,
    // which are complete by now.
    const std::vector<Campo> tabela = campos(p);

    // An optional section that the title does not ask for is disabled and left unfilled. The
    // receipt and the compensation section are filled in every case.
    b.QRBandComprovanteEntrega->Enabled = t.ImprimeComprovanteEntrega == aSim;
    if (t.ImprimeComprovanteEntrega == aSim) preencherSecao(b, Entrega, p, tabela, t, v);
    preencherSecao(b, Recibo, p, tabela, t, v);
    b.QRFichaRegistro->Enabled = t.ImprimeFichaRegistro == tSim;
    if (t.ImprimeFichaRegistro == tSim) preencherSecao(b, Ficha, p, tabela, t, v);
    preencherSecao(b, Compensacao, p, tabela, t, v);

    // The compensation section gets the typeable line unconditionally, unlike the receipt, where
    // cabecalhoRecibo decides.
    escrever(b, Compensacao, kCompensacaoPasso8[0], v.linhaDigitavel);
    // The image is kept on the template itself as well, so it is available even if the image
    // component is not found.
    b.Barras = v.barras;
    if (auto *barras = b.find<kf::report::Image>(b.NomeDe(Compensacao, kCompensacaoPasso8[1])))
        barras->Picture = v.barras;
}

} // namespace

// Lists the components a fill may write, following the steps of preencherSecao by profile and
// without a title. Conditional fields and optional sections are therefore included even if a given
// title would skip them. A field reached by both the table and a step is listed twice, and a new
// step in the fill needs its counterpart here.
std::vector<std::pair<SecaoBoleto, QString>> ComponentesPreenchidos(const TBoleto &b) {
    const Perfil &p = perfilDe(b);
    std::vector<std::pair<SecaoBoleto, QString>> r;
    auto add = [&](SecaoBoleto s, std::string_view campo) { r.emplace_back(s, b.NomeDe(s, campo)); };
    for (SecaoBoleto s : {Entrega, Recibo, Ficha, Compensacao}) {
        if (p.nomeBanco.size() > 1) add(s, kNomeBancoCampo);
        if (!p.legendas.empty()) add(s, kLegendaLocalCampo);
        add(s, kCodigoBancoCampo);
        for (const Campo &c : campos(p))
            if (c.secoes & bit(s)) add(s, c.campo);
        if (s == Entrega) continue;
        for (std::string_view c : {kLocalCampo, kInstrucoesCampo}) add(s, c);
        if (p.regraEndereco)
            for (std::string_view c : {kNomeCedenteCampo, kLegendaCedenteCampo, kEnderecoCampo}) add(s, c);
        if (p.itauSemRegistro)
            for (std::string_view c : kItauSemRegistro) add(s, c);
        if (s != Ficha)
            for (std::string_view c : kAvalista) add(s, c);
    }
    if (p.cabecalhoRecibo)
        for (std::string_view c : kRecibo) add(Recibo, c);
    for (std::string_view c : kCompensacaoPasso8) add(Compensacao, c);
    return r;
}

// These four entry points differ only in the profile they pair with the template type; the checks,
// their order and the exceptions are those of preencher.
void TvxTitulo::PrepararBoleto(TBoleto &ABoleto) { preencher(*this, ABoleto, kPadrao); }
void TvxTitulo::PrepararBoleto104(TBoleto104 &ABoleto) { preencher(*this, ABoleto, k104); }
void TvxTitulo::PrepararBoleto021(TBoleto021 &ABoleto) { preencher(*this, ABoleto, k021); }
void TvxTitulo::PrepararBoletoSemRegistro(TBoletoSemRegistro &ABoleto) { preencher(*this, ABoleto, kSemRegistro); }

} // namespace kf::boleto
