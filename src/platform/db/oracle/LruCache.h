#pragma once
// A map of texts to values that keeps at most a fixed number of entries, dropping the one used least
// recently. Statement texts carry user input (filter criteria), so a cache per text must not grow with
// every distinct one a long session sends. Not locked: its owner holds the lock.

#include <QHash>
#include <QString>

#include <list>
#include <utility>

namespace kf::db::oracle {

template <class Value> class LruCache {
public:
    explicit LruCache(qsizetype capacity) : m_capacity(capacity) {}

    // The value kept for key, now the most recently used; nullptr when there is none.
    const Value *find(const QString &key) {
        const auto it = m_index.constFind(key);
        if (it == m_index.constEnd()) return nullptr;
        m_order.splice(m_order.begin(), m_order, it.value());
        return &it.value()->second;
    }

    void insert(const QString &key, Value value) {
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd()) {
            it.value()->second = std::move(value);
            m_order.splice(m_order.begin(), m_order, it.value());
            return;
        }
        m_order.emplace_front(key, std::move(value));
        m_index.insert(key, m_order.begin());
        if (m_index.size() > m_capacity) {
            m_index.remove(m_order.back().first);
            m_order.pop_back();
        }
    }

    void clear() {
        m_index.clear();
        m_order.clear();
    }
    qsizetype size() const { return m_index.size(); }
    qsizetype capacity() const { return m_capacity; }

private:
    using Entry = std::pair<QString, Value>;
    qsizetype m_capacity;
    std::list<Entry> m_order; // most recently used first
    QHash<QString, typename std::list<Entry>::iterator> m_index;
};

} // namespace kf::db::oracle
