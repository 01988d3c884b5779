#pragma once
// What the collection files' records share beside their tables (RegistrosCobranca.h): the date forms and
// the payer's address they write, and the readers' field conversions, whose failures name the line.
// Internal to the engine.

#include "boleto/vxCobComum.h"

namespace kf::boleto::banco {

QString DataDDMMAA(TDateTime d);
QString DataDDMMAAAA(TDateTime d);
// The payer's street, number and complement, one blank between each.
QString EnderecoSacado(const TvxEndereco &e);
// The payer's CEP as the numeric field takes it: its digits, punctuation and blanks dropped, zero-filled on
// the right when fewer were stored. A CEP that holds anything else, or more than 8 digits, would reach
// the bank as another address: it is refused, naming the title.
QString CepSacado(const TvxTitulo &t);
// A reader's first step: the batch loses its titles and an earlier refusal, and an empty return is
// refused.
void IniciarRetorno(TvxCobranca &cobranca, const QStringList &retorno);

// Return-file conversions. Every failure is raised naming the 1-based line.
Currency LerValor(const QString &campo, int linha);
int LerInteiro(const QString &campo, int linha);
// "ddmmyy" (a year above 69 is 19yy) or "ddmmyyyy"; all zeros or blanks give 0 (not set).
TDateTime LerData(const QString &campo, int linha);
// A record the reader needs whole.
void ExigirTamanho(const QString &texto, int tamanho, int linha);

} // namespace kf::boleto::banco
