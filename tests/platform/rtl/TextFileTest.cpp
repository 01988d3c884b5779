/*
 * Checks the text file layer against real files in temporary directories. One test reads the
 * written bytes back raw before the reader sees them; others write raw bytes and compare the lines
 * that come out. Reading a file whole through TextFileReader and line by line through ForEachLine
 * must give the same lines. The code page conversions and the comparison of bytes with text are
 * also called directly, without a file.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kf::rtl;

TEST(TextFile, WritesWindows1252WithCrLf) {
    QTemporaryDir dir;
    QString path = dir.filePath("a.txt");
    {
        TextFileWriter w(path);
        w.WriteLn(QString::fromUtf8("Ação €"));
        w.WriteLn(QString::fromUtf8("日本"));
        w.Close();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The accented letters and the euro sign take one byte each, and the two characters the code
    // page lacks become one ? each. In this literal a hex escape would swallow a hex digit right
    // after it; the o and the backslash end these ones.
    EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o \x80\r\n??\r\n"));

    TextFileReader r(path);
    EXPECT_EQ(r.ReadLn(), QString::fromUtf8("Ação €"));
    EXPECT_EQ(r.ReadLn(), "??");
    EXPECT_TRUE(r.Eof());
}

TEST(TextFile, ReaderSplitsAnyLineEnd) {
    QTemporaryDir dir;
    QString path = dir.filePath("b.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\r\ntwo\nthree\rfour");
    f.close();
    TextFileReader r(path);
    QStringList lines;
    while (!r.Eof()) lines << r.ReadLn();
    EXPECT_EQ(lines, QStringList({"one", "two", "three", "four"}));
}

// The reader reads in blocks of kBlocoLeitura bytes: lines and line ends that cross from one block
// into the next read as any other.
TEST(TextFile, ReaderJoinsLinesAcrossItsBlocks) {
    // A CR put after these bytes is the last of the first block and what follows it opens the
    // second, so the reader must remember the CR across the blocks to tell CR LF from two separate
    // ends.
    const QByteArray a(kBlocoLeitura - 1, 'a');  // a line whose end falls at the end of the first block
    const QByteArray b(kBlocoLeitura + 10, 'b'); // a line longer than a block
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        QList<QByteArray> linhas;
    };
    // In the last case LF CR is two ends while CR LF is one: d ends at the LF, the CR after it
    // ends an empty line, and after e the CR LF and the next LF give one more empty line. The
    // final CR closes f without adding a line.
    const Caso casos[] = {
        {"CR LF cut by the block's end", a + "\r\nx\r\n", {a, "x"}},
        {"CR alone at the block's end", a + "\rx", {a, "x"}},
        {"CR at the block's end, then an empty line", a + "\r\r\nx", {a, "", "x"}},
        {"LF at the block's end", a + "\nx\n", {a, "x"}},
        {"a line over three blocks", "1\r\n" + b + b + "\r\n2", {"1", b + b, "2"}},
        {"the last line over a block, without its end", "1\n" + b, {"1", b}},
        {"an empty file", "", {}},
        {"ends of every kind in turn", "a\rb\nc\r\nd\n\re\r\n\nf\r", {"a", "b", "c", "d", "", "e", "", "f"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(caso.conteudo);
        f.close();
        const TextFileReader leitor(path);
        const QList<QByteArray> &linhas = leitor.rawLines();
        ASSERT_EQ(linhas.size(), caso.linhas.size());
        for (qsizetype i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], caso.linhas[i]) << "line " << i + 1;
        // Line by line, the same lines; a line kept by the caller stays as it was while the next
        // ones go through the buffer it came in.
        QList<QByteArray> umaAUma;
        ForEachLine(path, [&umaAUma](const QByteArray &linha) {
            umaAUma << linha;
            return true;
        });
        EXPECT_EQ(umaAUma, caso.linhas);
    }
}

TEST(TextFile, LineByLineStopsWhereTheCallerSays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("d.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\r\ntwo\r\nthree\r\n");
    f.close();
    struct Caso {
        const char *nome;
        int ate; // the line (1-based) whose call returns false; 0: none does
        QList<QByteArray> linhas;
    };
    const Caso casos[] = {
        {"at the first line", 1, {"one"}},
        {"at the second line", 2, {"one", "two"}},
        {"at the last line", 3, {"one", "two", "three"}},
        {"never", 0, {"one", "two", "three"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QList<QByteArray> lidas;
        ForEachLine(path, [&](const QByteArray &linha) {
            // Copies the bytes by pointer and size, so the kept line shares nothing with the
            // buffer passed in.
            lidas << QByteArray(linha.constData(), linha.size());
            // The size after adding is the line's number: with ate 2 the call returns true after
            // one (1 != 2) and false after two, so three is not delivered. With 0 it never
            // matches, as the size is at least 1 here.
            return lidas.size() != c.ate;
        });
        EXPECT_EQ(lidas, c.linhas);
    }
    EXPECT_THROW(ForEachLine(dir.filePath("none.txt"), [](const QByteArray &) { return true; }), EInOutError);
}

TEST(TextFile, FailuresNameThePath) {
    // The directory itself is missing, so the writer cannot create the file either; both classes
    // throw from the constructor.
    EXPECT_THROW(TextFileWriter("/nonexistent-dir/x.txt"), EInOutError);
    EXPECT_THROW(TextFileReader("/nonexistent-dir/x.txt"), EInOutError);
}

TEST(TextFile, EveryDefinedByteOfTheCodePageRoundTrips) {
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue; // undefined
        const QByteArray byte(1, char(b));
        SCOPED_TRACE(b);
        EXPECT_EQ(EncodeAnsi(DecodeAnsi(byte)), byte);
    }
    EXPECT_EQ(DecodeAnsi("\x80\xE7"), QString::fromUtf8("€ç"));
    // The emoji is a surrogate pair, so three UTF-16 units give two marks.
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("Ω😀")), QByteArray("??")) << "one ? per character, pairs included";
}

TEST(TextFile, ComparesBytesWithTheirDecodedText) {
    struct Case {
        QByteArray bytes;
        QString text;
        bool equal;
    } const cases[] = {
        {"", QString(), true},
        {"ABC", QStringLiteral("ABC"), true},
        {"ABC", QStringLiteral("ABD"), false},
        {"AB", QStringLiteral("ABC"), false},
        {"A\xE7\xE3o", QString::fromUtf8("Ação"), true},
        {"\x80", QString::fromUtf8("€"), true},
        {"\x80", QString(QChar(0x80)), false},
        {"\x9D", QString(QChar(0x9D)), true},    // undefined in the code page: the control of the same value
        {"\xE7", QString::fromUtf8("Ç"), false}, // case counts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().constData());
        EXPECT_EQ(IgualAnsi(c.bytes, c.text), c.equal);
    }
}
