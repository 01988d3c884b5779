#pragma once
// Filter texts of tables and datasets: comparisons of fields with numbers, quoted texts or NULL
// (=, <>, <, <=, >, >=, IS [NOT] NULL), joined by AND, OR and NOT, with parentheses.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kf::db {

class DataSet;

class FilterExpression {
public:
    // Raises EDatabaseError for a text outside the grammar.
    explicit FilterExpression(const QString &text);
    ~FilterExpression();

    // A row's stored value of a field, by the field's index.
    using ValueOf = std::function<QVariant(int field)>;
    bool Matches(const DataSet &dataSet, const ValueOf &valueOf) const;
    // values: one row of the dataset, in field order.
    bool Matches(const DataSet &dataSet, const QList<QVariant> &values) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
};

} // namespace kf::db
