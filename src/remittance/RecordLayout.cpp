#include "remittance/RecordLayout.h"

// platform
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kf::remittance {

namespace {

void acrescentaPreenchido(QString &linha, const QString &valor, int n, QChar preenche, bool esquerda) {
    const qsizetype falta = n - valor.size();
    if (esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
    linha += valor;
    if (!esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
}

QChar maiuscula(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c; }

// The two text rules, character by character: RemoverAcentos puts one character in place of one,
// so cutting commutes with it and only the order of upper-casing and stripping matters.
void acrescentaTexto(QString &linha, const QString &valor, int n, bool removeAntes) {
    const qsizetype inicio = linha.size();
    const qsizetype usados = std::min<qsizetype>(valor.size(), n);
    linha.resize(inicio + std::max<qsizetype>(usados, n), QLatin1Char(' '));
    QChar *destino = linha.data() + inicio;
    for (qsizetype i = 0; i < usados; ++i)
        destino[i] = removeAntes ? maiuscula(foundation::RemoverAcento(valor[i]))
                                 : foundation::RemoverAcento(maiuscula(valor[i]));
}

} // namespace

void acrescentaCampo(QString &linha, const Campo &campo, const QString &valor) {
    const int n = campo.tamanho;
    switch (campo.regra) {
    case Regra::Literal:
        linha += QLatin1StringView(campo.literal.data(), qsizetype(campo.literal.size()));
        return;
    case Regra::Brancos:
        linha.resize(linha.size() + n, QLatin1Char(' '));
        return;
    case Regra::Zeros:
        acrescentaPreenchido(linha, valor, n, QLatin1Char('0'), true);
        return;
    case Regra::Direita:
        acrescentaPreenchido(linha, valor, n, QLatin1Char(' '), false);
        return;
    case Regra::ApararDireita:
        acrescentaPreenchido(linha, rtl::Trim(valor), n, QLatin1Char(' '), false);
        return;
    case Regra::CortarMaiusculas:
        acrescentaTexto(linha, valor, n, false);
        return;
    case Regra::LimparMaiusculas:
        acrescentaTexto(linha, valor, n, true);
        return;
    case Regra::Calculado:
        linha += valor;
        return;
    }
}

QString textoCampo(const Campo &campo, const QString &valor) {
    QString texto;
    acrescentaCampo(texto, campo, valor);
    return texto;
}

QString montaRegistro(const Registro &registro, const ContextoRegistro &contexto) {
    QString linha;
    linha.reserve(registro.tamanho + 8);
    for (const Campo &c : registro.campos) {
        if (c.fonte) {
            acrescentaCampo(linha, c, c.fonte(contexto));
        } else if (c.regra == Regra::Literal || c.regra == Regra::Brancos) {
            acrescentaCampo(linha, c, {});
        } else {
            throw std::logic_error(std::string(registro.nome) + ": field " + std::string(c.nome) + " has no source");
        }
    }
    return linha;
}

MontadorLinha::MontadorLinha(const Registro &registro) : m_registro(registro) {
    m_linha.reserve(registro.tamanho + 8);
}

const Campo &MontadorLinha::proximo(std::string_view nome) {
    if (m_proximo >= m_registro.campos.size() || m_registro.campos[m_proximo].nome != nome)
        throw std::logic_error(std::string(m_registro.nome) + ": field " + std::string(nome) +
                               " out of order");
    return m_registro.campos[m_proximo++];
}

MontadorLinha &MontadorLinha::fixo(std::string_view nome) {
    m_linha += textoCampo(proximo(nome), {});
    return *this;
}

MontadorLinha &MontadorLinha::valor(std::string_view nome, const QString &valor) {
    m_linha += textoCampo(proximo(nome), valor);
    return *this;
}

MontadorLinha &MontadorLinha::omitido(std::string_view nome) {
    proximo(nome);
    return *this;
}

QString MontadorLinha::linha() {
    if (m_proximo != m_registro.campos.size())
        throw std::logic_error(std::string(m_registro.nome) + ": record left incomplete");
    return m_linha;
}

} // namespace kf::remittance
