// The demo Bradesco batches sent through the host's own forms and queries on the host database.

#include "RemessaHostFixture.h"

#include "platform/rtl/Exceptions.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kf::remittance::testing {
namespace {

const QString kGolden = QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/PAGFOR_HOST_DEMO_BRADESCO.REM");

// Gives an empty array when the file cannot be opened. Splitting that yields a single element, so
// a file that was never written stops the first test at its assertion on six lines, before any
// line is indexed.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using GeraBradescoHost = RemessaHostFixture;

TEST_F(GeraBradescoHost, CleanDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoBradesco);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    kf::testsupport::compareWithGolden(bytes, kGolden);

    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6); // header, two titles, the transfer, trailer, and nothing after the last CR LF
    // The loop leaves out the sixth element, the empty rest. Splitting takes the LF away but keeps
    // the CR, hence 500 + 1 = 501 bytes. Offset 494 starts the last six characters before the CR,
    // where the line's own number stands: i = 0 expects 000001 and i = 4 expects 000005.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].size(), 501);
        EXPECT_TRUE(linhas[i].endsWith('\r'));
        EXPECT_EQ(linhas[i].mid(494, 6), QByteArray::number(i + 1).rightJustified(6, '0'));
    }
    // 1500.00 + 250.50 + 1000.00
    EXPECT_EQ(linhas[4].left(24), "900000500000000000275050");
    EXPECT_EQ(linhas[2].mid(2, 15), "529982247000025") << "a CPF as its base, four zeros and its check digits";
    for (const QByteArray &l : linhas)
        for (char c : l) EXPECT_GE(static_cast<unsigned char>(c), 0x0A) << "no control byte in a record";

    // A sent batch is marked in the database by the status E, by the file name without folder or
    // extension, and by the paying account's sequence, which must now stand at 1.
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 1);
    EXPECT_EQ(sequencia(demo::kContaBradescoCnab240), 0) << "only the paying account's sequence moves";
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradescoInconsistente), "A");
    EXPECT_TRUE(previas.empty());
    EXPECT_TRUE(ofertas.isEmpty());
}

// The first send recorded PG150300, so the second has to count that name and take 01, although it
// is the same payment that is sent again. The new name replaces the old one in the payment's row.
TEST_F(GeraBradescoHost, SendingAgainWritesTheNextDaySequence) {
    envia(demo::kPagamentoBradesco);
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150301.REM gerado !"});
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150301");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 2);
    // Offset 502 is the header's 500 characters with its CR LF. With the header left out, the
    // details and the trailer must be the same byte for byte in both files.
    EXPECT_EQ(leArquivo(diretorio + "PG150300.REM").mid(502), leArquivo(diretorio + "PG150301.REM").mid(502));
}

// The run ends in EAbort after one information message and may leave nothing behind but its log
// row: no file, the status still A, no file name and a sequence of 0.
TEST_F(GeraBradescoHost, InconsistentBatchIsRefusedWithItsReport) {
    EXPECT_THROW(envia(demo::kPagamentoBradescoInconsistente), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Informacao});
    EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradescoInconsistente), "A");
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradescoInconsistente).isEmpty());
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toInt(), 1) << "the log row stays";

    // An assertion rather than an expectation, because front() on an empty container is undefined.
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_EQ(previas.front().titulo, QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    const QStringList textos = previas.front().paginas.texts();
    for (const QString &esperado :
         {QStringLiteral("Inconsistências Arquivo Remessa Pag-For"),
          QStringLiteral("Empresa: Kovra Demonstração Indústria e Comércio Ltda"),
          QStringLiteral("Número Pagamento: 2"), QStringLiteral("Data Pagamento: 20/03/2026"), QStringLiteral("Chave"),
          QStringLiteral("Título"), QStringLiteral("Fornecedor"), QStringLiteral("Observação"), QStringLiteral("4"),
          QStringLiteral("555"), QStringLiteral("12"), QStringLiteral("Transportes Erro Cadastral Ltda"),
          QStringLiteral("CNPJ 11222333000182 está inválido!")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << " in " << textos.join(" | ").toStdString();
    EXPECT_EQ(previas.front().paginas.pageCount(), 1);

    // Emptied as the host does before each send, the clean batch goes through.
    mensagens.textos.clear();
    // The name ends in 00 again: the refused batch stored no name, so it used up no number of the
    // day.
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150300.REM gerado !"});
}

// A host that hands over no CNPJ and CPF checks, with the demo database's VALIDAR_CNPJ_CPF = 1: the
// library checks with its own, so the invalid CNPJ is logged as with the host's and the clean batch is
// sent.
TEST_F(GeraBradescoHost, WithoutTheHostsChecksTheLibraryChecksWithItsOwn) {
    verificacoesDoHost = false;
    EXPECT_THROW(envia(demo::kPagamentoBradescoInconsistente), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toString(),
              QStringLiteral("CNPJ 11222333000182 está inválido!"));
    EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradescoInconsistente), "A");

    mensagens.textos.clear();
    // A valid batch has to pass the library's own checks as well, which shows that they refuse the
    // bad CNPJ and not just any document number.
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150300.REM gerado !"});
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");
}

} // namespace
} // namespace kf::remittance::testing
