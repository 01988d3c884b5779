// CNAB 240 and CNAB 400 collection remittance and return of bank 104.

#include "boleto/vxCob104.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobArquivo.h"

namespace kf::boleto {

using namespace banco;
using kf::rtl::Exception;
using kf::rtl::Trim;

namespace {

const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");

QString tipo240(TTipoInscricao t, const char *outro) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    default: return QLatin1String(outro);
    }
}

TTipoInscricao lerTipo(const QString &s) {
    if (s == QLatin1String("1") || s == QLatin1String("01")) return tiPessoaFisica;
    if (s == QLatin1String("2") || s == QLatin1String("02")) return tiPessoaJuridica;
    return tiOutro;
}

bool movimento(TTipoOcorrencia t, QString &codigo) {
    switch (t) {
    case toRemessaRegistrar: codigo = QStringLiteral("01"); return true;
    case toRemessaBaixar: codigo = QStringLiteral("02"); return true;
    case toRemessaConcederAbatimento: codigo = QStringLiteral("04"); return true;
    case toRemessaCancelarAbatimento: codigo = QStringLiteral("05"); return true;
    case toRemessaAlterarVencimento: codigo = QStringLiteral("06"); return true;
    case toRemessaConcederDesconto: codigo = QStringLiteral("07"); return true;
    case toRemessaCancelarDesconto: codigo = QStringLiteral("08"); return true;
    case toRemessaProtestar: codigo = QStringLiteral("09"); return true;
    case toRemessaCancelarInstrucaoProtesto: codigo = QStringLiteral("10"); return true;
    case toRemessaDispensarJuros: case toRemessaAlterarNomeEnderecoSacado: codigo = QStringLiteral("31"); return true;
    default: return false;
    }
}

QString especie240(TEspecieDocumento e) {
    switch (e) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

QString emissao(TEmissaoBoleto e) {
    switch (e) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    default: return QStringLiteral("52");
    }
}

TTipoOcorrencia ocorrencia240(int c) {
    switch (c) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 30: return toRetornoRegistroRecusado;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

TTipoOcorrencia ocorrencia400(int c) {
    switch (c) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

QString dac(const TvxContaBancaria &c) { return Modulo11(Z(c.CodigoAgencia, 5) + Z(c.NumeroConta, 12), 9, false); }

void exigirBanco104(const TvxTitulo &t) {
    if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
        throw Exception(Fmt(QStringLiteral("O título (Nosso Número: %s) não pertence ao banco %s (%s)"),
                            {t.NossoNumero, kCodigo, kNome}));
}

// A date counts as set when it is not 0.
qint64 diasApos(TDateTime data, TDateTime vencimento) {
    if (data == 0) return 0;
    return kf::rtl::Trunc(data) - kf::rtl::Trunc(vencimento);
}

} // namespace

bool TvxBanco104::GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) {
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    default: return false;
    }
}

bool TvxBanco104::GerarRemessaCNAB240(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0) throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TvxTitulo &primeiro = ACobranca.Titulos.GetItem(0);
    exigirBanco104(primeiro);
    const TvxCedente &ce = primeiro.Cedente;
    const TvxContaBancaria &c = ce.ContaBancaria;
    const QString dv = dac(c);
    Remessa << Registro(240)
                   .Campo(1, 3, kCodigo)
                   .Campo(4, 4, "0000")
                   .Campo(8, 1, "0")
                   .Brancos(9, 9)
                   .Campo(18, 1, tipo240(ce.TipoInscricao, "3"))
                   .Campo(19, 14, Z(ce.NumeroCPFCGC, 14))
                   .Campo(33, 16, Z(ce.CodigoCedente, 16))
                   .Brancos(49, 4)
                   .Campo(53, 5, Z(c.CodigoAgencia, 5))
                   .Campo(58, 1, Z(c.DigitoAgencia, 1))
                   .Campo(59, 12, Z(c.NumeroConta, 12))
                   .Campo(71, 1, Z(c.DigitoConta, 1))
                   .Campo(72, 1, dv)
                   .Campo(73, 30, L(ce.Nome, 30))
                   .Campo(103, 30, L("CAIXA ECONOMICA FEDERAL", 30))
                   .Brancos(133, 10)
                   .Campo(143, 1, "1")
                   .Campo(144, 8, DataDDMMAAAA(ACobranca.DataArquivo))
                   .Campo(152, 6, kf::rtl::FormatDateTime(QStringLiteral("hhnnss"), ACobranca.DataArquivo))
                   .Campo(158, 6, Z(QString::number(ACobranca.NumeroArquivo), 6))
                   .Campo(164, 3, "030")
                   .Zeros(167, 5)
                   .Brancos(172, 20)
                   .Campo(192, 20, L(ACobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "", 20))
                   .Brancos(212, 29)
                   .Texto();
    Remessa << Registro(240)
                   .Campo(1, 3, kCodigo)
                   .Campo(4, 4, "0001")
                   .Campo(8, 1, "1")
                   .Campo(9, 1, "R")
                   .Campo(10, 2, "01")
                   .Campo(12, 2, "00")
                   .Campo(14, 3, "020")
                   .Brancos(17, 1)
                   .Campo(18, 1, tipo240(ce.TipoInscricao, "3"))
                   .Campo(19, 15, Z(ce.NumeroCPFCGC, 15))
                   .Campo(34, 16, Z(ce.CodigoCedente, 16))
                   .Brancos(50, 4)
                   .Campo(54, 5, Z(c.CodigoAgencia, 5))
                   .Campo(59, 1, Z(c.DigitoAgencia, 1))
                   .Campo(60, 12, Z(c.NumeroConta, 12))
                   .Campo(72, 1, Z(c.DigitoConta, 1))
                   .Campo(73, 1, dv)
                   .Campo(74, 30, L(ce.Nome, 30))
                   .Brancos(104, 80)
                   .Campo(184, 8, Z(QString::number(ACobranca.NumeroArquivo), 8))
                   .Campo(192, 8, DataDDMMAAAA(ACobranca.DataArquivo))
                   .Brancos(200, 41)
                   .Texto();
    const int n = ACobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        exigirBanco104(t);
        QString mov;
        if (!movimento(t.TipoOcorrencia, mov))
            throw Exception(Fmt(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                                {t.NossoNumero, t.SeuNumero}));
        const TvxContaBancaria &tc = t.Cedente.ContaBancaria;
        const bool juros = t.ValorMoraJuros > Currency();
        const bool desconto = t.ValorDesconto > Currency();
        const qint64 diasProtesto = diasApos(t.DataProtesto, t.DataVencimento);
        const qint64 diasBaixa = diasApos(t.DataBaixa, t.DataVencimento);
        Remessa << Registro(240)
                       .Campo(1, 3, kCodigo)
                       .Campo(4, 4, "0001")
                       .Campo(8, 1, "3")
                       .Campo(9, 5, Z(QString::number(2 * i + 1), 5))
                       .Campo(14, 1, "P")
                       .Brancos(15, 1)
                       .Campo(16, 2, mov)
                       .Campo(18, 5, Z(tc.CodigoAgencia, 5))
                       .Campo(23, 1, Z(tc.DigitoAgencia, 1))
                       .Campo(24, 12, Z(tc.NumeroConta, 12))
                       .Campo(36, 1, Z(tc.DigitoConta, 1))
                       .Campo(37, 1, dac(tc))
                       .Brancos(38, 9)
                       .Campo(47, 11, Z(t.NossoNumero, 11))
                       .Campo(58, 3, "111")
                       .Campo(61, 2, emissao(t.EmissaoBoleto))
                       .Campo(63, 11, Z(t.SeuNumero, 11))
                       .Brancos(74, 4)
                       .Campo(78, 8, DataDDMMAAAA(t.DataVencimento))
                       .Campo(86, 15, Valor(t.ValorDocumento, 15))
                       .Zeros(101, 5)
                       .Brancos(106, 1)
                       .Campo(107, 2, especie240(t.EspecieDocumento))
                       .Campo(109, 1, t.AceiteDocumento == adSim ? "A" : "N")
                       .Campo(110, 8, DataDDMMAAAA(t.DataDocumento))
                       .Campo(118, 1, juros ? "1" : "4")
                       .Campo(119, 8, juros && t.DataMoraJuros != 0 ? DataDDMMAAAA(t.DataMoraJuros) : "00000000")
                       .Campo(127, 15, Valor(t.ValorMoraJuros, 15))
                       .Campo(142, 1, desconto ? "1" : "0")
                       .Campo(143, 8, desconto && t.DataDesconto != 0 ? DataDDMMAAAA(t.DataDesconto) : "00000000")
                       .Campo(151, 15, Valor(t.ValorDesconto, 15))
                       .Campo(166, 15, Valor(t.ValorIOF, 15))
                       .Campo(181, 15, Valor(t.ValorAbatimento, 15))
                       .Campo(196, 25, L(t.SeuNumero, 25))
                       .Campo(221, 1, diasProtesto > 0 ? "1" : "3")
                       .Campo(222, 2, diasProtesto > 0 ? Z(QString::number(diasProtesto), 2) : "00")
                       .Campo(224, 1, diasBaixa > 0 ? "1" : "2")
                       .Campo(225, 3, diasBaixa > 0 ? Z(QString::number(diasBaixa), 3) : "000")
                       .Campo(228, 2, "09")
                       .Brancos(230, 11)
                       .Texto();
        const TvxEndereco &e = t.Sacado.Endereco;
        Remessa << Registro(240)
                       .Campo(1, 3, kCodigo)
                       .Campo(4, 4, "0001")
                       .Campo(8, 1, "3")
                       .Campo(9, 5, Z(QString::number(2 * i + 2), 5))
                       .Campo(14, 1, "Q")
                       .Brancos(15, 1)
                       .Campo(16, 2, mov)
                       .Campo(18, 1, tipo240(t.Sacado.TipoInscricao, "9"))
                       .Campo(19, 15, Z(t.Sacado.NumeroCPFCGC, 15))
                       .Campo(34, 40, L(t.Sacado.Nome, 40))
                       .Campo(74, 40, L(EnderecoSacado(e), 40))
                       .Campo(114, 15, L(e.Bairro, 15))
                       .Campo(129, 8, Formatar(e.CEP, 8, true, QLatin1Char('0')))
                       .Campo(137, 15, L(e.Cidade, 15))
                       .Campo(152, 2, Formatar(e.Estado, 2, false, QLatin1Char(' ')))
                       .Campo(154, 1, "0")
                       .Zeros(155, 15)
                       .Brancos(170, 71)
                       .Texto();
    }
    Remessa << Registro(240)
                   .Campo(1, 3, kCodigo)
                   .Campo(4, 4, "0001")
                   .Campo(8, 1, "5")
                   .Brancos(9, 9)
                   .Campo(18, 6, Z(QString::number(2 + 2 * n), 6))
                   .Zeros(24, 6)
                   .Zeros(30, 17)
                   .Brancos(47, 23)
                   .Zeros(70, 6)
                   .Zeros(76, 17)
                   .Brancos(93, 148)
                   .Texto();
    Remessa << Registro(240)
                   .Campo(1, 3, kCodigo)
                   .Campo(4, 4, "9999")
                   .Campo(8, 1, "9")
                   .Brancos(9, 9)
                   .Campo(18, 6, "000001")
                   .Campo(24, 6, Z(QString::number(4 + 2 * n), 6))
                   .Brancos(30, 211)
                   .Texto();
    return true;
}

bool TvxBanco104::GerarRemessaCNAB400(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    const TvxTitulo &primeiro = ACobranca.Titulos.GetItem(0);
    const TvxContaBancaria &c = primeiro.Cedente.ContaBancaria;
    Remessa << Registro(400)
                   .Campo(1, 11, "01REMESSA01")
                   .Campo(12, 15, L("COBRANCA", 15))
                   .Campo(27, 4, Z(c.CodigoAgencia, 4))
                   .Campo(31, 11, Z(c.NumeroConta, 11))
                   .Campo(42, 1, PrimeiroCaractere(c.DigitoConta))
                   .Brancos(43, 4)
                   .Campo(47, 30, L(primeiro.Cedente.Nome, 30))
                   .Campo(77, 3, Z(c.Banco.Codigo(), 3))
                   .Campo(80, 15, L("C ECON FEDERAL", 15))
                   .Campo(95, 6, DataDDMMAA(ACobranca.DataArquivo))
                   .Brancos(101, 289)
                   .Campo(390, 5, Z(QString::number(ACobranca.NumeroArquivo), 5))
                   .Campo(395, 6, "000001")
                   .Texto();
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        const TvxContaBancaria &tc = t.Cedente.ContaBancaria;
        if (Z(tc.Banco.Codigo(), 3) != kCodigo)
            throw Exception(Fmt(QStringLiteral("Titulo não pertence ao banco %s - %s"), {kCodigo, kNome}));
        const TvxEndereco &e = t.Sacado.Endereco;
        Remessa << Registro(400)
                       .Campo(1, 1, "1")
                       .Campo(2, 2, TipoInscricao400(t.Cedente.TipoInscricao))
                       .Campo(4, 14, Z(t.Cedente.NumeroCPFCGC, 14))
                       .Campo(18, 4, Z(tc.CodigoAgencia, 4))
                       .Campo(22, 11, Z(tc.NumeroConta, 11))
                       .Campo(33, 1, PrimeiroCaractere(tc.DigitoConta))
                       .Brancos(34, 2)
                       .Campo(36, 2, "00")
                       .Campo(38, 25, L(t.SeuNumero, 25))
                       .Campo(63, 10, Z(t.NossoNumero, 10))
                       .Campo(73, 1, Z(CalcularDigitoNossoNumero(t), 1))
                       .Brancos(74, 3)
                       .Campo(77, 30, L(t.Instrucoes.join(QStringLiteral("\r\n")), 30))
                       .Campo(107, 2, Z(t.Carteira, 2))
                       .Campo(109, 2, "01")
                       .Campo(111, 10, L(t.SeuNumero, 10))
                       .Campo(121, 6, DataDDMMAA(t.DataVencimento))
                       .Campo(127, 13, Valor(t.ValorDocumento, 13))
                       .Campo(140, 3, Z(tc.Banco.Codigo(), 3))
                       .Zeros(143, 5)
                       .Campo(148, 2, "09")
                       .Campo(150, 1, "N")
                       .Campo(151, 6, DataDDMMAA(t.DataDocumento))
                       .Brancos(157, 4)
                       .Zeros(161, 58)
                       .Campo(219, 2, TipoInscricao400(t.Sacado.TipoInscricao))
                       .Campo(221, 14, Z(t.Sacado.NumeroCPFCGC, 14))
                       .Campo(235, 40, L(t.Sacado.Nome, 40))
                       .Campo(275, 40, L(EnderecoSacado(e), 40))
                       .Campo(315, 12, L(e.Bairro, 12))
                       .Campo(327, 8, Formatar(e.CEP, 8, true, QLatin1Char('0')))
                       .Campo(335, 15, L(e.Cidade, 15))
                       .Campo(350, 2, Formatar(e.Estado, 2, false, QLatin1Char(' ')))
                       .Zeros(352, 16)
                       .Brancos(368, 22)
                       .Campo(390, 4, "0000")
                       .Campo(394, 1, "1")
                       .Campo(395, 6, Z(QString::number(i + 2), 6))
                       .Texto();
    }
    Remessa << Registro(400)
                   .Campo(1, 1, "9")
                   .Brancos(2, 393)
                   .Campo(395, 6, Z(QString::number(ACobranca.Titulos.Count() + 2), 6))
                   .Texto();
    return true;
}

bool TvxBanco104::LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) {
    IniciarRetorno(ACobranca, Retorno);
    const qsizetype tamanho = Retorno.at(0).size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    ACobranca.LayoutArquivo = laOutro;
    throw Exception(Fmt(QStringLiteral("Tamanho de registro inválido: %d"), {QString::number(tamanho)}));
}

bool TvxBanco104::LerRetornoCNAB240(TvxCobranca &ACobranca, const QStringList &Retorno) {
    IniciarRetorno(ACobranca, Retorno);
    const QString &h = Retorno.at(0);
    if (h.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Fmt(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %d bytes"),
                            {QString::number(h.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    if (Pos(h, 143, 1) != QLatin1String("2"))
        throw Exception(ACobranca.NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (Pos(h, 1, 3) != kCodigo)
        throw Exception(Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {kCodigo, kNome}));
    if (Pos(h, 8, 1) != QLatin1String("0"))
        throw Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    const TTipoInscricao tipo = lerTipo(Pos(h, 18, 1));
    const QString cpf = Pos(h, 19, 14), cedente = Pos(h, 33, 16), agencia = Pos(h, 53, 5),
                  digitoAgencia = Pos(h, 58, 1), conta = Pos(h, 59, 12), digitoConta = Pos(h, 71, 1),
                  nome = Trim(Pos(h, 73, 30));
    const QString lote = Retorno.size() > 1 ? Retorno.at(1) : QString();
    if (Pos(lote, 9, 3) != QLatin1String("T01")) throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    ACobranca.NumeroArquivo = LerInteiro(Trim(Pos(lote, 184, 8)), 2);
    ACobranca.DataArquivo = LerData(Pos(lote, 192, 8), 2);

    auto segmento = [&](qsizetype i) { return Pos(Retorno.at(i), 14, 1); };
    qsizetype i = 2;
    while (i < Retorno.size() - 2) {
        if (segmento(i) != QLatin1String("T")) {
            ++i; // a U without its T, or any other record: no title
            continue;
        }
        // Each title starts clean, so a T without its U takes nothing of the previous title.
        TvxTitulo titulo;
        TvxCedente &ce = titulo.Cedente;
        ce.TipoInscricao = tipo;
        ce.NumeroCPFCGC = cpf;
        ce.CodigoCedente = cedente;
        ce.Nome = nome;
        ce.ContaBancaria.Banco.setCodigo(kCodigo);
        ce.ContaBancaria.CodigoAgencia = agencia;
        ce.ContaBancaria.DigitoAgencia = digitoAgencia;
        ce.ContaBancaria.NumeroConta = conta;
        ce.ContaBancaria.DigitoConta = digitoConta;
        const QString &t = Retorno.at(i);
        const int n = int(i) + 1;
        ExigirTamanho(t, 240, n);
        titulo.TipoOcorrencia = ocorrencia240(LerInteiro(Pos(t, 16, 2), n));
        titulo.NossoNumero = Pos(t, 47, 10);
        titulo.SeuNumero = Pos(t, 59, 11);
        titulo.DataVencimento = LerData(Pos(t, 74, 8), n);
        titulo.ValorDocumento = LerValor(Pos(t, 82, 15), n);
        titulo.Sacado.TipoInscricao = lerTipo(Pos(t, 133, 1));
        titulo.Sacado.NumeroCPFCGC = Pos(t, 134, 15);
        titulo.Sacado.Nome = Trim(Pos(t, 149, 40));
        titulo.ValorDespesaCobranca = LerValor(Pos(t, 199, 15), n);
        titulo.MotivoRejeicaoComando = Pos(t, 214, 10);
        ++i;
        if (i < Retorno.size() && segmento(i) == QLatin1String("U")) {
            const QString &u = Retorno.at(i);
            const int m = int(i) + 1;
            ExigirTamanho(u, 240, m);
            titulo.ValorMoraJuros = LerValor(Pos(u, 18, 15), m);
            titulo.ValorDesconto = LerValor(Pos(u, 33, 15), m);
            titulo.ValorAbatimento = LerValor(Pos(u, 48, 15), m);
            titulo.ValorIOF = LerValor(Pos(u, 63, 15), m);
            titulo.ValorOutrasDespesas = LerValor(Trim(Pos(u, 108, 15)), m);
            titulo.ValorOutrosCreditos = LerValor(Trim(Pos(u, 123, 15)), m);
            titulo.DataCredito = LerData(Pos(u, 146, 8), m);
            ++i;
        }
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

bool TvxBanco104::LerRetornoCNAB400(TvxCobranca &ACobranca, const QStringList &Retorno) {
    IniciarRetorno(ACobranca, Retorno);
    const QString &h = Retorno.at(0);
    if (h.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Fmt(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %d bytes"),
                            {QString::number(h.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    if (Pos(h, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    if (Pos(h, 77, 3) != kCodigo)
        throw Exception(Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {kCodigo, kNome}));
    ACobranca.DataArquivo = LerData(Pos(h, 95, 6), 1);
    ACobranca.NumeroArquivo = LerInteiro(Trim(Pos(h, 390, 5)), 1);
    const QString nome = Trim(Pos(h, 47, 30));

    TvxTitulo titulo; // one working title for the file; each detail sets the same fields
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const QString &l = Retorno.at(i);
        if (Pos(l, 1, 1) != QLatin1String("1")) continue;
        const int n = i + 1;
        ExigirTamanho(l, 400, n);
        TvxCedente &ce = titulo.Cedente;
        TvxContaBancaria &c = ce.ContaBancaria;
        ce.TipoInscricao = lerTipo(Pos(l, 2, 2));
        ce.NumeroCPFCGC = Pos(l, 4, 14);
        ce.Nome = nome;
        c.Banco.setCodigo(kCodigo);
        c.CodigoAgencia = Pos(l, 18, 4);
        c.NumeroConta = Pos(l, 22, 11);
        c.DigitoConta = Pos(l, 33, 1);
        titulo.SeuNumero = Pos(l, 38, 25);
        titulo.NossoNumero = Pos(l, 63, 10);
        titulo.TipoOcorrencia = ocorrencia400(LerInteiro(Pos(l, 80, 3), n));
        titulo.MotivoRejeicaoComando = Pos(l, 80, 3);
        titulo.Carteira = Pos(l, 107, 2);
        titulo.ValorDocumento = LerValor(Pos(l, 153, 13), n);
        titulo.ValorDespesaCobranca = LerValor(Pos(l, 176, 13), n);
        titulo.ValorIOF = LerValor(Pos(l, 215, 13), n);
        titulo.ValorAbatimento = LerValor(Pos(l, 228, 13), n);
        titulo.ValorDesconto = LerValor(Pos(l, 241, 13), n);
        titulo.ValorMoraJuros = LerValor(Pos(l, 267, 13), n);
        titulo.ValorOutrosCreditos = LerValor(Trim(Pos(l, 280, 13)), n);
        titulo.DataCredito = LerData(Pos(l, 294, 6), n);
        titulo.Sacado.Nome = Pos(l, 325, 30);
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

} // namespace kf::boleto
