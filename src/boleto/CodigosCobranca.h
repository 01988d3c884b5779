#pragma once
// A bank's codes for one of the engine's enumerations as a table: one row per value the bank has a
// code for. Several values may share a code; read back, a code gives the value of its first row, so
// one table serves both directions where that is the bank's reading. What a value without a row
// writes, and what a code without a row reads, are the table's own. Internal to the engine.

// this subsystem
#include "boleto/vxCobranca.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <string_view>

namespace kf::boleto::banco {

template <typename Valor, typename Codigo = std::string_view> struct LinhaCodigo {
    Valor valor;
    Codigo codigo;
};

template <typename Valor, typename Codigo = std::string_view> struct TabelaCodigos {
    std::span<const LinhaCodigo<Valor, Codigo>> linhas;
    Valor semLinha;                  // what a code without a row reads
    std::string_view semCodigo = {}; // what a value without a row writes; empty: the writer refuses it
};

// The code the value writes: its first row's, else the table's own; none when the table has none.
template <typename Valor> std::optional<QString> CodigoDe(const TabelaCodigos<Valor> &tabela, Valor valor) {
    for (const auto &l : tabela.linhas)
        if (l.valor == valor) return QString::fromLatin1(l.codigo.data(), qsizetype(l.codigo.size()));
    if (tabela.semCodigo.empty()) return std::nullopt;
    return QString::fromLatin1(tabela.semCodigo.data(), qsizetype(tabela.semCodigo.size()));
}

// The value a code reads: its first row's, else the table's own.
template <typename Valor> Valor ValorDe(const TabelaCodigos<Valor> &tabela, QStringView codigo) {
    for (const auto &l : tabela.linhas)
        if (codigo == QLatin1StringView(l.codigo.data(), qsizetype(l.codigo.size()))) return l.valor;
    return tabela.semLinha;
}
template <typename Valor> Valor ValorDe(const TabelaCodigos<Valor, int> &tabela, int codigo) {
    for (const auto &l : tabela.linhas)
        if (l.codigo == codigo) return l.valor;
    return tabela.semLinha;
}

// The kind of tax id of the 400-character layouts, of the beneficiary and of the payer.
inline constexpr LinhaCodigo<TTipoInscricao> kLinhasTipoInscricao400[] = {
    {tiPessoaFisica, "01"},
    {tiPessoaJuridica, "02"},
    {tiOutro, "03"},
};
inline constexpr TabelaCodigos<TTipoInscricao> kTipoInscricao400{kLinhasTipoInscricao400, tiOutro, "03"};

} // namespace kf::boleto::banco
