/*
 * Converts between the text fields of the collection files and typed values. On the writing side,
 * dates and the payer's address become field text. On the reading side, the batch is first reset,
 * then record lengths are checked and fields are turned into amounts, integers and dates. Nothing
 * here keeps state: the caller passes the line number along so that a failed conversion can name
 * it.
 */
#include "boleto/vxCobArquivo.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

#include <cmath>

namespace kf::boleto::banco {

QString DataDDMMAA(TDateTime d) { return kf::rtl::FormatDateTime(QStringLiteral("ddmmyy"), d); }
QString DataDDMMAAAA(TDateTime d) { return kf::rtl::FormatDateTime(QStringLiteral("ddmmyyyy"), d); }

// An empty part still leaves its blank, so a missing complement gives a trailing one.
QString EnderecoSacado(const TvxEndereco &e) { return e.Rua + " " + e.Numero + " " + e.Complemento; }

// "01234-567" gives "01234567", "1234567" gives "12345670", and an empty CEP gives eight zeros.
QString CepSacado(const TvxTitulo &t) {
    const QString &cep = t.Sacado.Endereco.CEP;
    QString digitos;
    bool valido = true;
    for (const QChar c : cep) {
        if (c >= u'0' && c <= u'9')
            digitos += c;
        else if (!c.isPunct() && !c.isSpace())
            valido = false;
    }
    // Checked before the fill, since leftJustified would let a longer text through unchanged.
    if (!valido || digitos.size() > 8)
        throw kf::rtl::Exception(Fmt(QStringLiteral("O CEP \"%s\" do sacado do título (Nosso Número: %s) é inválido"),
                                     {cep, t.NossoNumero}));
    return digitos.leftJustified(8, u'0');
}

// The batch is cleared before the empty check, so the earlier titles are gone even when this
// raises.
void IniciarRetorno(TvxCobranca &cobranca, const QStringList &retorno) {
    cobranca.Titulos.Clear();
    cobranca.RecusaArquivo.clear();
    if (retorno.isEmpty())
        throw kf::rtl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

namespace {
// The motive is substituted last, so a percent sign inside a bad field stays literal. noreturn
// lets LerData end on this call without a return value.
[[noreturn]] void erroNaLinha(int linha, const QString &motivo) {
    throw kf::rtl::EConvertError(QStringLiteral("Erro na linha %1 do arquivo retorno: %2").arg(linha).arg(motivo));
}
} // namespace

// The field holds hundredths without a separator: "0000012345" is read as 123.45.
Currency LerValor(const QString &campo, int linha) {
    double v;
    if (!kf::rtl::TryStrToFloat(campo, v))
        erroNaLinha(linha, QStringLiteral("'%1' is not a valid floating point value").arg(campo));
    // Beyond the currency's range the amount cannot be held; refused rather than wrapped.
    if (!std::isfinite(v) || std::fabs(v / 100.0) >= 900000000000000.0)
        erroNaLinha(linha, QStringLiteral("o valor '%1' está fora do limite").arg(campo));
    return Currency::fromDouble(v / 100.0);
}

int LerInteiro(const QString &campo, int linha) {
    int v;
    if (!kf::rtl::TryStrToInt(campo, v))
        erroNaLinha(linha, QStringLiteral("'%1' is not a valid integer value").arg(campo));
    return v;
}

// The empty test comes before the length test, so a field of zeros or blanks passes at any length.
TDateTime LerData(const QString &campo, int linha) {
    bool vazio = true;
    for (QChar c : campo)
        if (c != QLatin1Char('0') && c != QLatin1Char(' ')) vazio = false;
    if (vazio) return 0;
    bool digitos = campo.size() == 6 || campo.size() == 8;
    // With only digits left, toInt below cannot turn bad text into a silent 0.
    for (QChar c : campo)
        if (c.unicode() < '0' || c.unicode() > '9') digitos = false;
    TDateTime d = 0;
    if (digitos) {
        const int dia = campo.left(2).toInt();
        const int mes = campo.mid(2, 2).toInt();
        int ano = campo.mid(4).toInt();
        // 69 becomes 2069 and 70 becomes 1970.
        if (campo.size() == 6) ano += ano > 69 ? 1900 : 2000;
        // A day that does not exist, such as "310224", falls through to the error.
        if (kf::rtl::TryEncodeDate(ano, mes, dia, d)) return d;
    }
    erroNaLinha(linha, QStringLiteral("'%1' is not a valid date").arg(campo));
}

// A longer record passes; only a short one is refused.
void ExigirTamanho(const QString &texto, int tamanho, int linha) {
    if (texto.size() < tamanho)
        erroNaLinha(linha,
                    QStringLiteral("registro com %1 caracteres; o layout exige %2").arg(texto.size()).arg(tamanho));
}

} // namespace kf::boleto::banco
