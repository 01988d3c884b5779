// CNAB 240 and CNAB 400 collection remittance and return of bank 104.

#include "boleto/vxCob104.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCob104Codigos.h"
#include "boleto/vxCob104Tabelas.h"
#include "boleto/vxCob341Tabelas.h"
#include "boleto/vxCobArquivo.h"

#include <optional>

namespace kf::boleto {

using namespace banco;
using kf::rtl::Exception;
using kf::rtl::Trim;

namespace {

const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");

TTipoInscricao lerTipo(const QString &s) {
    if (s == QLatin1String("1") || s == QLatin1String("01")) return tiPessoaFisica;
    if (s == QLatin1String("2") || s == QLatin1String("02")) return tiPessoaJuridica;
    return tiOutro;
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

void exigirBanco104(const TvxTitulo &t) {
    if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
        throw Exception(Fmt(QStringLiteral("O título (Nosso Número: %s) não pertence ao banco %s (%s)"),
                            {t.NossoNumero, kCodigo, kNome}));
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
    Remessa << MontaRegistro(caixa::kHeaderArquivoRemessa240, {ACobranca, primeiro});
    Remessa << MontaRegistro(caixa::kHeaderLoteRemessa240, {ACobranca, primeiro});
    const int n = ACobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        exigirBanco104(t);
        const std::optional<QString> mov = CodigoDe(caixa::kMovimento, t.TipoOcorrencia);
        if (!mov)
            throw Exception(Fmt(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                                {t.NossoNumero, t.SeuNumero}));
        Remessa << MontaRegistro(caixa::kSegmentoP, {ACobranca, t, 2 * i + 1, *mov});
        Remessa << MontaRegistro(caixa::kSegmentoQ, {ACobranca, t, 2 * i + 2, *mov});
    }
    Remessa << MontaRegistro(caixa::kTrailerLoteRemessa240, {ACobranca, primeiro, 2 + 2 * n});
    Remessa << MontaRegistro(caixa::kTrailerArquivoRemessa240, {ACobranca, primeiro, 4 + 2 * n});
    return true;
}

bool TvxBanco104::GerarRemessaCNAB400(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    Remessa << MontaRegistro(caixa::kHeaderRemessa400, {ACobranca, ACobranca.Titulos.GetItem(0)});
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
            throw Exception(Fmt(QStringLiteral("Titulo não pertence ao banco %s - %s"), {kCodigo, kNome}));
        // Asked of the plug-in before the record: nothing the detail writes before it can fail.
        const QString digito = CalcularDigitoNossoNumero(t);
        Remessa << MontaRegistro(caixa::kDetalheRemessa400, {ACobranca, t, i + 2, QString(), digito});
    }
    Remessa << MontaRegistro(itau::kTrailerRemessa,
                             {ACobranca, ACobranca.Titulos.GetItem(0), ACobranca.Titulos.Count() + 2});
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
