/*
 * Edits a number as plain text and derives the value from that text whenever it is asked for, so
 * no separate number can drift away from what is shown. While the control has the focus the raw
 * text is painted and KeyPress guards each key; without the focus the formatted value is painted
 * over the same text. Entering rewrites the text to the set number of decimals, and leaving checks
 * the range and aborts the exit if the value is outside it.
 */
#include "foundation/NumEdit.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

// Qt
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kf::foundation {

namespace {

// Read from the settings on each call, so a change of the separator takes effect at once.
QChar decimalSeparator() { return rtl::formatSettings().DecimalSeparator; }

// The edit window: the standard painting while focused, the formatted value otherwise; a click that
// brings the focus selects the whole text.
class NumLineEdit : public QLineEdit {
public:
    std::function<QString()> displayText;

protected:
    void paintEvent(QPaintEvent *event) override {
        // Without a displayText function the control paints like any line edit.
        if (hasFocus() || !displayText) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        QRect area = rect();
        painter.fillRect(area, palette().color(QPalette::Base));
        if (hasFrame()) {
            painter.setPen(palette().color(QPalette::WindowText));
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width
            // and height, so it is made smaller to stay inside the widget.
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            area.adjust(1, 1, -1, -1);
        }
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QMargins margins = textMargins();
        const int margin = 1 + margins.left();
        const QString text = displayText();
        const int width = fontMetrics().horizontalAdvance(text);
        int x = area.left() + margin;
        if (alignment() & Qt::AlignRight)
            x = area.right() - width - margin - 1;
        else if (alignment() & Qt::AlignHCenter)
            x = (area.left() + area.right() - width) / 2;
        painter.setClipRect(area);
        // drawText takes the baseline, so the line is centred by its height and the ascent is
        // added.
        const int y = area.top() + (area.height() - fontMetrics().height()) / 2 + fontMetrics().ascent();
        painter.drawText(x, y, text);
    }
    void mousePressEvent(QMouseEvent *event) override {
        const bool hadFocus = hasFocus();
        QLineEdit::mousePressEvent(event);
        if (!hadFocus && event->button() == Qt::LeftButton) selectAll();
    }
};

Qt::Alignment qtAlignment(ui::TAlignment alignment) {
    switch (alignment) {
    case ui::TAlignment::taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::TAlignment::taRightJustify: break;
    }
    // Serves right alignment and any value outside the enumeration.
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

TNumEdit::TNumEdit(ui::Component *owner) : TCustomEdit(owner, new NumLineEdit) {
    auto *edit = static_cast<NumLineEdit *>(lineEdit());
    edit->displayText = [this] { return DisplayText(); };
    edit->setAlignment(qtAlignment(m_alignment));
    // textChanged is used because Qt's own textEdited signal is not sent for setText; this way the
    // texts KeyPress writes are reported as well.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { textEdited(!m_settingText); });
    SetValue(0);
}

void TNumEdit::SetAlignment(ui::TAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    lineEdit()->setAlignment(qtAlignment(alignment));
    if (Focused()) SelectAll();
}

void TNumEdit::SetDecimals(int decimals) {
    // The value is read before the decimals change and written back after, which rounds it: 1.26
    // with one decimal becomes 1.3, and going back to two gives 1.30.
    const double value = Value();
    m_decimals = std::clamp(decimals, 0, 255);
    SetValue(value);
}

void TNumEdit::SetShowSeparator(bool show) {
    if (show == m_showSeparator) return;
    m_showSeparator = show;
    lineEdit()->update();
}

double TNumEdit::ParseValue(const QString &text) {
    const QChar separator = decimalSeparator();
    QString number = QStringLiteral("0");
    bool hasSeparator = false;
    for (QChar c : text) {
        if (c == separator && !hasSeparator) {
            number += QLatin1Char('.');
            hasSeparator = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        }
    }
    double value = number.toDouble();
    // A minus counts only as the first character, and one standing alone gives 0.
    if (number != QLatin1String("0") && text.startsWith(QLatin1Char('-'))) value = -value;
    return value;
}

double TNumEdit::Value() const {
    const QString text = Text();
    // A text equal to the control's name is no input; without this test a name such as "NumEdit1"
    // would read as 1.
    if (text == Name()) return 0;
    return ParseValue(text);
}

QString TNumEdit::fixedText(double value, bool separators) const {
    QString mask = separators ? QStringLiteral("#,##0") : QStringLiteral("0");
    // The mask is written with a comma and a dot whatever the local separators are: two decimals
    // with grouping give "#,##0.00".
    if (m_decimals > 0) mask += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    return rtl::FormatFloat(mask, value);
}

void TNumEdit::SetValue(double value) {
    SetText(fixedText(value, false));
    if (Focused()) SelectAll();
    lineEdit()->update();
}

QString TNumEdit::DisplayText() const { return fixedText(Value(), m_showSeparator); }

void TNumEdit::Beep() { QApplication::beep(); }

// A key set to null is swallowed; one left as it is goes on to the edit, which then inserts it or
// acts on it. The branches below therefore prepare the text and caret for a key that is still to
// come.
void TNumEdit::KeyPress(QChar &key) {
    TCustomEdit::KeyPress(key);
    if (key.isNull()) return;
    const QChar separator = decimalSeparator();
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) key = separator;
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    const bool accepted = digit || key == separator || key == QLatin1Char('-') || key == QChar(8) || key == QChar(3) ||
                          key == QChar(24) || key == QChar(22);
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    const bool selected = edit->hasSelectedText();
    const bool allSelected = selected && edit->selectedText() == text && !text.isEmpty();
    auto refuse = [&] {
        key = QChar();
        Beep();
    };
    if (!accepted || (m_decimals == 0 && key == separator)) {
        refuse();
        return;
    }
    // Nothing goes in front of the sign.
    if (Value() < 0 && caret == 0 && !selected && key != QLatin1Char('-')) {
        refuse();
        return;
    }
    if (key == QLatin1Char('-')) {
        // With the whole text selected the minus passes through and replaces it, to begin a new
        // negative number.
        if (allSelected) return;
        key = QChar();
        const double value = Value();
        // Otherwise the minus switches the sign and the caret keeps its place among the digits:
        // "12" with the caret at 1 becomes "-12" with the caret at 2. At 0 nothing changes.
        if (value > 0) {
            edit->setText(QLatin1Char('-') + text);
            edit->setCursorPosition(caret + 1);
        } else if (value < 0) {
            edit->setText(text.mid(1));
            edit->setCursorPosition(std::max(0, caret - 1));
        }
        return;
    }
    const int separatorAt = text.indexOf(separator);
    if (key == separator) {
        if (separatorAt >= 0) {
            if (!allSelected) {
                // A second separator is not inserted; the caret jumps behind the one already
                // there.
                key = QChar();
                edit->deselect();
                edit->setCursorPosition(separatorAt + 1);
            }
        } else if (text.size() - caret > m_decimals) {
            // Cuts the digits that would be too many decimals: with two decimals, "12345" and the
            // caret at 2 becomes "1234", and the separator then makes "12,34".
            edit->setText(text.left(caret + m_decimals));
            edit->setCursorPosition(caret);
        }
        return;
    }
    if (digit && separatorAt >= 0 && caret > separatorAt && !selected && text.size() - separatorAt - 1 >= m_decimals) {
        if (caret < text.size()) {
            // With the decimals full, a digit typed among them pushes out the last one: 9 behind
            // the comma of "1,25" gives "1,92". At the end of the text there is nothing to push
            // out, so the key is refused.
            edit->setText(text.left(text.size() - 1));
            edit->setCursorPosition(caret);
        } else {
            refuse();
        }
    }
}

void TNumEdit::DoEnter() {
    // The text is rewritten before the inherited method runs, and the selection comes last because
    // setting the text would drop it.
    SetText(fixedText(Value(), false));
    TCustomEdit::DoEnter();
    SelectAll();
}

bool TNumEdit::inRange() const {
    // Both limits at 0 mean no range. With just MaxValue set, the 0 in MinValue does count and
    // keeps negative values out.
    if (MaxValue == 0 && MinValue == 0) return true;
    const double value = Value();
    return !(value > MaxValue) && !(value < MinValue);
}

// The inherited exit runs only for a value in range. Otherwise OnOutOfRange, or a beep without it,
// tells the user, and the text is selected for retyping.
void TNumEdit::DoExit() {
    if (inRange()) {
        lineEdit()->update();
        TCustomEdit::DoExit();
        return;
    }
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        Beep();
    SelectAll();
    // The form keeps the focus on a control whose exit aborts.
    rtl::Abort();
}

} // namespace kf::foundation
