#pragma once
// Standard controls: labels, buttons, speed buttons, check and radio buttons, radio groups, edits,
// masked edits, memos, combo boxes and list boxes, with the original's class names and the "is a"
// tree the screens test (TEdit and TMemo are TCustomEdits; a TDBEdit is a TCustomMaskEdit).

#include "platform/ui/Control.h"

#include <QImage>
#include <QRect>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kf::ui {

// Controls without a window of their own: never focused, never in the tab order.
class TGraphicControl : public Control {
public:
    TGraphicControl(Component *owner, QWidget *widget);
    const char *ClassName() const override { return "TGraphicControl"; }
    bool IsWindowed() const override { return false; }
};

// A caption. With AutoSize (a label's default) the box follows the text at the label's font, again
// whenever the caption, the font or the bounds change: a right-justified label keeps its right edge,
// a word-wrapped one its width. Without it the box stays as set and the text is cut at its edge.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(Component *owner);
    ~TLabel() override;
    const char *ClassName() const override { return "TLabel"; }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wrap);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    void SetBounds(int left, int top, int width, int height) override;
    QLabel *label() const;

protected:
    void applyCaption() override;

private:
    void adjustBounds();
    QRect m_placed; // the box as last set: a right-justified text keeps its right edge, others the left
    TAlignment m_alignment = TAlignment::taLeftJustify;
    bool m_autoSize = true;
};

class TButtonControl : public WinControl {
public:
    using WinControl::WinControl;
    const char *ClassName() const override { return "TButtonControl"; }
};

// A host builds the return form's button, edit and label (TLabel too) through their constructors and
// destructors, out of line in the library, so that its code reaches none of the bases the library keeps
// inside.
class TButton : public TButtonControl {
public:
    explicit TButton(Component *owner);
    ~TButton() override;
    const char *ClassName() const override { return "TButton"; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }
    // Sets the form's ModalResult to the button's, then runs OnClick.
    void Click() override;

protected:
    void applyCaption() override;

private:
    TModalResult m_modalResult = mrNone;
};

enum class TButtonLayout { blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom };

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(Component *owner);
    const char *ClassName() const override { return "TSpeedButton"; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    void SetGlyph(const QImage &glyph);
    void SetLayout(TButtonLayout layout);
    QToolButton *button() const;

protected:
    void applyCaption() override;

private:
    bool m_flat = false;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(Component *owner);
    const char *ClassName() const override { return "TCustomCheckBox"; }
    bool Checked() const { return m_state == TCheckBoxState::cbChecked; }
    // A change runs OnClick, as a click would.
    void SetChecked(bool checked) { SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool allow);
    QCheckBox *checkBox() const;

protected:
    void applyCaption() override;
    // The state changed (by code or by the user); data-aware boxes write their field here.
    virtual void stateChanged() {}

private:
    void syncWidget();
    TCheckBoxState m_state = TCheckBoxState::cbUnchecked;
    bool m_allowGrayed = false;
    bool m_syncing = false;
};

class TCheckBox : public TCustomCheckBox {
public:
    using TCustomCheckBox::TCustomCheckBox;
    const char *ClassName() const override { return "TCheckBox"; }
};

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(Component *owner);
    const char *ClassName() const override { return "TRadioButton"; }
    bool Checked() const;
    // Checking unchecks the other radio buttons of the same parent and runs OnClick.
    void SetChecked(bool checked);

protected:
    void applyCaption() override;

private:
    QRadioButton *radio() const;
    bool m_syncing = false;
};

// A group of radio items; ItemIndex -1 when none is chosen. A change of ItemIndex runs OnClick.
class TCustomRadioGroup : public WinControl {
public:
    explicit TCustomRadioGroup(Component *owner);
    const char *ClassName() const override { return "TCustomRadioGroup"; }
    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &items);
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);

protected:
    void applyCaption() override;
    virtual void itemIndexChanged() {}

private:
    void rebuild();
    QStringList m_items;
    std::vector<QRadioButton *> m_buttons;
    std::vector<bool> m_itemEnabled;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_syncing = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    using TCustomRadioGroup::TCustomRadioGroup;
    const char *ClassName() const override { return "TRadioGroup"; }
};

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Single-line edits (and, through TCustomMemo, multi-line ones). OnChange runs on every change of
// the text, by the user or by code.
class TCustomEdit : public WinControl {
public:
    explicit TCustomEdit(Component *owner);
    const char *ClassName() const override { return "TCustomEdit"; }

    virtual QString Text() const;
    virtual void SetText(const QString &text);
    virtual bool ReadOnly() const;
    virtual void SetReadOnly(bool readOnly);
    int MaxLength() const { return m_maxLength; }
    virtual void SetMaxLength(int length);
    virtual void SelectAll();
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase charCase) { m_charCase = charCase; }
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    TNotifyEvent OnChange;
    void KeyPress(QChar &key) override;
    bool SetTextProperty(const QString &property, const QString &value) override;

    QLineEdit *lineEdit() const;

protected:
    TCustomEdit(Component *owner, QWidget *widget);
    // The text changed; runs OnChange (user changes through the layer's dispatch).
    virtual void Change();
    void textEdited(bool byUser);
    bool m_settingText = false;

private:
    int m_maxLength = 0;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    bool m_modified = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(Component *owner);
    ~TEdit() override;
    const char *ClassName() const override { return "TEdit"; }
};

// Edits with the original's edit mask ("!99/99/9999;1;_"): the mask is turned into Qt's input mask;
// the second field says whether Text keeps the literal characters.
class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(Component *owner);
    const char *ClassName() const override { return "TCustomMaskEdit"; }
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString &mask);
    QString Text() const override;

private:
    QString m_editMask;
    bool m_saveLiterals = true;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
    const char *ClassName() const override { return "TMaskEdit"; }
};

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(Component *owner);
    const char *ClassName() const override { return "TCustomMemo"; }
    QString Text() const override;
    void SetText(const QString &text) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    void SetMaxLength(int length) override;
    void SelectAll() override;
    // False: Enter adds no line break, and a paste or a drop loses its line breaks.
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool want) { m_wantReturns = want; }
    void KeyPress(QChar &key) override;
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    void SetWordWrap(bool wrap);
    QPlainTextEdit *plainText() const;

private:
    bool m_limiting = false;
    bool m_wantReturns = true;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
    const char *ClassName() const override { return "TMemo"; }
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

// OnChange runs when the user picks an item or types; setting ItemIndex or Text by code does not.
class TCustomComboBox : public WinControl {
public:
    explicit TCustomComboBox(Component *owner);
    const char *ClassName() const override { return "TCustomComboBox"; }
    QStringList Items() const;
    void SetItems(const QStringList &items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Text() const;
    void SetText(const QString &text);
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    void SetDropDownCount(int count);
    TNotifyEvent OnChange;
    QComboBox *comboBox() const;

protected:
    virtual void Change();
    bool m_syncing = false;

private:
    TComboBoxStyle m_style = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;
    const char *ClassName() const override { return "TComboBox"; }
};

class TCustomListBox : public WinControl {
public:
    explicit TCustomListBox(Component *owner);
    const char *ClassName() const override { return "TCustomListBox"; }
    QStringList Items() const;
    void SetItems(const QStringList &items);
    void AddItem(const QString &item);
    void Clear();
    int Count() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multi);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    QListWidget *list() const;

private:
    bool m_multiSelect = false;
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
    const char *ClassName() const override { return "TListBox"; }
};

class TGroupBox : public WinControl {
public:
    explicit TGroupBox(Component *owner);
    const char *ClassName() const override { return "TGroupBox"; }
    QWidget *clientWidget() const override { return widget(); }

protected:
    void applyCaption() override;
};

} // namespace kf::ui
