/*
 * Binds edit controls to one field of a data source's current record. FieldDataLink carries both
 * directions: source signals call onDataChange, which makes the control show the field, and a
 * user's change goes through Edit, is marked as modified and reaches the field when UpdateRecord
 * calls onUpdateData. Two flags keep the directions apart: m_updating mutes the link's data-change
 * signals while it starts an edit or writes, and a control's m_showing or m_syncing marks changes
 * it makes to itself. Check boxes and radio groups write at once, while memos and typed combo text
 * wait for the focus to leave or for the source's updateData signal.
 */
#include "platform/ui/DBCtrls.h"

// Qt
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
// platform
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScopedFlag.h"

namespace kf::ui {

// FieldDataLink

FieldDataLink::FieldDataLink(QObject *context) : m_context(context) {}

FieldDataLink::~FieldDataLink() {
    // The handlers capture this link, but their context is a widget that may live longer, so they
    // are cut here.
    for (const auto &c : m_connections) QObject::disconnect(c);
}

void FieldDataLink::SetDataSource(kf::db::DataSource *source) {
    m_source = source;
    connectSource();
    // Shows the new source's value at once, or blanks the control when the source is null.
    if (onDataChange) onDataChange();
}

void FieldDataLink::SetFieldName(const QString &name) {
    m_fieldName = name;
    if (onDataChange) onDataChange();
}

void FieldDataLink::connectSource() {
    for (const auto &c : m_connections) QObject::disconnect(c);
    m_connections.clear();
    if (!m_source) return;
    // Without the m_updating test, the signals raised by starting an edit would show the old field
    // value over what the user has just entered.
    auto changed = [this] {
        if (!m_updating && onDataChange) onDataChange();
    };
    m_connections << QObject::connect(m_source, &kf::db::DataSource::dataSetChanged, m_context, changed);
    m_connections << QObject::connect(m_source, &kf::db::DataSource::scrolled, m_context, changed);
    m_connections << QObject::connect(m_source, &kf::db::DataSource::stateChanged, m_context, [this, changed] {
        if (onActiveChange) onActiveChange();
        changed();
    });
    m_connections << QObject::connect(m_source, &kf::db::DataSource::recordChanged, m_context,
                                      [this, changed](kf::db::Field *f) {
                                          // A null field stands for the whole record; a change to
                                          // some other field is ignored.
                                          if (!f || f == Field()) changed();
                                      });
    // Lets a control that still has the focus hand over its pending text when the source asks for
    // it.
    m_connections << QObject::connect(m_source, &kf::db::DataSource::updateData, m_context, [this] { UpdateRecord(); });
}

kf::db::DataSet *FieldDataLink::DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

kf::db::Field *FieldDataLink::Field() const {
    kf::db::DataSet *ds = DataSet();
    if (!ds || !ds->Active() || m_fieldName.isEmpty()) return nullptr;
    // Looked up by name on every call and never kept, so a reopened dataset leaves no stale
    // pointer behind.
    return ds->FindField(m_fieldName);
}

bool FieldDataLink::Active() const {
    const kf::db::DataSet *ds = DataSet();
    return ds && ds->Active();
}

bool FieldDataLink::Editing() const {
    const kf::db::DataSet *ds = DataSet();
    return ds && ds->IsEditOrInsert();
}

bool FieldDataLink::CanModify() const {
    const kf::db::Field *f = Field();
    const kf::db::DataSet *ds = DataSet();
    // A non-null field implies an active dataset, so ds needs no test of its own.
    return f && !f->ReadOnly() && ds->CanModify();
}

bool FieldDataLink::Edit() {
    if (!CanModify() || !m_source->Enabled()) return false;
    if (!Editing()) {
        const ScopedFlag updating(m_updating);
        m_source->Edit();
    }
    // The state is read again because the source may decline to start the edit; callers undo the
    // user's change or drop the key on false.
    return Editing();
}

void FieldDataLink::UpdateRecord() {
    if (!m_modified || !onUpdateData || !Field()) return;
    const ScopedFlag updating(m_updating);
    onUpdateData();
    // Cleared only after the write returns, so an exception from the field leaves the change
    // pending.
    m_modified = false;
}

// DataAwareControl

void DataAwareControl::refuseKey(QChar &key) {
    app().Beep();
    key = QChar();
}

// TDBEdit

TDBEdit::TDBEdit(Component *owner) : DataAwareEdit(owner) {}

void TDBEdit::readField(const kf::db::Field *f) {
    // With the focus the edit shows the plain value, otherwise the formatted one: 1234.5 while
    // typing might read 1,234.50 after leaving. This way the text written back is not the
    // formatted one.
    SetText(f ? (Focused() ? f->AsString() : f->DisplayText()) : QString());
}

void TDBEdit::writeField(kf::db::Field &f) { f.SetAsString(Text()); }

void TDBEdit::KeyPress(QChar &key) {
    TCustomMaskEdit::KeyPress(key);
    // Escape drops the typed text, shows the field's value again and is consumed here.
    if (key == QChar(0x1B)) {
        showField();
        SelectAll();
        key = QChar();
        return;
    }
    refuseUnlessEditing(key);
}

void TDBEdit::KeyDown(Word &key, TShiftState shift) {
    TCustomMaskEdit::KeyDown(key, shift);
    // Delete changes the text without arriving as a character in KeyPress, so the edit is started
    // here. The base runs first, and if it clears the key no edit begins.
    if (key == VK_DELETE && !m_link.Edit()) key = 0;
}

void TDBEdit::DoEnter() {
    // Pending text is left alone; only an unmodified edit switches to its editing form.
    if (!m_link.Modified() && m_link.Field()) showField();
    TCustomMaskEdit::DoEnter();
}

void TDBEdit::DoExit() {
    DataAwareEdit::DoExit();
    // Text still marked as modified after the base has run was not stored, so it stays on screen.
    if (!m_link.Modified() && m_link.Field()) {
        // Shown with the display format again once the focus has gone.
        kf::db::Field *f = m_link.Field();
        m_showing = true;
        // Uses DisplayText directly, so the result does not depend on what Focused answers during
        // the exit.
        SetText(f->DisplayText());
        m_showing = false;
    }
}

// TDBMemo

TDBMemo::TDBMemo(Component *owner) : DataAwareEdit(owner) {}

void TDBMemo::readField(const kf::db::Field *f) { SetText(f ? f->AsString() : QString()); }

void TDBMemo::writeField(kf::db::Field &f) { f.SetAsString(Text()); }

void TDBMemo::DoExit() {
    // Written before the base runs, so its exit handling finds the field up to date.
    m_link.UpdateRecord();
    TCustomMemo::DoExit();
}

// TDBText

TDBText::TDBText(Component *owner) : TLabel(owner), DataAwareControl(widget()) {
    SetAutoSize(false); // a field's text keeps the box the form gives it
    // There is no onUpdateData here, so UpdateRecord does nothing and the label never writes.
    m_link.onDataChange = [this] {
        kf::db::Field *f = m_link.Field();
        SetCaption(f ? f->DisplayText() : QString());
    };
}

// TDBCheckBox

TDBCheckBox::TDBCheckBox(Component *owner) : TCustomCheckBox(owner), DataAwareControl(widget()) {
    m_link.onDataChange = [this] { showField(); };
    m_link.onUpdateData = [this] {
        if (kf::db::Field *f = m_link.Field()) f->SetAsString(Checked() ? ValueChecked : ValueUnchecked);
    };
}

// While a data-aware box or group shows its field, its widget carries the property "showingField":
// an OnClick run then comes from the row, not from the user's choice.
void TDBCheckBox::showField() {
    kf::db::Field *f = m_link.Field();
    m_showing = true;
    widget()->setProperty("showingField", true);
    const QString value = f ? f->AsString() : QString();
    // The match ignores case: with ValueChecked "Yes", a field holding "yes" checks the box. Null
    // grays it if AllowGrayed is set, and any other value clears it.
    SetState(value.compare(ValueChecked, Qt::CaseInsensitive) == 0 ? TCheckBoxState::cbChecked
             : f && f->IsNull() && AllowGrayed()                   ? TCheckBoxState::cbGrayed
                                                                   : TCheckBoxState::cbUnchecked);
    widget()->setProperty("showingField", false);
    m_showing = false;
    m_link.Reset();
}

void TDBCheckBox::stateChanged() {
    if (m_showing) return;
    // The box has already changed by now, so a refused edit shows the field again to put it back.
    if (!m_link.Edit()) {
        m_showing = true;
        showField();
        return;
    }
    m_link.Modified_();
    m_link.UpdateRecord();
}

// TDBComboBox

TDBComboBox::TDBComboBox(Component *owner) : TCustomComboBox(owner), DataAwareControl(widget()) {
    m_link.onDataChange = [this] { showField(); };
    m_link.onUpdateData = [this] {
        if (kf::db::Field *f = m_link.Field()) f->SetAsString(Text());
    };
}

void TDBComboBox::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // Leaving read-only mode must not enable a control that is disabled for another reason.
    comboBox()->setEnabled(!readOnly && Enabled());
}

void TDBComboBox::showField() {
    kf::db::Field *f = m_link.Field();
    SetText(f ? f->AsString() : QString());
    m_link.Reset();
}

void TDBComboBox::Change() {
    if (m_readOnly || !m_link.Edit()) {
        showField();
        return;
    }
    m_link.Modified_();
    // A pick from a fixed list is final and is stored at once; in other styles the text may still
    // be half typed, so it waits for DoExit or updateData.
    if (Style() == TComboBoxStyle::csDropDownList) m_link.UpdateRecord();
    TCustomComboBox::Change();
}

void TDBComboBox::DoExit() {
    m_link.UpdateRecord();
    TCustomComboBox::DoExit();
}

// TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(Component *owner) : TCustomRadioGroup(owner), DataAwareControl(widget()) {
    m_link.onDataChange = [this] { showField(); };
    m_link.onUpdateData = [this] {
        if (kf::db::Field *f = m_link.Field()) {
            // No choice is stored as null, not as an empty string.
            if (ItemIndex() < 0)
                f->Clear();
            else
                f->SetAsString(Value());
        }
    };
}

QString TDBRadioGroup::valueOf(int index) const {
    if (index < 0 || index >= Items().size()) return {};
    // Values may be shorter than Items: with items Open, Closed, Held and values O, C, index 1
    // gives C and index 2 gives Held.
    return index < Values.size() ? Values[index] : Items()[index];
}

QString TDBRadioGroup::Value() const { return valueOf(ItemIndex()); }

void TDBRadioGroup::showField() {
    kf::db::Field *f = m_link.Field();
    const QString value = f && !f->IsNull() ? f->AsString() : QString();
    int index = -1;
    // A null or empty value selects nothing. If two items share a value, the first one wins.
    for (int i = 0; !value.isEmpty() && i < Items().size(); ++i)
        if (valueOf(i) == value) {
            index = i;
            break;
        }
    m_showing = true;
    widget()->setProperty("showingField", true);
    SetItemIndex(index);
    widget()->setProperty("showingField", false);
    m_showing = false;
    m_link.Reset();
}

void TDBRadioGroup::itemIndexChanged() {
    if (m_showing) return;
    if (m_readOnly || !m_link.Edit()) {
        showField();
        return;
    }
    m_link.Modified_();
    m_link.UpdateRecord();
}

// TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(Component *owner) : WinControl(owner, new QComboBox), DataAwareControl(widget()) {
    // No onUpdateData is set: a choice goes straight to the field through SetKeyValue.
    m_link.onDataChange = [this] { showField(); };
    QObject::connect(comboBox(), QOverload<int>::of(&QComboBox::activated), widget(), [this](int row) {
        if (!m_syncing) dispatch([this, row] { SelectIndex(row); });
    });
}

QComboBox *TDBLookupComboBox::comboBox() const { return static_cast<QComboBox *>(widget()); }

void TDBLookupComboBox::SetListSource(kf::db::DataSource *source) {
    m_listSource = source;
    if (source) {
        QObject::connect(source, &kf::db::DataSource::dataSetChanged, widget(), [this] { ReloadList(); });
        QObject::connect(source, &kf::db::DataSource::stateChanged, widget(), [this] { ReloadList(); });
    }
    ReloadList();
}

void TDBLookupComboBox::ReloadList() {
    // Held while the rows are rebuilt, so that changes to the box are not taken for a user's
    // choice.
    m_syncing = true;
    comboBox()->clear();
    m_keys.clear();
    kf::db::DataSet *ds = m_listSource ? m_listSource->DataSet() : nullptr;
    kf::db::Field *key = ds && ds->Active() ? ds->FindField(KeyField) : nullptr;
    kf::db::Field *shown = ds && ds->Active() ? ds->FindField(ListField) : nullptr;
    if (key && shown) {
        for (int row = 0; row < ds->RecordCount(); ++row) {
            // Keys and rows are added in pairs, so a row number in the box is also its index in
            // m_keys.
            m_keys << ds->valueAt(row, key->Index());
            comboBox()->addItem(ds->displayTextAt(row, shown->Index()));
        }
    }
    m_syncing = false;
    showField();
}

void TDBLookupComboBox::showField() {
    // Without a bound field the last key stays, so the control also works unbound and finds its
    // row again after a reload.
    if (kf::db::Field *f = m_link.Field()) m_keyValue = f->AsVariant();
    int index = -1;
    for (int i = 0; i < m_keys.size(); ++i)
        if (!m_keyValue.isNull() && m_keys[i].toString() == m_keyValue.toString()) index = i;
    m_syncing = true;
    comboBox()->setCurrentIndex(index);
    m_syncing = false;
}

void TDBLookupComboBox::SetKeyValue(const QVariant &key) {
    if (kf::db::Field *f = m_link.Field()) {
        // When bound, a refused edit leaves both the field and m_keyValue as they were.
        if (!m_link.Edit()) return;
        f->SetAsVariant(key);
    }
    m_keyValue = key;
    // Reads the key back from a bound field, so m_keyValue ends up with the value the field
    // actually holds.
    showField();
}

QString TDBLookupComboBox::Text() const { return comboBox()->currentText(); }

void TDBLookupComboBox::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    comboBox()->setEnabled(!readOnly && Enabled());
}

void TDBLookupComboBox::SelectIndex(int listRow) {
    if (m_readOnly || listRow < 0 || listRow >= m_keys.size()) {
        showField();
        return;
    }
    SetKeyValue(m_keys[listRow]);
    // Runs after the key is set, so OnClick sees the new value.
    Click();
}

} // namespace kf::ui
