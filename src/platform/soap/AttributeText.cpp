/*
 * Writes key and value pairs as one bracketed text and reads them back, with a lookup by key that
 * parses the text on each call. An empty list gives an empty text.
 */
#include "platform/soap/AttributeText.h"

#include <QStringList>

namespace kf::soap {

QString AttributeText(const std::vector<AttributePair> &pairs) {
    if (pairs.empty()) return {};
    QStringList parts;
    for (const auto &[key, value] : pairs) parts << key + QStringLiteral("=\"") + value + u'"';
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

std::vector<AttributePair> AttributePairs(const QString &text) {
    std::vector<AttributePair> pairs;
    if (!text.startsWith(u'[') || !text.endsWith(u']')) return pairs;
    qsizetype pos = 1;
    const qsizetype end = text.size() - 1;
    while (pos < end) {
        const qsizetype eq = text.indexOf(QStringLiteral("=\""), pos);
        if (eq < 0 || eq >= end) return {};
        const qsizetype close = text.indexOf(u'"', eq + 2);
        if (close < 0 || close >= end + 1) return {};
        pairs.emplace_back(text.mid(pos, eq - pos), text.mid(eq + 2, close - eq - 2));
        pos = close + 1;
        // In [a="1", b="2"] the first pair ends at 5, so pos is 6 and the separator moves it to 8.
        // Anything else before the bracket rejects the whole text.
        if (text.mid(pos, 2) == u", ")
            pos += 2;
        else if (pos != end)
            return {};
    }
    return pairs;
}

QString AttributeValue(const QString &text, const QString &key) {
    for (const auto &[k, v] : AttributePairs(text))
        if (k == key) return v;
    return {};
}

} // namespace kf::soap
