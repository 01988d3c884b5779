/*
 * Converts shortcuts between number and text, keeps the tree of menu items and shows it as a Qt
 * menu. A shortcut searches the tree and clicks the item it finds; a popup runs its handler first
 * and then builds a new QMenu from the tree, so the handler's changes show. Both ways end in
 * Click, called through the application's Dispatch, and Click checks again that the item is
 * enabled.
 */
#include "platform/ui/Menus.h"

// Qt
#include <QAction>
#include <QMenu>
// platform
#include "platform/ui/Application.h"

#include <algorithm>

namespace kf::ui {

// The key keeps its low 12 bits, the same mask ShortCutToText uses to get it back, and the
// modifiers are or-ed in as flags.
TShortCut ShortCut(Word key, TShiftState shift) {
    TShortCut sc = key & 0x0FFF;
    if (shift & ssShift) sc |= scShift;
    if (shift & ssCtrl) sc |= scCtrl;
    if (shift & ssAlt) sc |= scAlt;
    return sc;
}

namespace {

struct KeyName {
    Word key;
    const char *name;
};

// These names serve both directions: TextToShortCut finds a key by comparing with what keyName
// returns, so a name changed here changes the accepted text too.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},    {VK_HOME, "Home"},    {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},  {VK_INSERT, "Ins"},   {VK_DELETE, "Del"},
};

QString keyName(Word key) {
    for (const KeyName &k : kKeyNames)
        if (k.key == key) return QString::fromLatin1(k.name);
    // Function keys are numbered from VK_F1: VK_F1 + 2 gives "F3". Digits and capital letters have
    // their character code as key code, so the key itself is the text. Other keys give an empty
    // name, which ShortCutToText turns into an empty text.
    if (key >= VK_F1 && key <= VK_F12) return QStringLiteral("F%1").arg(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return QString(QChar(key));
    return {};
}

} // namespace

QString ShortCutToText(TShortCut shortCut) {
    const QString name = keyName(Word(shortCut & 0x0FFF));
    if (name.isEmpty()) return {};
    QString text;
    if (shortCut & scShift) text += QLatin1String("Shift+");
    if (shortCut & scCtrl) text += QLatin1String("Ctrl+");
    if (shortCut & scAlt) text += QLatin1String("Alt+");
    return text + name;
}

TShortCut TextToShortCut(const QString &text) {
    QString rest = text;
    TShortCut mods = 0;
    const std::pair<const char *, TShortCut> prefixes[] = {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}};
    // Repeats until a pass strips nothing, so the modifiers may come in any order. "ctrl+shift+s"
    // loses "ctrl+" in the first pass and "shift+" in the second; the third finds nothing and
    // leaves "s".
    for (bool found = true; found;) {
        found = false;
        for (const auto &[prefix, flag] : prefixes)
            if (rest.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
                mods |= flag;
                rest = rest.mid(int(qstrlen(prefix)));
                found = true;
            }
    }
    // Searches the key codes by name, ignoring case, so it accepts the names ShortCutToText
    // writes. Text that matches no key gives 0, which means no shortcut.
    for (Word key = 1; key < 0x100; ++key) {
        const QString name = keyName(key);
        if (!name.isEmpty() && name.compare(rest, Qt::CaseInsensitive) == 0) return TShortCut(key | mods);
    }
    return 0;
}

// TMenuItem

TMenuItem::TMenuItem(Component *owner) : Component(owner) {}

// Unlinks both ways: the parent forgets this item, and the children forget their parent, so a
// child destroyed later does not call Remove on a dead item. The children are not deleted.
TMenuItem::~TMenuItem() {
    if (m_parent) m_parent->Remove(this);
    for (TMenuItem *item : m_items) item->m_parent = nullptr;
}

void TMenuItem::Add(TMenuItem *item) {
    // An item has one parent at a time. This must come before the new link is set, because Remove
    // clears m_parent. Adding an item again to the same parent moves it to the end.
    if (item->m_parent) item->m_parent->Remove(item);
    item->m_parent = this;
    m_items.push_back(item);
}

// The item must be a child of this one, as its parent link is cleared without a look at the list.
void TMenuItem::Remove(TMenuItem *item) {
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    item->m_parent = nullptr;
}

void TMenuItem::Click() {
    if (m_enabled && OnClick) OnClick(this);
}

TMenuItem *TMenuItem::FindShortCut(TShortCut shortCut) {
    for (TMenuItem *item : m_items) {
        // Depth first, an item before its own sub-items. A disabled item hides its whole branch
        // from the search, while an invisible one still answers to its shortcut.
        if (item->m_shortCut == shortCut && item->m_enabled) return item;
        if (item->m_enabled)
            if (TMenuItem *found = item->FindShortCut(shortCut)) return found;
    }
    return nullptr;
}

bool TMenuItem::SetTextProperty(const QString &property, const QString &value) {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0)
        m_caption = value;
    else if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0)
        m_hint = value;
    else
        return false;
    return true;
}

// TPopupMenu

TPopupMenu::TPopupMenu(Component *owner) : Component(owner), m_items(std::make_unique<TMenuItem>(nullptr)) {}

TMenuItem *TPopupMenu::AddItem(const QString &name, const QString &caption, TShortCut shortCut) {
    // A menu without an owner owns the item itself, so there is a component to free it either way.
    auto *item = new TMenuItem(Owner() ? Owner() : this);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    m_items->Add(item);
    return item;
}

bool TPopupMenu::IsShortCut(TShortCut shortCut) {
    // 0 is also the value of items without a shortcut, so searching for it would click the first
    // enabled one of them.
    if (shortCut == 0) return false;
    TMenuItem *item = m_items->FindShortCut(shortCut);
    if (!item) return false;
    app().Dispatch(item, [item] { item->Click(); });
    return true;
}

namespace {

void fillMenu(QMenu *menu, TMenuItem *parent) {
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem *item = parent->Items(i);
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString text = item->Caption();
        const QString sc = ShortCutToText(item->ShortCut());
        // Qt shows what follows the tab in the shortcut column. It is display only: the action
        // gets no shortcut of its own, and the keys come in through IsShortCut.
        if (!sc.isEmpty()) text += QLatin1Char('\t') + sc;
        // An item with sub-items only opens them; its OnClick is not connected here.
        if (item->Count() > 0) {
            QMenu *sub = menu->addMenu(text);
            sub->setEnabled(item->Enabled());
            fillMenu(sub, item);
            continue;
        }
        QAction *action = menu->addAction(text);
        action->setEnabled(item->Enabled());
        // Must come before setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        // The item may be destroyed before the action fires; the pointer is then null and the
        // click is dropped.
        QPointer<TMenuItem> guard(item);
        QObject::connect(action, &QAction::triggered, action, [guard] {
            if (guard) app().Dispatch(guard, [guard] { guard->Click(); });
        });
    }
}

} // namespace

void TPopupMenu::Popup(const QPoint &screenPos) {
    // When Dispatch returns false for the handler, the menu is not shown.
    if (OnPopup && !app().Dispatch(this, [this] { OnPopup(this); })) return;
    QMenu menu;
    fillMenu(&menu, m_items.get());
    menu.exec(screenPos);
}

} // namespace kf::ui
