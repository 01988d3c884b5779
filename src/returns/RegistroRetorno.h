#pragma once
// The return readers' family on the record layer (platform/layout/Registro.h): a return record is a
// table of the layout's fields, each with the name the layout gives it, its first column and width,
// and the slots of the reader's description it fills (Alvo). A field the reader passes over is a row
// without a slot, so every table covers its record from its first column to its last. The positions a
// description's engine cuts per line are resolved from these tables where the description is defined
// (ResolveRetorno.h).

// platform
#include "platform/layout/Linhas.h"
#include "platform/layout/Registro.h"
#include "platform/layout/Sobreposicao.h"

#include <cstdint>
#include <string_view>

namespace kf::returns {

// The slots of a description a field fills when a line is read.
enum class Alvo : std::uint8_t {
    // Of the segment that reads the line (Segmento).
    Item,
    Cgc,
    Fornecedor,
    Banco,
    Agencia,
    DigitoAgencia,
    Conta,
    DigitoConta,
    AgenciaPorBanco, // ContaDoBanco: read only for one bank of the favoured party
    ContaPorBanco,
    SemConsulta,
    Tributo, // the DARF and GPS marks
    ValorDocumento,
    ValorPagamento,
    DecimaisDocumento,
    DecimaisPagamento,
    Vencimento,
    Pagamento,
    IR1,
    IR2,
    IR3,
    IR4,
    IR5,
    TipoDocumento,
    FormaPagamento,
    NumeroTitulo,
    Processado,
    // Of the description, read on every detail line.
    CodigoSegmento,
    CodigoBanco,
    CodigoListado,
    SegundoCodigo,
    DemaisCodigos,
    MarcaTransferencia,
    ItemTransferencia,
    Rastreio,
    TipoComModalidade,
    // The record type, where every record of the file has it.
    TipoRegistro,
    // Of the file's first line, of its last, of a batch header, of the J-52 supplement.
    Recusa,
    TipoArquivo,
    Trailer,
    FormaPagamentoLote,
    ServicoLote,
    MovimentoJ52,
    IdentificadorJ52,
};
inline constexpr int kAlvos = int(Alvo::IdentificadorJ52) + 1;

// The slots one field fills: most fill one, some two (an amount that is both the document's and the
// payment's, the bank of a tax line that is also the file's).
class Alvos {
public:
    constexpr Alvos() = default;
    constexpr Alvos(Alvo a) : m_bits(bit(a)) {}
    constexpr bool tem(Alvo a) const { return (m_bits & bit(a)) != 0; }
    constexpr bool vazio() const { return m_bits == 0; }
    friend constexpr Alvos operator|(Alvos a, Alvos b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr bool operator==(Alvos, Alvos) = default;

private:
    static constexpr std::uint64_t bit(Alvo a) { return std::uint64_t(1) << unsigned(a); }
    static constexpr Alvos fromBits(std::uint64_t bits) {
        Alvos out;
        out.m_bits = bits;
        return out;
    }
    std::uint64_t m_bits = 0;
};
static_assert(kAlvos <= 64);
constexpr Alvos operator|(Alvo a, Alvo b) { return Alvos(a) | Alvos(b); }

// A return line has its record's width exactly: a file with a line of another width is refused before
// it is read (ConfereRetorno.h).
struct FamiliaRetorno {
    using Alvo = Alvos;
    static constexpr layout::Comprimento comprimento = layout::Comprimento::Exato;
};

using CampoRetorno = layout::Campo<FamiliaRetorno>;
using RegistroRetorno = layout::Registro<FamiliaRetorno>;

// A table a description reads, or none. Said by a flag rather than a null pointer: the resolution
// runs at compile time, where the sanitizers' build cannot compare a table's address with null.
class Tabela {
public:
    constexpr Tabela() = default;
    constexpr Tabela(const RegistroRetorno &registro) : m_registro(&registro), m_existe(true) {}
    constexpr bool existe() const { return m_existe; }
    constexpr const RegistroRetorno &operator*() const { return *m_registro; }
    constexpr const RegistroRetorno *operator->() const { return m_registro; }

private:
    const RegistroRetorno *m_registro = nullptr;
    bool m_existe = false;
};

// The layer's row makers for the return tables: Le(nome, inicio, tamanho, alvos) for a field the reader
// cuts out of the line into its slots, Passa(nome, inicio, tamanho) for one it passes over.
KF_LINHAS(FamiliaRetorno)

} // namespace kf::returns
