// Filling the standard slip template from a title: the working values, the instruction lines, then the
// four sections by the rule tables below.

#include "boleto/vxCobrancaBoleto.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto {

using namespace layout;
using kf::report::Label;
using kf::report::Memo;
using kf::rtl::AnsiUpperCase;

namespace {

constexpr unsigned bit(SecaoBoleto s) { return 1u << unsigned(s); }
constexpr unsigned R = bit(Recibo), F = bit(Ficha), C = bit(Compensacao), D = bit(Entrega);

const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kMascaraCEP = QStringLiteral("00000-000;0; ");

// What every section reads, computed once per fill.
struct Valores {
    QString banco;              // the stored code
    QString correspondente;
    QString nomeBanco;
    QString agenciaCodigoCedente, nossoNumero, carteira, especieDocumento, usoBanco, cip;
    QStringList instrucoes;
    QString hoje;
    QString linhaDigitavel;
    QImage barras;
};

struct Contexto {
    const TvxTitulo &t;
    const Valores &v;
    SecaoBoleto secao;
};

QString data(TDateTime d) { return kf::rtl::DateToStr(d); }
QString valor(Currency c) { return kf::rtl::FormatFloat(QStringLiteral("#,##0.00"), c.toDouble()); }
QString valorInstrucao(Currency c) { return kf::rtl::FormatFloat(QStringLiteral("R$ #,##0.00"), c.toDouble()); }
QString positivo(Currency c) { return c > Currency() ? valor(c) : QString(); }

bool soDigitos(const QString &s) {
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return !s.isEmpty();
}

QString inscricaoSacado(const TvxPessoa &p) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica: return QStringLiteral("CPF: ") + FormatMaskText(kMascaraCPF, p.NumeroCPFCGC);
    case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + FormatMaskText(kMascaraCNPJ, p.NumeroCPFCGC);
    default: return p.NumeroCPFCGC;
    }
}

// A guarantor's CPF (exactly 11 digits) is printed as a CPF; anything else keeps the CNPJ form.
QString inscricaoAvalista(const QString &numero) {
    if (numero.size() == 11 && soDigitos(numero)) return QStringLiteral("CPF: ") + FormatMaskText(kMascaraCPF, numero);
    return QStringLiteral("CNPJ: ") + FormatMaskText(kMascaraCNPJ, numero);
}

// ---- the bank-name box: first matching row; a bank with a logo shows it in every section that has a slot ----

enum class Rotulo { Esvaziado, Mantido, Fonte8, Fonte10 };
struct NomeBanco {
    const char *banco;          // nullptr: any other
    bool logo;
    Rotulo rotulo;
};
constexpr NomeBanco kNomeBanco[] = {
    {"033", true, Rotulo::Esvaziado}, {"246", true, Rotulo::Esvaziado}, {"212", true, Rotulo::Esvaziado},
    {"399", true, Rotulo::Mantido},   {"356", true, Rotulo::Mantido},   {"748", true, Rotulo::Esvaziado},
    {"341", true, Rotulo::Esvaziado}, {"653", true, Rotulo::Esvaziado}, {"707", true, Rotulo::Esvaziado},
    {"224", true, Rotulo::Esvaziado}, {"756", true, Rotulo::Esvaziado}, {"643", true, Rotulo::Esvaziado},
    {"329", true, Rotulo::Esvaziado}, {"604", true, Rotulo::Esvaziado}, {"457", true, Rotulo::Esvaziado},
    {"094", true, Rotulo::Esvaziado}, {"274", true, Rotulo::Esvaziado}, {"004", false, Rotulo::Fonte8},
    {nullptr, false, Rotulo::Fonte10},
};

// ---- the payment-place caption: first matching row; no text composes it from the bank-name label ----

struct LegendaLocal {
    const char *banco;          // nullptr: any other
    const char *correspondente; // nullptr: any
    const char *texto;
};
constexpr LegendaLocal kLegendaLocal[] = {
    {"341", nullptr, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
    {"399", nullptr, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
    {"409", nullptr, "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
    {"001", nullptr, "Local de Pagamento"},
    {"329", nullptr, "Local de Pagamento"},
    {"237", "229", "Local de Pagamento"},
    {"237", "707", "Local de Pagamento"},
    {nullptr, nullptr, nullptr},
};

// ---- the bank-code label: first matching row; no text is the code and its digit ----

struct CodigoBanco {
    const char *banco;
    const char *correspondente;
    const char *texto;
    const char *textoEntrega;   // nullptr: as texto
};
constexpr CodigoBanco kCodigoBanco[] = {
    {"237", "229", "237-2", nullptr}, {"094", nullptr, "094-1", "094-9"}, {"748", nullptr, "748-X", nullptr},
    {"237", "707", "237-4", nullptr}, {"329", nullptr, "329-8", nullptr}, {nullptr, nullptr, nullptr, nullptr},
};

bool confere(const char *banco, const char *correspondente, const Valores &v) {
    return (!banco || v.banco == QLatin1String(banco)) &&
           (!correspondente || v.correspondente == QLatin1String(correspondente));
}

// ---- the field table: field, sections, value ----

struct Campo {
    std::string_view campo;
    unsigned secoes;
    QString (*valor)(const Contexto &);
};

const Campo kCampos[] = {
    {"txtLocalPagamento", R | F | C | D,
     [](const Contexto &c) { return c.v.banco == "409" ? c.t.LocalPagamento : AnsiUpperCase(c.t.LocalPagamento); }},
    {"txtDataVencimento", R | F | C | D, [](const Contexto &c) { return data(c.t.DataVencimento); }},
    {"txtNomeCedente", R | F | C | D,
     [](const Contexto &c) {
         QString nome = AnsiUpperCase(c.t.Cedente.Nome);
         if (c.v.correspondente == "707") nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
         else if (c.secao != Entrega && c.v.correspondente == "637" && !c.t.Cedente.NumeroCPFCGC.isEmpty())
             nome += QStringLiteral("      CNPJ: ") + c.t.Cedente.NumeroCPFCGC;
         return nome;
     }},
    {"txtAgenciaCodigoCedente", R | F | C | D, [](const Contexto &c) { return c.v.agenciaCodigoCedente; }},
    {"lblInstrucoes", R | F | C,
     [](const Contexto &c) {
         return c.t.Cedente.ContaBancaria.BoletoResponsabilidade == "S"
                    ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                     "responsabilidade do Sacador/Avalista.)")
                    : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                     "responsabilidade do beneficiário.)");
     }},
    // An unset document date (0) prints an empty box rather than 30/12/1899.
    {"txtDataDocumento", R | F | C,
     [](const Contexto &c) { return c.t.DataDocumento == 0 ? QString() : data(c.t.DataDocumento); }},
    {"txtNumeroDocumento", R | F | C | D, [](const Contexto &c) { return c.t.NumeroDocumento; }},
    {"txtCIP", R | F | C, [](const Contexto &c) { return c.v.cip; }},
    {"txtEspecieDocumento", R | F | C,
     [](const Contexto &c) { return c.v.banco == "399" ? QStringLiteral("PD") : c.v.especieDocumento; }},
    {"txtAceite", R | F | C,
     [](const Contexto &c) { return c.t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"); }},
    {"txtDataProcessamento", R | F | C | D, [](const Contexto &c) { return c.v.hoje; }},
    {"txtNossoNumero", R | F | C | D, [](const Contexto &c) { return c.v.nossoNumero; }},
    {"txtUsoBanco", R | F | C, [](const Contexto &c) { return c.v.usoBanco; }},
    {"txtEspecieMoeda", R | F | C | D,
     [](const Contexto &c) { return c.v.banco == "399" ? QStringLiteral("REAL") : QStringLiteral("R$"); }},
    {"txtQuantidadeMoeda", R | F | C, [](const Contexto &) { return QString(); }},
    {"txtValorMoeda", R | F | C, [](const Contexto &) { return QString(); }},
    {"txtValorDocumento", R | F | C | D, [](const Contexto &c) { return valor(c.t.ValorDocumento); }},
    {"txtCarteira", R | F | C,
     [](const Contexto &c) { return c.v.banco == "033" && c.v.carteira == "101" ? QStringLiteral("RCR") : c.v.carteira; }},
    {"txtValorDescontoAbatimento", R | F | C, [](const Contexto &c) { return positivo(c.t.DescontoAbatimento); }},
    {"txtValorCobrado", R | F | C, [](const Contexto &c) { return positivo(c.t.ValorCobrado); }},
    {"txtValorMoraMultaB", R | F | C, [](const Contexto &c) { return positivo(c.t.ValorOutrosCreditos); }},
    {"txtValorDescontoAbatimentoB", R | F | C, [](const Contexto &) { return QString(); }},
    {"txtValorMoraMulta", R | F | C, [](const Contexto &) { return QString(); }},
    {"txtSacadoNome", R | F | C | D, [](const Contexto &c) { return AnsiUpperCase(c.t.Sacado.Nome); }},
    {"txtSacadoCPFCGC", R | F | C, [](const Contexto &c) { return inscricaoSacado(c.t.Sacado); }},
    {"txtSacadoRuaNumeroComplemento", R | F | C,
     [](const Contexto &c) {
         const TvxEndereco &e = c.t.Sacado.Endereco;
         return AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento);
     }},
    {"txtSacadoCEPBairroCidadeEstado", R | F | C,
     [](const Contexto &c) {
         const TvxEndereco &e = c.t.Sacado.Endereco;
         return AnsiUpperCase(FormatMaskText(kMascaraCEP, e.CEP) + "    " + e.Bairro + "    " + e.Cidade + "    " +
                              e.Estado);
     }},
    {"txtCodigoBaixa", R | F | C,
     [](const Contexto &c) { return c.v.banco != "399" || c.t.CobrancaRegistrada != 0 ? c.v.nossoNumero : QString(); }},
    {"txtSacadoAvalistaNome", R | C, [](const Contexto &c) { return AnsiUpperCase(c.t.SacadoAvalista.Nome); }},
    {"txtSacadoAvalistaCPFCGC", R | C,
     [](const Contexto &c) { return inscricaoAvalista(c.t.SacadoAvalista.NumeroCPFCGC); }},
};

// ---- the beneficiary address rule: positions with and without the address ----

struct PosicaoEndereco {
    SecaoBoleto secao;
    double nomeLeft, nomeTop, enderecoTop, legendaTop;  // address present
    double semNomeLeft, semNomeTop, semLegendaTop;       // address empty
};
constexpr PosicaoEndereco kEndereco[] = {
    {Recibo, 12.7, 16.1, 19.6, 16.7, 2.1, 18.8, 16.1},
    {Ficha, 12.7, 15.6, 19.1, 16.1, 2.1, 18.0, 15.6},
    {Compensacao, 12.7, 16.7, 20.1, 17.2, 2.1, 19.1, 16.1},
};

// Fields the steps below write besides the field table.
constexpr std::string_view kItauSemRegistro[] = {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                                                 "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"};
constexpr std::string_view kAvalista[] = {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC"};
constexpr std::string_view kCabecalho[] = {"txtNomeBanco", "lblLocalPagamento", "txtCodigoBanco"};
constexpr std::string_view kSlip[] = {"txtLocalPagamento", "txtInstrucoes", "txtNomeCedente", "txtEnderecoCedente",
                                      "lblNomeCedente"};
constexpr std::string_view kRecibo[] = {"txtLinhaDigitavel", "lblReciboSacado", "lblReciboPagador"};
constexpr std::string_view kCompensacaoPasso8[] = {"txtLinhaDigitavel", "imgCodigoBarras"};

// ---- steps ----

void escrever(const TBoleto &b, SecaoBoleto s, std::string_view campo, const QString &texto) {
    if (auto *e = b.Texto(s, campo)) {
        if (auto *label = dynamic_cast<Label *>(e)) label->Caption = texto;
    }
}

void mostrar(const TBoleto &b, SecaoBoleto s, std::string_view campo, bool visivel, bool frente) {
    auto *e = b.Texto(s, campo);
    if (!e) return;
    e->Enabled = visivel;
    if (frente) e->band()->BringToFront(e);
    else e->band()->SendToBack(e);
}

void checarNossoNumero(const TvxTitulo &t) {
    const auto falha = [&] {
        return kf::rtl::Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero +
                                  QStringLiteral(")!"));
    };
    if (t.NossoNumero.isEmpty()) throw falha();
    if (kf::rtl::StrToFloat(t.NossoNumero) == 0) throw falha();
}

void valoresDeTrabalho(TvxTitulo &t, Valores &v) {
    const TvxContaBancaria &conta = t.Cedente.ContaBancaria;
    v.banco = conta.Banco.Codigo();
    v.correspondente = conta.BancoCorrespondente;
    v.agenciaCodigoCedente = v.banco == "399" ? t.Cedente.CodigoCedente
                                              : conta.CodigoAgencia + QLatin1Char('/') + t.Cedente.CodigoCedente;
    v.nossoNumero = conta.ImprimirDigitoBoleto == 1 ? t.NossoNumero + QLatin1Char('-') + t.CalcularDigitoNossoNumero()
                                                    : t.NossoNumero;
    v.carteira = t.Carteira;
    FormatarBoletoDoBanco(t, v.agenciaCodigoCedente, v.nossoNumero, v.carteira, v.especieDocumento, v.usoBanco);
    v.cip = conta.CIP;
}

QStringList linhasGeradas(const TvxTitulo &t) {
    QStringList l;
    if (t.GeraObsevacaoPadraoVariaveis != 1) return l;
    const Currency zero;
    if (t.DataProtesto != 0) l << QStringLiteral("Protestar em ") + data(t.DataProtesto);
    if (t.ValorAbatimento != zero)
        l << QStringLiteral("Conceder abatimento de ") + valorInstrucao(t.ValorAbatimento) +
                 QStringLiteral(" para pagamento até ") + data(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento);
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

QStringList linhasInstrucao(const TvxTitulo &t, const Valores &v) {
    QStringList l;
    if (v.banco == "329") l << t.Instrucoes;
    l << linhasGeradas(t);
    if (v.banco != "329") l << t.Instrucoes;
    if (v.correspondente == "320") {
        const TvxCedente &c = t.Cedente;
        const TvxEndereco &e = c.Endereco;
        l << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial
          << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC
          << e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " + e.Estado;
    }
    return l;
}

void caixaNomeBanco(TBoleto &b, SecaoBoleto s, const Valores &v) {
    escrever(b, s, "txtNomeBanco", v.nomeBanco);
    for (SlotLogo &slot : b.Logos)
        if (slot.secao == s) {
            slot.imagem->Enabled = false;
            slot.substituto->Enabled = false;
        }
    const NomeBanco *linha = std::begin(kNomeBanco);
    while (linha->banco && v.banco != QLatin1String(linha->banco)) ++linha;
    bool logo = false;
    if (linha->logo)
        for (SlotLogo &slot : b.Logos)
            if (slot.secao == s && slot.banco == v.banco) {
                slot.imagem->Enabled = !slot.imagem->Picture.isNull();
                slot.substituto->Enabled = slot.imagem->Picture.isNull();
                logo = true;
            }
    auto *label = b.Texto(s, "txtNomeBanco");
    if (!label) return;
    // The delivery receipt has no slot for some banks with a logo: their area stays empty.
    if (linha->rotulo == Rotulo::Esvaziado || (linha->logo && !logo)) escrever(b, s, "txtNomeBanco", QString());
    else if (linha->rotulo == Rotulo::Fonte8) label->Font.setPointSizeF(8);
    else if (linha->rotulo == Rotulo::Fonte10) label->Font.setPointSizeF(10);
}

void legendaLocal(TBoleto &b, SecaoBoleto s, const Valores &v) {
    const LegendaLocal *linha = std::begin(kLegendaLocal);
    while (linha->texto && !confere(linha->banco, linha->correspondente, v)) ++linha;
    QString texto;
    if (linha->texto) {
        texto = QString::fromUtf8(linha->texto);
    } else {
        auto *nome = dynamic_cast<Label *>(b.Texto(s, "txtNomeBanco"));
        texto = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
                (nome ? nome->Caption : QString()) + QStringLiteral(")");
    }
    escrever(b, s, "lblLocalPagamento", texto);
}

void codigoBanco(TBoleto &b, SecaoBoleto s, const TvxTitulo &t, const Valores &v) {
    const CodigoBanco *linha = std::begin(kCodigoBanco);
    while (linha->texto && !confere(linha->banco, linha->correspondente, v)) ++linha;
    QString texto;
    if (!linha->texto) texto = v.banco + QLatin1Char('-') + t.Cedente.ContaBancaria.Banco.Digito();
    else texto = QString::fromUtf8(s == Entrega && linha->textoEntrega ? linha->textoEntrega : linha->texto);
    escrever(b, s, "txtCodigoBanco", texto);
}

void endereco(TBoleto &b, SecaoBoleto s, const TvxTitulo &t) {
    for (const PosicaoEndereco &p : kEndereco) {
        if (p.secao != s) continue;
        auto *nome = b.Texto(s, "txtNomeCedente");
        auto *end = b.Texto(s, "txtEnderecoCedente");
        auto *legenda = b.Texto(s, "lblNomeCedente");
        if (!nome || !end || !legenda) return;
        const QString &texto = t.Cedente.EnderecoCedente;
        escrever(b, s, "txtEnderecoCedente", texto);
        if (!texto.isEmpty()) {
            end->Enabled = true;
            end->Top = p.enderecoTop;
            nome->Left = p.nomeLeft;
            nome->Top = p.nomeTop;
            legenda->Top = p.legendaTop;
        } else {
            end->Enabled = false;
            end->band()->SendToBack(end);
            nome->Left = p.semNomeLeft;
            nome->Top = p.semNomeTop;
            legenda->Top = p.semLegendaTop;
        }
    }
}

void cabecalhoRecibo(TBoleto &b, const TvxTitulo &t, const Valores &v) {
    const bool linha = t.Cedente.LinhaDigitavelRecibPagador == "1";
    escrever(b, Recibo, "txtLinhaDigitavel", linha ? v.linhaDigitavel : QString());
    mostrar(b, Recibo, "txtLinhaDigitavel", linha, linha);
    mostrar(b, Recibo, "lblReciboSacado", !linha, !linha);
    mostrar(b, Recibo, "lblReciboPagador", linha, linha);
    escrever(b, Recibo, "lblReciboPagador", linha ? QStringLiteral("Recibo Pagador") : QString());
}

void preencherSecao(TBoleto &b, SecaoBoleto s, const TvxTitulo &t, const Valores &v) {
    caixaNomeBanco(b, s, v);
    legendaLocal(b, s, v);
    codigoBanco(b, s, t, v);
    const Contexto ctx{t, v, s};
    for (const Campo &c : kCampos)
        if (c.secoes & bit(s)) escrever(b, s, c.campo, c.valor(ctx));
    if (s == Entrega) return;
    if (auto *local = b.Texto(s, "txtLocalPagamento")) local->Font.setPointSizeF(v.banco == "001" ? 7 : 8);
    if (auto *memo = dynamic_cast<Memo *>(b.Texto(s, "txtInstrucoes"))) memo->Lines = v.instrucoes;
    endereco(b, s, t);
    if (s == Recibo) cabecalhoRecibo(b, t, v);
    if (v.banco == "341" && t.CobrancaRegistrada == 0)
        for (std::string_view campo : kItauSemRegistro) escrever(b, s, campo, QString());
    if (s != Ficha && t.SacadoAvalista.Nome.isEmpty())
        for (std::string_view campo : kAvalista) escrever(b, s, campo, QString());
}

} // namespace

std::vector<std::pair<SecaoBoleto, QString>> ComponentesPreenchidos(const TBoleto &b) {
    std::vector<std::pair<SecaoBoleto, QString>> r;
    auto add = [&](SecaoBoleto s, std::string_view campo) { r.emplace_back(s, b.NomeDe(s, campo)); };
    for (SecaoBoleto s : {Entrega, Recibo, Ficha, Compensacao}) {
        for (std::string_view c : kCabecalho) add(s, c);
        for (const Campo &c : kCampos)
            if (c.secoes & bit(s)) add(s, c.campo);
        if (s == Entrega) continue;
        for (std::string_view c : kSlip) add(s, c);
        for (std::string_view c : kItauSemRegistro) add(s, c);
        if (s != Ficha)
            for (std::string_view c : kAvalista) add(s, c);
    }
    for (std::string_view c : kRecibo) add(Recibo, c);
    for (std::string_view c : kCompensacaoPasso8) add(Compensacao, c);
    return r;
}

void TvxTitulo::PrepararBoleto(TBoleto &ABoleto) {
    checarNossoNumero(*this);
    Valores v;
    valoresDeTrabalho(*this, v);
    v.instrucoes = linhasInstrucao(*this, v);
    v.nomeBanco = Cedente.ContaBancaria.Banco.Nome();
    ABoleto.ReportTitle = QStringLiteral(" Cobrança - ") + NumeroDocumento + QStringLiteral("  ") + v.nomeBanco +
                          QStringLiteral(" - Sacado: ") + Sacado.Nome;
    v.hoje = data(kf::rtl::Now());
    // One reading of the bar code feeds the payer's receipt header and the compensation slip.
    {
        const std::unique_ptr<TvxCobCodBar> codigo = CodigoBarra();
        v.linhaDigitavel = codigo->LinhaDigitavel();
        v.barras = codigo->Imagem();
    }

    ABoleto.QRBandComprovanteEntrega->Enabled = ImprimeComprovanteEntrega == aSim;
    if (ImprimeComprovanteEntrega == aSim) preencherSecao(ABoleto, Entrega, *this, v);
    preencherSecao(ABoleto, Recibo, *this, v);
    ABoleto.QRFichaRegistro->Enabled = ImprimeFichaRegistro == tSim;
    if (ImprimeFichaRegistro == tSim) preencherSecao(ABoleto, Ficha, *this, v);
    preencherSecao(ABoleto, Compensacao, *this, v);

    escrever(ABoleto, Compensacao, kCompensacaoPasso8[0], v.linhaDigitavel);
    ABoleto.Barras = v.barras;
    if (auto *barras = ABoleto.find<kf::report::Image>(ABoleto.NomeDe(Compensacao, kCompensacaoPasso8[1])))
        barras->Picture = v.barras;
}

} // namespace kf::boleto
