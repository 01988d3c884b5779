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

// A text given as UTF-8 reads back as its characters, written here by hand, in a first place and
// again in the places a clear left (each taking a longer or a shorter text than before).
TEST(RowStoreTest, TextsGivenAsUtf8ReadBackAsTheirCharacters) {
    const QString longo(200, QLatin1Char('x'));
    const QByteArray longoUtf8(200, 'x');
    const struct {
        const char *name;
        QByteArray utf8;
        QString text;
    } cases[] = {
        {"ASCII", QByteArray("Fornecedor Ltda"), QString::fromUtf16(u"Fornecedor Ltda")},
        {"one character", QByteArray("D"), QString::fromUtf16(u"D")},
        {"the last ASCII character", QByteArray("A\x7F"), QString::fromUtf16(u"A\u007F")},
        {"an accent first", QByteArray("\xC3\x89RICA"), QString::fromUtf16(u"\u00C9RICA")},
        {"an accent last", QByteArray("JOS\xC3\x89"), QString::fromUtf16(u"JOS\u00C9")},
        {"three bytes", QByteArray("\xE2\x82\xAC 10,00"), QString::fromUtf16(u"\u20AC 10,00")},
        {"beyond sixteen bits", QByteArray("\xF0\x9F\x98\x80!"), QString::fromUtf16(u"\xD83D\xDE00!")},
        {"a zero byte inside", QByteArray("A\0B", 3), QString::fromUtf16(u"A\0B", 3)},
        {"a byte no text has", QByteArray("A\xFF"), QString::fromUtf16(u"A\uFFFD")},
        {"a long text", longoUtf8, longo},
        {"ASCII after them", QByteArray("00001234"), QString::fromUtf16(u"00001234")},
    };
    RowStore store;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<RowStore::Cell> cells;
        // The second round takes the places in the other order, the third in the first again.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto &c = cases[round == 1 ? std::size(cases) - 1 - i : i];
            cells.push_back(store.encodeUtf8Text(c.utf8.constData(), c.utf8.size(), 0));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto &c = cases[round == 1 ? std::size(cases) - 1 - i : i];
            SCOPED_TRACE(c.name);
            const RowStore::Slot slot = store.allocateRow(1);
            slot.cells[0] = cells[i];
            expectSame(store.value(slot, 0), QVariant(c.text), c.name);
            const QString *text = store.text(cells[i]);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->size(), c.text.size());
            EXPECT_EQ(*text, c.text);
            EXPECT_EQ(text->utf16()[text->size()], u'\0') << "ended as a QString ends";
        }
        store.clear();
    }
}

// A text handed out (as a field's AsString hands it) keeps its characters when the store is cleared
// and its places take the next texts; a new text is stored as its own, an equal one given as a
// QString after it is kept once.
TEST(RowStoreTest, ATextHandedOutKeepsItsCharactersWhenItsPlaceIsTakenAgain) {
    RowStore store;
    const RowStore::Cell held = store.encodeUtf8Text("ABCDEFGH", 8, 0);
    const QString handedOut = *store.text(held);
    store.clear();
    const RowStore::Cell first = store.encodeUtf8Text("XYZ", 3, 0);
    EXPECT_EQ(first, held) << "the same place";
    EXPECT_EQ(handedOut, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(*store.text(first), QStringLiteral("XYZ"));
    const RowStore::Cell again = store.encodeUtf8Text("XYZ", 3, 0);
    const RowStore::Cell same = store.encodeText(QStringLiteral("XYZ"), 0);
    EXPECT_NE(again, first);
    EXPECT_EQ(same, again) << "kept once down the column";
    EXPECT_EQ(*store.text(again), QStringLiteral("XYZ"));
}

// Many texts over more blocks than a clear keeps, cleared and written again with other texts: every
// one reads back as written.
TEST(RowStoreTest, ManyTextsClearedAndWrittenAgain) {
    RowStore store;
    const auto texto = [](int round, int i) {
        QByteArray t = "r" + QByteArray::number(round) + "-" + QByteArray::number(i);
        if (i % 1000 == 0) t += QByteArray(300, 'z');
        if (i % 7 == 0) t += "\xC3\xA7";
        return t;
    };
    const auto esperado = [](int round, int i) {
        QString t = QStringLiteral("r%1-%2").arg(round).arg(i);
        if (i % 1000 == 0) t += QString(300, QLatin1Char('z'));
        if (i % 7 == 0) t += QChar(0x00E7);
        return t;
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int count = round == 1 ? 20000 : 50000;
        std::vector<RowStore::Cell> cells;
        for (int i = 0; i < count; ++i) {
            const QByteArray t = texto(round, i);
            cells.push_back(store.encodeUtf8Text(t.constData(), t.size(), i % 5));
        }
        for (int i = 0; i < count; i += 97) ASSERT_EQ(*store.text(cells[std::size_t(i)]), esperado(round, i)) << i;
        ASSERT_EQ(*store.text(cells.back()), esperado(round, count - 1));
        store.clear();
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

// Rows as a reader writes them: each cell with the store's encoders, then packed as a dataset keeps
// them.
RowStore::Slot packed(RowStore &store, const QList<QVariant> &values) {
    const RowStore::Slot slot = store.allocateRow(int(values.size()));
    for (int c = 0; c < int(values.size()); ++c) slot.cells[c] = store.encode(values[c], c);
    return store.pack(slot);
}

void expectRow(const RowStore &store, const RowStore::Slot &slot, const QList<QVariant> &values) {
    ASSERT_EQ(slot.count, values.size());
    for (int c = 0; c < int(values.size()); ++c) {
        SCOPED_TRACE(c);
        const QVariant read = store.value(slot, c);
        EXPECT_EQ(read.typeId(), values[c].typeId());
        EXPECT_EQ(read.isNull(), values[c].isNull());
        EXPECT_EQ(read, values[c]);
    }
    EXPECT_EQ(store.values(slot), values);
    EXPECT_TRUE(store.equals(slot, values));
}

// An item row of a payment: the company, the payment and the empty columns the same on every row,
// the item's keys, number and amount its own.
QList<QVariant> itemRow(int item) {
    return {QVariant(QStringLiteral("D")),
            QVariant(qlonglong(901)),
            QVariant(qlonglong(2000000 + item)),
            QVariant(QStringLiteral("Metalúrgica Açoforte Ltda")),
            QVariant(QStringLiteral("11222333000181")),
            QVariant(QMetaType::fromType<QString>()),
            QVariant(item % 3 == 0   ? QStringLiteral("01")
                     : item % 3 == 1 ? QStringLiteral("03")
                                     : QStringLiteral("31")),
            QVariant(QString::number(item)),
            QVariant(100.0 + item % 50),
            QVariant(0.0),
            QVariant(),
            QVariant(true),
            QVariant(QDate(2026, 3, 14)),
            QVariant(46095.0)};
}

// Packed, a row keeps only the cells in which it differs from the reference row, and reads back
// every value as stored. Rows read one after the other give back the room they do not need.
TEST(RowStoreTest, PackedRowsReadBackAsStoredInTheRoomOfWhatDiffers) {
    RowStore store;
    std::vector<RowStore::Slot> rows;
    for (int item = 1; item <= 7; ++item) rows.push_back(packed(store, itemRow(item)));
    // The first row is the reference, kept whole.
    EXPECT_FALSE(rows[0].packed);
    EXPECT_TRUE(rows[0].reference);
    EXPECT_EQ(rows[1].cells, rows[0].cells + 14);
    // Item 2 differs from item 1 in its key, modality, number, amount and date (a date is kept
    // aside, a value of its own each row): the reference's address, one word of bits and five cells.
    EXPECT_TRUE(rows[1].packed);
    EXPECT_EQ(rows[2].cells, rows[1].cells + 7);
    // Item 4 has item 1's modality ("03") after another one: a text of its own, as in item 5.
    EXPECT_EQ(rows[4].cells, rows[3].cells + 7);
    for (int item = 1; item <= 7; ++item) {
        SCOPED_TRACE(item);
        expectRow(store, rows[std::size_t(item - 1)], itemRow(item));
    }
    // The shared texts are the reference's own.
    EXPECT_EQ(store.value(rows[6], 3).toString().constData(), store.value(rows[0], 3).toString().constData());
    EXPECT_EQ(*store.textAt(rows[6], 4), QStringLiteral("11222333000181"));
    EXPECT_TRUE(store.textAt(rows[6], 10)->isNull());
    EXPECT_EQ(*store.textAt(rows[3], 6), QStringLiteral("03"));
    EXPECT_NE(store.textAt(rows[3], 6), store.textAt(rows[0], 6)) << "only the row before shares its text";
    EXPECT_EQ(store.textAt(rows[6], 8), nullptr);
    EXPECT_FALSE(store.value(rows[6], 14).isValid());
    // A packed row packed again stays as it is.
    const RowStore::Slot again = store.pack(rows[3]);
    EXPECT_EQ(again.cells, rows[3].cells);
    expectRow(store, again, itemRow(4));
}

// A row that differs in more than half its values is kept whole and is the reference of the rows
// after it; the rows packed before read their values from the reference they were packed against.
TEST(RowStoreTest, ARowUnlikeTheReferenceIsTheNextReference) {
    RowStore store;
    const QList<QVariant> a{QVariant(1.0), QVariant(2.0), QVariant(3.0), QVariant(4.0), QVariant(5.0)};
    const QList<QVariant> a2{QVariant(1.0), QVariant(2.0), QVariant(3.0), QVariant(4.0), QVariant(6.0)};
    const QList<QVariant> b{QVariant(QStringLiteral("x")), QVariant(QStringLiteral("y")), QVariant(3.0),
                            QVariant(QStringLiteral("z")), QVariant()};
    const QList<QVariant> b2{QVariant(QStringLiteral("x")), QVariant(QStringLiteral("y")), QVariant(3.0),
                             QVariant(QStringLiteral("z")), QVariant(7.0)};
    const RowStore::Slot ra = packed(store, a);
    // 1 + 1 + 1 cells are fewer than 5: packed.
    const RowStore::Slot ra2 = packed(store, a2);
    const RowStore::Slot rb = packed(store, b);
    const RowStore::Slot rb2 = packed(store, b2);
    EXPECT_TRUE(ra.reference);
    EXPECT_TRUE(ra2.packed);
    EXPECT_FALSE(rb.packed);
    EXPECT_TRUE(rb.reference);
    EXPECT_TRUE(rb2.packed);
    expectRow(store, ra, a);
    expectRow(store, ra2, a2);
    expectRow(store, rb, b);
    expectRow(store, rb2, b2);
    // A row of another width is a reference of its own.
    const QList<QVariant> c{QVariant(9.0), QVariant(8.0), QVariant(7.0)};
    const RowStore::Slot rc = packed(store, c);
    EXPECT_TRUE(rc.reference);
    expectRow(store, rc, c);
    // A row as small as its packing is kept whole.
    const QList<QVariant> c2{QVariant(9.0), QVariant(8.0), QVariant(1.0)};
    const RowStore::Slot rc2 = packed(store, c2);
    EXPECT_FALSE(rc2.packed);
    EXPECT_FALSE(rc2.reference);
    expectRow(store, rc2, c2);
}

// Writing over a packed row or a reference puts the values in a new slot: the rows packed against
// the reference keep theirs.
TEST(RowStoreTest, WritingOverAPackedRowOrAReference) {
    RowStore store;
    RowStore::Slot reference = packed(store, itemRow(1));
    RowStore::Slot second = packed(store, itemRow(2));
    const RowStore::Slot third = packed(store, itemRow(3));
    ASSERT_TRUE(reference.reference);
    ASSERT_TRUE(second.packed);
    const RowStore::Cell *before = reference.cells;
    store.write(reference, itemRow(9));
    EXPECT_NE(reference.cells, before);
    EXPECT_FALSE(reference.reference);
    store.write(second, itemRow(8));
    EXPECT_FALSE(second.packed);
    expectRow(store, reference, itemRow(9));
    expectRow(store, second, itemRow(8));
    expectRow(store, third, itemRow(3));
    // Written whole now, the rows are written in place again.
    const RowStore::Cell *whole = second.cells;
    store.write(second, itemRow(7));
    EXPECT_EQ(second.cells, whole);
    expectRow(store, second, itemRow(7));
    expectRow(store, third, itemRow(3));
}

// Rows held before they are packed (a reader that keeps rows until it knows every column's type) are
// packed where they are; a row wider than one word of bits, and one wider than the rows packed, read
// back as stored.
TEST(RowStoreTest, HeldRowsWideRowsAndPackingAfterClearOrSwap) {
    RowStore store;
    std::vector<RowStore::Slot> held;
    for (int item = 1; item <= 5; ++item) {
        const RowStore::Slot slot = store.allocateRow(14);
        const QList<QVariant> values = itemRow(item);
        for (int c = 0; c < 14; ++c) slot.cells[c] = store.encode(values[c], c);
        held.push_back(slot);
    }
    for (RowStore::Slot &slot : held) slot = store.pack(slot);
    EXPECT_TRUE(held[4].packed);
    for (int item = 1; item <= 5; ++item) expectRow(store, held[std::size_t(item - 1)], itemRow(item));

    const auto wide = [](int row) {
        QList<QVariant> values;
        for (int c = 0; c < 150; ++c) {
            const bool own = c == 0 || c == 63 || c == 64 || c == 127 || c == 128 || c == 149;
            values.append(own ? QVariant(QString::number(row * 1000 + c) + QStringLiteral("x")) : QVariant(double(c)));
        }
        return values;
    };
    std::vector<RowStore::Slot> rows;
    for (int row = 0; row < 4; ++row) rows.push_back(packed(store, wide(row)));
    EXPECT_TRUE(rows[0].reference);
    EXPECT_TRUE(rows[3].packed);
    // The reference's address, three words of bits and six cells.
    EXPECT_EQ(rows[3].cells, rows[2].cells + 10);
    for (int row = 0; row < 4; ++row) expectRow(store, rows[std::size_t(row)], wide(row));
    const QList<QVariant> tooWide(300, QVariant(1.0));
    const RowStore::Slot kept = packed(store, tooWide);
    EXPECT_FALSE(kept.packed);
    expectRow(store, kept, tooWide);

    // After clear the next row is the reference; after swap the packed rows read from the other store.
    store.clear();
    const RowStore::Slot first = packed(store, itemRow(1));
    const RowStore::Slot next = packed(store, itemRow(2));
    EXPECT_TRUE(first.reference);
    EXPECT_TRUE(next.packed);
    RowStore other;
    other.swap(store);
    expectRow(other, first, itemRow(1));
    expectRow(other, next, itemRow(2));
    const RowStore::Slot after = packed(other, itemRow(3));
    EXPECT_TRUE(after.packed);
    expectRow(other, after, itemRow(3));
}

} // namespace
} // namespace kf::db
