#pragma once
// The bank logo pictures of the slips. The project ships no bank's trademark: the pictures come from a
// folder the installation provides, one per bank named by its three-digit code ("341.png").

#include <QImage>
#include <QString>

namespace kf::boleto {

// The folder set here, else the environment variable KOVRA_BOLETO_LOGOS; setting an empty folder goes
// back to the variable.
void DefinirPastaLogos(const QString &Pasta);
QString PastaLogos();

// The bank's picture from the logo folder, read once per process and folder; null when there is no
// folder, no file for the bank or a file that is not a picture.
QImage LogoBanco(const QString &Codigo);

} // namespace kf::boleto
