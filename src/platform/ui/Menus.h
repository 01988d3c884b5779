#pragma once
// Popup menus and their items. A menu's shortcuts act while the focus is on the control the menu
// belongs to or inside it (the form's menu serves the whole form; the innermost menu wins).

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

#include <QPoint>
#include <memory>
#include <vector>

namespace kf::ui {

class TMenuItem : public Component {
public:
    explicit TMenuItem(Component *owner);
    ~TMenuItem() override;

    const char *ClassName() const override { return "TMenuItem"; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }
    // "-" makes a separator.
    bool IsLine() const { return m_caption == QLatin1String("-"); }
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut shortCut) { m_shortCut = shortCut; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint) { m_hint = hint; }

    // Sub-items (not owned: the owner component frees them).
    void Add(TMenuItem *item);
    void Remove(TMenuItem *item);
    int Count() const { return int(m_items.size()); }
    TMenuItem *Items(int index) const { return m_items.at(std::size_t(index)); }
    TMenuItem *Parent() const { return m_parent; }

    TNotifyEvent OnClick;
    // Runs OnClick when the item is enabled.
    void Click();
    // The enabled item with this shortcut, here or below; nullptr when none.
    TMenuItem *FindShortCut(TShortCut shortCut);

    bool SetTextProperty(const QString &property, const QString &value) override;

private:
    std::vector<TMenuItem *> m_items;
    TMenuItem *m_parent = nullptr;
    QString m_caption;
    QString m_hint;
    TShortCut m_shortCut = 0;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
};

class TPopupMenu : public Component {
public:
    explicit TPopupMenu(Component *owner);

    const char *ClassName() const override { return "TPopupMenu"; }

    TMenuItem *Items() const { return m_items.get(); }
    // Creates an item owned by this menu's owner, appends it and returns it.
    TMenuItem *AddItem(const QString &name, const QString &caption, TShortCut shortCut = 0);

    // Clicks the item bound to shortCut: true when one took it.
    bool IsShortCut(TShortCut shortCut);
    // Shows the menu at a screen position (a real menu; blocks until it closes).
    void Popup(const QPoint &screenPos);

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<TMenuItem> m_items;
};

// Shortcut text the original's way ("Ctrl+S", "Esc", "Enter", "Ins", "Alt+Enter", "F3").
QString ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const QString &text);

} // namespace kf::ui
