/*
 * Pins the string helpers on small inputs: case change for ASCII letters only and for accented
 * ones too, copying and searching by position, trimming, quoting, and which texts count as blank.
 */
#include "platform/rtl/Text.h"

#include <gtest/gtest.h>

using namespace kf::rtl;
using namespace Qt::Literals::StringLiterals;

TEST(Text, UpperCaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase(QString::fromUtf8("ação, São")), QString::fromUtf8("AçãO, SãO"));
    EXPECT_EQ(LowerCase(QString::fromUtf8("ÇÃO AB")), QString::fromUtf8("ÇÃo ab"));
    EXPECT_EQ(AnsiUpperCase(QString::fromUtf8("ação")), QString::fromUtf8("AÇÃO"));
}

// Positions start at 1 and 0 means not found. Copy clips to the text: a count of 10 from the third
// of three characters gives c, a start past the end gives an empty string, and a start of 0 copies
// as from 1.
TEST(Text, CopyPosTrim) {
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copy("abc", 3, 10), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(Pos("cd", "abcdef"), 3);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Trim("\t ab \r\n"), "ab");
    EXPECT_EQ(QuotedStr("d'agua"), "'d''agua'");
}

// Blank is what Trim empties: the space and every character below it, nothing above.
TEST(Text, IsBlankWhereTrimLeavesNothing) {
    const struct {
        QString texto;
        bool branco;
    } casos[] = {
        {QString(), true},       {u""_s, true},   {u"   "_s, true},     {u"\t\r\n\x01 "_s, true},
        {u" a "_s, false},       {u"0"_s, false}, {u"\u00A0"_s, false}, // a no-break space is kept by Trim
        {u"  \u00A0 "_s, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(IsBlank(c.texto), c.branco);
    }
}
