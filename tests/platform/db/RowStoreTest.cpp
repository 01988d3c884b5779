#include "platform/db/RowStore.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace kf::db {
namespace {

// What a dataset reads back must be what it stored: the same type, the same nullness, an equal value.
void expectSame(const QVariant &read, const QVariant &stored, const char *name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read.isValid(), stored.isValid());
    EXPECT_EQ(read.typeId(), stored.typeId());
    EXPECT_EQ(read.isNull(), stored.isNull());
    EXPECT_EQ(read, stored);
}

TEST(RowStoreTest, EveryKindReadsBackAsStored) {
    const qint64 limit = qint64(1) << 47; // the widest integer kept in the value itself
    const struct {
        const char *name;
        QVariant value;
    } cases[] = {
        {"no value", QVariant()},
        {"null double", QVariant(QMetaType::fromType<double>())},
        {"null integer", QVariant(QMetaType::fromType<qlonglong>())},
        {"null text", QVariant(QMetaType::fromType<QString>())},
        {"null date", QVariant(QMetaType::fromType<QDate>())},
        {"zero", QVariant(0.0)},
        {"minus zero", QVariant(-0.0)},
        {"amount", QVariant(1234.56)},
        {"negative amount", QVariant(-0.01)},
        {"largest double", QVariant(std::numeric_limits<double>::max())},
        {"smallest double", QVariant(std::numeric_limits<double>::denorm_min())},
        {"infinity", QVariant(std::numeric_limits<double>::infinity())},
        {"minus infinity", QVariant(-std::numeric_limits<double>::infinity())},
        {"integer", QVariant(qlonglong(42))},
        {"negative integer", QVariant(qlonglong(-7))},
        {"largest kept integer", QVariant(qlonglong(limit - 1))},
        {"smallest kept integer", QVariant(qlonglong(-limit))},
        {"integer beyond", QVariant(qlonglong(limit))},
        {"negative integer beyond", QVariant(qlonglong(-limit - 1))},
        {"largest integer", QVariant(std::numeric_limits<qlonglong>::max())},
        {"smallest integer", QVariant(std::numeric_limits<qlonglong>::min())},
        {"int", QVariant(int(-2147483647 - 1))},
        {"largest int", QVariant(2147483647)},
        {"true", QVariant(true)},
        {"false", QVariant(false)},
        {"text", QVariant(QStringLiteral("Fornecedor Ltda"))},
        {"accented text", QVariant(QStringLiteral("Ação São João"))},
        {"empty text", QVariant(QString(QLatin1String("")))},
        {"null QString", QVariant(QString())},
        {"date", QVariant(QDate(2026, 12, 16))},
        {"date and time", QVariant(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 58)))},
        {"bytes", QVariant(QByteArray("\x00\x01\xff", 3))},
        {"unsigned", QVariant(quint32(4000000000u))},
    };
    RowStore store;
    QList<QVariant> row;
    for (const auto &c : cases) row.append(c.value);
    const RowStore::Slot slot = store.append(row);
    ASSERT_EQ(slot.count, row.size());
    for (int i = 0; i < row.size(); ++i) expectSame(store.value(slot, i), cases[i].value, cases[i].name);
    EXPECT_EQ(store.values(slot), row);
    EXPECT_TRUE(store.equals(slot, row));
    // A column beyond the row reads as no value.
    EXPECT_FALSE(store.value(slot, int(row.size())).isValid());
    EXPECT_FALSE(store.value(slot, -1).isValid());
}

TEST(RowStoreTest, NotANumberIsKeptAsANumber) {
    RowStore store;
    const RowStore::Slot slot = store.append({QVariant(std::nan("")), QVariant(-std::nan(""))});
    for (int i = 0; i < 2; ++i) {
        const QVariant v = store.value(slot, i);
        EXPECT_EQ(v.typeId(), QMetaType::Double);
        EXPECT_TRUE(std::isnan(v.toDouble()));
    }
}

TEST(RowStoreTest, EqualTextsDownAColumnAreKeptOnce) {
    RowStore store;
    const QString empresa = QStringLiteral("Kovra Comércio S/A");
    // Built apart, as each row's text comes from the database.
    const RowStore::Slot a =
        store.append({QVariant(QString(empresa.constData(), empresa.size())), QVariant(QStringLiteral("1"))});
    const RowStore::Slot b =
        store.append({QVariant(QString(empresa.constData(), empresa.size())), QVariant(QStringLiteral("2"))});
    EXPECT_EQ(store.value(a, 0).toString(), empresa);
    EXPECT_EQ(store.value(b, 0).toString(), empresa);
    EXPECT_EQ(store.value(a, 0).toString().constData(), store.value(b, 0).toString().constData());
    EXPECT_EQ(store.value(a, 1).toString(), QStringLiteral("1"));
    EXPECT_EQ(store.value(b, 1).toString(), QStringLiteral("2"));
    // An empty text and a null one are not the same text.
    const RowStore::Slot c = store.append({QVariant(QString(QLatin1String(""))), QVariant()});
    const RowStore::Slot d = store.append({QVariant(QString()), QVariant()});
    EXPECT_FALSE(store.value(c, 0).toString().isNull());
    EXPECT_TRUE(store.value(d, 0).toString().isNull());
}

TEST(RowStoreTest, WritingOverASlot) {
    RowStore store;
    RowStore::Slot first = store.append({QVariant(1.5), QVariant(QStringLiteral("a"))});
    const RowStore::Slot second = store.append({QVariant(2.5), QVariant(QStringLiteral("b"))});
    RowStore::Cell *before = first.cells;
    store.write(first, {QVariant(qlonglong(9)), QVariant(QStringLiteral("z"))});
    EXPECT_EQ(first.cells, before); // as many values: in place
    store.write(first, {QVariant(QStringLiteral("x")), QVariant(), QVariant(3.0)});
    ASSERT_EQ(first.count, 3);
    EXPECT_EQ(store.values(first), (QList<QVariant>{QVariant(QStringLiteral("x")), QVariant(), QVariant(3.0)}));
    // The row after it is untouched.
    EXPECT_EQ(store.values(second), (QList<QVariant>{QVariant(2.5), QVariant(QStringLiteral("b"))}));
    RowStore::Slot none;
    store.write(none, {QVariant(true)});
    EXPECT_EQ(store.value(none, 0), QVariant(true));
}

TEST(RowStoreTest, ManyRowsWideRowsAndClearing) {
    RowStore store;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<RowStore::Slot> rows;
        // 90 values a row over many blocks, small ones and huge-page ones past them, a row wider
        // than a block among them; the second round fills the blocks the first left.
        for (int r = 0; r < 12000; ++r) {
            QList<QVariant> row;
            for (int c = 0; c < 90; ++c)
                row.append(c % 3 == 0 ? QVariant(QString::number(r * 100 + c)) : QVariant(double(r * 100 + c)));
            rows.push_back(store.append(row));
            if (r == 1500) rows.push_back(store.append(QList<QVariant>(70000, QVariant(qlonglong(r)))));
        }
        EXPECT_EQ(store.value(rows[0], 1), QVariant(1.0));
        EXPECT_EQ(store.value(rows[0], 3), QVariant(QStringLiteral("3")));
        EXPECT_EQ(store.value(rows[1501], 69999), QVariant(qlonglong(1500)));
        EXPECT_EQ(store.value(rows[3000], 89), QVariant(299989.0));
        EXPECT_EQ(store.value(rows[3000], 87), QVariant(QStringLiteral("299987")));
        EXPECT_EQ(store.value(rows[12000], 89), QVariant(1199989.0));
        EXPECT_EQ(store.value(rows[12000], 87), QVariant(QStringLiteral("1199987")));
        store.clear();
    }
}

// A text of digits alone kept in its cell reads back as the same QString; any other text is left to
// the pool.
TEST(RowStoreTest, DigitTextsAreKeptInTheirCells) {
    const struct {
        const char *name;
        const char *text;
        bool kept;
    } cases[] = {
        {"one digit", "7", true},
        {"zero", "0", true},
        {"zeros alone", "000", true},
        {"an item number with its leading zeros", "00000000000005000000", true},
        {"thirty-one digits", "0000000000000000000000000000123", true},
        {"the largest number kept, 2^43 - 1", "8796093022207", true},
        {"2^43", "8796093022208", false},
        {"thirty-two digits", "00000000000000000000000000000001", false},
        {"twenty nines", "99999999999999999999", false},
        {"a letter", "12A", false},
        {"a blank", "1 2", false},
        {"a sign", "-1", false},
        {"a decimal comma", "1,5", false},
        {"empty", "", false},
    };
    RowStore store;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RowStore::Cell cell = 0;
        ASSERT_EQ(RowStore::encodeDigits(QByteArrayView(c.text), cell), c.kept);
        if (!c.kept) continue;
        const RowStore::Slot slot = store.allocateRow(1);
        slot.cells[0] = cell;
        expectSame(store.value(slot, 0), QVariant(QString::fromLatin1(c.text)), c.name);
    }
}

// The rows reserve made room for lie one after the other in one piece; past it, blocks come as before.
TEST(RowStoreTest, RowsInAReservedPiece) {
    RowStore store;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        constexpr int kRows = 300000; // three cells a row: more than a block holds
        store.reserve(std::size_t(kRows) * 3);
        std::vector<RowStore::Slot> rows;
        for (int r = 0; r <= kRows; ++r)
            rows.push_back(store.append({QVariant(double(r)), QVariant(QString::number(r % 5)), QVariant()}));
        EXPECT_EQ(rows[1].cells, rows[0].cells + 3);
        EXPECT_EQ(rows[kRows - 1].cells, rows[0].cells + 3 * (kRows - 1));
        EXPECT_EQ(store.values(rows[0]), (QList<QVariant>{QVariant(0.0), QVariant(QStringLiteral("0")), QVariant()}));
        EXPECT_EQ(store.values(rows[kRows - 1]),
                  (QList<QVariant>{QVariant(299999.0), QVariant(QStringLiteral("4")), QVariant()}));
        EXPECT_EQ(store.values(rows[kRows]),
                  (QList<QVariant>{QVariant(300000.0), QVariant(QStringLiteral("0")), QVariant()}));
        store.clear();
    }
}

} // namespace
} // namespace kf::db
