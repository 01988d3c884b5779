#include "foundation/CheckCGC.h"
#include "foundation/CheckCPF.h"

#include <gtest/gtest.h>

using namespace kf::foundation;

TEST(CheckCPFCGC, Verdicts) {
    struct Case {
        const char *text;
        bool cpf, cgc;
    };
    const Case cases[] = {
        {"123.456.789-09", true, false},
        {"12345678909", true, false},
        {"123.456.789-00", false, false},
        {"111.111.111-11", true, false},
        {"12.345.678/0001-95", false, true},
        {"12345678000195", false, true},
        {"12.345.678/0001-90", false, false},
        {"00.000.000/0000-00", false, true},
        {"000.000.000-00", true, false},
        {"", true, true},
        {" .-", true, true},
        {"/", false, true},
        {"123.456.789-0", false, false},
        {"123.456.789-09a", false, false},
        {"123456789012345", false, false},
        {"12.345.678/0001-951", false, false},
        {"12,345", false, false},
    };
    TCheckCPF cpf;
    TCheckCGC cgc;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cpf.IsValid(c.text), c.cpf);
        EXPECT_EQ(cgc.IsValid(c.text), c.cgc);
    }
}

TEST(CheckCPFCGC, ValidFollowsTheLastNumberAssigned) {
    TCheckCPF cpf;
    EXPECT_FALSE(cpf.Valid()) << "nothing assigned yet";
    cpf.SetCPF("123.456.789-09");
    EXPECT_TRUE(cpf.Valid());
    cpf.SetValid(false);
    EXPECT_TRUE(cpf.Valid()) << "the assigned value is ignored";
    cpf.SetCPF("123.456.789-00");
    EXPECT_FALSE(cpf.Valid());
    cpf.SetValid(true);
    EXPECT_FALSE(cpf.Valid());

    TCheckCGC cgc;
    cgc.SetValid(false);
    EXPECT_TRUE(cgc.Valid()) << "an empty number checks as valid";
    cgc.SetCGC("12.345.678/0001-90");
    EXPECT_FALSE(cgc.Valid());
}
