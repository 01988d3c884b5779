/*
 * Walks the bytes of one file from top to bottom and returns a gtest assertion result naming the
 * first broken rule, so a failure may hide others further down. Line endings and the width of 240
 * are checked for the whole file first, which lets the later steps read fixed positions. One index
 * then moves over file header, batches and file trailer, counting what it passes to compare with
 * the numbers written in the file. The options only change how details must be numbered.
 */
#pragma once
// The structure every CNAB 240 remittance file must have, whatever its bank: run on each CNAB 240
// file the tests write.

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace kf::remittance::testing {

struct OpcoesEstruturaCnab240 {
    // HSBC numbers the segments of one item alike: each detail repeats the number before it or
    // takes the next one.
    bool numeroPorItem = false;
};

inline ::testing::AssertionResult EstruturaCnab240(const QByteArray &bytes, OpcoesEstruturaCnab240 opcoes = {}) {
    const auto falha = [](int linha, const QString &texto) {
        return ::testing::AssertionFailure() << "line " << linha << ": " << texto.toStdString();
    };
    if (!bytes.endsWith("\r\n")) return ::testing::AssertionFailure() << "the file does not end with CR LF";
    QList<QByteArray> linhas = bytes.split('\n');
    linhas.removeLast(); // the empty rest after the last line feed
    for (int i = 0; i < linhas.size(); ++i) {
        // Taken by reference, so the CR cut off below stays off in the list and the width of 240
        // is counted without it.
        QByteArray &l = linhas[i];
        if (!l.endsWith('\r')) return falha(i + 1, "not ended by CR LF");
        l.chop(1);
        if (l.contains('\r')) return falha(i + 1, "broken by a CR");
        if (l.size() != 240) return falha(i + 1, QStringLiteral("%1 characters").arg(l.size()));
    }
    if (linhas.isEmpty()) return ::testing::AssertionFailure() << "empty file";
    const auto campo = [](const QByteArray &l, int inicio, int tamanho) { return l.mid(inicio - 1, tamanho); };
    // A field that is not a number gives -1, which no batch, record or line count can equal, so it
    // fails the comparison that reads it.
    const auto numero = [&](const QByteArray &l, int inicio, int tamanho) {
        bool ok = false;
        const int n = campo(l, inicio, tamanho).toInt(&ok);
        return ok ? n : -1;
    };
    const QByteArray banco = campo(linhas.front(), 1, 3);
    for (int i = 0; i < linhas.size(); ++i)
        if (campo(linhas[i], 1, 3) != banco) return falha(i + 1, "another bank code than line 1's");

    int i = 0;
    // A file of one line is accepted without a file header: the batch loop does not run and the
    // line must be a trailer counting 0 batches and 1 line.
    const bool soTrailer = linhas.size() == 1;
    if (!soTrailer) {
        if (campo(linhas[0], 4, 5) != "00000") return falha(1, "not the file header (batch 0000, type 0)");
        i = 1;
    }
    int lotes = 0;
    // The last line is kept out of the loop for the file trailer.
    while (i < linhas.size() - 1) {
        const QByteArray &header = linhas[i];
        if (campo(header, 8, 1) != "1") return falha(i + 1, "a batch header (type 1) expected");
        ++lotes;
        const QByteArray lote = campo(header, 4, 4);
        if (numero(header, 4, 4) != lotes)
            return falha(i + 1, QStringLiteral("batch %1 numbered %2").arg(lotes).arg(QString::fromLatin1(lote)));
        const int inicio = i;
        ++i;
        int esperado = 1, anterior = 0;
        while (i < linhas.size() - 1 && campo(linhas[i], 8, 1) == "3") {
            const QByteArray &d = linhas[i];
            if (campo(d, 4, 4) != lote) return falha(i + 1, "a detail of another batch");
            const int n = numero(d, 9, 5);
            if (opcoes.numeroPorItem) {
                // Numbers 1, 1, 2, 2, 3 pass and 1, 3 fails. The test on anterior keeps a batch
                // from starting at 0, which would otherwise look like a repeat.
                if (n != anterior + 1 && !(anterior > 0 && n == anterior))
                    return falha(i + 1, QStringLiteral("record number %1 after %2").arg(n).arg(anterior));
                anterior = n;
            } else {
                if (n != esperado)
                    return falha(i + 1, QStringLiteral("record number %1, expected %2").arg(n).arg(esperado));
                ++esperado;
            }
            ++i;
        }
        if (i >= linhas.size() - 1 || campo(linhas[i], 8, 1) != "5")
            return falha(i + 1, "a batch trailer (type 5) expected");
        if (campo(linhas[i], 4, 4) != lote) return falha(i + 1, "the trailer of another batch");
        // The count takes in the batch's own header and trailer: header at index 1 and trailer at
        // index 4 make 4 - 1 + 1 = 4 records.
        if (numero(linhas[i], 18, 6) != i - inicio + 1)
            return falha(i + 1, QStringLiteral("the trailer counts %1 records, the batch has %2")
                                    .arg(QString::fromLatin1(campo(linhas[i], 18, 6)))
                                    .arg(i - inicio + 1));
        ++i;
    }
    const QByteArray &trailer = linhas.back();
    if (campo(trailer, 4, 5) != "99999") return falha(int(linhas.size()), "not the file trailer (batch 9999, type 9)");
    if (numero(trailer, 18, 6) != lotes)
        return falha(int(linhas.size()), QStringLiteral("the file trailer counts %1 batches, the file has %2")
                                             .arg(QString::fromLatin1(campo(trailer, 18, 6)))
                                             .arg(lotes));
    if (numero(trailer, 24, 6) != linhas.size())
        return falha(int(linhas.size()), QStringLiteral("the file trailer counts %1 lines, the file has %2")
                                             .arg(QString::fromLatin1(campo(trailer, 24, 6)))
                                             .arg(linhas.size()));
    return ::testing::AssertionSuccess();
}

} // namespace kf::remittance::testing
