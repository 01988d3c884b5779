#pragma once
// kovra-host's payment receipts:
//   recibos [LAYOUT]   LAYOUT_B, LAYOUT_C, LAYOUT_D, LAYOUT_E or LAYOUT_F; none for layout A. The demo
//                      configuration's IMPRIME_RECIBO_PAGAR holds LAYOUT for this run only (empty for
//                      layout A) and gets its value back afterwards. The title list opens through
//                      ex_titulo_pagar: with a display the user works the real windows. Without one the
//                      host checks "Liquidados", searches "R-38" on "Numero_Titulo" with "Contendo",
//                      selects the demo paid titles of the two suppliers (R-3801, R-3804, then R-3803,
//                      so the cursor rests on the title paid twice) and presses "&Recibo"; the date
//                      dialog of layouts C and D is answered with the date the library proposes. Every
//                      message is printed, and the receipt is written as a PDF into the reports folder
//                      (its path is printed).

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kf::hostapp {

// The receipt layouts recibos takes, LAYOUT_B to LAYOUT_F.
const QStringList &RecibosLayouts();

// Exit status without a display: 0 when a receipt was written, 4 when none was; a failure raises
// (the library's exception, or std::runtime_error for a bad LAYOUT or a window that does not show
// what a user would work).
int Recibos(void *library, QSqlDatabase &db, const QString &reportsFolder, const QStringList &arguments, bool headless);

} // namespace kf::hostapp
