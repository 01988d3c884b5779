#pragma once
// Text shaping for fixed-width bank files and printed forms, and the check digits of bank documents.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QtGlobal>

namespace kf::foundation {

struct TPartesDataHora {
    quint16 Ano = 0;
    quint16 Mes = 0;
    quint16 Dia = 0;
    quint16 Hora = 0;
    quint16 Minuto = 0;
    quint16 Segundo = 0;
    quint16 Milissegundo = 0;
};

QString SomenteNumeros(const QString &Texto);
QString AparaDireita(const QString &Texto);
QString AparaEsquerda(const QString &Texto);
QString Apara(const QString &Texto);
QString Replicar(QChar Caractere, int Quantidade);
QString Espacos(int Quantidade);
// Pads by the length before trimming, then appends the trimmed text: never cuts.
QString AlinharDireita(const QString &Texto, int Tamanho);
QString CompletarZeros(const QString &Texto, int Tamanho);
// Empty outside 1 to 12.
QString NomeMes(int Mes);
void DecodificarDataHora(rtl::TDateTime DataHora, TPartesDataHora &Partes);
QString RemoverAcentos(const QString &Texto);
// The character RemoverAcentos puts in place of c (one for one).
QChar RemoverAcento(QChar c);
// The digits as a number, zero-padded to at least 15 (8) digits; every digit is kept.
QString Numero15(const QString &Texto);
QString Numero8(const QString &Texto);
QString TrocarCaractere(const QString &Texto, QChar De, QChar Para);
// A non-digit raises EConvertError; a code of another length is not valid.
bool ValidarCodigoBarras(const QString &Codigo);
bool ValidarLinhaDigitavel(const QString &Linha);
// A non-digit, or more than seven characters, raises EConvertError.
QString DigitoModulo11Peso7(const QString &Numero);
// Non-digits are skipped; a modulus other than 10 or 11 gives 0.
int CalcularDigito(const QString &Texto, int Modulo);

} // namespace kf::foundation
