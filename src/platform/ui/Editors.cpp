/*
 * Implements edits for dates, times, amounts and whole numbers and an editor of several kinds,
 * converting between the typed text and a stored value. TcxCustomEdit keeps its value in m_value,
 * apart from the Qt editor: showValue draws it, and userChanged takes the user's change, writes
 * the bound field first and then runs the handlers. m_syncing marks drawing and m_loading marks
 * traffic with the field, so that neither comes back as user input. TDBDateEdit and TDBTimeEdit
 * supply the reading and writing of their field, while DataAwareEdit runs the edit cycle around
 * them.
 */
#include "platform/ui/Editors.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

// platform
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScopedFlag.h"

namespace kf::ui {

namespace {

// An unfilled date or time mask can still hold separators and spaces, so a digit, not an empty
// string, tells whether something was typed.
bool hasDigit(const QString &text) {
    for (QChar c : text)
        if (c.isDigit()) return true;
    return false;
}

} // namespace

// TDateEdit

TDateEdit::TDateEdit(Component *owner) : TCustomMaskEdit(owner) { SetEditMask(QStringLiteral("!99/99/9999;1; ")); }

rtl::TDateTime TDateEdit::Date() const {
    rtl::TDateTime date = 0;
    const QString text = Text();
    // 0 stands for no date: a text without digits or one that TryStrToDate rejects gives it, and
    // SetDate shows it as empty text.
    return hasDigit(text) && rtl::TryStrToDate(text.trimmed(), date) ? date : 0;
}

void TDateEdit::SetDate(rtl::TDateTime date) { SetText(date == 0 ? QString() : rtl::DateToStr(date)); }

// TCurrencyEdit

TCurrencyEdit::TCurrencyEdit(Component *owner) : TCustomMaskEdit(owner) {
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(0);
}

double TCurrencyEdit::Value() const { return m_value; }

void TCurrencyEdit::SetValue(double value) {
    m_value = value;
    // A focused control shows the plain number, which DoExit has to parse again; otherwise the
    // text is a formatted view of m_value.
    SetText(Focused() ? rtl::FloatToStr(value) : rtl::FormatFloat(DisplayFormat, value));
}

void TCurrencyEdit::DoEnter() {
    SetText(rtl::FloatToStr(m_value));
    TCustomMaskEdit::DoEnter();
}

void TCurrencyEdit::DoExit() {
    const QString text = rtl::Trim(Text());
    // The typed text reaches m_value at exit, so Value does not follow the typing. If StrToFloat
    // throws, m_value stays as it was and neither the base exit nor the formatting runs.
    m_value = text.isEmpty() ? 0 : rtl::StrToFloat(text);
    TCustomMaskEdit::DoExit();
    SetText(rtl::FormatFloat(DisplayFormat, m_value));
}

void TCurrencyEdit::KeyPress(QChar &key) {
    TCustomMaskEdit::KeyPress(key);
    if (!key.isNull() && key.unicode() >= 0x20 && !key.isDigit() && key != QChar(',') && key != QChar('-')) {
        app().Beep();
        key = QChar();
    }
}

// TSpinEdit

TSpinEdit::TSpinEdit(Component *owner) : TCustomEdit(owner) { SetText(QStringLiteral("0")); }

int TSpinEdit::Value() const {
    int value = 0;
    // Typed text is not clamped: with MaxValue 10 a typed 50 is returned as 50, while unreadable
    // text gives MinValue.
    return rtl::TryStrToInt(rtl::Trim(Text()), value) ? value : MinValue;
}

void TSpinEdit::SetValue(int value) {
    // Both limits at 0 mean no limits. Otherwise MinValue must not exceed MaxValue, which
    // std::clamp requires.
    if (MinValue != 0 || MaxValue != 0) value = std::clamp(value, MinValue, MaxValue);
    SetText(QString::number(value));
}

void TSpinEdit::KeyDown(Word &key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    if (key == VK_UP || key == VK_DOWN) {
        // SetValue applies the limits to the step: from 9, with a range of 0 to 10 and Increment
        // 3, Up asks for 12 and gets 10.
        SetValue(Value() + (key == VK_UP ? Increment : -Increment));
        key = 0;
    }
}

void TSpinEdit::KeyPress(QChar &key) {
    TCustomEdit::KeyPress(key);
    if (!key.isNull() && key.unicode() >= 0x20 && !key.isDigit() && key != QChar('-')) key = QChar();
}

// TcxCustomEdit

TcxCustomEdit::TcxCustomEdit(Component *owner, TcxEditKind kind)
    : TCustomControl(owner, new QWidget), DataAwareControl(widget()), m_kind(kind) {
    SetTabStop(true);
    // The editor must exist before onDataChange can run, because showValue uses m_editor.
    // onUpdateData is not set here: changes go to the field at once through writeField instead of
    // waiting in the link.
    buildEditor();
    m_link.onDataChange = [this] {
        kf::db::Field *f = m_link.Field();
        m_loading = true;
        if (!f || f->IsNull())
            m_value = QVariant();
        else if (m_kind == TcxEditKind::Date)
            m_value = f->AsDateTime();
        else
            m_value = f->AsVariant();
        showValue();
        m_loading = false;
    };
}

void TcxCustomEdit::buildEditor() {
    auto *layout = new QHBoxLayout(widget()); // owned by the widget
    layout->setContentsMargins(0, 0, 0, 0);
    switch (m_kind) {
    case TcxEditKind::Text:
    case TcxEditKind::Date:
    case TcxEditKind::Spin:
    case TcxEditKind::Calc: {
        auto *edit = new QLineEdit(widget());
        if (m_kind == TcxEditKind::Calc || m_kind == TcxEditKind::Spin)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // textEdited fires for typing but not for setText, so no m_syncing test is needed. Free
        // text is reported at each keystroke; a half-typed date or number waits for DoExit to
        // convert it.
        QObject::connect(edit, &QLineEdit::textEdited, widget(), [this](const QString &text) {
            if (m_kind == TcxEditKind::Text) userChanged(text);
        });
        m_editor = edit;
        break;
    }
    case TcxEditKind::Memo: {
        auto *memo = new QPlainTextEdit(widget());
        memo->setTabChangesFocus(true);
        // Unlike textEdited, textChanged also fires when showValue sets the text, hence the
        // m_syncing test; the check box's toggled needs it for the same reason.
        QObject::connect(memo, &QPlainTextEdit::textChanged, widget(), [this, memo] {
            if (!m_syncing) userChanged(memo->toPlainText());
        });
        m_editor = memo;
        break;
    }
    case TcxEditKind::CheckBox: {
        auto *box = new QCheckBox(widget());
        QObject::connect(box, &QCheckBox::toggled, widget(), [this](bool on) {
            if (!m_syncing) userChanged(on ? Properties.ValueChecked : Properties.ValueUnchecked);
        });
        m_editor = box;
        break;
    }
    case TcxEditKind::RadioGroup: {
        auto *group = new QGroupBox(widget());
        new QGridLayout(group); // owned by the group
        m_editor = group;
        break;
    }
    case TcxEditKind::ComboBox: {
        auto *combo = new QComboBox(widget());
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), widget(),
                         [this, combo](int) { userChanged(combo->currentText()); });
        m_editor = combo;
        break;
    }
    }
    layout->addWidget(m_editor);
    widget()->setFocusProxy(m_editor);
}

QVariant TcxCustomEdit::valueOfText(const QString &text) const {
    const QString t = rtl::Trim(text);
    // Blank text becomes an invalid variant, which writeField turns into a cleared field.
    if (t.isEmpty()) return {};
    switch (m_kind) {
    case TcxEditKind::Date: return rtl::StrToDate(t);
    case TcxEditKind::Spin: return rtl::StrToInt(t);
    case TcxEditKind::Calc: return rtl::StrToFloat(t);
    default: return text;
    }
}

QString TcxCustomEdit::textOfValue(const QVariant &value, bool focused) const {
    if (!value.isValid() || value.isNull()) return {};
    switch (m_kind) {
    case TcxEditKind::Date: return rtl::DateToStr(value.toDouble());
    case TcxEditKind::Calc:
        return focused ? rtl::FloatToStr(value.toDouble())
                       : rtl::FormatFloat(Properties.DisplayFormat, value.toDouble());
    default: return value.toString();
    }
}

void TcxCustomEdit::showValue() {
    m_syncing = true;
    switch (m_kind) {
    case TcxEditKind::Text:
    case TcxEditKind::Date:
    case TcxEditKind::Spin:
    case TcxEditKind::Calc: {
        auto *edit = static_cast<QLineEdit *>(m_editor);
        edit->setText(textOfValue(m_value, Focused()));
        // DoExit converts only modified text, so a value drawn here is not parsed and written
        // back.
        edit->setModified(false);
        break;
    }
    case TcxEditKind::Memo: static_cast<QPlainTextEdit *>(m_editor)->setPlainText(m_value.toString()); break;
    case TcxEditKind::CheckBox: static_cast<QCheckBox *>(m_editor)->setChecked(Checked()); break;
    case TcxEditKind::ComboBox: static_cast<QComboBox *>(m_editor)->setCurrentText(m_value.toString()); break;
    case TcxEditKind::RadioGroup: {
        const int index = ItemIndex();
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            auto *b = static_cast<QRadioButton *>(m_buttons[i]);
            // Qt will not uncheck the checked button of an exclusive group, so exclusiveness is
            // lifted to let index -1 clear them all.
            b->setAutoExclusive(false);
            b->setChecked(int(i) == index);
            b->setAutoExclusive(true);
        }
        break;
    }
    }
    m_syncing = false;
}

void TcxCustomEdit::changed(bool fromUser) {
    auto run = [this] {
        if (Properties.OnChange) Properties.OnChange(this);
        if (Properties.OnEditValueChanged) Properties.OnEditValueChanged(this);
    };
    // For a value set in code the handlers run directly, so their exceptions reach the caller of
    // SetEditValue.
    if (fromUser)
        dispatch(run);
    else
        run();
}

void TcxCustomEdit::userChanged(const QVariant &value) {
    if (m_syncing || m_loading) return;
    // A check box, combo or radio button has already changed on screen by now, so a refusal must
    // draw m_value again.
    if (m_readOnly) {
        showValue();
        return;
    }
    if (m_link.DataSource()) {
        kf::db::Field *f = m_link.Field();
        if (!f || !m_link.Edit()) {
            showValue();
            return;
        }
        // An emptied text clears the field too.
        const bool emptied = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        // The field is written before m_value takes the new value, so a false result from dispatch
        // can be answered by drawing m_value again.
        const bool ok = dispatch([&] { writeField(*f, emptied ? QVariant() : value); });
        if (!ok) {
            showValue();
            return;
        }
    }
    m_value = value;
    changed(true);
    // A radio group's click is the user picking an item, after the value changed.
    if (m_kind == TcxEditKind::RadioGroup) dispatch([this] { Click(); });
}

void TcxCustomEdit::SetEditValue(const QVariant &value) {
    m_value = value;
    showValue();
    // When the field is missing or Edit refuses, the control still holds and shows the new value;
    // only the field is left alone. m_readOnly is not consulted: it limits the user, not code.
    if (m_link.DataSource() && m_link.Field() && m_link.Edit()) writeField(*m_link.Field(), value);
    changed(false);
}

void TcxCustomEdit::writeField(kf::db::Field &f, const QVariant &value) {
    // While the field is being written userChanged returns at once. The flag is scoped so that a
    // throwing setter does not leave it set.
    const ScopedFlag loading(m_loading);
    if (!value.isValid() || value.isNull())
        f.Clear();
    else if (m_kind == TcxEditKind::Date)
        f.SetAsDateTime(value.toDouble());
    else
        f.SetAsVariant(value);
}

// Line edits and memos answer with what is on screen, even a date not yet converted; a radio group
// gives the chosen caption, and the other kinds give the text of m_value.
QString TcxCustomEdit::Text() const {
    if (auto *edit = qobject_cast<QLineEdit *>(m_editor)) return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor)) return memo->toPlainText();
    if (m_kind == TcxEditKind::RadioGroup) {
        const int i = ItemIndex();
        return i < 0 ? QString() : m_items[std::size_t(i)].Caption;
    }
    return m_value.toString();
}

void TcxCustomEdit::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // Only line edits and memos are made read-only in Qt; the other kinds stay clickable and
    // userChanged puts the old value back.
    if (auto *edit = qobject_cast<QLineEdit *>(m_editor)) edit->setReadOnly(readOnly);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor)) memo->setReadOnly(readOnly);
}

void TcxCustomEdit::SetMaxLength(int length) {
    Properties.MaxLength = length;
    // 32767 is QLineEdit's own default limit, so 0 or less means no special limit. For a memo the
    // length is only recorded.
    if (auto *edit = qobject_cast<QLineEdit *>(m_editor)) edit->setMaxLength(length > 0 ? length : 32767);
}

bool TcxCustomEdit::Checked() const {
    // Compared as text, so a field holding the number 1 matches a ValueChecked of "1".
    return m_value.isValid() && m_value.toString() == Properties.ValueChecked.toString();
}

void TcxCustomEdit::SetChecked(bool checked) {
    SetEditValue(checked ? Properties.ValueChecked : Properties.ValueUnchecked);
}

void TcxCustomEdit::SetItems(const std::vector<TcxRadioGroupItem> &items) {
    m_items = items;
    if (m_kind == TcxEditKind::ComboBox) {
        auto *combo = static_cast<QComboBox *>(m_editor);
        m_syncing = true;
        combo->clear();
        for (const auto &item : items) combo->addItem(item.Caption);
        m_syncing = false;
        showValue();
        return;
    }
    if (m_kind != TcxEditKind::RadioGroup) return;
    for (QWidget *b : m_buttons) delete b;
    m_buttons.clear();
    auto *group = static_cast<QGroupBox *>(m_editor);
    auto *grid = static_cast<QGridLayout *>(group->layout());
    // Items run down the first column, then the next.
    const int columns = std::max(1, Properties.Columns);
    // Rounds up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill the first column and 3 and
    // 4 the second. A later change of Columns needs SetItems again to move the buttons.
    const int rows = int((items.size() + std::size_t(columns) - 1) / std::size_t(columns));
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i].Caption, group); // the group owns it
        b->setEnabled(items[i].Enabled);
        grid->addWidget(b, int(i) % std::max(1, rows), int(i) / std::max(1, rows));
        // The button losing its check fires toggled too, so only the one switched on reports. The
        // handler keeps an index, so m_items and m_buttons must stay in the same order.
        QObject::connect(b, &QRadioButton::toggled, widget(), [this, i](bool on) {
            if (on && !m_syncing) userChanged(m_items[i].Value);
        });
        m_buttons.push_back(b);
    }
    showValue();
}

void TcxCustomEdit::SetItems(const QStringList &items) {
    std::vector<TcxRadioGroupItem> list;
    for (const QString &s : items) list.push_back({s, s, true});
    SetItems(list);
}

int TcxCustomEdit::ItemIndex() const {
    if (!m_value.isValid() || m_value.isNull()) return -1;
    // Values are compared as text, and the first match wins when two items share one.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Value.toString() == m_value.toString()) return int(i);
    return -1;
}

void TcxCustomEdit::SetItemIndex(int index) {
    // An index out of range, such as -1, sets an invalid variant, which also clears a bound field
    // that can be edited.
    SetEditValue(index >= 0 && std::size_t(index) < m_items.size() ? m_items[std::size_t(index)].Value : QVariant());
}

bool TcxCustomEdit::ItemEnabled(int index) const {
    return index >= 0 && std::size_t(index) < m_items.size() && m_items[std::size_t(index)].Enabled;
}

void TcxCustomEdit::SetItemEnabled(int index, bool enabled) {
    if (index < 0 || std::size_t(index) >= m_items.size()) return;
    m_items[std::size_t(index)].Enabled = enabled;
    // Only a radio group fills m_buttons; for a combo the flag is just remembered for ItemEnabled.
    if (std::size_t(index) < m_buttons.size()) m_buttons[std::size_t(index)]->setEnabled(enabled);
}

void TcxCustomEdit::DoEnter() {
    if (m_kind == TcxEditKind::Calc) showValue();
    TCustomControl::DoEnter();
}

void TcxCustomEdit::DoExit() {
    auto *edit = qobject_cast<QLineEdit *>(m_editor);
    if (edit && m_kind != TcxEditKind::Text && edit->isModified()) {
        QVariant value;
        try {
            value = valueOfText(edit->text());
        } catch (...) {
            // The text stays marked as modified and the base exit is skipped, so the next exit
            // tries the conversion again.
            edit->selectAll();
            throw;
        }
        edit->setModified(false);
        userChanged(value);
    }
    TCustomControl::DoExit();
    if (m_kind == TcxEditKind::Calc) showValue();
}

void TcxCustomEdit::applyCaption() {
    if (auto *box = qobject_cast<QCheckBox *>(m_editor))
        box->setText(Caption());
    else if (auto *group = qobject_cast<QGroupBox *>(m_editor))
        group->setTitle(Caption());
}

void TcxCustomEdit::applyColor() {
    if (!Color().isValid()) return;
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, Color());
    palette.setColor(QPalette::Window, Color());
    m_editor->setPalette(palette);
}

// TDBDateEdit

TDBDateEdit::TDBDateEdit(Component *owner) : DataAwareEdit(owner) {}

void TDBDateEdit::readField(const kf::db::Field *f) { SetDate(f && !f->IsNull() ? f->AsDateTime() : 0); }

void TDBDateEdit::writeField(kf::db::Field &f) {
    const QString text = Text();
    // No digits means the field is cleared. An exception from StrToDate passes up to
    // DataAwareEdit::DoExit, which selects the text and rethrows.
    if (!hasDigit(text))
        f.Clear();
    else
        f.SetAsDateTime(rtl::StrToDate(text.trimmed()));
}

// TDBTimeEdit

TDBTimeEdit::TDBTimeEdit(Component *owner) : DataAwareEdit(owner) { SetEditMask(QStringLiteral("!99:99;1; ")); }

void TDBTimeEdit::readField(const kf::db::Field *f) {
    if (!f || f->IsNull()) {
        SetText(QString());
    } else {
        const double dia = f->AsDateTime();
        // The fraction of the day is the time: 0.75 gives 64800000 ms, shown as 18:00. Subtracting
        // floor keeps the fraction positive for negative days, and the modulo turns a fraction
        // rounded up to a full day into 00:00, since QTime has no 24:00.
        const qint64 ms = qRound64((dia - std::floor(dia)) * 86400000.0) % 86400000;
        SetText(QTime::fromMSecsSinceStartOfDay(int(ms)).toString(QStringLiteral("HH:mm")));
    }
}

void TDBTimeEdit::writeField(kf::db::Field &f) {
    const QString text = Text();
    if (!hasDigit(text)) {
        f.Clear();
        return;
    }
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid()) throw rtl::EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(text.trimmed()));
    // Only the time is stored, as a fraction with day 0: 18:30 is 66600000 ms, about 0.7708.
    f.SetAsDateTime(time.msecsSinceStartOfDay() / 86400000.0);
}

} // namespace kf::ui
