/*
 * Checks the Portuguese wording of money amounts, first over a table of amounts and then through
 * the stored value and currency, which both rewrite the text.
 */
#include "foundation/Extenso.h"

#include <gtest/gtest.h>

using kf::foundation::TExtenso;

TEST(Extenso, Amounts) {
    struct Case {
        double amount;
        const char *text;
    };
    // The last group is joined with "e" when it is at most 100 or a round hundred, otherwise with
    // a comma: 1001 gives "um mil e um", 1150 gives "um mil, cento e cinquenta". "de" comes before
    // the currency when nothing follows the millions. Zero, negative amounts and 1e12 or more give
    // an empty text.
    const Case cases[] = {
        {0, ""},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {1, "um real"},
        {1.5, "um real e cinquenta centavos"},
        {2, "dois reais"},
        {21, "vinte e um reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {115, "cento e quinze reais"},
        {1000, "um mil reais"},
        {1001, "um mil e um reais"},
        {1150, "um mil, cento e cinquenta reais"},
        {1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1000000, "um milhão de reais"},
        {1000001, "um milhão e um reais"},
        {1001000, "um milhão e um mil reais"},
        {2150000000, "dois bilhões, cento e cinquenta milhões de reais"},
        {2500000000, "dois bilhões e quinhentos milhões de reais"},
        {1e12, ""},
        {5e12, ""},
        {999999999999.99, "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
                          "noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
        {13.13, "treze reais e treze centavos"},
        // Words follow the amount rounded to the cent.
        {1.995, "dois reais"},
        {0.999, "um real"},
        {0.004, ""},
        {-5, ""},
    };
    TExtenso e;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(e.GetExtenso(c.amount), QString::fromUtf8(c.text));
    }
}

TEST(Extenso, ValueAndCurrencyRewriteText) {
    TExtenso e;
    EXPECT_EQ(e.Text(), "");
    e.SetValue(2);
    EXPECT_EQ(e.Text(), "dois reais");
    // The order is singular, plural, then singular and plural of the cent.
    e.SetCurrency({"dólar", "dólares", "cent", "cents"});
    EXPECT_EQ(e.Text(), QString::fromUtf8("dois dólares"));
    e.SetValue(1.01);
    EXPECT_EQ(e.Text(), QString::fromUtf8("um dólar e um cent"));
    // A shorter list replaces the leading names and leaves the rest as they were.
    e.SetCurrency({"peso"});
    EXPECT_EQ(e.Currency(), QStringList({"peso", QString::fromUtf8("dólares"), "cent", "cents"}));
}
