#pragma once
// The collection files' family on the record layer (platform/layout/Registro.h): every record the bank
// plug-ins write or read is a table of the layout's fields, each with its name, first column and
// width, its kind and rule, and where its value comes from (a source reading ContextoCobranca) or
// what it fills when a return line is read (AlvoCobranca). A field the reader passes over is a row
// without a target, so every table covers its record. Internal to the engine.
//
// The rules are the engine's own padding (Formatar, vxCobranca.h), not the layer's:
// - Zeros: the value right-aligned and zero-filled to the width (Z), Direita: left-aligned and blank-
//   filled (L); both trim, upper-case, take the accents off and cut to the width;
// - Calculado: the source's text as it is, which must be of the field's width;
// - Literal and Brancos: constant text and blanks, for the constant runs of a record (zeros included).
// The structure of a file (the titles' loop, counters and sequence numbers, checks and their
// messages) is the writer's and reader's code, which hands the record its context.

// platform
#include "platform/layout/Registro.h"
// this subsystem
#include "boleto/vxCobranca.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace kf::boleto::banco {

// What a written record's sources read.
struct ContextoCobranca {
    ContextoCobranca(const TvxCobranca &cobranca_, const TvxTitulo &titulo_, int numero_ = 0, QString comando_ = {},
                     QString digito_ = {})
        : cobranca(cobranca_), titulo(titulo_), numero(numero_), comando(std::move(comando_)),
          digito(std::move(digito_)) {}

    const TvxCobranca &cobranca;
    // The record's title: the first one for the file's and the batch's headers and for the trailers.
    const TvxTitulo &titulo;
    // The record's number as its layout counts it: its sequence in the file, in the batch, or the
    // lines a trailer counts.
    int numero;
    // The title's movement or command code, mapped and checked by the writer before the record.
    QString comando;
    // The title's check digit of the nosso número, where the record writes it (asked of the plug-in).
    QString digito;
};

// What a field of a return line fills.
enum class AlvoCobranca : std::uint8_t {
    Nenhum,
    // What the reader checks before it reads.
    Identificacao, // "02RETORNO01COBRANCA" of a CNAB 400 header
    Banco,         // the bank's code
    TipoRegistro,  // "0" of a CNAB 240 file header, "1" of a CNAB 400 title
    CodigoArquivo, // "2" of a CNAB 240 return
    Operacao,      // "T01" of a CNAB 240 return batch
    Segmento,      // "T" or "U"
    Forma,         // what tells a record's older form from the current one
    // The file's and its beneficiary's.
    DataArquivo,
    NumeroArquivo,
    NomeCedente,
    TipoInscricaoCedente,
    InscricaoCedente,
    CodigoCedente,
    Agencia,
    DigitoAgencia,
    Conta,
    DigitoConta,
    // The title's.
    Ocorrencia,
    MotivoRejeicao,
    SeuNumero,
    NossoNumero,
    Carteira,
    Especie,
    DataVencimento,
    ValorDocumento,
    ValorDespesaCobranca,
    ValorIOF,
    ValorAbatimento,
    ValorDesconto,
    ValorMoraJuros,
    ValorOutrasDespesas,
    ValorOutrosCreditos,
    DataCredito,
    TipoInscricaoSacado,
    InscricaoSacado,
    NomeSacado,
};

// A written record has its width exactly: a value of a Calculado field of another width is a layout
// fault, raised at once.
struct FamiliaCobranca {
    using Contexto = ContextoCobranca;
    using Alvo = AlvoCobranca;
    static constexpr layout::Comprimento comprimento = layout::Comprimento::Exato;
};

using CampoCobranca = layout::Campo<FamiliaCobranca>;
using RegistroCobranca = layout::Registro<FamiliaCobranca>;

// A run of zeros the layout writes whatever the title, as a literal row.
inline constexpr std::string_view kZeros = "0000000000000000000000000000000000000000000000000000000000000000";
constexpr CampoCobranca Zerados(std::string_view nome, int inicio, int tamanho) {
    return {nome,
            inicio,
            tamanho,
            layout::Tipo::Constante,
            layout::Regra::Literal,
            "",
            kZeros.substr(0, std::size_t(tamanho))};
}

// A return field the reader cuts out of the line into its target, and one it passes over.
constexpr CampoCobranca Le(std::string_view nome, int inicio, int tamanho, AlvoCobranca alvo) {
    return {nome,
            inicio,
            tamanho,
            layout::Tipo::Alfa,
            layout::Regra::Direita,
            {},
            {},
            nullptr,
            nullptr,
            layout::FormaNumero::Inteiro,
            alvo};
}
constexpr CampoCobranca Passa(std::string_view nome, int inicio, int tamanho) {
    return {nome, inicio, tamanho, layout::Tipo::Alfa, layout::Regra::Direita, {}};
}

// Whether every row of a written table has a rule the walk writes, and no numeric source and no target.
// For static_assert beside the table, with layout::CobreRegistro; that each row that is not constant
// has its source is the catalogue's test (a source's address is no constant the compiler compares).
template <typename Campos> constexpr bool EscritaConferida(const Campos &campos) {
    for (const CampoCobranca &c : campos) {
        if (c.numero != nullptr || c.alvo != AlvoCobranca::Nenhum) return false;
        switch (c.regra) {
        case layout::Regra::Literal:
        case layout::Regra::Brancos:
        case layout::Regra::Zeros:
        case layout::Regra::Direita:
        case layout::Regra::Calculado: break;
        default: return false;
        }
    }
    return true;
}
// Whether a read table's rows are the reader's own: Le or Passa, without a source.
template <typename Campos> constexpr bool LeituraConferida(const Campos &campos) {
    for (const CampoCobranca &c : campos)
        if (c.fonte != nullptr || c.numero != nullptr || c.regra != layout::Regra::Direita) return false;
    return true;
}

// The record built by walking its table over the context, each source read in column order.
QString MontaRegistro(const RegistroCobranca &registro, const ContextoCobranca &contexto);

namespace detalhe {
// Not constexpr: reached while a position is resolved, it stops the compilation.
const CampoCobranca &TabelaSemAlvo();
[[noreturn]] void FalhaSemLeitura(std::string_view registro, std::string_view campo);
} // namespace detalhe

// The row of a read table that fills alvo, resolved where it is asked for: a table without it does
// not compile.
constexpr const CampoCobranca &CampoDe(const RegistroCobranca &registro, AlvoCobranca alvo) {
    for (const CampoCobranca &c : registro.campos)
        if (c.alvo == alvo) return c;
    return detalhe::TabelaSemAlvo();
}

// A field of a return line, cut by its first column and width as the layer cuts it.
using layout::Corta;

// Each targeted field of a return line, in column order, handed to poe(alvo, texto), which converts
// and stores it and answers whether it reads that target; a target it does not read is a layout fault
// (std::logic_error naming the record and the field).
template <typename Poe> void LeCampos(const RegistroCobranca &registro, const QString &linha, Poe &&poe) {
    for (const CampoCobranca &c : registro.campos)
        if (c.alvo != AlvoCobranca::Nenhum && !poe(c.alvo, Corta(linha, c).toString()))
            detalhe::FalhaSemLeitura(registro.nome, c.nome);
}

// The amount in cents, as the layouts write it zero-filled; a fraction of a cent rounds half away
// from zero.
inline QString Centavos(Currency v) { return QString::number(v.cents()); }

// What every reader reads the same way into its working title: the numbers and the portfolio as they
// are, amounts and dates converted (the other expenses and other credits trimmed first). False for a
// target of another kind; a conversion's failure names the line.
bool PoeNoTitulo(TvxTitulo &titulo, AlvoCobranca alvo, const QString &texto, int linha);

} // namespace kf::boleto::banco
