// CNAB 400 collection remittance and return of banks 341 and 653: the same records, each bank with its own
// code and name.

#include "boleto/vxCob341.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCob341Codigos.h"
#include "boleto/vxCob341Tabelas.h"
#include "boleto/vxCobArquivo.h"

#include <optional>

namespace kf::boleto {

using namespace banco;
using kf::rtl::Exception;
using kf::rtl::Trim;

// Writes and reads the CNAB 400 collection files for the banks that derive from this class, which
// differ here only by CodigoBanco and GetNomeBanco. Both directions are driven by the itau record
// tables: the remittance passes each table and its data to MontaRegistro, and the return walks the
// tables with LeCampos and stores each value by its target. Failures are raised as exceptions, so
// the output is complete only when a method returns true.
bool TvxBancoCnab400Itau::GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    const QString codigo = CodigoBanco();
    // The first title stands for the whole file in the header and the trailer, which is why the
    // list must not be empty.
    Remessa << MontaRegistro(itau::kHeaderRemessa, {ACobranca, ACobranca.Titulos.GetItem(0)});
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        // Checked title by title, so one collection cannot mix banks; the code is padded to three
        // digits before comparing.
        if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != codigo)
            throw Exception(Fmt(QStringLiteral("Titulo não pertence ao banco %s - %s"), {codigo, GetNomeBanco()}));
        const std::optional<QString> cmd = CodigoDe(itau::kComando, t.TipoOcorrencia);
        if (!cmd)
            throw Exception(Fmt(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                                {t.NossoNumero, t.SeuNumero}));
        // Sequence numbers count the header as 1, so title 0 is record 2. With three titles the
        // details are 2 to 4 and the trailer is Count() + 2 = 5.
        Remessa << MontaRegistro(itau::kDetalheRemessa, {ACobranca, t, i + 2, *cmd});
    }
    Remessa << MontaRegistro(itau::kTrailerRemessa,
                             {ACobranca, ACobranca.Titulos.GetItem(0), ACobranca.Titulos.Count() + 2});
    return true;
}

bool TvxBancoCnab400Itau::LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) {
    // These fields are resolved at compile time; they let the header and the record type be tested
    // before any value is stored.
    static constexpr const CampoCobranca &kIdentificacao = CampoDe(itau::kHeaderRetorno, AlvoCobranca::Identificacao);
    static constexpr const CampoCobranca &kBanco = CampoDe(itau::kHeaderRetorno, AlvoCobranca::Banco);
    static constexpr const CampoCobranca &kTipoRegistro = CampoDe(itau::kDetalheRetorno, AlvoCobranca::TipoRegistro);
    IniciarRetorno(ACobranca, Retorno);
    const QString codigo = CodigoBanco();
    const QString &header = Retorno.at(0);
    // All 19 characters must match, so a remittance header is refused here.
    if (Corta(header, kIdentificacao) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (Corta(header, kBanco) != codigo)
        throw Exception(
            Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {codigo, GetNomeBanco()}));
    QString nomeCedente;
    // The return value says whether the target was handled. A new target read by the header table
    // needs a case here.
    LeCampos(itau::kHeaderRetorno, header, [&](AlvoCobranca alvo, const QString &v) {
        switch (alvo) {
        case AlvoCobranca::Identificacao:
        case AlvoCobranca::Banco: return true; // checked above
        case AlvoCobranca::NomeCedente: nomeCedente = Trim(v); return true;
        case AlvoCobranca::DataArquivo: ACobranca.DataArquivo = LerData(v, 1); return true;
        case AlvoCobranca::NumeroArquivo: ACobranca.NumeroArquivo = LerInteiro(Trim(v), 1); return true;
        default: return false;
        }
    });

    TvxTitulo titulo; // one working title for the file; each detail sets the same fields
    // Skips the first line and the last one without looking at its type: a file of five lines has
    // indexes 1 to 3 read.
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const QString &l = Retorno.at(i);
        if (Corta(l, kTipoRegistro) != QLatin1String("1")) continue;
        // Line number counted from 1, as the header's fields use 1.
        const int n = i + 1;
        ExigirTamanho(l, 400, n);
        TvxCedente &ce = titulo.Cedente;
        TvxContaBancaria &c = ce.ContaBancaria;
        c.Banco.setCodigo(codigo);
        ce.Nome = nomeCedente;
        // As titulo is reused, the cases here assign unconditionally; one that skipped its
        // assignment would keep the previous detail's value.
        LeCampos(itau::kDetalheRetorno, l, [&](AlvoCobranca alvo, const QString &v) {
            switch (alvo) {
            case AlvoCobranca::TipoRegistro: return true; // selected the line
            case AlvoCobranca::TipoInscricaoCedente: ce.TipoInscricao = ValorDe(kTipoInscricao400, v); return true;
            case AlvoCobranca::InscricaoCedente: ce.NumeroCPFCGC = v; return true;
            case AlvoCobranca::Agencia: c.CodigoAgencia = v; return true;
            // The account doubles as the beneficiary code, and its digit likewise.
            case AlvoCobranca::Conta: c.NumeroConta = ce.CodigoCedente = v; return true;
            case AlvoCobranca::DigitoConta: c.DigitoConta = ce.DigitoCodigoCedente = v; return true;
            case AlvoCobranca::Ocorrencia:
                // Looked up as a number, so "06" is found as 6.
                titulo.TipoOcorrencia = ValorDe(itau::kOcorrencia, LerInteiro(v, n));
                return true;
            case AlvoCobranca::Especie: titulo.EspecieDocumento = ValorDe(itau::kEspecie, v); return true;
            case AlvoCobranca::NomeSacado: titulo.Sacado.Nome = v; return true;
            default: return PoeNoTitulo(titulo, alvo, v, n);
            }
        });
        // Set after the fields are read, so it holds whatever they stored.
        titulo.Sacado.TipoInscricao = tiOutro;
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

} // namespace kf::boleto
