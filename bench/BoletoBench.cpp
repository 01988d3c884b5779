// Bar code and typeable line for 1,000,000 titles spread over every registered bank, beside a plain loop
// that only lays out 44 digits as many times (the floor).

#include <benchmark/benchmark.h>

#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace kf::boleto;

// Builds one title for each of the 29 bank codes, with the same party data throughout. Due date
// and amount move with the index, so the last title falls due on 29 March 2025 with a raw amount
// of 1237300. The space that ends the first literal keeps 246 and 212 apart when the two are
// joined and split.
std::vector<std::unique_ptr<TvxTitulo>> titulos() {
    RegisterBancos();
    const QStringList bancos = QString("707 237 001 004 275 356 033 341 453 422 479 409 347 653 745 748 756 104 246 "
                                       "212 643 224 021 604 329 457 094 274 399")
                                   .split(' ');
    std::vector<std::unique_ptr<TvxTitulo>> r;
    for (int i = 0; i < bancos.size(); ++i) {
        auto t = std::make_unique<TvxTitulo>();
        TvxContaBancaria &c = t->Cedente.ContaBancaria;
        c.Banco.setCodigo(bancos[i]);
        c.CodigoAgencia = "1234";
        c.DigitoAgencia = "5";
        c.NumeroConta = "67890";
        // Code 399 is given a two-character account digit, while the other codes get a single one.
        c.DigitoConta = bancos[i] == "399" ? "12" : "1";
        c.PostoAgencia = "02";
        c.TipoContrato = "11";
        c.NumeroContrato = "1234567";
        c.DigitoContrato = "3";
        t->Cedente.CodigoCedente = "7654321";
        t->Cedente.DigitoCodigoCedente = "8";
        t->Cedente.CodigoConvenio = "1234567";
        t->Cedente.CodigoEmpresaBanco = "13579";
        t->Carteira = "09";
        t->Parcela = "1";
        t->DataVencimento = kf::rtl::EncodeDate(2025, 3, 1) + i;
        t->ValorDocumento = kf::rtl::Currency::fromRaw(1234500 + i * 100);
        r.push_back(std::move(t));
    }
    return r;
}

// The titles are built before the timed loop, so only the numbering, the bar code and the typeable
// line are measured. Adding up the line lengths gives the results a use, which keeps the work from
// being dropped.
void BM_CodigoBarraELinha(benchmark::State &state) {
    auto lista = titulos();
    const int total = 1000000;
    for (auto _ : state) {
        qint64 soma = 0;
        for (int i = 0; i < total; ++i) {
            // The banks take turns: with 29 titles, i = 29 comes back to the first one. A new
            // NossoNumero on each turn means a title never repeats its previous input.
            TvxTitulo &t = *lista[size_t(i) % lista.size()];
            t.NossoNumero = QString::number(i);
            const auto cb = t.CodigoBarra();
            soma += cb->LinhaDigitavel().size();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * total);
}
// One iteration already covers a million titles, so the library is told not to repeat it.
BENCHMARK(BM_CodigoBarraELinha)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The floor: a plain loop that only lays out 44 digits from fixed parts (bank, factor, amount, free field)
// into a new text, as many times, with no check digit, plug-in or typeable line.
void BM_PisoFormatar44Digitos(benchmark::State &state) {
    // The parts add up to 44: 4 for the bank text, 1 fixed digit, 4 for the factor, 10 for the
    // amount and 25 for the free field.
    const QString banco = QStringLiteral("3419"), fator = QStringLiteral("1007"),
                  campoLivre = QStringLiteral("1234567890123456789012345");
    const int total = 1000000;
    for (auto _ : state) {
        qint64 soma = 0;
        for (int i = 0; i < total; ++i) {
            // The text can start uninitialized because positions 0 to 43 are all written below
            // before one is read.
            QString codigo(44, Qt::Uninitialized);
            QChar *o = codigo.data();
            std::copy_n(banco.constData(), 4, o);
            o[4] = QLatin1Char('1');
            std::copy_n(fator.constData(), 4, o + 5);
            qint64 valor = 1234500 + i;
            // The amount is written from its last digit backwards, so it comes out padded with
            // zeros: 1234500 fills positions 9 to 18 as 0001234500.
            for (int k = 18; k >= 9; --k, valor /= 10) o[k] = QLatin1Char(char('0' + valor % 10));
            std::copy_n(campoLivre.constData(), 25, o + 19);
            soma += codigo.at(i % 44).unicode();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_PisoFormatar44Digitos)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
