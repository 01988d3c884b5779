#pragma once
// Date, currency and spin edits of the original's libraries, and the grid pack's editors
// (TcxTextEdit, TcxDateEdit, TcxSpinEdit, TcxCalcEdit, TcxCurrencyEdit, TcxMemo, TcxCheckBox,
// TcxRadioGroup, TcxComboBox) with their data-aware forms (TcxDB...).
//
// The grid pack's editors are not TCustomEdits: they keep an edit value, read-only and change
// events in their Properties. Properties.OnChange runs when the value changes by the user or by
// code, not when a bound field's value is shown. A radio group's OnClick runs when the user picks
// an item, after its change events.

#include "platform/rtl/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QVariant>

namespace kf::ui {

// A date typed as dd/mm/yyyy; Date() is 0 while the edit is empty.
class TDateEdit : public TCustomMaskEdit {
public:
    explicit TDateEdit(Component *owner);
    const char *ClassName() const override { return "TDateEdit"; }
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime date);
};

// A number with a display format while it does not have the focus.
class TCurrencyEdit : public TCustomMaskEdit {
public:
    explicit TCurrencyEdit(Component *owner);
    const char *ClassName() const override { return "TCurrencyEdit"; }
    double Value() const;
    void SetValue(double value);
    QString DisplayFormat = QStringLiteral(",0.00");
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(QChar &key) override;

private:
    double m_value = 0;
};

class TSpinEdit : public TCustomEdit {
public:
    explicit TSpinEdit(Component *owner);
    const char *ClassName() const override { return "TSpinEdit"; }
    int Value() const;
    void SetValue(int value);
    int MinValue = 0, MaxValue = 0, Increment = 1; // Min = Max = 0: no limits
    void KeyDown(Word &key, TShiftState shift) override;
    void KeyPress(QChar &key) override;
};

enum class TcxEditKind { Text, Date, Spin, Calc, Memo, CheckBox, RadioGroup, ComboBox };

struct TcxRadioGroupItem {
    QString Caption;
    QVariant Value;
    bool Enabled = true;
};

class TcxCustomEdit : public TCustomControl, public DataAwareControl {
public:
    TcxCustomEdit(Component *owner, TcxEditKind kind);
    const char *ClassName() const override { return "TcxCustomEdit"; }

    struct PropertiesType {
        TNotifyEvent OnChange;
        TNotifyEvent OnEditValueChanged;
        QString DisplayFormat = QStringLiteral(",0.00"); // calc and currency edits
        QVariant ValueChecked = QStringLiteral("S");     // check boxes
        QVariant ValueUnchecked = QStringLiteral("N");
        int MaxLength = 0;
        int Columns = 1; // radio groups: the columns their items run down, set before the items
    } Properties;

    TcxEditKind Kind() const { return m_kind; }
    QVariant EditValue() const { return m_value; }
    void SetEditValue(const QVariant &value);
    QString Text() const;
    // The editor properties' read-only.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    void SetMaxLength(int length);

    // Check boxes.
    bool Checked() const;
    void SetChecked(bool checked);
    // Radio groups and combo boxes.
    void SetItems(const std::vector<TcxRadioGroupItem> &items);
    void SetItems(const QStringList &items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    int ItemCount() const { return int(m_items.size()); }

    void DoExit() override;
    void DoEnter() override;

    QWidget *editor() const { return m_editor; }

protected:
    void applyCaption() override;
    void applyColor() override;

private:
    void buildEditor();
    void showValue();
    void userChanged(const QVariant &value);
    void changed(bool fromUser);
    // Writes a value into the bound field: no value clears it, a date edit stores a date.
    void writeField(kf::db::Field &field, const QVariant &value);
    QVariant valueOfText(const QString &text) const;
    QString textOfValue(const QVariant &value, bool focused) const;

    TcxEditKind m_kind;
    QWidget *m_editor = nullptr; // child of the control's widget
    std::vector<QWidget *> m_buttons;
    std::vector<TcxRadioGroupItem> m_items;
    QVariant m_value;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_loading = false;
};

// Each editor and its data-aware form: the same editor, bound with SetDataSource and SetDataField.
#define KF_CX_EDIT(Name, DBName, Kind)                                                                                 \
    class Name : public TcxCustomEdit {                                                                                \
    public:                                                                                                            \
        explicit Name(Component *owner) : TcxCustomEdit(owner, TcxEditKind::Kind) {}                                   \
        const char *ClassName() const override { return #Name; }                                                       \
    };                                                                                                                 \
    class DBName : public Name {                                                                                       \
    public:                                                                                                            \
        using Name::Name;                                                                                              \
        const char *ClassName() const override { return #DBName; }                                                     \
    };

KF_CX_EDIT(TcxTextEdit, TcxDBTextEdit, Text)
KF_CX_EDIT(TcxDateEdit, TcxDBDateEdit, Date)
KF_CX_EDIT(TcxSpinEdit, TcxDBSpinEdit, Spin)
KF_CX_EDIT(TcxCalcEdit, TcxDBCalcEdit, Calc)
KF_CX_EDIT(TcxCurrencyEdit, TcxDBCurrencyEdit, Calc)
KF_CX_EDIT(TcxMemo, TcxDBMemo, Memo)
KF_CX_EDIT(TcxCheckBox, TcxDBCheckBox, CheckBox)
KF_CX_EDIT(TcxRadioGroup, TcxDBRadioGroup, RadioGroup)
KF_CX_EDIT(TcxComboBox, TcxDBComboBox, ComboBox)

#undef KF_CX_EDIT

// The lookup library's data-aware date edit.
class TDBDateEdit : public DataAwareEdit<TDateEdit> {
public:
    explicit TDBDateEdit(Component *owner);
    const char *ClassName() const override { return "TDBDateEdit"; }

protected:
    void readField(const kf::db::Field *field) override;
    void writeField(kf::db::Field &field) override;
};

// A data-aware time of day ("hh:mm"): an empty edit clears the field, a typed time is stored as the
// fraction of a day.
class TDBTimeEdit : public DataAwareEdit<TCustomMaskEdit> {
public:
    explicit TDBTimeEdit(Component *owner);
    const char *ClassName() const override { return "TDBTimeEdit"; }

protected:
    void readField(const kf::db::Field *field) override;
    void writeField(kf::db::Field &field) override;
};

} // namespace kf::ui
