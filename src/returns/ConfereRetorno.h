#pragma once
// What the reading frame checks on a return file before it reads a payment: the lines end where the
// file ends (a final empty line or a lone end-of-file mark is no line), every line has the layout's
// width (a shorter or longer one is a file cut in transfer or converted on the way), and at least one
// line is a record the layout knows. A refused file is read no further and gives one warning.

// platform
#include "platform/rtl/Exceptions.h"
// this subsystem
#include "returns/LeitorRetorno.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kf::returns {

// Drops a lone end-of-file mark (0x1A) on the last line and the empty lines at the end.
void SemFinalVazio(QList<QByteArray> &linhas);

// The warning for the first line of another width, or for a file with no line the layout knows; an
// empty text when the file may be read.
QString RecusaDoArquivo(const DescricaoRetorno &d, const QList<QByteArray> &linhas, const QString &nome);

// A conversion error of a field, naming the file, the 1-based line and the field.
rtl::EConvertError ErroDeCampo(const QString &nome, qsizetype linha, const QString &campo, const rtl::EConvertError &e);

} // namespace kf::returns
