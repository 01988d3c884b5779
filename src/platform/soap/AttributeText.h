#pragma once
// Attribute texts: "[" key="value" pairs joined by ", " "]", as the registries take them for result
// names, namespaces and array item names.

#include <QString>
#include <utility>
#include <vector>

namespace kf::soap {

using AttributePair = std::pair<QString, QString>;

QString AttributeText(const std::vector<AttributePair> &pairs);
// The pairs of a text made by AttributeText, in order; none for an empty or malformed text.
std::vector<AttributePair> AttributePairs(const QString &text);
// The value of key, or an empty text.
QString AttributeValue(const QString &text, const QString &key);

} // namespace kf::soap
