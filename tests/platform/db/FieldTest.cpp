/*
 * Checks how a column's declared type decides the class and size of its field, and how a stored
 * value reads as text, number, date, variant and display text. The declaration parser is tested
 * alone on strings. The other tests fill a table with hostExec, open a query on it and read
 * through the query's fields. Texts are expected with a decimal comma, and nulls read as empty
 * text or zero.
 */
#include "DbFixture.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

namespace kf::db {
namespace {

// For NUMBER, precision and scale decide: (12,2) has decimals and gives BCD, (10) and (6,0) are
// whole and give Integer, while (15) and a bare NUMBER give Float.
TEST(FieldTypeFromDeclaration, Table) {
    struct Case {
        const char *name;
        const char *decl;
        FieldType type;
        // Length for text types, number of decimals for BCD, 0 for the others.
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
        // No case expects -1, so a call that left the size unset would fail, even for types whose
        // size is 0.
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
        // Dates are stored as day numbers with the time as the fraction: 46000.5 is noon on
        // 09/12/2025.
        hostExec("insert into t values ('Ana', 1234.5, 7, 46000.5, 'texto', x'0102')");
    }
};

TEST_F(FieldOnTable, ClassesComeFromTheDeclaredColumnTypes) {
    // The expression codigo + 1 has no declared type, which the table above maps to Unknown, but
    // in an open query it still gets a float field.
    auto q = query({"select nome, valor, codigo, data, obs, foto, codigo + 1 calc from t"});
    q->Open();
    struct Case {
        const char *field;
        const char *className;
    };
    // The mixed case of the names is intended: lookup ignores it.
    const Case cases[] = {{"NOME", "TStringField"},   {"valor", "TBCDField"}, {"Codigo", "TIntegerField"},
                          {"data", "TDateTimeField"}, {"obs", "TMemoField"},  {"foto", "TBlobField"},
                          {"calc", "TFloatField"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_STREQ(q->FieldByName(QString::fromUtf8(c.field)).ClassName(), c.className);
    }
    EXPECT_EQ(q->FieldCount(), 7);
    EXPECT_EQ(q->Fields(1).FieldName(), QStringLiteral("valor"));
    // In ten-thousandths: 1234.5 * 10000 = 12345000.
    EXPECT_EQ(q->FieldByName("valor").AsCurrency(), rtl::Currency::fromRaw(12345000));
    EXPECT_EQ(q->FieldByName("valor").AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 7);
    // The variant carries the field's own kind: an int for the whole number, and a QDateTime for
    // the date, although the column holds a plain number.
    EXPECT_EQ(q->FieldByName("codigo").AsVariant().metaType().id(), QMetaType::Int);
    EXPECT_EQ(q->FieldByName("data").AsVariant().metaType().id(), QMetaType::QDateTime);
    EXPECT_DOUBLE_EQ(q->FieldByName("data").AsDateTime(), 46000.5);
    EXPECT_EQ(q->FieldByName("foto").AsVariant().toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_THROW(q->FieldByName("missing"), rtl::EDatabaseError);
}

TEST_F(FieldOnTable, DisplayFormatShapesTheDisplayTextOnly) {
    auto q = query({"select valor, data from t"});
    q->Open();
    // The mask is written with a comma for groups and a point for decimals, but the text comes out
    // the other way round: 1234.5 gives 1.234,50.
    q->FieldByName("valor").SetDisplayFormat(QStringLiteral("#,##0.00"));
    q->FieldByName("data").SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(q->FieldByName("valor").DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(q->FieldByName("valor").AsString(), QStringLiteral("1234,5"));
    // The stored value is 46000.5. The mask shows no time, so the text for 46000 is the same.
    EXPECT_EQ(q->FieldByName("data").DisplayText(), rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), 46000));
    EXPECT_EQ(q->FieldByName("data").DataType(), FieldType::DateTime);
}

TEST_F(FieldOnTable, NullValuesReadAsEmptyAndZero) {
    hostExec("delete from t");
    // One null is given explicitly, the others come from columns left out.
    hostExec("insert into t (nome) values (null)");
    auto q = query({"select * from t"});
    q->Open();
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        EXPECT_TRUE(q->Fields(i).IsNull());
        EXPECT_EQ(q->Fields(i).AsString(), QString());
        // A null gives an invalid variant, not an empty value of the field's type.
        EXPECT_FALSE(q->Fields(i).AsVariant().isValid());
    }
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("valor").AsFloat(), 0.0);
}

// Each read of a row's value, taken in the kind the store keeps it, gives what the value gives: on
// a row kept whole, on rows kept as what differs from it (rows 2 and 3), for a number kept apart (too
// large for a cell), for nulls, and for the record being edited, whose values are the edit's.
TEST_F(FieldOnTable, ReadsGiveTheStoredValueInEveryKind) {
    hostExec("delete from t");
    hostExec("insert into t (nome, valor, codigo, data, obs) values ('Ana', 1234.75, 7, 46000.5, '12,5')");
    // This number is 2 to the power of 50, which a double holds exactly, so the float read can be
    // compared for equality.
    hostExec(
        "insert into t (nome, valor, codigo, data, obs) values ('Ana', 1234.75, 1125899906842624, 46000.5, '12,5')");
    hostExec("insert into t (nome, valor, codigo, data, obs) values ('Ana', -0.25, 7, 46000, '12,5')");
    hostExec("insert into t (nome) values (null)");
    // Insertion order, so that record numbers match the row numbers in the table of cases.
    auto q = query({"select nome, valor, codigo, data, obs from t order by rowid"});
    q->SetCachedUpdates(true); // editable, nothing written
    q->Open();
    struct Case {
        int row; // 1-based; 0: the first row while edited
        const char *field;
        bool isNull;
        const char *text;
        // Rounded to the nearest whole number, halves to even: 1234.75 gives 1235, -0.25 gives 0,
        // 99.5 gives 100 and 46000.5 gives 46000.
        qint64 integer;
        double number;
        double date;
    };
    const Case cases[] = {
        {1, "nome", false, "Ana", 0, 0, 0},
        {1, "valor", false, "1234,75", 1235, 1234.75, 1234.75},
        {1, "codigo", false, "7", 7, 7, 7},
        {1, "data", false, "09/12/2025 12:00:00", 46000, 46000.5, 46000.5}, // a half rounds to even
        {1, "obs", false, "12,5", 0, 12.5, 0},
        {2, "codigo", false, "1125899906842624", 1125899906842624, 1125899906842624.0, 1125899906842624.0},
        {2, "nome", false, "Ana", 0, 0, 0},
        {3, "valor", false, "-0,25", 0, -0.25, -0.25},
        {3, "data", false, "09/12/2025", 46000, 46000, 46000},
        {3, "codigo", false, "7", 7, 7, 7},
        {3, "obs", false, "12,5", 0, 12.5, 0},
        {4, "nome", true, "", 0, 0, 0},
        {4, "valor", true, "", 0, 0, 0},
        {4, "codigo", true, "", 0, 0, 0},
        {4, "data", true, "", 0, 0, 0},
        {4, "obs", true, "", 0, 0, 0},
        {0, "valor", false, "99,5", 100, 99.5, 99.5},
        {0, "codigo", true, "", 0, 0, 0},
        {0, "nome", false, "Bia", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.field);
        if (c.row > 0) {
            q->SetRecNo(c.row);
        } else if (q->State() != DataSetState::Edit) {
            // The first case with row 0 opens the edit and the next ones share it. These cases
            // stand last in the table because a case with a row number would move the cursor while
            // the edit is open.
            q->SetRecNo(1);
            q->Edit();
            q->FieldByName("valor").SetAsFloat(99.5);
            q->FieldByName("codigo").Clear();
            q->FieldByName("nome").SetAsString(QStringLiteral("Bia"));
        }
        const Field &f = q->FieldByName(QString::fromUtf8(c.field));
        EXPECT_EQ(f.IsNull(), c.isNull);
        EXPECT_EQ(f.AsString(), QString::fromUtf8(c.text));
        // A text reads as a number, and a number as a date, where its text is one.
        const bool text = f.DataType() == FieldType::String || f.DataType() == FieldType::Memo;
        if (f.DataType() != FieldType::String) {
            // Exact comparison works because the fractions used, such as .75 and .5, have an exact
            // binary form. A memo is read here too: its text 12,5 gives 12.5.
            EXPECT_EQ(f.AsFloat(), c.number);
        }
        if (!text) {
            EXPECT_EQ(f.AsInteger(), c.integer);
            EXPECT_EQ(f.AsDateTime(), c.date);
        }
    }
    // The edit was never posted, so the first row goes back from 99,5 and null to its stored
    // 1234,75 and 7.
    q->Cancel();
    EXPECT_EQ(q->FieldByName("valor").AsFloat(), 1234.75);
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 7);
}

} // namespace
} // namespace kf::db
