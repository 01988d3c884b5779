/*
 * Collects texts page by page and, on Fechar, renders the whole job and sends it. Abrir resets the
 * copies and the cancelled mark, so Setup affects a job only when called between Abrir and Fechar.
 * Imp, ImpF and Novapagina raise outside a job, while Fechar simply returns.
 */
#include "platform/textprint/RDprint.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/textprint/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace kf::textprint {

void TRDprint::requireOpen(const char *operation) const {
    if (!m_open)
        throw rtl::Exception(
            QStringLiteral("%1: no print job is open (call Abrir first)").arg(QLatin1String(operation)));
}

void TRDprint::Abrir() {
    if (m_open) throw rtl::Exception(QStringLiteral("Abrir: a print job is already open (call Fechar first)"));
    // The job starts with one page because Imp and ImpF write to the last page and need one to
    // exist.
    m_pages.assign(1, PrintedPage{});
    m_open = true;
    m_cancelled = false;
    m_copies = 1;
    m_sent = 0;
    m_lastOutputFile.clear();
}

void TRDprint::Imp(int linha, int coluna, const QString &texto) {
    requireOpen("Imp");
    m_pages.back().texts.push_back({linha, coluna, texto, {}});
}

void TRDprint::ImpF(int linha, int coluna, const QString &texto, TFontes fontes) {
    requireOpen("ImpF");
    m_pages.back().texts.push_back({linha, coluna, texto, fontes});
}

void TRDprint::Novapagina() {
    requireOpen("Novapagina");
    m_pages.push_back(PrintedPage{});
}

bool TRDprint::Setup() {
    ui::PrintDialogRequest request;
    request.copies = m_copies;
    if (!ui::app().Dialogs().Print(request)) {
        // Only marks the job: it stays open, and a later confirmed Setup clears the mark.
        m_cancelled = true;
        return false;
    }
    m_cancelled = false;
    m_copies = std::max(request.copies, 1);
    return true;
}

void TRDprint::Fechar() {
    if (!m_open) return;
    // Closed before sending, so a SendJob that throws leaves the job closed with the sent count
    // still 0.
    m_open = false;
    // Pages added by Novapagina but left without texts do not count as written.
    const bool written =
        std::any_of(m_pages.begin(), m_pages.end(), [](const PrintedPage &p) { return !p.texts.empty(); });
    if (m_cancelled || !written) return;
    const PageSettings settings{TamanhoQteLinhas, TamanhoQteColunas, FonteTamanhoPadrao, TamanhoQteLPP};
    m_lastOutputFile = SendJob(RenderEpson(m_pages, settings), m_copies);
    m_sent = m_copies;
}

void TRDprint::Descartar() {
    m_open = false;
    m_sent = 0;
}

} // namespace kf::textprint

extern "C" {
// Named on the library's link line: hosts create the text printer themselves, so this unit joins the
// library whether a worker uses it or not.
int kovrafin_textprint_anchor = 0;
}
