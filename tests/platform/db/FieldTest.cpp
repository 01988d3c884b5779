#include "DbFixture.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

namespace kf::db {
namespace {

TEST(FieldTypeFromDeclaration, Table) {
    struct Case {
        const char *name;
        const char *decl;
        FieldType type;
        int size;
    };
    const Case cases[] = {
        {"varchar2 with size", "VARCHAR2(40)", FieldType::String, 40},
        {"char", "char(1)", FieldType::String, 1},
        {"money", "NUMBER(12,2)", FieldType::BCD, 2},
        {"whole number", "NUMBER(10)", FieldType::Integer, 0},
        {"whole number with zero scale", "NUMBER(6,0)", FieldType::Integer, 0},
        {"wide whole number", "NUMBER(15)", FieldType::Float, 0},
        {"bare number", "NUMBER", FieldType::Float, 0},
        {"date", "DATE", FieldType::DateTime, 0},
        {"clob", "CLOB", FieldType::Memo, 0},
        {"blob", "BLOB", FieldType::Blob, 0},
        {"integer", "INTEGER", FieldType::Integer, 0},
        {"expression has none", "", FieldType::Unknown, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int size = -1;
        EXPECT_EQ(FieldTypeFromDeclaration(QString::fromUtf8(c.decl), &size), c.type);
        EXPECT_EQ(size, c.size);
    }
}

class FieldOnTable : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table t (nome VARCHAR2(40), valor NUMBER(12,2), codigo NUMBER(10), data DATE,"
                 " obs CLOB, foto BLOB)");
        hostExec("insert into t values ('Ana', 1234.5, 7, 46000.5, 'texto', x'0102')");
    }
};

TEST_F(FieldOnTable, ClassesComeFromTheDeclaredColumnTypes) {
    auto q = query({"select nome, valor, codigo, data, obs, foto, codigo + 1 calc from t"});
    q->Open();
    struct Case {
        const char *field;
        const char *className;
    };
    const Case cases[] = {{"NOME", "TStringField"},   {"valor", "TBCDField"}, {"Codigo", "TIntegerField"},
                          {"data", "TDateTimeField"}, {"obs", "TMemoField"},  {"foto", "TBlobField"},
                          {"calc", "TFloatField"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_STREQ(q->FieldByName(QString::fromUtf8(c.field)).ClassName(), c.className);
    }
    EXPECT_EQ(q->FieldCount(), 7);
    EXPECT_EQ(q->Fields(1).FieldName(), QStringLiteral("valor"));
    EXPECT_EQ(q->FieldByName("valor").AsCurrency(), rtl::Currency::fromRaw(12345000));
    EXPECT_EQ(q->FieldByName("valor").AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 7);
    EXPECT_EQ(q->FieldByName("codigo").AsVariant().metaType().id(), QMetaType::Int);
    EXPECT_EQ(q->FieldByName("data").AsVariant().metaType().id(), QMetaType::QDateTime);
    EXPECT_DOUBLE_EQ(q->FieldByName("data").AsDateTime(), 46000.5);
    EXPECT_EQ(q->FieldByName("foto").AsVariant().toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_THROW(q->FieldByName("missing"), rtl::EDatabaseError);
}

TEST_F(FieldOnTable, DisplayFormatShapesTheDisplayTextOnly) {
    auto q = query({"select valor, data from t"});
    q->Open();
    q->FieldByName("valor").SetDisplayFormat(QStringLiteral("#,##0.00"));
    q->FieldByName("data").SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(q->FieldByName("valor").DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(q->FieldByName("valor").AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(q->FieldByName("data").DisplayText(), rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), 46000));
    EXPECT_EQ(q->FieldByName("data").DataType(), FieldType::DateTime);
}

TEST_F(FieldOnTable, NullValuesReadAsEmptyAndZero) {
    hostExec("delete from t");
    hostExec("insert into t (nome) values (null)");
    auto q = query({"select * from t"});
    q->Open();
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        EXPECT_TRUE(q->Fields(i).IsNull());
        EXPECT_EQ(q->Fields(i).AsString(), QString());
        EXPECT_FALSE(q->Fields(i).AsVariant().isValid());
    }
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("valor").AsFloat(), 0.0);
}

} // namespace
} // namespace kf::db
