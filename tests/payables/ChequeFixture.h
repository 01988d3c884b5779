#pragma once
// The customer cheque print on the host database with the demo cheques: printer output into a
// folder of the test's own, raw files into another, dialogs answered from a script.

#include "tests/payables/BancoFixture.h"

#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"
#include "platform/textprint/RawPrinter.h"
#include "support/TextPrinterTesting.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace kf::payables::testing {

class ChequeTest : public BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        saida = std::make_unique<kf::testsupport::ScopedEnv>(
            textprint::kOutputVariable, pasta.filePath(QStringLiteral("impressao")) + QLatin1Char('/'));
        arquivos = std::make_unique<kf::testsupport::ScopedEnv>(textprint::kFilesVariable, pasta.path());
    }
    void TearDown() override {
        if (F_Impressao_Cheque_Pelvora) ui::Free(F_Impressao_Cheque_Pelvora);
        F_Impressao_Cheque_Pelvora = nullptr;
        arquivos.reset();
        saida.reset();
        BancoTest::TearDown();
    }
    TF_Impressao_Cheque_Pelvora &abre() {
        ui::app().CreateForm(F_Impressao_Cheque_Pelvora);
        F_Impressao_Cheque_Pelvora->Show(); // as the entry point leaves it: shown, not modal
        return *F_Impressao_Cheque_Pelvora;
    }
    TF_Impressao_Cheque_Pelvora &form() { return *F_Impressao_Cheque_Pelvora; }
    // A bank typed and left, then "Executa a consulta".
    void escolhe(int banco) {
        form().ED_Banco->SetValue(banco);
        ASSERT_TRUE(user([&] { form().ED_BancoExit(nullptr); }));
        ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
    }
    void faixa(int inicial, int final) {
        form().ED_Inicial->SetValue(inicial);
        form().ED_Final->SetValue(final);
    }
    QString documento(int movimento) {
        return valor(QStringLiteral(
                         "SELECT DOCUMENTO FROM KOVRA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
                         .arg(movimento));
    }
    QString nominal(int movimento) {
        return valor(
            QStringLiteral("SELECT NOMINAL FROM KOVRA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
                .arg(movimento));
    }
    // The work table's rows: movement, document and queue state, in the movements' order.
    QStringList fila() {
        return column(
            QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO || ':' || DOCUMENTO || ':' || IMPRIME FROM work_cheque"
                           " ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO"));
    }
    // The account's cheque movements with their documents.
    QStringList movimentos(int conta = 3) {
        return column(
            QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO || ':' || DOCUMENTO FROM KOVRA_FIN.MOVIMENTO_BANCARIO"
                           " WHERE SEQUENCIAL_CONTA_CORRENTE = %1 AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'"
                           " ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO")
                .arg(conta));
    }
    QStringList impressos() {
        return QDir(pasta.filePath(QStringLiteral("impressao"))).entryList(QDir::Files, QDir::Name);
    }
    QByteArray impresso(const QString &nome) {
        return kf::testsupport::readAll(pasta.filePath(QStringLiteral("impressao/") + nome));
    }
    QString chequeTxt() const { return pasta.filePath(QStringLiteral("Cheque.txt")); }

    QTemporaryDir pasta;
    std::unique_ptr<kf::testsupport::ScopedEnv> saida, arquivos;
};

} // namespace kf::payables::testing
