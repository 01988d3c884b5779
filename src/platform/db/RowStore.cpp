#include "platform/db/RowStore.h"

#include <sys/mman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kf::db {
namespace {

using Cell = RowStore::Cell;

// A Digits cell: the count of digits above the number they spell.
constexpr int kDigitsShift = 43;
constexpr Cell kDigitsValue = (Cell(1) << kDigitsShift) - 1;
constexpr int kDigitsMax = 31;

// A block holds the rows of a few thousand values. A store's first blocks are small; once it holds
// more, each further block is a huge page of its own: the first touch of each fresh page of memory
// is what filling a store of a hundred thousand rows costs most (a page fault every 4 KiB, tens of
// microseconds each on a loaded virtual machine), and a huge page takes one fault for 2 MiB.
constexpr std::size_t kBlockCells = std::size_t(1) << 16;
constexpr std::size_t kSmallBlocks = 4;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kHugeBlockCells = kHugePage / sizeof(Cell);
// The widest row pack keeps packed: four words of the columns that differ.
constexpr int kPackedMax = 256;
constexpr std::size_t kPackedWords = kPackedMax / 64;

// The blocks a closed dataset leaves are kept, up to this many cells, for its next opening (a batch
// query opened again and again); the rest are given back.
constexpr std::size_t kCellsKept = 32 * kBlockCells;

// The places of this many blocks of the text pool are kept by a clear for the texts after it (a
// forward reader's window of a thousand rows holds some fifteen thousand texts): making and freeing
// a block of places on every window cost more than the texts in them.
constexpr std::size_t kTextBlocksKept = 8;

} // namespace

void *AllocateLarge(std::size_t bytes) {
    void *p = nullptr;
    if (bytes < kHugePage) {
        p = std::malloc(std::max<std::size_t>(bytes, 1));
    } else {
        const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        p = std::aligned_alloc(kHugePage, size);
        // Only a hint: where the system has no huge pages the memory is as any other.
        if (p) madvise(p, size, MADV_HUGEPAGE);
    }
    if (!p) throw std::bad_alloc();
    return p;
}

RowStore::Block RowStore::newBlock(std::size_t count) {
    return Block{std::unique_ptr<Cell[], Block::Free>(static_cast<Cell *>(AllocateLarge(count * sizeof(Cell)))), count};
}

Cell *RowStore::allocate(int count) {
    const std::size_t n = std::size_t(std::max(count, 0));
    // A row wider than a block has one of its own.
    if (n > kBlockCells) return m_wide.emplace_back(std::make_unique_for_overwrite<Cell[]>(n)).get();
    if (n > m_freeCount) {
        if (m_spare.empty()) {
            m_blocks.push_back(newBlock(m_blocks.size() < kSmallBlocks ? kBlockCells : kHugeBlockCells));
        } else {
            m_blocks.push_back(std::move(m_spare.back()));
            m_spare.pop_back();
        }
        m_free = m_blocks.back().cells.get();
        m_freeCount = m_blocks.back().count;
    }
    Cell *cells = m_free;
    m_free += n;
    m_freeCount -= n;
    return cells;
}

RowStore::Slot RowStore::allocateRow(int count) { return Slot{allocate(count), std::max(count, 0)}; }

void RowStore::reserve(std::size_t cells) {
    // Fewer than a block's come with the next block anyway.
    if (cells <= m_freeCount || cells <= kBlockCells) return;
    m_reserved.emplace_back(static_cast<Cell *>(AllocateLarge(cells * sizeof(Cell))));
    m_free = m_reserved.back().get();
    m_freeCount = cells;
}

RowStore::Slot RowStore::append(const QList<QVariant> &values) {
    Slot slot{allocate(int(values.size())), int(values.size())};
    for (int i = 0; i < slot.count; ++i) slot.cells[i] = encode(values[i], i);
    return slot;
}

void RowStore::write(Slot &slot, const QList<QVariant> &values) {
    if (!slot.cells || slot.count != values.size() || slot.packed || slot.reference) {
        slot = append(values);
        return;
    }
    for (int i = 0; i < slot.count; ++i) slot.cells[i] = encode(values[i], i);
}

// A packed row's cells: the reference row's address, the bits of the columns that differ from it,
// then their cells in column order.
RowStore::Slot RowStore::pack(Slot slot) {
    const int n = slot.count;
    if (slot.packed || slot.reference || !slot.cells || n <= 0 || n > kPackedMax) return slot;
    if (!m_reference || m_referenceCount != n) {
        m_reference = slot.cells;
        m_referenceCount = n;
        slot.reference = true;
        return slot;
    }
    const std::size_t words = (std::size_t(n) + 63) / 64;
    Cell bits[kPackedWords] = {};
    Cell differ[kPackedMax];
    std::size_t d = 0;
    for (int c = 0; c < n; ++c)
        if (slot.cells[c] != m_reference[c]) {
            bits[std::size_t(c) >> 6] |= Cell(1) << (c & 63);
            differ[d++] = slot.cells[c];
        }
    if (2 * d > std::size_t(n)) {
        m_reference = slot.cells;
        slot.reference = true;
        return slot;
    }
    const std::size_t size = 1 + words + d;
    if (size >= std::size_t(n)) return slot;
    Cell *out = slot.cells;
    const bool last = out + n == m_free;
    static_assert(sizeof(Cell) == sizeof(quintptr));
    static_assert(bitCount(0) == 0 && bitCount(~Cell(0)) == 64 && bitCount(0x8000'0000'0000'0001ull) == 2 &&
                  bitCount(0x00F0'0000'0000'0F00ull) == 8);
    out[0] = Cell(quintptr(m_reference));
    std::memcpy(out + 1, bits, words * sizeof(Cell));
    std::memcpy(out + 1 + words, differ, d * sizeof(Cell));
    if (last) {
        m_free = out + size;
        m_freeCount += std::size_t(n) - size;
    }
    slot.packed = true;
    return slot;
}

bool RowStore::encodeDigits(QByteArrayView digits, Cell &cell) {
    if (digits.isEmpty() || digits.size() > kDigitsMax) return false;
    Cell v = 0;
    for (const char c : digits) {
        const Cell d = Cell(uchar(c)) - Cell('0');
        if (d > 9) return false;
        v = v * 10 + d;
        if (v > kDigitsValue) return false;
    }
    cell = box(Digits, (Cell(digits.size()) << kDigitsShift) | v);
    return true;
}

Cell RowStore::encodeText(const QString &s, int column) {
    if (std::size_t(column) >= m_lastText.size()) m_lastText.resize(std::size_t(column) + 1, quint32(-1));
    quint32 &last = m_lastText[std::size_t(column)];
    if (last < m_texts.size()) {
        const QString &before = m_texts[last];
        if (before.isSharedWith(s) || (before.isNull() == s.isNull() && before == s)) return box(Text, last);
    }
    if (m_texts.size() >= 0xFFFF'FFFFu) {
        m_others.push(QVariant(s));
        return box(Other, m_others.size() - 1);
    }
    last = quint32(m_texts.push(s));
    return box(Text, last);
}

Cell RowStore::encodeUtf8Text(const char *utf8, qsizetype size, int column) {
    if (m_texts.size() >= 0xFFFF'FFFFu) return encodeText(QString::fromUtf8(utf8, size), column);
    if (std::size_t(column) >= m_lastText.size()) m_lastText.resize(std::size_t(column) + 1, quint32(-1));
    m_texts.add() = QString::fromUtf8(utf8, size);
    const quint32 at = quint32(m_texts.size() - 1);
    m_lastText[std::size_t(column)] = at;
    return box(Text, at);
}

Cell RowStore::encode(const QVariant &v, int column) {
    if (!v.isValid()) return box(Invalid, 0);
    const int type = v.typeId();
    // A typed null (a null column of a known type) is its type alone.
    if (v.isNull()) return box(TypedNull, Cell(type));
    switch (type) {
    case QMetaType::Double: {
        const double d = *static_cast<const double *>(v.constData());
        if (std::isnan(d)) break;
        return encodeDouble(d);
    }
    case QMetaType::LongLong: {
        const qint64 i = *static_cast<const qint64 *>(v.constData());
        if (i < -kPayloadLimit || i >= kPayloadLimit) break;
        return encodeInt64(i);
    }
    case QMetaType::Int: return box(Int32, Cell(quint32(*static_cast<const int *>(v.constData()))));
    case QMetaType::Bool: return box(Bool, *static_cast<const bool *>(v.constData()) ? 1 : 0);
    case QMetaType::QString: return encodeText(*static_cast<const QString *>(v.constData()), column);
    default: break;
    }
    return box(Other, m_others.push(v));
}

QVariant RowStore::decode(Cell c) const {
    if (!boxed(c)) {
        double d;
        std::memcpy(&d, &c, sizeof d);
        return QVariant(d);
    }
    const Cell payload = c & kPayload;
    switch (tagOf(c)) {
    case Int64: return QVariant(qint64(payload << 16) >> 16);
    case Int32: return QVariant(int(quint32(payload)));
    case Bool: return QVariant(payload != 0);
    case Text: return QVariant(m_texts[payload]);
    case TypedNull: return QVariant(QMetaType(int(payload)));
    case Other: return isUnread(c) ? QVariant() : m_others[payload];
    case Digits: {
        QString text(qsizetype(payload >> kDigitsShift), QLatin1Char('0'));
        QChar *digit = text.data() + text.size();
        for (Cell v = payload & kDigitsValue; v > 0; v /= 10) *--digit = QLatin1Char(char('0' + v % 10));
        return QVariant(std::move(text));
    }
    case Invalid:
    default: return QVariant();
    }
}

QVariant RowStore::value(const Slot &slot, int column) const {
    if (column < 0 || column >= slot.count) return QVariant();
    return decode(cellAt(slot, column));
}

const QString *RowStore::textAt(const Slot &slot, int column) const {
    static const QString nenhum;
    if (column < 0 || column >= slot.count) return &nenhum;
    const Cell c = cellAt(slot, column);
    if (!boxed(c)) return nullptr;
    switch (tagOf(c)) {
    case Text: return &m_texts[c & kPayload];
    case Invalid: return &nenhum;
    default: return nullptr;
    }
}

QList<QVariant> RowStore::values(const Slot &slot) const {
    QList<QVariant> out;
    out.reserve(slot.count);
    for (int i = 0; i < slot.count; ++i) out.append(decode(cellAt(slot, i)));
    return out;
}

bool RowStore::equals(const Slot &slot, const QList<QVariant> &values) const {
    if (slot.count != values.size()) return false;
    for (int i = 0; i < slot.count; ++i)
        if (decode(cellAt(slot, i)) != values[i]) return false;
    return true;
}

void RowStore::swap(RowStore &other) noexcept {
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_spare, other.m_spare);
    std::swap(m_wide, other.m_wide);
    std::swap(m_reserved, other.m_reserved);
    std::swap(m_free, other.m_free);
    std::swap(m_freeCount, other.m_freeCount);
    std::swap(m_texts, other.m_texts);
    std::swap(m_others, other.m_others);
    std::swap(m_lastText, other.m_lastText);
    std::swap(m_reference, other.m_reference);
    std::swap(m_referenceCount, other.m_referenceCount);
}

void RowStore::clear() {
    std::size_t kept = 0;
    for (const Block &block : m_spare) kept += block.count;
    for (Block &block : m_blocks)
        if (kept + block.count <= kCellsKept) {
            kept += block.count;
            m_spare.push_back(std::move(block));
        }
    m_blocks.clear();
    m_wide.clear();
    m_reserved.clear();
    m_free = nullptr;
    m_freeCount = 0;
    m_texts.clear(kTextBlocksKept, [](QString &text) { text = QString(); });
    m_others.clear(0, [](QVariant &) {});
    m_lastText.clear();
    m_reference = nullptr;
    m_referenceCount = 0;
}

} // namespace kf::db
