#pragma once
// Data-aware controls: each shows one field of its data source's current record and writes what
// the user typed back into it (on exit, and before the dataset posts). Typing puts the dataset in
// edit state when the data source allows it.

#include "platform/ui/StdCtrls.h"

#include <QPointer>
#include <QVariant>
#include <type_traits>

namespace kf::db {
class DataSource;
class DataSet;
class Field;
} // namespace kf::db

namespace kf::ui {

// The link of one control to one field.
class FieldDataLink {
public:
    explicit FieldDataLink(QObject *context);
    ~FieldDataLink();
    FieldDataLink(const FieldDataLink &) = delete;
    FieldDataLink &operator=(const FieldDataLink &) = delete;

    kf::db::DataSource *DataSource() const { return m_source; }
    void SetDataSource(kf::db::DataSource *source);
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &name);
    // The field on the open dataset; nullptr when closed or missing.
    kf::db::Field *Field() const;
    kf::db::DataSet *DataSet() const;
    bool Active() const;
    bool Editing() const;
    bool CanModify() const;
    // Puts the dataset in edit state for a keystroke; false when the field cannot be changed.
    bool Edit();
    bool Modified() const { return m_modified; }
    void Modified_() { m_modified = true; }
    void Reset() { m_modified = false; }
    // Writes the control's pending value (through onUpdateData) when it was modified.
    void UpdateRecord();

    std::function<void()> onDataChange;   // the control shows the field again
    std::function<void()> onUpdateData;   // the control writes its value into the field
    std::function<void()> onActiveChange; // the dataset opened, closed or changed state

private:
    void connectSource();
    QObject *m_context;
    QPointer<kf::db::DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
    bool m_modified = false;
    bool m_updating = false;
};

// What every data-aware control has: its link to one field and the properties that set it.
class DataAwareControl {
public:
    kf::db::DataSource *DataSource() const { return m_link.DataSource(); }
    void SetDataSource(kf::db::DataSource *source) { m_link.SetDataSource(source); }
    QString DataField() const { return m_link.FieldName(); }
    void SetDataField(const QString &name) { m_link.SetFieldName(name); }
    kf::db::Field *Field() const { return m_link.Field(); }
    FieldDataLink &dataLink() { return m_link; }

protected:
    // context: the control's widget, which the link's connections live with.
    explicit DataAwareControl(QObject *context) : m_link(context) {}
    // A key the control does not take while its field cannot change: a beep, and the key is dropped.
    static void refuseKey(QChar &key);
    ~DataAwareControl() = default;
    DataAwareControl(const DataAwareControl &) = delete;
    DataAwareControl &operator=(const DataAwareControl &) = delete;

    FieldDataLink m_link;
};

// The edit cycle of a data-aware edit or memo over Base (TCustomEdit or a kind of it): the control
// shows its field whenever the record changes, a change the user makes marks the link modified, a
// typed key is refused while the dataset cannot edit, and leaving writes the text back (a text the
// field refuses keeps the focus, selected). A control says only how it reads and writes its field.
template <class Base> class DataAwareEdit : public Base, public DataAwareControl {
public:
    void DoExit() override {
        try {
            m_link.UpdateRecord();
        } catch (...) {
            this->SelectAll();
            throw;
        }
        Base::DoExit();
    }
    void KeyPress(QChar &key) override {
        Base::KeyPress(key);
        refuseUnlessEditing(key);
    }

protected:
    explicit DataAwareEdit(Component *owner) : Base(owner), DataAwareControl(this->widget()) {
        m_link.onDataChange = [this] { showField(); };
        m_link.onUpdateData = [this] {
            if (kf::db::Field *f = m_link.Field()) writeField(*f);
        };
    }

    // Shows the field (nullptr without one) as the control's text.
    virtual void readField(const kf::db::Field *field) = 0;
    // Writes the control's text into its field.
    virtual void writeField(kf::db::Field &field) = 0;

    void Change() override {
        if (!m_showing) m_link.Modified_();
        Base::Change();
    }
    // Shows the field again: nothing typed is pending any more.
    void showField() {
        const kf::db::Field *f = m_link.Field();
        m_showing = true;
        readField(f);
        m_showing = false;
        m_link.Reset();
    }
    // A key that types into the text (a memo's Enter too) beeps and is dropped when the dataset
    // cannot be put in edit state.
    void refuseUnlessEditing(QChar &key) {
        const bool types =
            key.unicode() >= 0x20 || key == QChar('\b') || (std::is_base_of_v<TCustomMemo, Base> && key == QChar('\r'));
        if (!key.isNull() && types && !m_link.Edit()) refuseKey(key);
    }

    bool m_showing = false; // the control is showing its field, not taking the user's change
};

// Edit bound to a field. Leaving it writes the text; a text the field refuses keeps the focus.
class TDBEdit : public DataAwareEdit<TCustomMaskEdit> {
public:
    explicit TDBEdit(Component *owner);
    const char *ClassName() const override { return "TDBEdit"; }
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(QChar &key) override;
    void KeyDown(Word &key, TShiftState shift) override;

protected:
    void readField(const kf::db::Field *field) override;
    void writeField(kf::db::Field &field) override;
};

class TDBMemo : public DataAwareEdit<TCustomMemo> {
public:
    explicit TDBMemo(Component *owner);
    const char *ClassName() const override { return "TDBMemo"; }
    // Leaving writes the text; unlike an edit, a memo leaves a text the field refuses unselected.
    void DoExit() override;

protected:
    void readField(const kf::db::Field *field) override;
    void writeField(kf::db::Field &field) override;
};

// Read-only text of a field. Not auto-sized: the text keeps the box the form gives it.
class TDBText : public TLabel, public DataAwareControl {
public:
    explicit TDBText(Component *owner);
    const char *ClassName() const override { return "TDBText"; }
};

// Check box bound to a field: ValueChecked / ValueUnchecked are the stored texts ("S"/"N", "1"/"0").
class TDBCheckBox : public TCustomCheckBox, public DataAwareControl {
public:
    explicit TDBCheckBox(Component *owner);
    const char *ClassName() const override { return "TDBCheckBox"; }
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");

protected:
    void stateChanged() override;

private:
    void showField();
    bool m_showing = false;
};

// Fixed-item list bound to a field: the chosen item's text is written into the field.
class TDBComboBox : public TCustomComboBox, public DataAwareControl {
public:
    explicit TDBComboBox(Component *owner);
    const char *ClassName() const override { return "TDBComboBox"; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    void DoExit() override;

protected:
    void Change() override;

private:
    void showField();
    bool m_readOnly = false;
};

// Radio group bound to a field: the chosen item stores its entry of Values (its caption when Values
// has no entry for it); a field value found in no entry chooses no item.
class TDBRadioGroup : public TCustomRadioGroup, public DataAwareControl {
public:
    explicit TDBRadioGroup(Component *owner);
    const char *ClassName() const override { return "TDBRadioGroup"; }
    QStringList Values;
    // The stored value of the chosen item; empty without one.
    QString Value() const;
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    void itemIndexChanged() override;

private:
    QString valueOf(int index) const;
    void showField();
    bool m_showing = false;
    bool m_readOnly = false;
};

// Lookup list: shows ListField of the ListSource row whose KeyField equals the bound field, and
// writes the chosen row's key into the field.
class TDBLookupComboBox : public WinControl, public DataAwareControl {
public:
    explicit TDBLookupComboBox(Component *owner);
    const char *ClassName() const override { return "TDBLookupComboBox"; }
    void SetListSource(kf::db::DataSource *source);
    QString KeyField, ListField;
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    QVariant KeyValue() const { return m_keyValue; }
    // Sets the key (without a bound field, the control holds the key itself).
    void SetKeyValue(const QVariant &key);
    QString Text() const;
    // Picks a row of the list as the user does (writes the field, runs OnClick).
    void SelectIndex(int listRow);
    // Reloads the list's rows from ListSource.
    void ReloadList();
    QComboBox *comboBox() const;

private:
    void showField();
    QPointer<kf::db::DataSource> m_listSource;
    QVariantList m_keys;
    QVariant m_keyValue;
    bool m_readOnly = false;
    bool m_syncing = false;
};

} // namespace kf::ui
