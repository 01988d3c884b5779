// The engine's edit-mask text formatting: the slip's masks and the batch report's.

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "boleto/vxCobranca.h"

using namespace kf::boleto;

// A leading "!" fills the slots from the right: 11 digits in the 14 slots of the second mask leave
// three blanks in front. Without it they fill from the left, so "0123" ends in blanks. Escaped
// literals stay even for an empty value, and characters beyond the last slot are appended, as in
// "01234-567".
TEST(MascaraTest, Masks) {
    struct Case {
        const char *mascara, *valor, *esperado;
    };
    const Case cases[] = {
        {"!000\\.000\\.000\\-00;0; ", "12345678901", "123.456.789-01"},
        {"!00\\.000\\.000\\/0000\\-00;0; ", "12345678000190", "12.345.678/0001-90"},
        {"!00\\.000\\.000\\/0000\\-00;0; ", "12345678901", "  . 12.345/6789-01"},
        {"00000-000;0; ", "01234567", "01234-567"},
        {"00000-000;0; ", "0123", "0123 -   "},
        {"00000-000;0; ", "", "     -   "},
        // The batch report's masks: "#" slots and escaped literals.
        {"!###\\.###\\.###\\.###\\-##;0; ", "12345678901", "   .123.456.789-01"},
        {"!##\\.###\\.###\\/####\\-##;0; ", "12345678000190", "12.345.678/0001-90"},
        {"#####\\-##;0; ", "0123456", "01234-56"},
        {"#####\\-##;0; ", "01234567", "01234-567"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mascara);
        EXPECT_EQ(FormatMaskText(QString::fromUtf8(c.mascara), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.esperado));
    }
}
