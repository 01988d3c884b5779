#pragma once
// The slip templates as tables: rows of elements per section, in millimetres from the section's top-left
// corner. The compensation slip's rows are the reference; the other slip sections, and the variants,
// are written as their differences from it. One builder makes the bands and the logo slots.

#include "platform/report/Report.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kf::boleto::layout {

using report::Alignment;

enum class Tipo : std::uint8_t {
    Legenda, // a fixed caption; its box follows its text
    Campo,   // a value box the fill writes; the text keeps to the box
    Memo,    // the instruction lines
    Imagem,  // a picture stretched to its box (the bars)
    ReguaH,  // a horizontal rule: 0.5 mm high, draws its top side
    ReguaV,  // a vertical rule: 0.3 mm wide, draws its right side
    Corte,   // the dotted cut line, 190.8 mm long
};

struct Linha {
    std::string_view chave; // the component's name without its section's suffix
    Tipo tipo;
    double left, top, width, height;
    double fonte = 0; // points
    bool negrito = false;
    Alignment alinhamento = Alignment::Left;
    bool molduraLados = false;   // frames its left and right sides (the bank code box)
    std::string_view texto = {}; // a memo's lines, separated by "\n"
};

// Shorthands for the tables.
constexpr Linha regH(std::string_view k, double l, double t, double w) { return {k, Tipo::ReguaH, l, t, w, 0.5}; }
constexpr Linha regV(std::string_view k, double l, double t, double h) { return {k, Tipo::ReguaV, l, t, 0.3, h}; }
constexpr Linha corte(std::string_view k, double t) { return {k, Tipo::Corte, 0, t, 190.8, 0}; }
// A caption, 6 pt unless given.
constexpr Linha leg(std::string_view k, double l, double t, double w, std::string_view texto, double fonte = 6,
                    Alignment a = Alignment::Left, double h = 2.9) {
    return {k, Tipo::Legenda, l, t, w, h, fonte, false, a, false, texto};
}
constexpr Linha campo(std::string_view k, double l, double t, double w, double h, double fonte,
                      Alignment a = Alignment::Left, bool negrito = false) {
    return {k, Tipo::Campo, l, t, w, h, fonte, negrito, a};
}

// A name that does not follow the suffix rule (the registration slip's "txtCip2").
struct Nome {
    std::string_view chave;
    std::string_view nome;
};

// A section: reference rows (or the rows of the section it changes), moved, then its differences.
struct Secao {
    std::string_view banda;
    report::BandKind tipo;
    double altura;
    std::string_view sufixo;                // "", "2", "3", "Entrega"
    std::span<const Linha> base;            // the reference rows, when sobre is null
    double deslocamento = 0;                // added to the top of every row from abaixoDe down
    std::span<const Linha> diferencas = {}; // replaces the row with its key, or is added
    std::span<const std::string_view> remove = {};
    std::span<const Nome> nomes = {};
    const Secao *sobre = nullptr; // the section whose rows this one changes
    double abaixoDe = -1000;
};

// The four sections in print order, as the fill walks them.
enum SecaoBoleto : int { Entrega, Recibo, Ficha, Compensacao };

enum class Desenho : std::uint8_t { Esticado, Natural, AutoAjuste };

// The logos of one bank: its slot in each section (empty: none), how the picture is drawn in each, and a
// box of its own where the bank's logo is sized apart (width 0: the section's logo box).
struct Logo {
    std::string_view banco;
    std::string_view nome; // the stand-in's text
    std::array<std::string_view, 4> componentes;
    std::array<Desenho, 4> desenho = {};
    double left = 0, top = 0, width = 0, height = 0;
};

struct Caixa {
    double left, top, width, height;
};

// Builds the section's band on the report; the logo slots of the section follow its bank-name label so a
// shown logo is drawn over it. The element's Tag holds nothing of ours.
struct SlotLogo {
    QString banco;
    QString nomeLogo;
    SecaoBoleto secao;
    report::Image *imagem = nullptr;
    report::Label *substituto = nullptr; // the drawn stand-in when the bank has no picture
};

struct Modelo {
    std::array<Secao, 4> secoes;
    std::span<const Logo> logos;
    std::array<Caixa, 4> caixasLogo;
    std::array<std::string_view, 4> nomeBanco; // the label the logos are drawn over
};

struct Construido {
    std::array<report::Band *, 4> bandas{};
    std::vector<SlotLogo> logos;
};

// Makes the bands of a template on report, pictures read from the logo folder.
Construido construir(report::Report &report, const Modelo &modelo);

// The rows of one section after its differences: for tests that walk the tables.
std::vector<Linha> linhas(const Secao &secao);
QString nomeElemento(const Secao &secao, std::string_view chave);

} // namespace kf::boleto::layout
