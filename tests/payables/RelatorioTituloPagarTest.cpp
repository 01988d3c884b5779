// The listing of the list, read back from its PDF; and a picture of the list over the demo rows.

#include "tests/payables/ListaFixture.h"

#include "payables/titles/U_Titulo_Pagar_Relatorio.h"
#include "support/FormSnapshot.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kf::payables::testing {
namespace {

QString textoPdf(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RelatorioTest : public ListaTest {
protected:
    // Presses the print button; the listing goes to a PDF of its own. Empty when nothing printed.
    QString imprime(kf::ui::TObject *sender = nullptr) {
        const QString pdf = dir.filePath(QStringLiteral("listagem%1.pdf").arg(++impressos));
        lista->MostraRelatorio = [pdf](RelatorioTitulos &r) { r.ExportToPdf(pdf); };
        lista->B_PrintClick(sender ? sender : lista->B_Print);
        return QFile::exists(pdf) ? textoPdf(pdf) : QString();
    }
    QTemporaryDir dir;
    int impressos = 0;
};

TEST_F(RelatorioTest, TheListingShowsTheListsRowsTotalsAndFooter) {
    // the receipts', the editor header's and the cheques' settled demo titles aside
    exec(QStringLiteral("DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (3803, 3804, 3601)"
                        " OR SEQUENCIAL_TITULO_PAGAR BETWEEN 5001 AND 5040"));
    abre();
    lista->CheckBox1->SetChecked(false);
    lista->CheckBox2->SetChecked(true);
    lista->B_Pesquisa->Click(); // the settled title alone among the list's own, and the settled remittance title
    ASSERT_EQ(chavesOrdenadas(), (QList<int>{5, demo::kTituloLiquidado2}));
    const QString t = imprime();
    for (const char *texto :
         {"Listagem de Títulos a Pagar", "Empresa:", "<Todas>", "Emp.", "Chave", "Esp.", "Número", "Favorecido",
          "Emissão", "Vencimento", "Vr. Original", "Vr. Aberto", "Vr. Atualizado", "Vr.Pago",
          "KOVRA - Sistemas Corporativos", "Usuário: KOVRA", "Página 1 de 1", "L-3404", "João da Silva Conceição"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << "\n" << t.toStdString();
    // Value 800 + 10 of title 5, open 0, updated 0, paid 800 (title 5 has no amount paid)
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Total\\s+810,00\\s+0,00\\s+0,00\\s+800,00"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Emissão:")));
    EXPECT_EQ(lista->ppRelatorio().ppImage1->Tag, 1) << "the logo is loaded once, at the first print";
}

TEST_F(RelatorioTest, TheCheckBoxesPrintAsTheyStandAtPrintTimeAndAnEmptyListPrintsZeros) {
    abre();
    lista->Word_Search->SetText(QStringLiteral("nenhum"));
    lista->B_Pesquisa->Click();
    ASSERT_TRUE(chaves().isEmpty());
    lista->CheckBox4->SetChecked(true); // after the last search: Abertos, Vencidos and PagFor
    imprime();
    RelatorioTitulos &r = lista->ppRelatorio();
    EXPECT_TRUE(r.ppCheckBox1->Checked);
    EXPECT_FALSE(r.ppCheckBox2->Checked);
    EXPECT_TRUE(r.ppCheckBox3->Checked);
    EXPECT_TRUE(r.ppCheckBox4->Checked);
    const QString t = textoPdf(dir.filePath(QStringLiteral("listagem1.pdf")));
    EXPECT_TRUE(t.contains(QStringLiteral("Listagem de Títulos a Pagar")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Total\\s+0,00\\s+0,00\\s+0,00\\s+0,00"))))
        << t.toStdString();
}

TEST_F(RelatorioTest, ASenderOtherThanThePrintButtonPrintsNothing) {
    abre();
    lista->CheckBox2->SetChecked(true);
    EXPECT_TRUE(imprime(lista->B_Pesquisa).isEmpty());
    EXPECT_TRUE(lista->ppRelatorio().ppCheckBox2->Checked) << "the boxes are copied first";
}

TEST_F(RelatorioTest, AFailingPreviewStillUnfreezesTheList) {
    abre();
    lista->MostraRelatorio = [](RelatorioTitulos &) { throw kf::rtl::EInOutError(QStringLiteral("no preview")); };
    EXPECT_THROW(lista->B_PrintClick(lista->B_Print), kf::rtl::EInOutError);
    EXPECT_FALSE(lista->Q_TituloPagar->ControlsDisabled());
}

TEST_F(RelatorioTest, APictureOfTheListOverTheDemoRows) {
    abre();
    todos();
    const QString png =
        kf::testsupport::SaveFormPng(*lista, QStringLiteral(KF_BINARY_DIR "/tests/payables/F_Titulo_Pagar.png"));
    const QImage img(png);
    EXPECT_EQ(img.size(), QSize(1002, 632));
}

} // namespace
} // namespace kf::payables::testing
