// The decimal and date-time value classes and the enumerations' wire texts.

#include "SoapTesting.h"
#include "tests/platform/soap/fixture/generated/FixtureSchema.h"

// platform
#include "platform/rtl/Exceptions.h"

using namespace kf::soap;
namespace fx = kf::soap::fixture;

namespace {

// Decimals and date-times are read from text and written back, and the checks compare the two
// forms; enumerations translate between ordinals and wire texts. Malformed decimals and dates
// raise EConvertError, whereas an unknown enumeration text gives -1 and an unknown ordinal an
// empty text.
TEST(TXSDecimal, KeepsEveryDigit) {
    struct Case {
        const char *text;
        const char *canonical;
    };
    const Case cases[] = {
        {"12345678901234567890.123456789012", "12345678901234567890.123456789012"},
        {"0.1", "0.1"},
        {"007.50", "7.5"},
        {"-0.00", "0"},
        {"+3", "3"},
        {".5", "0.5"},
        {"-12.", "-12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The first case has 32 digits, more than a double can hold. Outer zeros go, so "007.50"
        // becomes "7.5", and a zero loses its sign.
        EXPECT_EQ(TXSDecimal(QString::fromLatin1(c.text)).DecimalString(), QString::fromLatin1(c.canonical));
    }
    EXPECT_EQ(TXSDecimal().DecimalString(), "0");
    for (const char *bad : {"", "1e5", "1,5", "abc", "."})
        EXPECT_THROW(TXSDecimal(QString::fromLatin1(bad)), kf::rtl::EConvertError) << bad;
}

TEST(TXSDateTime, ReadsAndWritesXmlSchemaText) {
    TXSDateTime d;
    d.XSToNative("2024-05-01T08:30:00-03:00");
    EXPECT_EQ(d.AsDateTime().toUTC(), QDateTime(QDate(2024, 5, 1), QTime(11, 30), Qt::UTC));
    // The offset is kept as read, though the instant compares equal to 11:30 UTC.
    EXPECT_EQ(d.NativeToXS(), "2024-05-01T08:30:00-03:00");
    d.XSToNative("2024-05-01T08:30:00");
    // Reading into the same object leaves no trace of the earlier offset.
    EXPECT_EQ(d.NativeToXS(), "2024-05-01T08:30:00");
    EXPECT_THROW(d.XSToNative("01/05/2024"), kf::rtl::EConvertError);
    EXPECT_EQ(TXSDateTime().NativeToXS(), "");
}

TEST(Enumerations, WireTextsBothWays) {
    const EnumInfo &cor = fx::Cor_Info();
    ASSERT_EQ(cor.count(), 3);
    EXPECT_STREQ(cor.members[2].identifier, "Lilas");
    EXPECT_EQ(cor.wireText(2), QString::fromUtf8("Lil\xc3\xa1s"));
    EXPECT_EQ(cor.ordinalOf(QString::fromUtf8("Lil\xc3\xa1s")), 2);
    // The identifier is not accepted in place of the accented wire text.
    EXPECT_EQ(cor.ordinalOf(u"Lilas"), -1);
    EXPECT_EQ(cor.ordinalOf(u"Azul"), int(fx::Cor::Azul));
    EXPECT_EQ(cor.wireText(3), "");
    EXPECT_EQ(cor.wireText(-1), "");
}

} // namespace
