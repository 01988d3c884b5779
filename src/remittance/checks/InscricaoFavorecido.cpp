/*
 * Tells whether the CPF/CNPJ in a column of the item can be written for its payee, and words the
 * refusal when it cannot. RecusaInscricaoEscrita is the whole path: a number without content is
 * refused first, and the check digits are looked at after that, when the caller asks for them. The
 * functions keep no state; the answers come from the item and the rules' environment.
 */
#include "remittance/checks/InscricaoFavorecido.h"

// platform
#include "platform/rtl/Text.h"

namespace kf::remittance {

bool SemInscricao(const QString &inscricao) {
    for (const QChar c : inscricao)
        if ((c >= u'1' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return false;
    return true;
}

QString CnpjAlfanumerico(const QString &texto) {
    QString lidos;
    bool letra = false;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            lidos += c;
        } else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            // Clearing bit 0x20 turns an ASCII lower-case letter into its capital; the test above
            // lets no other kind of letter in.
            lidos += QChar(c.unicode() & ~0x20);
            letra = true;
        }
    }
    // "12.abc.345/01de-35" gives "12ABC34501DE35", 14 characters with digits in the last two
    // places. A CNPJ of digits alone gives null, since no letter was seen.
    if (letra && lidos.size() == 14 && lidos[12].isDigit() && lidos[13].isDigit()) return lidos;
    return {};
}

QString InscricaoNaoInformada() { return QStringLiteral("É necessário informar o CNPJ/CPF do favorecido!"); }

QString InscricaoEscritaInvalida(const ItemRow &item, const QString &coluna, AmbienteRegras &ambiente) {
    if (!ambiente.ValidarCnpjCpf()) return {};
    const QString inscricao = item.text(coluna);
    // The supplier's own, already checked by the title rules: one refusal an item.
    const QString fornecedor = item.text(QStringLiteral("cgc_fornecedor"));
    if (item.text(QStringLiteral("tipo")) == QLatin1String("D") && !rtl::Trim(fornecedor).isEmpty() &&
        fornecedor == inscricao)
        return {};
    // Any person type but "F" is checked as a CNPJ.
    const bool fisica =
        ambiente.TipoPessoaFornecedor(item.number(QStringLiteral("codigo_fornecedor"))) == QLatin1String("F");
    if (fisica ? ambiente.CpfValido(inscricao) : ambiente.CnpjValido(inscricao)) return {};
    return (fisica ? QStringLiteral("CPF ") : QStringLiteral("CNPJ ")) + inscricao + QStringLiteral(" está inválido!");
}

bool RecusaInscricaoEscrita(const ItemRow &item, const QString &coluna, bool confere, AmbienteRegras &ambiente,
                            const std::function<void(const QString &)> &registra) {
    if (SemInscricao(item.text(coluna))) {
        registra(InscricaoNaoInformada());
        return true;
    }
    if (!confere) return false;
    const QString invalida = InscricaoEscritaInvalida(item, coluna, ambiente);
    if (invalida.isNull()) return false;
    registra(invalida);
    return true;
}

} // namespace kf::remittance
