#pragma once
// Where a dataset keeps its rows' values: eight bytes a value in blocks that never move, texts and the
// rarer kinds beside them. A value read back is the QVariant that was stored, of the same type and
// nullness; a text repeated down a column (a company's name on every item) is kept once.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace kf::db {

// Memory for the large arrays of a dataset's rows: from two megabytes on, in huge pages where the
// system gives them, so that filling tens of megabytes takes a few page faults instead of thousands
// (a fresh page costs tens of microseconds on a loaded virtual machine). Freed with std::free;
// raises std::bad_alloc.
void *AllocateLarge(std::size_t bytes);

template <typename T> struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U> LargeAllocator(const LargeAllocator<U> &) {}
    T *allocate(std::size_t n) { return static_cast<T *>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T *p, std::size_t) { std::free(p); }
    friend bool operator==(const LargeAllocator &, const LargeAllocator &) { return true; }
};

class RowStore {
public:
    // One stored value: a double as its own bits; anything else as a tag and 48 bits in the
    // space of the quiet NaNs with the sign set, which no double stored here takes (a NaN itself
    // is kept aside as a rare value).
    using Cell = quint64;

    // A row's values: where they are and how many. Copies point at the same values. A packed row
    // (pack) holds only the cells that differ from an earlier row's: its cells are the store's own.
    struct Slot {
        Cell *cells = nullptr;
        int count = 0;
        bool packed = false;
        bool reference = false; // packed rows read its cells, which therefore never change
    };

    RowStore() = default;
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;

    // Stores a row's values in a new slot.
    Slot append(const QList<QVariant> &values);
    // Stores values over a slot's: in place when they are as many and the row is neither packed nor
    // a reference, otherwise in a new one.
    void write(Slot &slot, const QList<QVariant> &values);
    // A row a reader has written whole, kept as the cells in which it differs from the store's
    // reference row (an earlier row of as many values, kept whole): the rows of one result repeat
    // most of their columns (the company, the payment, nulls, zeros), so a query of many rows takes
    // a fraction of the room. The values read back are the same. The row allocated last gives its
    // room back; a row that differs from the reference in more than half its values is kept whole
    // and is the reference of the rows after it.
    Slot pack(Slot slot);

    // Room for a row of count values, for a reader that writes each cell itself (every one of them)
    // with the encoders below.
    Slot allocateRow(int count);
    // Room for this many more cells in one piece, for a reader that knows how many rows it will write.
    void reserve(std::size_t cells);
    // The cell of a value as append would store it, for the given column.
    Cell encode(const QVariant &value, int column);
    Cell encodeDouble(double value) {
        if (std::isnan(value)) return encode(QVariant(value), 0); // a NaN is kept aside
        Cell c;
        std::memcpy(&c, &value, sizeof c);
        return c;
    }
    Cell encodeInt64(qint64 value) {
        if (value < -kPayloadLimit || value >= kPayloadLimit) return encode(QVariant(qlonglong(value)), 0);
        return box(Int64, Cell(value));
    }
    Cell encodeText(const QString &value, int column);
    // The cell of a text given as UTF-8 (size bytes): QString::fromUtf8 of it, stored as a new text
    // (a reader that knows the text is not the column's previous one compares nothing again).
    Cell encodeUtf8Text(const char *utf8, qsizetype size, int column);
    static constexpr Cell nullCell() { return box(Invalid, 0); } // no value: an invalid QVariant
    // A column a forward reader left unread in this row: its dataset reads the row's window again
    // before the value is asked, so a value read back never comes from this cell (it reads as null).
    static constexpr Cell unreadCell() { return box(Other, kPayload); }
    static bool isUnread(Cell c) { return c == unreadCell(); }
    // A text of ASCII digits alone, up to 31 of them and below 2^43 as a number, kept in the cell
    // itself: the numbers a file gives each row of its own (items, titles) take no text in the pool.
    // False for any other text; it reads back as the QString of those digits.
    static bool encodeDigits(QByteArrayView digits, Cell &cell);

    // A value read in place, in its own kind rather than as a QVariant: the row's cell of a column
    // (no value beyond the row's columns), then what it holds. A kind a cell does not hold is read
    // through value.
    Cell cell(const Slot &slot, int column) const {
        return column < 0 || column >= slot.count ? nullCell() : cellAt(slot, column);
    }
    // No value, or a null of a known type: value's QVariant is null.
    static bool isNull(Cell c) { return boxed(c) && (tagOf(c) == Invalid || tagOf(c) == TypedNull); }
    // A value kept apart (a NaN, a large number, bytes, a date): only value reads it.
    static bool isOther(Cell c) { return boxed(c) && tagOf(c) == Other; }
    // The double of a double's cell.
    static bool toDouble(Cell c, double &d) {
        if (boxed(c)) return false;
        std::memcpy(&d, &c, sizeof d);
        return true;
    }
    // The number of a whole number's cell (qint64 or int).
    static bool toInt64(Cell c, qint64 &i) {
        if (!boxed(c)) return false;
        if (tagOf(c) == Int64) {
            i = qint64((c & kPayload) << 16) >> 16;
            return true;
        }
        if (tagOf(c) == Int32) {
            i = int(quint32(c & kPayload));
            return true;
        }
        return false;
    }
    // The stored text of a text's cell; nullptr for another kind.
    const QString *text(Cell c) const { return boxed(c) && tagOf(c) == Text ? &m_texts[c & kPayload] : nullptr; }

    QVariant value(const Slot &slot, int column) const;
    // The stored text of a text or null value, without a QVariant; nullptr for a value of another kind.
    const QString *textAt(const Slot &slot, int column) const;
    QList<QVariant> values(const Slot &slot) const;
    // The stored value compared with another as QVariant compares them, without a copy.
    bool equals(const Slot &slot, const QList<QVariant> &values) const;

    // Forgets every value; the slots handed out are no longer valid.
    void clear();
    // Trades every value with another store; the slots of each now read from the other.
    void swap(RowStore &other) noexcept;

private:
    // Sign, exponent and the quiet bit set: a NaN, and the tag and payload in the bits below.
    static constexpr Cell kBoxed = 0xFFF8'0000'0000'0000ull;
    static constexpr Cell kPayload = 0x0000'FFFF'FFFF'FFFFull;
    static constexpr qint64 kPayloadLimit = qint64(1) << 47;
    enum Tag : Cell { Invalid = 0, Int64 = 1, Int32 = 2, Bool = 3, Text = 4, TypedNull = 5, Other = 6, Digits = 7 };
    static constexpr Cell box(Tag tag, Cell payload) { return kBoxed | (Cell(tag) << 48) | (payload & kPayload); }
    static constexpr bool boxed(Cell c) { return (c & kBoxed) == kBoxed; }
    static constexpr Tag tagOf(Cell c) { return Tag((c >> 48) & 7); }

    // Values kept beside the cells, in blocks that never move: a growing array would copy every
    // text held so far each time it grows.
    template <typename T> class Pool {
    public:
        static constexpr quint64 kShift = 12, kMask = (quint64(1) << kShift) - 1;
        quint64 size() const { return m_size; }
        const T &operator[](quint64 i) const { return m_blocks[std::size_t(i >> kShift)][std::size_t(i & kMask)]; }
        // The next value's place.
        T &add() {
            if ((m_size >> kShift) == m_blocks.size())
                m_blocks.push_back(std::make_unique<T[]>(std::size_t(kMask) + 1));
            T &place = m_blocks[std::size_t(m_size >> kShift)][std::size_t(m_size & kMask)];
            ++m_size;
            return place;
        }
        quint64 push(const T &value) {
            add() = value;
            return m_size - 1;
        }
        // Forgets every value: the places used are emptied with empty, and the first kept blocks
        // stay for the values after; the blocks beyond them are given back.
        template <typename Empty> void clear(std::size_t kept, Empty empty) {
            const quint64 places = std::min<quint64>(m_size, quint64(kept) << kShift);
            for (quint64 i = 0; i < places; ++i) empty(m_blocks[std::size_t(i >> kShift)][std::size_t(i & kMask)]);
            if (m_blocks.size() > kept) m_blocks.resize(kept);
            m_size = 0;
        }

    private:
        std::vector<std::unique_ptr<T[]>> m_blocks;
        quint64 m_size = 0;
    };

    // A block of cells, from AllocateLarge.
    struct Block {
        struct Free {
            void operator()(Cell *block) const noexcept { std::free(block); }
        };
        std::unique_ptr<Cell[], Free> cells;
        std::size_t count = 0;
    };
    static Block newBlock(std::size_t count);

    QVariant decode(Cell cell) const;
    Cell *allocate(int count);
    // Where a row's value of a column is, packed or not; column is within the row.
    static const Cell &cellAt(const Slot &slot, int column) {
        if (!slot.packed) return slot.cells[column];
        const Cell *bits = slot.cells + 1;
        const std::size_t word = std::size_t(column) >> 6;
        const Cell bit = Cell(1) << (column & 63);
        if (!(bits[word] & bit)) return reinterpret_cast<const Cell *>(quintptr(slot.cells[0]))[column];
        std::size_t at = bitCount(bits[word] & (bit - 1));
        for (std::size_t w = 0; w < word; ++w) at += bitCount(bits[w]);
        return slot.cells[1 + (std::size_t(slot.count) + 63) / 64 + at];
    }
    // The bits set in a word, counted in place: the build targets processors without a count
    // instruction, and the library's count is a call for every word of every packed value read.
    static constexpr std::size_t bitCount(Cell x) {
        x = x - ((x >> 1) & 0x5555'5555'5555'5555ull);
        x = (x & 0x3333'3333'3333'3333ull) + ((x >> 2) & 0x3333'3333'3333'3333ull);
        x = (x + (x >> 4)) & 0x0F0F'0F0F'0F0F'0F0Full;
        return std::size_t((x * 0x0101'0101'0101'0101ull) >> 56);
    }

    std::vector<Block> m_blocks;                                  // being filled, the last one last
    std::vector<Block> m_spare;                                   // emptied, for the next rows
    std::vector<std::unique_ptr<Cell[]>> m_wide;                  // a row each, wider than a block
    std::vector<std::unique_ptr<Cell[], Block::Free>> m_reserved; // the pieces reserve made
    Cell *m_free = nullptr;
    std::size_t m_freeCount = 0;
    Pool<QString> m_texts;
    Pool<QVariant> m_others;
    // Per column, the text stored last: the next row's equal text shares it.
    std::vector<quint32> m_lastText;
    // The row packed rows are told apart from, kept whole in the blocks.
    const Cell *m_reference = nullptr;
    int m_referenceCount = 0;
};

} // namespace kf::db
