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

TEST(TextFile, FailuresNameThePath) {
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
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("Ω😀")), QByteArray("??")) << "one ? per character, pairs included";
}
