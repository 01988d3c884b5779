/*
 * Wraps Qt widgets as labels, buttons, check and radio buttons, edits, memos, combo and list
 * boxes. Each constructor makes the Qt widget, hands it to the base class and connects its
 * signals. What the user does reaches the control through dispatch, while a value set by code
 * calls the same hooks directly or, in the combo box, none. Since Qt signals both kinds of change
 * alike, flags such as m_syncing and m_settingText mark the writes made by code, and must be up
 * before the widget is touched.
 */
#include "platform/ui/StdCtrls.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
// platform
#include "platform/ui/Application.h"
#include "platform/ui/BiDiMode.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <functional>

namespace kf::ui {

namespace {

// A memo's text box. What is pasted or dropped is cut to the room the memo's maximum length leaves
// before it is laid out (a long text laid out whole and cut after froze the editor), and loses its
// line breaks where the memo takes none.
class MemoTextEdit : public QPlainTextEdit {
public:
    // The memo is still being constructed when this runs, so only the reference is kept; its
    // limits are read at each paste, and later changes to them count at once.
    explicit MemoTextEdit(const TCustomMemo &memo) : m_memo(memo) {}

protected:
    void insertFromMimeData(const QMimeData *source) override {
        // No text to cut, or nothing may be inserted: Qt's own handling decides.
        if (!source || !source->hasText() || isReadOnly()) return QPlainTextEdit::insertFromMimeData(source);
        QString text = source->text();
        if (!m_memo.WantReturns()) {
            for (QChar quebra :
                 {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
                text.remove(quebra);
        }
        // The selection is about to be replaced, so its length counts as free room. With a limit
        // of 10, a text of 8 and 3 selected, characterCount() is 9 (Qt counts a closing paragraph
        // mark), outros is 9 - 1 - 3 = 5 and cabe is 5: a paste of 9 keeps its first 5.
        QTextCursor cursor = textCursor();
        if (const int maximo = m_memo.MaxLength(); maximo > 0) {
            // The plain text's length, line breaks counted as one character each.
            const qsizetype outros =
                document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
            // The text may already be over the limit, if that was lowered later; the room is then
            // 0, not negative.
            const qsizetype cabe = std::max<qsizetype>(0, maximo - outros);
            if (text.size() > cabe) {
                text.truncate(cabe);
                // The cut may fall inside a character stored as two UTF-16 units; the lone first
                // half is dropped too.
                if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
            }
        }
        // textCursor() gave a copy, so the insertion moves only that copy; setTextCursor puts the
        // visible caret after the new text.
        cursor.insertText(text);
        setTextCursor(cursor);
        ensureCursorVisible();
    }

private:
    const TCustomMemo &m_memo;
};

Qt::Alignment qtAlignment(TAlignment a) {
    switch (a) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    // Left is also the answer for a value outside the enum, so the function returns a valid
    // alignment for every input.
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The cast is unchecked: W must be the class, or a base of it, that the control's constructor
// created.
template <class W> W *widgetAs(const Control *c) { return static_cast<W *>(c->widget()); }

// A caption as drawn: "&&" is one ampersand, a single one only marks the accelerator key.
QString withoutAccelerator(const QString &caption) {
    // "Save && E&xit" becomes "Save & Exit": at each ampersand the index moves on one, and
    // whatever follows is copied, a second ampersand included. An ampersand at the very end has
    // nothing to mark and is kept.
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The label that draws a button's caption from its right edge; null while it reads left to right.
constexpr const char *kRightToLeftCaption = "rightToLeftCaption";
// The label's presence is the only record of the button's reading direction, so BiDiMode,
// SetBiDiMode and applyCaption all ask here.
QLabel *rightToLeftCaption(const QPushButton *button) {
    return button->findChild<QLabel *>(QLatin1String(kRightToLeftCaption), Qt::FindDirectChildrenOnly);
}

// A label's widget: tells its control when its font changes (its own, or one it inherits from the
// form), so an auto-sized label follows the font its text is drawn in.
class LabelWidget : public QLabel {
public:
    // Empty until TLabel's constructor sets it, and emptied again by its destructor; changeEvent
    // tests for that.
    std::function<void()> fontChanged;

protected:
    void changeEvent(QEvent *event) override {
        // QLabel must handle the change first: it then drops the size worked out for the old font,
        // which adjustBounds would otherwise read back.
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange && fontChanged) fontChanged();
    }
};

} // namespace

TGraphicControl::TGraphicControl(Component *owner, QWidget *widget) : Control(owner, widget) {
    SetTabStop(false);
    // A click on the control must not take the focus from the edit the user is typing in.
    if (widget) widget->setFocusPolicy(Qt::NoFocus);
}

// TLabel

TLabel::TLabel(Component *owner) : TGraphicControl(owner, new LabelWidget) {
    // Gives adjustBounds a box to start from if the caption is set before SetBounds is called.
    m_placed = label()->geometry();
    label()->setAlignment(qtAlignment(m_alignment));
    static_cast<LabelWidget *>(label())->fontChanged = [this] { adjustBounds(); };
}

// The callback holds this, and the widget still exists while the base classes are destroyed; a
// font change in that time would call adjustBounds on a label already gone. The widget may also
// have gone first, hence the null test.
TLabel::~TLabel() {
    if (auto *w = static_cast<LabelWidget *>(label())) w->fontChanged = nullptr;
}

QLabel *TLabel::label() const { return widgetAs<QLabel>(this); }
void TLabel::applyCaption() {
    label()->setText(Caption());
    adjustBounds();
}
void TLabel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    label()->setAlignment(qtAlignment(alignment));
    // The alignment decides which edge stays put, so the box may have to move even though its size
    // is the same.
    adjustBounds();
}
void TLabel::SetWordWrap(bool wrap) {
    label()->setWordWrap(wrap);
    adjustBounds();
}
void TLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    if (autoSize)
        adjustBounds();
    else // the box the form placed, not the one last fitted to the text
        TGraphicControl::SetBounds(m_placed.left(), m_placed.top(), m_placed.width(), m_placed.height());
}
// m_placed is written before adjustBounds reads it. The fitted box goes to the base class's
// SetBounds and not to this one, which would record it as the placed box and call adjustBounds
// again without need.
void TLabel::SetBounds(int left, int top, int width, int height) {
    m_placed = QRect(left, top, width, height);
    TGraphicControl::SetBounds(left, top, width, height);
    adjustBounds();
}

// The box is worked out from the one the form placed, not from the last fitted one: a label placed
// before its caption or alignment is set would otherwise keep the edge of its empty box.
void TLabel::adjustBounds() {
    QLabel *l = label();
    if (!m_autoSize || !l) return;
    QSize size = l->sizeHint();
    // A wrapped text keeps the placed width and only its height follows; sizeHint() would pick a
    // width of its own.
    if (l->wordWrap()) size = QSize(m_placed.width(), l->heightForWidth(m_placed.width()));
    // Placed at 100 with a width of 80, a right-justified text 50 wide starts at 100 + 80 - 50 =
    // 130 and still ends at 180. A centred label keeps its left edge, like a left-justified one.
    const int left =
        m_alignment == TAlignment::taRightJustify ? m_placed.left() + m_placed.width() - size.width() : m_placed.left();
    const QRect fitted(left, m_placed.top(), size.width(), size.height());
    // Several setters end here with nothing to change; an equal box is not set again.
    if (fitted != l->geometry())
        TGraphicControl::SetBounds(fitted.left(), fitted.top(), fitted.width(), fitted.height());
}

// TButton

TButton::TButton(Component *owner) : TButtonControl(owner, new QPushButton) {
    QObject::connect(widgetAs<QPushButton>(this), &QPushButton::clicked, widget(),
                     [this] { dispatch([this] { Click(); }); });
}

TButton::~TButton() = default;

// With the right-to-left label present, the button's own text stays empty, or the caption would be
// drawn twice. The order matters: setText also resets the shortcut from the text it is given, so
// the accelerator has to be set after it.
void TButton::applyCaption() {
    auto *button = widgetAs<QPushButton>(this);
    QLabel *text = rightToLeftCaption(button);
    if (!text) {
        button->setText(Caption());
        return;
    }
    button->setText(QString());
    button->setShortcut(QKeySequence::mnemonic(Caption()));
    text->setText(withoutAccelerator(Caption()));
}

void SetBiDiMode(TButton &button, TBiDiMode mode) {
    auto *widget = widgetAs<QPushButton>(&button);
    QLabel *text = rightToLeftCaption(widget);
    // Nothing to do when the label's presence already matches the mode; a second label is thus
    // never made. Modes other than bdRightToLeft count as left to right.
    if ((mode == TBiDiMode::bdRightToLeft) == (text != nullptr)) return;
    if (mode == TBiDiMode::bdRightToLeft) {
        text = new QLabel(widget); // the button's widget owns it
        text->setObjectName(QLatin1String(kRightToLeftCaption));
        // The label covers the button, and clicks on it have to reach the button underneath.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Set against the right edge, the text keeps the order it is written in: read right to left,
        // the opening bracket of an amount in words and the asterisks after it would change ends.
        text->setLayoutDirection(Qt::LeftToRight);
        text->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(text);
    } else {
        // The layout goes before the label it manages. The shortcut was set by hand in
        // applyCaption, so it is cleared by hand.
        delete widget->layout();
        delete text;
        widget->setShortcut(QKeySequence());
    }
    // Passes the unchanged caption again to have it drawn in its new place; this needs SetCaption
    // to reach applyCaption even when the text is the same.
    button.SetCaption(button.Caption());
}

TBiDiMode BiDiMode(const TButton &button) {
    return rightToLeftCaption(widgetAs<QPushButton>(&button)) ? TBiDiMode::bdRightToLeft : TBiDiMode::bdLeftToRight;
}

void TButton::Click() {
    // The form gets its result before the handler runs, so a handler can still replace it, for
    // instance to keep a dialog open. A button left at mrNone writes mrNone too.
    if (Form *form = ParentForm()) form->SetModalResult(m_modalResult);
    Control::Click();
}

// TSpeedButton

TSpeedButton::TSpeedButton(Component *owner) : TGraphicControl(owner, new QToolButton) {
    button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(button(), &QToolButton::clicked, widget(), [this] { dispatch([this] { Click(); }); });
}

QToolButton *TSpeedButton::button() const { return widgetAs<QToolButton>(this); }
void TSpeedButton::applyCaption() { button()->setText(Caption()); }
void TSpeedButton::SetFlat(bool flat) {
    m_flat = flat;
    button()->setAutoRaise(flat);
}
void TSpeedButton::SetGlyph(const QImage &glyph) {
    button()->setIcon(QIcon(QPixmap::fromImage(glyph)));
    // Only the style given by the constructor is replaced: a layout chosen earlier through
    // SetLayout stays, whichever of the two is called first.
    if (button()->toolButtonStyle() == Qt::ToolButtonTextOnly)
        button()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
void TSpeedButton::SetLayout(TButtonLayout layout) {
    button()->setToolButtonStyle(layout == TButtonLayout::blGlyphTop || layout == TButtonLayout::blGlyphBottom
                                     ? Qt::ToolButtonTextUnderIcon
                                     : Qt::ToolButtonTextBesideIcon);
}

// TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(Component *owner) : TButtonControl(owner, new QCheckBox) {
    // The user's path. m_state is updated before anything is called, so both hooks read the new
    // state, and stateChanged comes before Click so that a data-aware box has written its field
    // when OnClick runs. SetState keeps the same order.
    QObject::connect(checkBox(), &QCheckBox::stateChanged, widget(), [this](int qtState) {
        if (m_syncing) return;
        m_state = qtState == Qt::Checked            ? TCheckBoxState::cbChecked
                  : qtState == Qt::PartiallyChecked ? TCheckBoxState::cbGrayed
                                                    : TCheckBoxState::cbUnchecked;
        dispatch([this] {
            stateChanged();
            Click();
        });
    });
}

QCheckBox *TCustomCheckBox::checkBox() const { return widgetAs<QCheckBox>(this); }
void TCustomCheckBox::applyCaption() { checkBox()->setText(Caption()); }

// Carries m_state to the widget. Without the flag, the signal setCheckState sends would come back
// as a user's click and run the hooks a second time.
void TCustomCheckBox::syncWidget() {
    m_syncing = true;
    checkBox()->setCheckState(m_state == TCheckBoxState::cbChecked  ? Qt::Checked
                              : m_state == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                                    : Qt::Unchecked);
    m_syncing = false;
}

void TCustomCheckBox::SetState(TCheckBoxState state) {
    // Setting the state it already has runs no OnClick.
    if (state == m_state) return;
    m_state = state;
    syncWidget();
    stateChanged();
    Click();
}

void TCustomCheckBox::SetAllowGrayed(bool allow) {
    m_allowGrayed = allow;
    checkBox()->setTristate(allow);
}

// TRadioButton

TRadioButton::TRadioButton(Component *owner) : TButtonControl(owner, new QRadioButton) {
    // Qt also signals the button that loses its mark; only the one switched on counts, so one
    // choice gives one click.
    QObject::connect(radio(), &QRadioButton::toggled, widget(), [this](bool on) {
        if (!m_syncing && on) dispatch([this] { Click(); });
    });
}

QRadioButton *TRadioButton::radio() const { return widgetAs<QRadioButton>(this); }
void TRadioButton::applyCaption() { radio()->setText(Caption()); }
bool TRadioButton::Checked() const { return radio()->isChecked(); }

// Auto-exclusion is lifted for the change because Qt refuses to uncheck the checked button of an
// exclusive set, and then no button could be left unchecked. The siblings are cleared through this
// same method with false, which goes no further, so the calls do not chase each other. Click comes
// last, when the handler can see a single checked button.
void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    m_syncing = true;
    radio()->setAutoExclusive(false);
    radio()->setChecked(checked);
    radio()->setAutoExclusive(true);
    m_syncing = false;
    if (checked) {
        if (WinControl *p = Parent())
            for (int i = 0; i < p->ControlCount(); ++i)
                if (auto *other = dynamic_cast<TRadioButton *>(p->Controls(i)); other && other != this)
                    other->SetChecked(false);
        Click();
    }
}

// TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(Component *owner) : WinControl(owner, new QGroupBox) {
    SetTabStop(true);
    new QGridLayout(widget()); // owned by the group box
}

void TCustomRadioGroup::applyCaption() { widgetAs<QGroupBox>(this)->setTitle(Caption()); }

void TCustomRadioGroup::SetItems(const QStringList &items) {
    m_items = items;
    // New items all start enabled. A chosen index that no longer exists falls back to -1 without
    // running itemIndexChanged or Click; one still in range is kept, though its text may differ.
    m_itemEnabled.assign(std::size_t(items.size()), true);
    if (m_itemIndex >= items.size()) m_itemIndex = -1;
    rebuild();
}

void TCustomRadioGroup::SetColumns(int columns) {
    // At least one column, since rebuild divides by this number.
    m_columns = std::max(1, columns);
    rebuild();
}

// Makes the buttons anew from m_items, m_itemEnabled and m_itemIndex, so these must be up to date
// first and m_itemEnabled must have one entry for each item. Afterwards m_buttons has the same
// length, which SetItemEnabled relies on.
void TCustomRadioGroup::rebuild() {
    auto *grid = static_cast<QGridLayout *>(widget()->layout());
    for (QRadioButton *b : m_buttons) delete b;
    m_buttons.clear();
    // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows,
    // so item 3 goes to row 0 of column 1 and item 4 to row 1.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new QRadioButton(m_items[i], widget()); // the group box owns it
        b->setEnabled(m_itemEnabled[std::size_t(i)]);
        // Checked before the signal is connected, so rebuilding does not pass for a choice by the
        // user.
        b->setChecked(i == m_itemIndex);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        QObject::connect(b, &QRadioButton::toggled, widget(), [this, i](bool on) {
            if (m_syncing || !on) return;
            m_itemIndex = i;
            dispatch([this] {
                itemIndexChanged();
                Click();
            });
        });
        m_buttons.push_back(b);
    }
}

void TCustomRadioGroup::SetItemIndex(int index) {
    // An index out of range clears the choice. If nothing was chosen, that is no change and no
    // handler runs.
    if (index < -1 || index >= m_items.size()) index = -1;
    if (index == m_itemIndex) return;
    m_itemIndex = index;
    m_syncing = true;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // As in TRadioButton::SetChecked, an exclusive button could not be unchecked, and index -1
        // would leave the old mark standing.
        m_buttons[i]->setAutoExclusive(false);
        m_buttons[i]->setChecked(int(i) == index);
        m_buttons[i]->setAutoExclusive(true);
    }
    m_syncing = false;
    itemIndexChanged();
    Click();
}

// An index out of range answers false.
bool TCustomRadioGroup::ItemEnabled(int index) const {
    return index >= 0 && std::size_t(index) < m_itemEnabled.size() && m_itemEnabled[std::size_t(index)];
}

void TCustomRadioGroup::SetItemEnabled(int index, bool enabled) {
    if (index < 0 || std::size_t(index) >= m_itemEnabled.size()) return;
    m_itemEnabled[std::size_t(index)] = enabled;
    m_buttons[std::size_t(index)]->setEnabled(enabled);
}

// TCustomEdit

TCustomEdit::TCustomEdit(Component *owner) : TCustomEdit(owner, new QLineEdit) {
    // Only the single-line edit is connected here; a memo comes through the other constructor and
    // connects its own signal.
    QObject::connect(lineEdit(), &QLineEdit::textChanged, widget(), [this] { textEdited(!m_settingText); });
}

TCustomEdit::TCustomEdit(Component *owner, QWidget *widget) : WinControl(owner, widget) {}

TEdit::TEdit(Component *owner) : TCustomEdit(owner) {}
TEdit::~TEdit() = default;

// Null for a memo, whose widget is a QPlainTextEdit. TCustomMemo therefore overrides the methods
// that use it unchecked.
QLineEdit *TCustomEdit::lineEdit() const { return qobject_cast<QLineEdit *>(widget()); }

// Only a change by the user marks the text as modified, and it does so before OnChange runs. A
// change by code leaves the mark as it was.
void TCustomEdit::textEdited(bool byUser) {
    if (byUser) {
        m_modified = true;
        dispatch([this] { Change(); });
    } else {
        Change();
    }
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

QString TCustomEdit::Text() const { return lineEdit()->text(); }
void TCustomEdit::SetText(const QString &text) {
    if (text == lineEdit()->text()) return;
    m_settingText = true;
    // Lowers the flag on every way out, including an exception from an OnChange handler; left up,
    // it would make later typing count as a change by code.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_settingText};
    lineEdit()->setText(text);
}
bool TCustomEdit::ReadOnly() const { return lineEdit()->isReadOnly(); }
void TCustomEdit::SetReadOnly(bool readOnly) { lineEdit()->setReadOnly(readOnly); }
void TCustomEdit::SetMaxLength(int length) {
    m_maxLength = length;
    // Zero or less means no limit of its own and gives back Qt's default of 32767. For a memo the
    // number is only stored; its text box and its textChanged handler apply it.
    if (QLineEdit *edit = lineEdit()) edit->setMaxLength(length > 0 ? length : 32767);
}
void TCustomEdit::SelectAll() { lineEdit()->selectAll(); }

void TCustomEdit::KeyPress(QChar &key) {
    // The key is changed in place, so the base class receives it already converted. Text set by
    // code does not pass here and keeps its case.
    if (m_charCase == TEditCharCase::ecUpperCase)
        key = key.toUpper();
    else if (m_charCase == TEditCharCase::ecLowerCase)
        key = key.toLower();
    WinControl::KeyPress(key);
}

bool TCustomEdit::SetTextProperty(const QString &property, const QString &value) {
    if (property.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
        // SetText is virtual, so a memo named here gets its own line break handling.
        SetText(value);
        return true;
    }
    return WinControl::SetTextProperty(property, value);
}

// TCustomMaskEdit

TCustomMaskEdit::TCustomMaskEdit(Component *owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::SetEditMask(const QString &mask) {
    m_editMask = mask;
    const ConvertedMask converted = ConvertEditMask(mask);
    m_saveLiterals = converted.saveLiterals;
    // An empty mask removes the input mask and leaves a plain edit.
    lineEdit()->setInputMask(mask.isEmpty() ? QString() : converted.inputMask);
}

QString TCustomMaskEdit::Text() const {
    if (m_editMask.isEmpty()) return TCustomEdit::Text();
    // displayText() keeps a blank for each position not filled in, so every character stays at its
    // place in the mask; QLineEdit's text() would leave the blanks out.
    return MaskedText(ConvertEditMask(m_editMask), lineEdit()->displayText());
}

// TCustomMemo

TCustomMemo::TCustomMemo(Component *owner) : TCustomEdit(owner, new MemoTextEdit(*this)) {
    // Tab moves on to the next control instead of being typed into the text.
    plainText()->setTabChangesFocus(true);
    QObject::connect(plainText(), &QPlainTextEdit::textChanged, widget(), [this] {
        // setPlainText below signals again from inside this handler; the flag ends that second
        // call, so one edit gives one Change.
        if (m_limiting) return;
        // Catches what the paste limit does not see: typing and text set by code. With a limit of
        // 5, "abcdef" becomes "abcde" and the caret, which setPlainText would leave at the start,
        // is put at position 5.
        if (MaxLength() > 0 && plainText()->toPlainText().size() > MaxLength()) {
            m_limiting = true;
            QTextCursor cursor = plainText()->textCursor();
            plainText()->setPlainText(plainText()->toPlainText().left(MaxLength()));
            cursor.setPosition(MaxLength());
            plainText()->setTextCursor(cursor);
            m_limiting = false;
        }
        if (m_settingText) {
            Change();
            return;
        }
        SetModified(true);
        dispatch([this] { Change(); });
    });
}

QPlainTextEdit *TCustomMemo::plainText() const { return static_cast<QPlainTextEdit *>(widget()); }
// Line breaks are "\n" in the widget and "\r\n" outside: "a\nb" is returned as 4 characters,
// though it counts as 3 against MaxLength.
QString TCustomMemo::Text() const {
    return plainText()->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
void TCustomMemo::SetText(const QString &text) {
    QString plain = text;
    // Converted before the comparison; otherwise the memo's own Text() set back would look like a
    // change and run OnChange.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (plain == plainText()->toPlainText()) return;
    m_settingText = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_settingText};
    plainText()->setPlainText(plain);
}
bool TCustomMemo::ReadOnly() const { return plainText()->isReadOnly(); }
void TCustomMemo::SetReadOnly(bool readOnly) { plainText()->setReadOnly(readOnly); }
// A text already longer is not cut here but at its next change.
void TCustomMemo::SetMaxLength(int length) { TCustomEdit::SetMaxLength(length); }
void TCustomMemo::SelectAll() { plainText()->selectAll(); }
void TCustomMemo::KeyPress(QChar &key) {
    TCustomEdit::KeyPress(key);
    // Cleared after the base class's call, which thus still sees the Enter.
    if (!m_wantReturns && (key == QLatin1Char('\r') || key == QLatin1Char('\n'))) key = QChar();
}
QStringList TCustomMemo::Lines() const {
    const QString text = plainText()->toPlainText();
    // Splitting an empty text would give one empty line rather than none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
void TCustomMemo::SetLines(const QStringList &lines) { SetText(lines.join(QLatin1String("\r\n"))); }
void TCustomMemo::SetWordWrap(bool wrap) {
    plainText()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// TCustomComboBox

TCustomComboBox::TCustomComboBox(Component *owner) : WinControl(owner, new QComboBox) {
    comboBox()->setEditable(true);
    // Qt sends activated only for a pick by the user, not for an index set by code.
    QObject::connect(comboBox(), QOverload<int>::of(&QComboBox::activated), widget(), [this](int) {
        if (!m_syncing) dispatch([this] { Change(); });
    });
    QObject::connect(comboBox(), &QComboBox::editTextChanged, widget(), [this](const QString &) {
        // Typing marks the line edit as modified, while text put there by code or by picking an
        // item clears the mark; a pick is thus reported once, by activated. A csDropDownList box
        // has no line edit, hence the null test.
        if (!m_syncing && comboBox()->lineEdit() && comboBox()->lineEdit()->isModified())
            dispatch([this] { Change(); });
    });
}

QComboBox *TCustomComboBox::comboBox() const { return static_cast<QComboBox *>(widget()); }

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

QStringList TCustomComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < comboBox()->count(); ++i) items << comboBox()->itemText(i);
    return items;
}

// Changing the items keeps what was typed in a csDropDown box but drops the chosen index. The -1
// is needed because Qt selects the first item when an empty box is filled.
void TCustomComboBox::SetItems(const QStringList &items) {
    m_syncing = true;
    const QString text = comboBox()->currentText();
    comboBox()->clear();
    comboBox()->addItems(items);
    comboBox()->setCurrentIndex(-1);
    if (m_style == TComboBoxStyle::csDropDown) comboBox()->setEditText(text);
    m_syncing = false;
}

int TCustomComboBox::ItemIndex() const {
    const int i = comboBox()->currentIndex();
    // Typing over a chosen item does not move Qt's index: with "Paris" chosen and "Pari" left in
    // the edit, the index still points to "Paris". The text no longer matches, so the answer is
    // -1.
    if (i >= 0 && m_style == TComboBoxStyle::csDropDown && comboBox()->currentText() != comboBox()->itemText(i))
        return -1;
    return i;
}

void TCustomComboBox::SetItemIndex(int index) {
    m_syncing = true;
    comboBox()->setCurrentIndex(index < comboBox()->count() ? index : -1);
    // A negative index also clears text that was typed and belongs to no item.
    if (index < 0 && comboBox()->isEditable()) comboBox()->setEditText(QString());
    m_syncing = false;
}

QString TCustomComboBox::Text() const { return comboBox()->currentText(); }

void TCustomComboBox::SetText(const QString &text) {
    m_syncing = true;
    // Gives -1 when no item has this text. A csDropDownList box then shows no choice, while the
    // editable one still takes the text.
    const int i = comboBox()->findText(text);
    if (m_style == TComboBoxStyle::csDropDownList)
        comboBox()->setCurrentIndex(i);
    else {
        comboBox()->setCurrentIndex(i);
        comboBox()->setEditText(text);
    }
    m_syncing = false;
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
    m_style = style;
    m_syncing = true;
    // The flag is up because switching between the styles creates or removes the line edit and may
    // change its text.
    comboBox()->setEditable(style == TComboBoxStyle::csDropDown);
    m_syncing = false;
}

void TCustomComboBox::SetDropDownCount(int count) { comboBox()->setMaxVisibleItems(count); }

// TCustomListBox

TCustomListBox::TCustomListBox(Component *owner) : WinControl(owner, new QListWidget) {
    // Comes from a mouse click on an item; SetItemIndex and SetSelected do not run Click.
    QObject::connect(list(), &QListWidget::itemClicked, widget(), [this] { dispatch([this] { Click(); }); });
}

QListWidget *TCustomListBox::list() const { return static_cast<QListWidget *>(widget()); }
QStringList TCustomListBox::Items() const {
    QStringList items;
    for (int i = 0; i < list()->count(); ++i) items << list()->item(i)->text();
    return items;
}
void TCustomListBox::SetItems(const QStringList &items) {
    // Clearing also loses the selection and the current row.
    list()->clear();
    list()->addItems(items);
}
void TCustomListBox::AddItem(const QString &item) { list()->addItem(item); }
void TCustomListBox::Clear() { list()->clear(); }
int TCustomListBox::Count() const { return list()->count(); }
int TCustomListBox::ItemIndex() const { return list()->currentRow(); }
void TCustomListBox::SetItemIndex(int index) { list()->setCurrentRow(index); }
void TCustomListBox::SetMultiSelect(bool multi) {
    m_multiSelect = multi;
    list()->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}
bool TCustomListBox::Selected(int index) const {
    const QListWidgetItem *item = list()->item(index);
    // Qt gives a null item for an index out of range, which counts as not selected; SetSelected
    // ignores such an index in the same way.
    return item && item->isSelected();
}
void TCustomListBox::SetSelected(int index, bool selected) {
    if (QListWidgetItem *item = list()->item(index)) item->setSelected(selected);
}
int TCustomListBox::SelCount() const { return int(list()->selectedItems().size()); }

// TGroupBox

TGroupBox::TGroupBox(Component *owner) : WinControl(owner, new QGroupBox) { SetTabStop(false); }
void TGroupBox::applyCaption() { static_cast<QGroupBox *>(widget())->setTitle(Caption()); }

} // namespace kf::ui
