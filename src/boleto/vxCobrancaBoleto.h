#pragma once
// The title's slip: the template choice and fills, reached by the engine's outputs and by tests (the
// fills are private to the title), and the two printing services the outputs use, replaceable as the
// clock is.

#include "boleto/vxBoleto5.h"
#include "boleto/vxCobranca.h"
#include "platform/report/Page.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kf::boleto {

// Every component the fill writes, by section: for the test that holds the fill's tables against the
// layout's.
std::vector<std::pair<layout::SecaoBoleto, QString>> ComponentesPreenchidos(const TBoleto &ABoleto);

// The installed printers (by default the system's); an empty function restores the default.
using ListaImpressoras = std::function<QStringList()>;
void DefinirListaImpressoras(ListaImpressoras Lista);
QStringList Impressoras();
// Prints prepared pages on the named printer (empty: the default printer); an empty function restores
// the printing through Qt.
using ImpressaoRelatorio = std::function<void(const kf::report::PreparedReport &, const QString &Impressora)>;
void DefinirImpressao(ImpressaoRelatorio Impressao);
void ImprimirRelatorio(const kf::report::PreparedReport &Paginas, const QString &Impressora);

struct AcessoBoleto {
    static void PrepararBoleto(TvxTitulo &ATitulo, TBoleto &ABoleto) { ATitulo.PrepararBoleto(ABoleto); }
    static void PrepararBoleto104(TvxTitulo &ATitulo, TBoleto104 &ABoleto);
    static void PrepararBoleto021(TvxTitulo &ATitulo, TBoleto021 &ABoleto);
    static void PrepararBoletoSemRegistro(TvxTitulo &ATitulo, TBoletoSemRegistro &ABoleto);
    // Chooses the title's template, creates and fills it; the caller owns it.
    static std::unique_ptr<TBoleto> CriarBoleto(TvxTitulo &ATitulo);
    static QString NomeArquivoPDF(TvxTitulo &ATitulo) { return ATitulo.NomeArquivoPDF(); }
};

} // namespace kf::boleto
