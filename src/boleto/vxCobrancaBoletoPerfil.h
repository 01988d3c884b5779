#pragma once
// The slip fill's rule tables and the profile of each template: every template is filled by the same
// steps, run with its profile's rows and switches. Internal to the engine.

#include "boleto/vxBoletoLayout.h"
#include "boleto/vxCobranca.h"

#include <QImage>
#include <QStringList>

#include <span>
#include <string_view>

namespace kf::boleto::preenchimento {

using layout::SecaoBoleto;

constexpr unsigned bit(SecaoBoleto s) { return 1u << unsigned(s); }
constexpr unsigned R = bit(layout::Recibo), F = bit(layout::Ficha), C = bit(layout::Compensacao),
                   D = bit(layout::Entrega);

// What every section reads, computed once per fill.
struct Valores {
    QString banco; // the stored code
    QString correspondente;
    QString nomeBanco;
    QString agenciaCodigoCedente, nossoNumero, carteira, especieDocumento, usoBanco, cip;
    QStringList instrucoes;
    QString hoje;
    QString linhaDigitavel;
    QImage barras;
    bool semRegistro = false;     // CobrancaRegistrada 0
    bool hsbcSemRegistro() const; // bank 399 without registration
};

struct Contexto {
    const TvxTitulo &t;
    const Valores &v;
    SecaoBoleto secao;
};

// The bank-name box, first matching row (banco null: any other): the slots of the bank logo shows (null:
// none), whether the label is emptied, its size (0: as the template) and weight.
struct NomeBanco {
    const char *banco;
    const char *logo;
    bool esvazia;
    double fonte = 0;
    bool negrito = false;
};

// The payment-place caption, first matching row; a null text composes it from the bank-name label.
struct LegendaLocal {
    const char *banco;          // null: any other
    const char *correspondente; // null: any
    const char *texto;
};

// The bank-code label, first matching row; a null text is the code and its digit.
struct CodigoBanco {
    const char *banco;
    const char *correspondente;
    const char *texto;
    const char *textoEntrega; // null: as texto
};

// A row of the field table: the field (named as in the payer's receipt), its sections, its value.
struct Campo {
    std::string_view campo;
    unsigned secoes;
    QString (*valor)(const Contexto &);
};

enum class Agencia { Regra399, SempreAgencia, SemRegistro };
enum class FonteLocal { Regra001, Oito, Modelo };

struct Perfil {
    Agencia agencia;
    bool ordem329;  // bank 329 puts the instructions before the generated lines
    int linhas320;  // lines for correspondent 320: 0, 2 or 3
    bool espaco320; // "CNPJ: " after a blank in the 320 lines
    const char *tituloInicio, *tituloSeparador;
    std::span<const NomeBanco> nomeBanco;
    std::span<const LegendaLocal> legendas; // empty: the captions keep the template's text
    std::span<const CodigoBanco> codigos;
    std::span<const Campo> campos;               // replaces the standard row of its field, or is added
    std::span<const std::string_view> semCampos; // standard fields the template does not have
    FonteLocal fonteLocal;
    bool itauSemRegistro; // unregistered 341 titles empty some boxes
    bool cabecalhoRecibo; // the payer's receipt header rule
    bool enderecoCompensacaoVazio;
    bool regraEndereco; // the beneficiary address rule
};

extern const Perfil kPadrao, k104, k021, kSemRegistro;
// The standard field table.
std::span<const Campo> camposPadrao();

QString data(TDateTime d);
QString valor(Currency c);
QString valorInstrucao(Currency c);

} // namespace kf::boleto::preenchimento
