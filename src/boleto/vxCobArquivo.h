#pragma once
// Fixed-width collection records: a writer that checks every field's first column and width, and the
// readers' field conversions, whose failures name the line. Internal to the engine.

#include "boleto/vxCobComum.h"

namespace kf::boleto::banco {

// Builds one record field by field; each field must start where the previous one ended and have its
// width, and the record must come out at its length (a slip here is a layout fault, raised at once).
class Registro {
public:
    explicit Registro(int tamanho) : m_tamanho(tamanho) { m_texto.reserve(tamanho); }
    Registro &Campo(int primeira, int largura, const QString &valor);
    Registro &Brancos(int primeira, int largura) { return Campo(primeira, largura, QString(largura, QLatin1Char(' '))); }
    Registro &Zeros(int primeira, int largura) { return Campo(primeira, largura, QString(largura, QLatin1Char('0'))); }
    QString Texto() const;

private:
    int m_tamanho;
    QString m_texto;
};

// Amount in cents, zero-filled to the width; a fraction of a cent rounds half away from zero.
QString Valor(Currency v, int largura);
QString DataDDMMAA(TDateTime d);
QString DataDDMMAAAA(TDateTime d);
QString PrimeiroCaractere(const QString &s);

// The kind of tax id as the 400-character layouts write it: "01" person, "02" company, "03" other.
QString TipoInscricao400(TTipoInscricao t);
// The payer's street, number and complement, one blank between each.
QString EnderecoSacado(const TvxEndereco &e);
// A reader's first step: the batch loses its titles, and an empty return is refused.
void IniciarRetorno(TvxCobranca &cobranca, const QStringList &retorno);

// 1-based cut of a return line.
inline QString Pos(const QString &linha, int primeira, int largura) { return linha.mid(primeira - 1, largura); }

// Return-file conversions. Every failure is raised naming the 1-based line.
Currency LerValor(const QString &campo, int linha);
int LerInteiro(const QString &campo, int linha);
// "ddmmyy" (a year above 69 is 19yy) or "ddmmyyyy"; all zeros or blanks give 0 (not set).
TDateTime LerData(const QString &campo, int linha);
// A record the reader needs whole.
void ExigirTamanho(const QString &texto, int tamanho, int linha);

} // namespace kf::boleto::banco
