/*
 * A cursor over the record's table drives the building of a line: fixo, valor and omitido all go
 * through proximo, which checks the name and steps on, and linha hands out the text only once the
 * cursor has passed the last row.
 */
#include "remittance/RecordLayout.h"

#include <stdexcept>
#include <string>

namespace kf::remittance {

// Only a reference is kept, so the table must outlive the builder.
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

// The row is consumed without text, so the fields after it start further left.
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
