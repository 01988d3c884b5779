#pragma once
// The frame every pre-printed slip shares: open the host's dataset, set the page, print one slip per
// row from the form's table, give each title its bank slip number (committed at once), then the
// print dialog and the release of the print.

// platform
#include "platform/db/DataSet.h"
#include "platform/textprint/RDprint.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kf::returns {

// The row being printed and its slip number.
struct Boleto {
    const db::DataSet &dados;
    double numero;
    QString texto(const char *campo) const;
    double numeroCampo(const char *campo) const;
};

// What one table row prints; no value prints nothing there.
using Conteudo = std::function<std::optional<QString>(const Boleto &)>;

enum class Alinhamento { Esquerda, Direita };

// One text of a slip: at its line, starting at the column or (right-aligned) ending in it.
struct CampoBoleto {
    int linha;
    int coluna;
    Alinhamento alinhamento;
    Conteudo conteudo;
    textprint::TFontes fontes = {};
};

struct FormularioBoleto {
    // The page set at the start (12 characters an inch, 82 columns); false keeps the host's settings.
    bool ajustaPagina = true;
    int linhas = 24;
    bool oitoLinhasPorPolegada = false;
    // First of the two observation lines (the second follows it); 0: the form has none.
    int linhaObservacao = 0;
    std::vector<CampoBoleto> campos;
};

// The frame; dados and rd are the host's. Failures reach the caller where they happen.
void ImprimeBoletos(db::DataSet &dados, textprint::TRDprint &rd, const FormularioBoleto &formulario);

// Contents the tables are made of.
Conteudo Campo(const char *campo);
Conteudo Texto(const QString &literal);
// Fields printed as one text, joined by " - ".
Conteudo Juntos(std::initializer_list<const char *> campos);
// A literal followed by what the other content gives.
Conteudo Seguido(const QString &prefixo, Conteudo conteudo);
// 1.234,56
Conteudo Valor(const char *campo);
// R$ 1,23
Conteudo Moeda(const char *campo);
// The slip number: 12.345
Conteudo NumeroBoleto();

QString FormataValor(double valor);
QString FormataMoeda(double valor);
// The routines' arguments: the addresses of the host's variables holding its dataset and printer.
void ImprimeBoletos(db::DataSet **dados, textprint::TRDprint **rd, const FormularioBoleto &formulario);

// Where a text ending in column coluna starts.
int ColunaAlinhadaDireita(int coluna, const QString &texto);

} // namespace kf::returns
