// The modality editor's bar-code rules, without widgets and without the database.

#include "modality/CodigoBarras.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

// foundation
#include "foundation/RotinasTexto.h"

#include <algorithm>

namespace kf::modality {

namespace {

// Accepts ASCII 0 to 9 only, since callers turn characters into numbers by subtracting '0'. An
// empty text passes, so callers test the size first.
bool soDigitos(const QString &texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A check routine of the foundation that raises on a non-digit: the error is a failed check.
template <class Verifica> bool confere(Verifica verifica, const QString &texto) {
    try {
        return verifica(texto);
    } catch (const rtl::EConvertError &) {
        return false;
    }
}

// The due date of a bills-and-tributes code: the free field's first eight characters as YYYYMMDD
// (the free field at 24 for segment "6", else at 20); 0 when it is no date or is before the emission.
rtl::TDateTime vencimentoDoCodigo(const QString &texto, rtl::TDateTime emissao) {
    const QString livre = texto.mid(texto.mid(1, 1) == u'6' ? 23 : 19);
    // Rearranges the eight characters as day/month/year for TryStrToDate; mid past the end gives
    // an empty text, not an error.
    const QString data = livre.mid(6, 2) + u'/' + livre.mid(4, 2) + u'/' + livre.mid(0, 4);
    rtl::TDateTime vencimento = 0;
    if (!rtl::TryStrToDate(data, vencimento) || vencimento < emissao) return 0;
    return vencimento;
}

} // namespace

// Rebuilds the 44-digit bar code from the 47-digit typed line: 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44.
// The general digit at index 32 and the 14 digits after it move towards the front, and the three
// field check digits at indexes 9, 20 and 31 are left out. The length is not tested here.
QString ConverteLinhaDigitavel(const QString &Linha) {
    return Linha.mid(0, 3) + Linha.mid(3, 1) + Linha.mid(32, 1) + Linha.mid(33, 14) + Linha.mid(4, 5) +
           Linha.mid(10, 10) + Linha.mid(21, 10);
}

// Returns the message to show, or nullopt when the code is accepted. A size over the limit is
// refused with its own message; a shorter text goes on to the check routines.
std::optional<QString> VerificaCodigoBoleto(const QString &Texto, TipoLeiauteCodBar Tipo) {
    const QString codigoIncorreto =
        QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    if (Tipo == TipoLeiauteCodBar::LinhaDigitavel) {
        if (Texto.size() > 47) return QString::fromUtf8("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        if (!confere(foundation::ValidarLinhaDigitavel, Texto))
            return QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        // The three field digits leave the value and the due factor unchecked: the bar code the line
        // stands for must pass its own general digit.
        if (!confere(foundation::ValidarCodigoBarras, ConverteLinhaDigitavel(Texto))) return codigoIncorreto;
        return std::nullopt;
    }
    if (Texto.size() > 44) return QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!confere(foundation::ValidarCodigoBarras, Texto)) return codigoIncorreto;
    return std::nullopt;
}

int PosicaoMaxima(std::span<const CampoLeiauteCodBar> Campos) {
    int maxima = 0;
    // Posicao counts from 1, so a field at 20 with length 5 ends at 24. An empty layout gives 0.
    for (const CampoLeiauteCodBar &c : Campos) maxima = std::max(maxima, c.Posicao + c.Tamanho - 1);
    return maxima;
}

std::optional<QString> VerificaTamanhoLeiaute(const QString &Texto, std::span<const CampoLeiauteCodBar> Campos) {
    const int maxima = PosicaoMaxima(Campos);
    if (Campos.empty() || Texto.size() >= maxima) return std::nullopt;
    return QString::fromUtf8(
               "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!") +
           u'\n' + QString::fromUtf8("Existem campos parametrizados que vão até a posição ") + QString::number(maxima) +
           QString::fromUtf8(" e o código de barras informado possui apenas ") + QString::number(Texto.size()) +
           QString::fromUtf8(" posições.");
}

// Fields sharing a name, compared without case, are joined in layout order into one value, kept at
// the place of the first. For a numeric field, slices 001 and 05 give 1, then 1 followed by 05,
// hence 105; a text field would keep 00105.
std::vector<std::pair<QString, QVariant>> DivideCodigoBoleto(const QString &Texto,
                                                             std::span<const CampoLeiauteCodBar> Campos) {
    std::vector<std::pair<QString, QVariant>> valores;
    for (const CampoLeiauteCodBar &c : Campos) {
        const QString fatia = Texto.mid(c.Posicao - 1, c.Tamanho);
        auto it = std::find_if(valores.begin(), valores.end(),
                               [&](const auto &v) { return v.first.compare(c.NomeCampo, Qt::CaseInsensitive) == 0; });
        // The insert may move the vector's elements, so the iterator is renewed here and the
        // reference below is taken only afterwards.
        if (it == valores.end()) it = valores.insert(valores.end(), {c.NomeCampo, QVariant()});
        QVariant &valor = it->second;
        QString texto;
        if (valor.isNull()) {
            if (c.NomeCampo.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0) {
                valor = rtl::StrToFloat(fatia) / 100; // cents to reais
                continue;
            }
            texto = fatia;
        } else {
            texto =
                (c.Numerico ? rtl::FormatFloat(QStringLiteral("0.##"), valor.toDouble()) : valor.toString()) + fatia;
        }
        // As the column takes a text: empty is null, a number column converts it.
        if (texto.isEmpty())
            valor = QVariant();
        else
            valor = c.Numerico ? QVariant(rtl::StrToFloat(texto)) : QVariant(texto);
    }
    return valores;
}

std::optional<QString> DecompoeCodBarFEBRABAN(const QString &Texto, rtl::TDateTime Emissao,
                                              TCodBarFEBRABAN &Resultado) {
    // Cleared first and assigned only at the end, so a refused code leaves an empty result and no
    // half-filled one.
    Resultado = TCodBarFEBRABAN{};
    if (Texto.size() > 44) return QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    TCodBarFEBRABAN r;
    r.codigoBarra = Texto;
    r.linhaDigitavelBloco1 = Texto.mid(0, 11);
    r.linhaDigitavelBloco2 = Texto.mid(11, 11);
    r.linhaDigitavelBloco3 = Texto.mid(22, 11);
    r.linhaDigitavelBloco4 = Texto.mid(33, 11);
    // Eleven digits of cents from index 4: 00000012345 gives 123.45. A non-number counts as 0
    // here, and the digit test below refuses the code.
    r.Valor = rtl::StrToFloatDef(Texto.mid(4, 11), 0) / 100;
    r.DataVencimento = vencimentoDoCodigo(Texto, Emissao);
    const int modulo = ModuloContasTributos(Texto.size() > 2 ? Texto[2] : QChar());
    // Every character a digit, the general check digit among them.
    const bool digitos = Texto.size() >= 4 && soDigitos(Texto);
    // In a full code, the digit at index 3 is checked against the other 43. The digitos test must
    // come first: it stops the || before Texto[3] is read on a text that is too short.
    if (!digitos || foundation::CalcularDigito(Texto.left(3) + Texto.mid(4), modulo) != Texto[3].unicode() - u'0')
        return QString::fromUtf8("Atenção! Dígito Verificador não confere!");
    // Each 11-character block gains its own check digit, giving four of 12, the form that
    // CodigoDosBlocos takes apart.
    for (QString *bloco :
         {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3, &r.linhaDigitavelBloco4})
        *bloco += QString::number(foundation::CalcularDigito(*bloco, modulo));
    Resultado = r;
    return std::nullopt;
}

bool CodBarPossuiVencimento(const QString &Texto, rtl::TDateTime Emissao) {
    return Texto.size() == 44 && vencimentoDoCodigo(Texto, Emissao) > 0;
}

// 6 and 7 select modulo 10, anything else 11, the null QChar of a short text included.
int ModuloContasTributos(QChar IdentificadorValor) {
    return IdentificadorValor == u'6' || IdentificadorValor == u'7' ? 10 : 11;
}

RecusaBloco VerificaBloco(const QString &Bloco, const QString &Bloco1) {
    // The order protects the reads: Bloco has 12 characters before Bloco[11] is used, and Bloco1
    // is complete before its third character picks the modulus.
    if (Bloco.size() != 12) return RecusaBloco::Tamanho;
    if (Bloco1.size() < 12) return RecusaBloco::Bloco1Vazio;
    const int modulo = ModuloContasTributos(Bloco1[2]);
    if (!soDigitos(Bloco) || foundation::CalcularDigito(Bloco.left(11), modulo) != Bloco[11].unicode() - u'0')
        return RecusaBloco::Digito;
    return RecusaBloco::Nenhuma;
}

QString MensagemRecusaBloco(RecusaBloco Recusa) {
    switch (Recusa) {
    case RecusaBloco::Tamanho:
        return QString::fromUtf8("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    case RecusaBloco::Bloco1Vazio:
        return QString::fromUtf8(
            "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    case RecusaBloco::Digito: return QString::fromUtf8("Atenção! Dígito Verificardo não confere!");
    case RecusaBloco::Nenhuma: break;
    }
    return {};
}

QString CodigoDosBlocos(const QString &Bloco1, const QString &Bloco2, const QString &Bloco3, const QString &Bloco4) {
    // Each block's check digit is dropped below: 4 x 12 = 48 characters become 4 x 11 = 44. Only
    // the joined length is tested here; VerificaBloco holds each block to 12.
    if ((Bloco1 + Bloco2 + Bloco3 + Bloco4).size() != 48) return {};
    return Bloco1.left(11) + Bloco2.left(11) + Bloco3.left(11) + Bloco4.left(11);
}

} // namespace kf::modality
