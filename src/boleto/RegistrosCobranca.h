#pragma once
// The collection files' family on the record layer (platform/layout/Registro.h): every record the bank
// plug-ins write or read is a table of the layout's fields, each with its name, first column and
// width, its kind and rule, and where its value comes from (a source reading ContextoCobranca) or
// what it fills when a return line is read (AlvoCobranca). A field the reader passes over is a row
// without a target, so every table covers its record. Internal to the engine.
//
// The rules are the layer's, written by the layer's walk (layout::montaRegistro):
// - AjustarZeros (NF rows): the value fitted by the engine's Formatar, right-aligned and zero-filled
//   (Z); AjustarDireita (AF rows): left-aligned and blank-filled (L); both trim, upper-case, take the
//   accents off and cut to the width;
// - Calculado (CN and CA rows): the source's text as it is, which must be of the field's width: the
//   family's length is Exigido, so a text of another width is a layout fault raised at once;
// - Literal and Brancos: constant text and blanks, for the constant runs of a record (zeros included).
// The structure of a file (the titles' loop, counters and sequence numbers, checks and their
// messages) is the writer's and reader's code, which hands the record its context.

// platform
#include "platform/layout/Linhas.h"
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
    PreCritica,    // the mark of a CNAB 240 return that answers a remittance refused whole
    MotivoRecusa,  // the bank's words for that refusal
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
    DataOcorrencia,
    ValorDocumento,
    ValorDespesaCobranca,
    ValorIOF,
    ValorAbatimento,
    ValorDesconto,
    ValorMoraJuros,
    ValorOutrasDespesas,
    ValorOutrosCreditos,
    ValorCobrado, // what the payer paid; none (zeros or blanks) leaves it at 0
    DataCredito,
    TipoInscricaoSacado,
    InscricaoSacado,
    NomeSacado,
};

// A written record has its width exactly: a text of another width (a Calculado value) is a layout
// fault, raised at once. The fitting rules fit with the engine's Formatar.
struct FamiliaCobranca {
    using Contexto = ContextoCobranca;
    using Alvo = AlvoCobranca;
    static constexpr layout::Comprimento comprimento = layout::Comprimento::Exigido;
    static constexpr layout::Ajuste ajusta = &Formatar;

    // Whether a table's rows are those of a read table (Direita: Le, Passa) or of a written one (the
    // fitting rules and Calculado, without a target), with constant runs in either. A source's address
    // is no constant the compiler compares: that every written row has one is the catalogue's test.
    template <typename Campos> static constexpr bool confere(const Campos &campos) {
        bool lido = false, escrito = false;
        for (const auto &c : campos) {
            if (c.numero != nullptr) return false;
            switch (c.regra) {
            case layout::Regra::Direita: lido = true; break;
            case layout::Regra::AjustarZeros:
            case layout::Regra::AjustarDireita:
            case layout::Regra::Calculado: escrito = true; [[fallthrough]];
            case layout::Regra::Literal:
            case layout::Regra::Brancos:
                if (c.alvo != AlvoCobranca::Nenhum) return false;
                break;
            default: return false;
            }
        }
        return !(lido && escrito);
    }
};

using CampoCobranca = layout::Campo<FamiliaCobranca>;
using RegistroCobranca = layout::Registro<FamiliaCobranca>;

// The layer's row makers for the collection tables (platform/layout/Linhas.h).
KF_LINHAS(FamiliaCobranca)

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
// are, amounts and dates converted (the other expenses and other credits trimmed first; a blank amount
// paid is none). False for a target of another kind; a conversion's failure names the line.
bool PoeNoTitulo(TvxTitulo &titulo, AlvoCobranca alvo, const QString &texto, int linha);

} // namespace kf::boleto::banco
