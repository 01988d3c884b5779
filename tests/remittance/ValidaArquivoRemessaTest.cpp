/*
 * Checks the validation that reads a finished remittance file back from disk and compares it with
 * the counts and totals held in a context. Each case writes a small file into a temporary
 * directory, fills a ContextoValidacao, runs ValidaArquivoRemessa and compares the recorded
 * messages, in order, as well as the result: 0 with no message, 1 otherwise. The cases cover the
 * faults of the 500-character file, the rules of other banks, the splitting of lines at different
 * line ends, and the failures that raise an exception instead of a message.
 */
#include "remittance/checks/ValidaArquivoRemessa.h"

#include "FakeMensagens.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace kf::remittance {
namespace {

// The messages are compared whole, including accents, the carriage return and the space before it
// in kTotal, so a change of wording in the check has to be repeated here.
const QString kTamanho3 = QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!");
const QString kHeader = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kSemTrailer =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
const QString kFaltando = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kQuantidade =
    QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
const QString kTotal =
    QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");

// Builds a record of exactly tamanho characters: the type, spaces, then fim against the right
// edge. For 500 and "000001" that is 1 + 493 + 6. fim must be shorter than tamanho, or there is no
// room left for the type.
QString registro(QChar tipo, int tamanho, const QString &fim) {
    return QString(tipo) + QString(tamanho - 1 - fim.size(), ' ') + fim;
}

// A sound file of four records: header, two items and trailer. The sequence takes the last six
// characters, from index 494, and runs from 1 to 4. The trailer also carries the number of lines,
// 000004, right after its 9; with the 487 spaces and the sequence it makes 500 characters.
QStringList arquivoPagfor() {
    return {registro('0', 500, "000001"), registro('1', 500, "000002"), registro('1', 500, "000003"),
            QStringLiteral("9000004") + QString(487, ' ') + QStringLiteral("000004")};
}

class ValidaArquivo : public ::testing::Test {
protected:
    // Writes the lines through the program's own text writer and closes the file before handing
    // back its path, because the check opens it by name. The name is the same each time, so a path
    // from an earlier call refers to the latest file.
    QString grava(const QStringList &linhas) {
        const QString caminho = dir.filePath(QStringLiteral("PG150300.REM"));
        rtl::TextFileWriter w(caminho);
        for (const QString &l : linhas) w.WriteLn(l);
        w.Close();
        return caminho;
    }
    // GoogleTest builds a new fixture for each test, so each has its own directory, deleted with
    // its files when the fixture goes. Within one test the cases share it.
    QTemporaryDir dir;
    testing::FakeMensagens mensagens;
};

// The context that agrees with arquivoPagfor(): two items for four lines less header and trailer,
// and equal totals. A case spoils one side or the other, so changing the file above means changing
// these counts as well.
ContextoValidacao pagfor() {
    ContextoValidacao c;
    c.codigoBanco = 237;
    c.leiaute = QStringLiteral("CNAB 500");
    c.ValorGravado = 10;
    c.ValorTotal = 10;
    c.QtdeTitulosGerados = 2;
    return c;
}

TEST_F(ValidaArquivo, PagforFaults) {
    struct Case {
        const char *name;
        // Receives both the lines and the context, since a fault may lie in the file, in the
        // figures it is compared with, or in both at once.
        std::function<void(QStringList &, ContextoValidacao &)> estraga;
        QStringList esperadas;
    } cases[] = {
        {"a sound file passes", [](QStringList &, ContextoValidacao &) {}, {}},
        {"a short third line is reported and the other tests still run",
         [](QStringList &l, ContextoValidacao &c) {
             // Two faults at once: the record is three characters short and the totals differ.
             // Both messages are expected, in this order, which shows that a wrong length doesn't
             // end the check.
             l[2].chop(3);
             c.ValorTotal = 11;
         },
         {kTamanho3, kTotal}},
        {"a bad header ends the check",
         [](QStringList &l, ContextoValidacao &c) {
             // The totals are made to differ here too, but only the header message may appear:
             // this is what proves that the check stops at a bad header.
             l[0][0] = '1';
             c.ValorTotal = 11;
         },
         {kHeader}},
        {"a header whose sequence is not 1",
         [](QStringList &l, ContextoValidacao &) { l[0].replace(494, 6, "000002"); },
         {kHeader}},
        {"a missing trailer",
         [](QStringList &l, ContextoValidacao &) { l[3] = registro('1', 500, "000004"); },
         {kSemTrailer}},
        {"a trailer sequence that is not the number of lines",
         [](QStringList &l, ContextoValidacao &) { l[3].replace(494, 6, "000005"); },
         {kFaltando}},
        {"an item count that is not the lines less header and trailer",
         [](QStringList &, ContextoValidacao &c) { c.QtdeTitulosGerados = 3; },
         {kQuantidade}},
        {"a total off by one cent", [](QStringList &, ContextoValidacao &c) { c.ValorGravado = 10.01; }, {kTotal}},
        {"amounts equal to the cent pass",
         [](QStringList &, ContextoValidacao &c) {
             // Rounded to cents, 1234.566 is 1234.57, so the two amounts are equal for the check.
             // Comparing the doubles directly would report a difference.
             c.ValorGravado = 1234.566;
             c.ValorTotal = 1234.57;
         },
         {}},
        {"a bank row naming CNAB 400 measures 400 characters",
         [](QStringList &, ContextoValidacao &c) { c.leiaute = QStringLiteral("CNAB 400"); },
         {QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList linhas = arquivoPagfor();
        ContextoValidacao ctx = pagfor();
        c.estraga(linhas, ctx);
        // The messages gather in the fixture's member, so those of the previous case have to go
        // before the check runs.
        mensagens.textos.clear();
        const int erro = ValidaArquivoRemessa(grava(linhas), ctx, mensagens);
        EXPECT_EQ(mensagens.textos, c.esperadas);
        // The result is 1 however many messages there are: the case with two of them still returns
        // 1, so it can't be used as a count.
        EXPECT_EQ(erro, c.esperadas.isEmpty() ? 0 : 1);
    }
}

// For Itaú the passing case has 4 records less 3 control records for 1 item, while for Unibanco
// the two counts are added: 1 + 1 is not 3, so the quantity message is expected. The length
// message numbers lines from 1, but the missing trailer message expects one less than the number
// of lines: 2 for a file of three and 1 for a file of two.
TEST_F(ValidaArquivo, OtherBanks) {
    // Bank over three digits, batch over four, the record type at index 7 and 232 spaces: 240
    // characters. The zero filling matters for bank 33, whose records begin with 033.
    auto cnab240 = [](int banco, QChar tipo, const char *lote = "0000") {
        return QString::number(banco).rightJustified(3, '0') + QString::fromLatin1(lote) + tipo + QString(232, ' ');
    };
    auto pay = [](int n) { return QStringLiteral("PAY") + QString(n - 3, ' '); };
    // This record has 100 characters (3 + 15 + 82) beside PAY records of 600, so the passing case
    // also shows that the trailer isn't held to their length.
    auto trl = [](const char *count) { return QStringLiteral("TRL") + QString::fromLatin1(count) + QString(82, ' '); };
    struct Case {
        const char *name;
        int banco;
        const char *leiaute;
        QStringList linhas;
        double registros, controle, titulos;
        QStringList esperadas;
    } cases[] = {
        {"Itaú file whose header carries another bank: header message only",
         341,
         "CNAB 240",
         {cnab240(33, '0'), cnab240(341, '1', "0001"), cnab240(341, '9', "9999")},
         3,
         2,
         1,
         {kHeader}},
        {"Itaú file with its batch header and trailer passes",
         341,
         "CNAB 240",
         {cnab240(341, '0'), cnab240(341, '1', "0001"), cnab240(341, '3', "0001"), cnab240(341, '9', "9999")},
         4,
         3,
         1,
         {}},
        {"Itaú file without its trailer",
         341,
         "CNAB 240",
         {cnab240(341, '0'), cnab240(341, '1', "0001"), cnab240(341, '3', "0001")},
         3,
         2,
         1,
         {QStringLiteral("Problemas com o registro Trailler(linha 2)! Tente gerá-lo novamente!")}},
        {"Santander file without its trailer passes on length and total",
         33,
         "CNAB 240",
         {cnab240(33, '0'), cnab240(33, '1', "0001"), cnab240(33, '3', "0001")},
         0,
         0,
         0,
         {}},
        // Guards the Citibank fault: the TRL count is the number of PAY records.
        {"Citibank file of two PAY records and a TRL carrying 2 passes",
         745,
         "CNAB 600",
         {pay(600), pay(600), trl("000000000000002")},
         0,
         0,
         0,
         {}},
        {"Citibank TRL carrying another count",
         745,
         "CNAB 600",
         {pay(600), pay(600), trl("000000000000003")},
         0,
         0,
         0,
         {kFaltando}},
        {"Citibank PAY record of the wrong length",
         745,
         "CNAB 600",
         {pay(600), pay(599), trl("000000000000002")},
         0,
         0,
         0,
         {QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!")}},
        {"Citibank file without TRL",
         745,
         "CNAB 600",
         {pay(600), pay(600)},
         0,
         0,
         0,
         {QStringLiteral("Problemas com o registro Trailler(linha 1)! Tente gerá-lo novamente!")}},
        {"Unibanco counts records plus control records",
         409,
         "CNAB 320",
         {registro('0', 320, "000001"), registro('1', 320, "000002"), registro('9', 320, "000003")},
         1,
         1,
         3,
         {kQuantidade}},
        {"an unknown layout makes every file fail",
         999,
         "",
         {QStringLiteral("x")},
         0,
         0,
         0,
         {QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each case; the two totals aren't set and keep their initial values, so
        // these cases turn on the lines and the counts.
        ContextoValidacao ctx;
        ctx.codigoBanco = c.banco;
        ctx.leiaute = QString::fromLatin1(c.leiaute);
        ctx.QtdeRegistros = c.registros;
        ctx.QtdeRegistrosControle = c.controle;
        ctx.QtdeTitulosGerados = c.titulos;
        mensagens.textos.clear();
        EXPECT_EQ(ValidaArquivoRemessa(grava(c.linhas), ctx, mensagens), c.esperadas.isEmpty() ? 0 : 1);
        EXPECT_EQ(mensagens.textos, c.esperadas);
    }
}

// The file is read back in blocks: lines end at CR, LF or CR LF wherever a block ends, and a last
// line without its end still counts.
TEST_F(ValidaArquivo, LineEndsAsTheTextFileReaderSplitsThem) {
    // Bytes and not QString, because here the exact position of each line end in the file matters.
    // The batch digits are 0001 on every record, even header and trailer, where the test above
    // uses 0000 and 9999; the sound cases expect the check to accept that.
    const auto registro240 = [](char tipo) { return QByteArray("3410001") + tipo + QByteArray(232, ' '); };
    // Header, batch header, n details and trailer, each followed by the end its index gives.
    const auto arquivo = [&](int detalhes, const std::function<QByteArray(int)> &fim) {
        QList<QByteArray> linhas{registro240('0'), registro240('1')};
        for (int i = 0; i < detalhes; ++i) linhas << registro240('3');
        linhas << registro240('9');
        QByteArray bytes;
        for (int i = 0; i < linhas.size(); ++i) bytes += linhas[i] + fim(i);
        return bytes;
    };
    // Gives every line the same end. The inner function keeps only the pointer, which is fine for
    // the string literals passed here because they live as long as the program.
    const auto sempre = [](const char *fim) { return [fim](int) { return QByteArray(fim); }; };
    struct Case {
        const char *name;
        QByteArray bytes;
        double registros; // the lines the writer counted; the header, batch header and trailer are control
        QStringList esperadas;
    } cases[] = {
        {"CR LF ends", arquivo(2, sempre("\r\n")), 5, {}},
        {"LF ends", arquivo(2, sempre("\n")), 5, {}},
        {"CR ends", arquivo(2, sempre("\r")), 5, {}},
        {"CR LF, LF and CR mixed",
         arquivo(3, [](int i) { return QByteArray(i % 3 == 0   ? "\r\n"
                                                  : i % 3 == 1 ? "\n"
                                                               : "\r"); }),
         6,
         {}},
        {"the last line without its end", arquivo(2, [](int i) { return QByteArray(i == 4 ? "" : "\r\n"); }), 5, {}},
        {"an empty line is a line of the wrong length and is counted",
         arquivo(2, [](int i) { return QByteArray(i == 1 ? "\r\n\r\n" : "\r\n"); }),
         5,
         {QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!")}},
        {"LF then CR is two ends",
         arquivo(2, [](int i) { return QByteArray(i == 2 ? "\n\r" : "\n"); }),
         5,
         {QStringLiteral("Arquivo com erro na linha 4 (Tamanho inválido).\rTente gerá-lo novamente!")}},
        // 300 lines of 242 bytes: the 271st starts before 64 KiB and ends after it.
        {"lines running over a block's end", arquivo(296, sempre("\r\n")), 300, {}},
        // 225 lines of 242 bytes and 45 of 241 put the next line's CR at byte 65535, its LF at 65536.
        {"a CR LF split between two blocks is one end",
         arquivo(296, [](int i) { return QByteArray(i >= 225 && i < 270 ? "\n" : "\r\n"); }),
         300,
         {}},
        {"a CR at a block's end followed by a second CR is two ends",
         arquivo(296, [](int i) { return QByteArray(i >= 225 && i < 270 ? "\n"
                                                    : i == 270          ? "\r\r"
                                                                        : "\r\n"); }),
         300,
         {QStringLiteral("Arquivo com erro na linha 272 (Tamanho inválido).\rTente gerá-lo novamente!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString caminho = dir.filePath(QStringLiteral("PG150301.REM"));
        QFile f(caminho);
        // Opened without QIODevice::Text, so that no platform turns LF into CR LF and the bytes
        // reach the disk as built. Truncate removes what a longer file of an earlier case left
        // behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.bytes), c.bytes.size());
        // Closing flushes Qt's buffer; without it the check could open the file by name and find
        // only part of the bytes.
        f.close();
        ContextoValidacao ctx;
        ctx.codigoBanco = 341;
        ctx.leiaute = QStringLiteral("CNAB 240");
        // The item count holds when the writer's count and the file's lines agree.
        ctx.QtdeRegistros = c.registros;
        // The three counts always agree with one another, for example 5 - 3 = 2, so an expected
        // message can come only from the way the bytes were split into lines.
        ctx.QtdeRegistrosControle = 3;
        ctx.QtdeTitulosGerados = c.registros - 3;
        mensagens.textos.clear();
        EXPECT_EQ(ValidaArquivoRemessa(caminho, ctx, mensagens), c.esperadas.isEmpty() ? 0 : 1);
        EXPECT_EQ(mensagens.textos, c.esperadas);
    }
}

// Two failures leave the check as exceptions and not as messages with a result of 1, so a caller
// has to be ready for both ways. A sequence that isn't a number, 00000X in the trailer, raises the
// conversion error; a file that doesn't exist raises the input/output error.
TEST_F(ValidaArquivo, NonNumericFieldsAndMissingFilesRaise) {
    QStringList linhas = arquivoPagfor();
    linhas[3].replace(494, 6, "00000X");
    EXPECT_THROW(ValidaArquivoRemessa(grava(linhas), pagfor(), mensagens), rtl::EConvertError);
    EXPECT_THROW(ValidaArquivoRemessa(dir.filePath("nada.REM"), pagfor(), mensagens), rtl::EInOutError);
}

} // namespace
} // namespace kf::remittance
