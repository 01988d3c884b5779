#pragma once
// What the slip tests share: the application object, a pinned clock, a logo folder of the test's own,
// the tests' slip title and readers of the prepared pages.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TituloPadrao.h"
#include "boleto/vxCobrancaBoleto.h"
#include "platform/report/Page.h"

#include <memory>

namespace boleto_teste {

// The fill's clock: 14/06/2025 10:20:30.
kf::rtl::TDateTime Agora();

class BoletoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // An empty logo folder of this test.
    QTemporaryDir pasta;
};

// The section suffixes in the fill's order: delivery receipt, payer's receipt, registration slip,
// compensation slip.
inline const char *const kSufixos[] = {"Entrega", "", "2", "3"};
// The title with both optional sections printed.
inline kf::boleto::TvxTitulo &comSecoes(kf::boleto::TvxTitulo &t) {
    t.ImprimeComprovanteEntrega = kf::boleto::aSim;
    t.ImprimeFichaRegistro = kf::boleto::tSim;
    return t;
}

// The tests' standard title with a payer, its address and tax id.
void PreencherTituloBoleto(kf::boleto::TvxTitulo &t, const QString &banco);
// The bank 341 title whose bar code is 34191100700000123451091234567800057123457000.
void PreencherTitulo341(kf::boleto::TvxTitulo &t);

// Fills a new standard template from t.
std::unique_ptr<kf::boleto::TBoleto> Preenchido(kf::boleto::TvxTitulo &t);

// The items one element drew on the prepared pages; the page number of the first in pagina.
std::vector<const kf::report::PageItem *> Itens(const kf::report::PreparedReport &r, const QString &nome,
                                                int *pagina = nullptr);
// The texts one element drew, joined by line breaks.
QString TextoDe(const kf::report::PreparedReport &r, const QString &nome);
// The caption of a label of the template.
QString Legenda(const kf::boleto::TBoleto &b, const QString &nome);

// The text pdftotext finds (raw order), or empty when it fails.
QString TextoPdf(const QString &path);

// The narrow (0) and wide (1) elements of the black and white runs of an image row from x0 to x1.
QString Elementos(const QImage &imagem, int y, int x0, int x1);
// The digits a 2 of 5 interleaved element string stands for, after its start "0000" and before its
// stop "100"; empty when the string is not well formed.
QString DigitosIntercalados(const QString &elementos);

} // namespace boleto_teste
