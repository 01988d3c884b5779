/*
 * Parses a filter text once into a tree and then tests records against it. The constructor runs
 * tokenize and the Parser, so syntax errors surface there. Matches walks the tree with evaluate,
 * which fetches values through a callback by field index. Field names stay plain text in the tree
 * and are looked up in the dataset passed to each Matches call, not while parsing.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/Convert.h"

#include <vector>

namespace kf::db {

// And and Or use both children and Not only the left one. Comparisons and null tests are leaves:
// they have no children and use the operand members, a null test just the left pair.
struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare, IsNull, IsNotNull } kind;
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge } op = Op::Eq;
    std::unique_ptr<Node> left, right;
    // Operands of a comparison: a field name or a constant.
    QString leftField, rightField;
    // An operand is a constant when its field name is empty. An invalid variant in that case is
    // the word null as written in the filter.
    QVariant leftConst, rightConst;
};

namespace {

using Node = FilterExpression::Node;

// Text holds the content of a quoted string without its quotes. Keywords such as "and" have no
// kind of their own and arrive as Name.
struct Token {
    enum class Kind { Name, Number, Text, Op, LParen, RParen, End } kind;
    QString text;
};

[[noreturn]] void syntaxError(const QString &text) {
    DatabaseError(QStringLiteral("Filter expression incorrectly terminated or invalid: %1").arg(text));
}

// Splits the whole text before parsing starts. Each branch either moves i forward or raises, so
// the loop ends.
std::vector<Token> tokenize(const QString &s) {
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('(')) {
            out.push_back({Token::Kind::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == QLatin1Char(')')) {
            out.push_back({Token::Kind::RParen, QStringLiteral(")")});
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString text;
            ++i;
            while (true) {
                if (i >= n) syntaxError(s);
                if (s.at(i) == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one quote inside the string: 'it''s' yields
                    // it's. A single quote ends it, and running out of text first is an error.
                    if (i + 1 < n && s.at(i + 1) == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s.at(i++);
            }
            out.push_back({Token::Kind::Text, text});
        } else if (QStringLiteral("=<>!").contains(c)) {
            QString op(c);
            // Joins two-character operators. This also accepts pairs such as "==", which
            // parseComparison then rejects because it knows no such operator.
            if (i + 1 < n &&
                (s.at(i + 1) == QLatin1Char('=') || (c == QLatin1Char('<') && s.at(i + 1) == QLatin1Char('>'))))
                op += s.at(++i);
            ++i;
            out.push_back({Token::Kind::Op, op});
        } else if (c.isDigit() ||
                   ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i + 1 < n && s.at(i + 1).isDigit())) {
            // The first character may be a minus or a dot, so it is stepped over before the loop:
            // -12.5 becomes a single token.
            const qsizetype start = i++;
            while (i < n && (s.at(i).isDigit() || s.at(i) == QLatin1Char('.'))) ++i;
            out.push_back({Token::Kind::Number, s.mid(start, i - start)});
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            if (c == QLatin1Char('"') || c == QLatin1Char('[')) {
                const QChar close = c == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char(']');
                // Delimited names may contain spaces, as in [order no]. The delimiters are
                // dropped, and the first closing one ends the name, since there is no escape for
                // it.
                const qsizetype end = s.indexOf(close, i + 1);
                if (end < 0) syntaxError(s);
                out.push_back({Token::Kind::Name, s.mid(i + 1, end - i - 1)});
                i = end + 1;
            } else {
                // Dots are part of a name, so T.NAME is one token and is looked up in that full
                // form.
                const qsizetype start = i;
                while (i < n &&
                       (s.at(i).isLetterOrNumber() || s.at(i) == QLatin1Char('_') || s.at(i) == QLatin1Char('.')))
                    ++i;
                out.push_back({Token::Kind::Name, s.mid(start, i - start)});
            }
        } else {
            syntaxError(s);
        }
    }
    // The closing End token means the parser can look ahead without checking for the end of the
    // list.
    out.push_back({Token::Kind::End, QString()});
    return out;
}

bool isWord(const Token &t, const char *word) {
    return t.kind == Token::Kind::Name && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Recursive descent, one method per precedence level, each leaving m_pos on the first token it did
// not use. "a = 1 or b = 2 and c = 3" becomes Or(a = 1, And(b = 2, c = 3)).
class Parser {
public:
    Parser(const QString &text) : m_text(text), m_tokens(tokenize(text)) {}

    std::unique_ptr<Node> parse() {
        auto root = parseOr();
        // Without this check, "a = 1 b" would be accepted and its tail silently ignored.
        if (peek().kind != Token::Kind::End) syntaxError(m_text);
        return root;
    }

private:
    const Token &peek() const { return m_tokens[m_pos]; }
    // Wherever the parser takes a token it has not looked at, it raises on End, so m_pos cannot
    // run past the list. New callers must keep to that.
    Token take() { return m_tokens[m_pos++]; }

    std::unique_ptr<Node> binary(Node::Kind kind, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

    std::unique_ptr<Node> parseOr() {
        auto left = parseAnd();
        // The loop groups from the left: "a or b or c" becomes Or(Or(a, b), c).
        while (isWord(peek(), "or")) {
            take();
            left = binary(Node::Kind::Or, std::move(left), parseAnd());
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd() {
        auto left = parseNot();
        while (isWord(peek(), "and")) {
            take();
            left = binary(Node::Kind::And, std::move(left), parseNot());
        }
        return left;
    }

    std::unique_ptr<Node> parseNot() {
        if (isWord(peek(), "not")) {
            take();
            // Recursing here rather than into parseOr makes "not" bind tighter than "and": "not a
            // = 1 and b = 2" negates only the first comparison. It also allows a repeated "not".
            return binary(Node::Kind::Not, parseNot(), nullptr);
        }
        // Parentheses group conditions, not operands, so "(a) = 1" is a syntax error.
        if (peek().kind == Token::Kind::LParen) {
            take();
            auto inner = parseOr();
            if (take().kind != Token::Kind::RParen) syntaxError(m_text);
            return inner;
        }
        return parseComparison();
    }

    // Fills either the name or the constant. For the word null neither changes, which is what
    // evaluate later recognises as a literal null.
    void operand(QString &field, QVariant &constant) {
        const Token t = take();
        switch (t.kind) {
        case Token::Kind::Name:
            if (t.text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
                constant = QVariant();
            else
                field = t.text;
            break;
        case Token::Kind::Number: constant = t.text.toDouble(); break;
        case Token::Kind::Text: constant = t.text; break;
        default: syntaxError(m_text);
        }
    }

    std::unique_ptr<Node> parseComparison() {
        auto node = std::make_unique<Node>();
        operand(node->leftField, node->leftConst);
        if (isWord(peek(), "is")) {
            take();
            node->kind = Node::Kind::IsNull;
            if (isWord(peek(), "not")) {
                take();
                node->kind = Node::Kind::IsNotNull;
            }
            // After "is" or "is not" only the word null is accepted.
            if (!isWord(take(), "null")) syntaxError(m_text);
            return node;
        }
        const Token op = take();
        if (op.kind != Token::Kind::Op) syntaxError(m_text);
        node->kind = Node::Kind::Compare;
        if (op.text == QLatin1String("="))
            node->op = Node::Op::Eq;
        else if (op.text == QLatin1String("<>") || op.text == QLatin1String("!="))
            node->op = Node::Op::Ne;
        else if (op.text == QLatin1String("<"))
            node->op = Node::Op::Lt;
        else if (op.text == QLatin1String("<="))
            node->op = Node::Op::Le;
        else if (op.text == QLatin1String(">"))
            node->op = Node::Op::Gt;
        else if (op.text == QLatin1String(">="))
            node->op = Node::Op::Ge;
        else
            syntaxError(m_text);
        operand(node->rightField, node->rightConst);
        return node;
    }

    QString m_text;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
};

struct Operand {
    QVariant value;
    const Field *field = nullptr;
};

using ValueOf = FilterExpression::ValueOf;

// The field is returned with its value so that compare knows which type to use; for a constant the
// pointer is null.
Operand resolve(const DataSet &ds, const ValueOf &values, const QString &name, const QVariant &constant) {
    if (name.isEmpty()) return {constant, nullptr};
    const Field &f = ds.FieldByName(name);
    return {values(f.Index()), &f};
}

// Empty text counts as null, in line with Field, which stores empty text as Null.
bool isNullValue(const QVariant &v) {
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

// -1, 0, 1; a constant is read in the type of the field it meets.
int compare(const Operand &a, const Operand &b) {
    // When both sides are fields, the left one decides how they are compared.
    const Field *field = a.field ? a.field : b.field;
    QVariant x = a.value, y = b.value;
    if (field && field->DataType() != FieldType::String && field->DataType() != FieldType::Memo) {
        try {
            // Only the constant is converted; a field's value is already in stored form. A date
            // given as text thus turns into a day number before the comparison.
            if (!a.field) x = field->normalize(x);
            if (!b.field) y = field->normalize(y);
        } catch (const rtl::Exception &) {
            // A constant that cannot be converted does not stop the filtering; the two values are
            // compared as text instead.
            return x.toString().compare(y.toString());
        }
        const double dx = x.toDouble(), dy = y.toDouble();
        return dx < dy ? -1 : (dx > dy ? 1 : 0);
    }
    const int idX = x.metaType().id(), idY = y.metaType().id();
    // Reached for text fields and for two constants. Two non-strings compare as numbers; if either
    // is a string, both compare as case-sensitive text, where "10" sorts before "9".
    if (idX != QMetaType::QString && idY != QMetaType::QString) {
        const double dx = x.toDouble(), dy = y.toDouble();
        return dx < dy ? -1 : (dx > dy ? 1 : 0);
    }
    const int c = x.toString().compare(y.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool evaluate(const Node &node, const DataSet &ds, const ValueOf &values) {
    switch (node.kind) {
    // The right side is skipped when the left one decides, so its fields are not looked up for
    // that record.
    case Node::Kind::And: return evaluate(*node.left, ds, values) && evaluate(*node.right, ds, values);
    case Node::Kind::Or: return evaluate(*node.left, ds, values) || evaluate(*node.right, ds, values);
    // Negates the plain true or false result. A comparison that failed because of a null becomes
    // true: "not (x = 5)" matches a record where x is null, whereas in SQL the result stays
    // unknown.
    case Node::Kind::Not: return !evaluate(*node.left, ds, values);
    case Node::Kind::IsNull: return isNullValue(resolve(ds, values, node.leftField, node.leftConst).value);
    case Node::Kind::IsNotNull: return !isNullValue(resolve(ds, values, node.leftField, node.leftConst).value);
    case Node::Kind::Compare: break;
    }
    const Operand a = resolve(ds, values, node.leftField, node.leftConst);
    const Operand b = resolve(ds, values, node.rightField, node.rightConst);
    const bool na = isNullValue(a.value), nb = isNullValue(b.value);
    if (na || nb) {
        // "x = NULL" and "x <> NULL" test for null; any other comparison with a null value fails.
        const bool literalNull = (node.leftField.isEmpty() && !node.leftConst.isValid()) ||
                                 (node.rightField.isEmpty() && !node.rightConst.isValid());
        // Two null fields are therefore not equal under "a = b". A quoted empty string is no
        // literal null either, as its variant is valid, so "x = ''" matches nothing.
        if (!literalNull) return false;
        if (node.op == Node::Op::Eq) return na && nb;
        // The literal side is always null, so this is true when the other side has a value: for "x
        // <> null" with x = 3, na is false and nb is true.
        if (node.op == Node::Op::Ne) return na != nb;
        return false;
    }
    const int c = compare(a, b);
    switch (node.op) {
    case Node::Op::Eq: return c == 0;
    case Node::Op::Ne: return c != 0;
    case Node::Op::Lt: return c < 0;
    case Node::Op::Le: return c <= 0;
    case Node::Op::Gt: return c > 0;
    case Node::Op::Ge: return c >= 0;
    }
    return false;
}

} // namespace

// An empty or blank text raises too, since the parser meets End where it expects an operand. An
// object that exists therefore has a complete tree.
FilterExpression::FilterExpression(const QString &text) : m_root(Parser(text).parse()) {}
// Node is defined only in this file, so the destructor that frees the tree has to be defined here
// as well.
FilterExpression::~FilterExpression() = default;

bool FilterExpression::Matches(const DataSet &dataSet, const ValueOf &valueOf) const {
    return evaluate(*m_root, dataSet, valueOf);
}

bool FilterExpression::Matches(const DataSet &dataSet, const QList<QVariant> &values) const {
    // The list is indexed by field index. QList::value returns an invalid variant for an index
    // outside the list, so a missing value is treated as null.
    return evaluate(*m_root, dataSet, [&values](int field) { return values.value(field); });
}

} // namespace kf::db
