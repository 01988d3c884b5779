#pragma once
// The check of the file a generator has just written, against what it kept while writing.

// this subsystem
#include "remittance/engine/Mensagens.h"

#include <QString>

namespace kf::remittance {

// What the written-file check compares the file against: the paying bank of the run, its layout
// name, and the counts and amounts the generator kept while writing (the confirmation form's work
// fields and the run's item counter).
struct ContextoValidacao {
    int codigoBanco = 0;
    QString leiaute; // "CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500" or "CNAB 600"
    double ValorGravado = 0;
    double ValorTotal = 0;
    double QtdeRegistros = 0;
    double QtdeRegistrosControle = 0;
    double QtdeTitulosGerados = 0;
};

// Re-reads the closed remittance file and checks lengths, header, trailer, item count and total.
// Every fault is shown through mensagens. Returns the verdict: 1 after any fault, else 0.
// A number field that is not a number raises EConvertError; read errors raise EInOutError.
int ValidaArquivoRemessa(const QString &caminho, const ContextoValidacao &contexto, Mensagens &mensagens);

} // namespace kf::remittance
