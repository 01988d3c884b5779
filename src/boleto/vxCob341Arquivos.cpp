// CNAB 400 collection remittance and return of banks 341 and 653: the same records, each bank with its own
// code and name.

#include "boleto/vxCob341.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobArquivo.h"

namespace kf::boleto {

using namespace banco;
using kf::rtl::Exception;
using kf::rtl::Trim;

namespace {

TTipoInscricao lerTipoInscricao(const QString &s) {
    if (s == QLatin1String("01")) return tiPessoaFisica;
    if (s == QLatin1String("02")) return tiPessoaJuridica;
    return tiOutro;
}

bool comando(TTipoOcorrencia t, QString &codigo) {
    switch (t) {
    case toRemessaRegistrar: codigo = QStringLiteral("01"); return true;
    case toRemessaBaixar: codigo = QStringLiteral("02"); return true;
    case toRemessaConcederAbatimento: codigo = QStringLiteral("04"); return true;
    case toRemessaCancelarAbatimento: codigo = QStringLiteral("05"); return true;
    case toRemessaAlterarVencimento: codigo = QStringLiteral("06"); return true;
    case toRemessaAlterarNumeroControle: codigo = QStringLiteral("08"); return true;
    case toRemessaProtestar: codigo = QStringLiteral("09"); return true;
    case toRemessaCancelarInstrucaoProtesto: codigo = QStringLiteral("18"); return true;
    case toRemessaDispensarJuros: codigo = QStringLiteral("47"); return true;
    default: return false;
    }
}

QString especie(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil: case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria: case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico: case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

TEspecieDocumento lerEspecie(const QString &s) {
    static const struct {
        const char *codigo;
        TEspecieDocumento especie;
    } tabela[] = {{"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro},
                  {"04", edMensalidadeEscolar}, {"05", edRecibo},          {"06", edContrato},
                  {"07", edCosseguros},         {"08", edDuplicataServico}, {"09", edLetraCambio},
                  {"13", edNotaDebito}};
    for (const auto &r : tabela)
        if (s == QLatin1String(r.codigo)) return r.especie;
    return edOutros;
}

TTipoOcorrencia ocorrencia(int codigo) {
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16: case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34: case 45: return toRetornoDespesasProtesto;
    case 35: case 46: return toRetornoDespesasSustacaoProtesto;
    case 26: case 27: case 28: case 29: case 30: case 33: case 36: case 37: case 38: case 39: case 40: case 41:
    case 42: case 43: case 44: case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

} // namespace

bool TvxBancoCnab400Itau::GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    const QString codigo = CodigoBanco();
    const TvxTitulo &primeiro = ACobranca.Titulos.GetItem(0);
    const TvxContaBancaria &conta = primeiro.Cedente.ContaBancaria;
    Remessa << Registro(400)
                   .Campo(1, 1, "0")
                   .Campo(2, 1, "1")
                   .Campo(3, 7, "REMESSA")
                   .Campo(10, 2, "01")
                   .Campo(12, 15, L("COBRANCA", 15))
                   .Campo(27, 4, Z(conta.CodigoAgencia, 4))
                   .Campo(31, 2, "00")
                   .Campo(33, 5, Z(conta.NumeroConta, 5))
                   .Campo(38, 1, PrimeiroCaractere(conta.DigitoConta))
                   .Brancos(39, 8)
                   .Campo(47, 30, L(primeiro.Cedente.Nome, 30))
                   .Campo(77, 3, Z(conta.Banco.Codigo(), 3))
                   .Campo(80, 15, L(conta.Banco.Nome(), 15))
                   .Campo(95, 6, DataDDMMAA(ACobranca.DataArquivo))
                   .Brancos(101, 294)
                   .Campo(395, 6, "000001")
                   .Texto();
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        if (Z(c.Banco.Codigo(), 3) != codigo)
            throw Exception(Fmt(QStringLiteral("Titulo não pertence ao banco %s - %s"), {codigo, GetNomeBanco()}));
        QString cmd;
        if (!comando(t.TipoOcorrencia, cmd))
            throw Exception(Fmt(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                                {t.NossoNumero, t.SeuNumero}));
        const TvxEndereco &e = t.Sacado.Endereco;
        Remessa << Registro(400)
                       .Campo(1, 1, "1")
                       .Campo(2, 2, TipoInscricao400(t.Cedente.TipoInscricao))
                       .Campo(4, 14, Z(t.Cedente.NumeroCPFCGC, 14))
                       .Campo(18, 4, Z(c.CodigoAgencia, 4))
                       .Campo(22, 2, "00")
                       .Campo(24, 5, Z(c.NumeroConta, 5))
                       .Campo(29, 1, PrimeiroCaractere(c.DigitoConta))
                       .Brancos(30, 8)
                       .Campo(38, 25, L(t.SeuNumero, 25))
                       .Campo(63, 8, Z(t.NossoNumero, 8))
                       .Zeros(71, 13)
                       .Campo(84, 3, Z(t.Carteira, 3))
                       .Brancos(87, 21)
                       .Campo(108, 1, "I")
                       .Campo(109, 2, cmd)
                       .Campo(111, 10, L(t.NumeroDocumento, 10))
                       .Campo(121, 6, DataDDMMAA(t.DataVencimento))
                       .Campo(127, 13, Valor(t.ValorDocumento, 13))
                       .Campo(140, 3, Z(c.Banco.Codigo(), 3))
                       .Zeros(143, 5)
                       .Campo(148, 2, especie(t.EspecieDocumento))
                       .Campo(150, 1, t.AceiteDocumento == adSim ? "A" : "N")
                       .Campo(151, 6, DataDDMMAA(t.DataDocumento))
                       .Brancos(157, 4)
                       .Campo(161, 13, Valor(t.ValorMoraJuros, 13))
                       .Campo(174, 6, t.DataDesconto == 0 ? QStringLiteral("000000") : DataDDMMAA(t.DataDesconto))
                       .Campo(180, 13, Valor(t.ValorDesconto, 13))
                       .Campo(193, 13, Valor(t.ValorIOF, 13))
                       .Campo(206, 13, Valor(t.ValorAbatimento, 13))
                       .Campo(219, 2, TipoInscricao400(t.Sacado.TipoInscricao))
                       .Campo(221, 14, Z(t.Sacado.NumeroCPFCGC, 14))
                       .Campo(235, 30, L(t.Sacado.Nome, 30))
                       .Brancos(265, 10)
                       .Campo(275, 40, L(EnderecoSacado(e), 40))
                       .Campo(315, 12, L(e.Bairro, 12))
                       .Campo(327, 8, Formatar(e.CEP, 8, true, QLatin1Char('0')))
                       .Campo(335, 15, L(e.Cidade, 15))
                       .Campo(350, 2, Formatar(e.Estado, 2, false, QLatin1Char(' ')))
                       .Brancos(352, 43)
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

bool TvxBancoCnab400Itau::LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) {
    IniciarRetorno(ACobranca, Retorno);
    const QString codigo = CodigoBanco();
    const QString &header = Retorno.at(0);
    if (Pos(header, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (Pos(header, 77, 3) != codigo)
        throw Exception(Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {codigo, GetNomeBanco()}));
    const QString nomeCedente = Trim(Pos(header, 47, 30));
    ACobranca.DataArquivo = LerData(Pos(header, 95, 6), 1);
    ACobranca.NumeroArquivo = LerInteiro(Trim(Pos(header, 109, 5)), 1);

    TvxTitulo titulo; // one working title for the file; each detail sets the same fields
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const QString &l = Retorno.at(i);
        if (Pos(l, 1, 1) != QLatin1String("1")) continue;
        const int n = i + 1;
        ExigirTamanho(l, 400, n);
        TvxCedente &ce = titulo.Cedente;
        TvxContaBancaria &c = ce.ContaBancaria;
        ce.TipoInscricao = lerTipoInscricao(Pos(l, 2, 2));
        ce.NumeroCPFCGC = Pos(l, 4, 14);
        c.Banco.setCodigo(codigo);
        c.CodigoAgencia = Pos(l, 18, 4);
        c.NumeroConta = Pos(l, 24, 5);
        c.DigitoConta = Pos(l, 29, 1);
        ce.CodigoCedente = c.NumeroConta;
        ce.DigitoCodigoCedente = c.DigitoConta;
        ce.Nome = nomeCedente;
        titulo.SeuNumero = Pos(l, 38, 25);
        titulo.NossoNumero = Pos(l, 63, 8);
        titulo.Carteira = Pos(l, 83, 3);
        titulo.TipoOcorrencia = ocorrencia(LerInteiro(Pos(l, 109, 2), n));
        titulo.ValorDocumento = LerValor(Pos(l, 153, 13), n);
        titulo.EspecieDocumento = lerEspecie(Pos(l, 174, 2));
        titulo.ValorDespesaCobranca = LerValor(Pos(l, 176, 13), n);
        titulo.ValorIOF = LerValor(Pos(l, 215, 13), n);
        titulo.ValorAbatimento = LerValor(Pos(l, 228, 13), n);
        titulo.ValorDesconto = LerValor(Pos(l, 241, 13), n);
        titulo.ValorMoraJuros = LerValor(Pos(l, 267, 13), n);
        titulo.ValorOutrosCreditos = LerValor(Trim(Pos(l, 280, 13)), n);
        titulo.DataCredito = LerData(Pos(l, 296, 6), n);
        titulo.Sacado.TipoInscricao = tiOutro;
        titulo.Sacado.Nome = Pos(l, 325, 30);
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

} // namespace kf::boleto
