/*
 * Translates an edit mask into a Qt input mask and later turns the shown text back into the text a
 * program reads. ConvertEditMask records for each shown position whether it is a literal, and
 * MaskedText relies on that map, so both must work with the same ConvertedMask.
 */
#include "platform/ui/EditMask.h"

#include <QStringList>

namespace kf::ui {

namespace {

bool isQtMeta(QChar c) {
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\;");
    return meta.contains(c);
}

void addLiteral(ConvertedMask &m, QChar c) {
    // An unescaped H or 9 would become an input slot in Qt, so a literal H is written as \H. The
    // map still gets one entry, since the backslash is not shown.
    if (isQtMeta(c)) m.inputMask += QLatin1Char('\\');
    m.inputMask += c;
    m.literal.push_back(true);
}

void addSlot(ConvertedMask &m, QChar qtChar) {
    m.inputMask += qtChar;
    m.literal.push_back(false);
}

} // namespace

ConvertedMask ConvertEditMask(const QString &editMask) {
    ConvertedMask m;
    if (editMask.isEmpty()) return m;
    // The fields are split at the last two semicolons that are not escaped.
    QString body = editMask;
    // Cutting from the right leaves the fields in mask order: "!99/99/9999;1;_" gives the tail 1
    // and _, and the body "!99/99/9999" ends up as "00/00/0000;_".
    QStringList tail;
    for (int i = 0; i < 2; ++i) {
        const int at = body.lastIndexOf(QLatin1Char(';'));
        if (at < 0 || (at > 0 && body.at(at - 1) == QLatin1Char('\\'))) break;
        tail.prepend(body.mid(at + 1));
        body.truncate(at);
    }
    if (!tail.isEmpty()) m.saveLiterals = tail.first() != QLatin1String("0");
    if (tail.size() > 1 && !tail.at(1).isEmpty()) m.blank = tail.at(1).at(0);

    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        switch (c.unicode()) {
        case '!': break;
        case '>': m.inputMask += QLatin1Char('>'); break;
        case '<':
            if (i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
                m.inputMask += QLatin1Char('!');
                ++i;
            } else {
                m.inputMask += QLatin1Char('<');
            }
            break;
        case '\\':
            if (i + 1 < body.size()) addLiteral(m, body.at(++i));
            break;
        case 'L': addSlot(m, QLatin1Char('A')); break;
        case 'l': addSlot(m, QLatin1Char('a')); break;
        case 'A': addSlot(m, QLatin1Char('N')); break;
        case 'a': addSlot(m, QLatin1Char('n')); break;
        case 'C': addSlot(m, QLatin1Char('X')); break;
        case 'c': addSlot(m, QLatin1Char('x')); break;
        // The digit codes swap: 0 is the required digit here but 9 is in Qt, and the optional
        // digit is the other one.
        case '0': addSlot(m, QLatin1Char('9')); break;
        case '9': addSlot(m, QLatin1Char('0')); break;
        case '#': addSlot(m, QLatin1Char('#')); break;
        case '_': addLiteral(m, QLatin1Char(' ')); break;
        default: addLiteral(m, c); break;
        }
    }
    m.inputMask += QLatin1Char(';');
    m.inputMask += m.blank;
    return m;
}

QString MaskedText(const ConvertedMask &mask, const QString &shown) {
    if (mask.literal.empty()) return shown;
    QString out;
    for (int i = 0; i < shown.size(); ++i) {
        const bool lit = std::size_t(i) < mask.literal.size() && mask.literal[std::size_t(i)];
        const QChar c = shown.at(i);
        if (lit) {
            if (mask.saveLiterals) out += c;
        } else if (c != mask.blank) {
            out += c;
        } else if (mask.saveLiterals) {
            // With literals saved a blank becomes a space, so later characters keep their places:
            // with blank _, "1_/02/2024" reads "1 /02/2024", and without literals "1022024".
            out += QLatin1Char(' ');
        }
    }
    return out;
}

} // namespace kf::ui
