#pragma once
// Containers and pictures: panels, bevels, images, tool bars with their buttons, page controls
// and their tab sheets.

#include "platform/ui/Control.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <memory>

class QTabWidget;
class QTimer;

namespace kf::ui {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TCustomPanel : public WinControl {
public:
    explicit TCustomPanel(Component *owner);
    const char *ClassName() const override { return "TCustomPanel"; }
    void SetBevelOuter(TPanelBevel bevel);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

protected:
    void applyCaption() override;

private:
    TAlignment m_alignment = TAlignment::taCenter;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    const char *ClassName() const override { return "TPanel"; }
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(Component *owner);
    const char *ClassName() const override { return "TBevel"; }
    void SetShape(TBevelShape shape);
};

class TImage : public TGraphicControl {
public:
    explicit TImage(Component *owner);
    const char *ClassName() const override { return "TImage"; }
    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    // Raises EInOutError when the file cannot be read as a picture.
    void LoadFromFile(const QString &fileName);
    void SetStretch(bool stretch);
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    bool Transparent() const { return m_transparent; }

private:
    void refresh();
    QImage m_picture;
    bool m_stretch = false;
    bool m_transparent = false;
};

// Lays its children out left to right in creation order, at the button height.
class TToolBar : public WinControl {
public:
    explicit TToolBar(Component *owner);
    const char *ClassName() const override { return "TToolBar"; }
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int height);
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int width);
    void Realign() override;

private:
    int m_buttonHeight = 22;
    int m_buttonWidth = 23;
};

enum class TToolButtonStyle { tbsButton, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(Component *owner);
    const char *ClassName() const override { return "TToolButton"; }
    TToolButtonStyle Style() const { return m_style; }
    void SetStyle(TToolButtonStyle style);

protected:
    void applyCaption() override;

private:
    TToolButtonStyle m_style = TToolButtonStyle::tbsButton;
};

class TPageControl;

// A page of a page control. It counts as visible only while it is the active page, so controls on
// other pages are out of the tab order. OnShow runs each time SetActivePage or the user's click makes
// the sheet the active page.
class TTabSheet : public WinControl {
public:
    explicit TTabSheet(Component *owner);
    ~TTabSheet() override;
    const char *ClassName() const override { return "TTabSheet"; }
    TPageControl *PageControl() const { return m_pageControl; }
    void SetPageControl(TPageControl *pageControl);
    void SetParent(WinControl *parent) override;
    bool Visible() const override;
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool visible);
    int PageIndex() const;
    // Position among the visible tabs; -1 when hidden.
    int TabIndex() const;
    TNotifyEvent OnShow;

protected:
    void applyCaption() override;

private:
    friend class TPageControl;
    TPageControl *m_pageControl = nullptr;
    bool m_tabVisible = true;
};

// Changing the page by code runs no event; a change by the user runs OnChanging (which may refuse)
// and then OnChange.
class TPageControl : public WinControl {
public:
    explicit TPageControl(Component *owner);
    ~TPageControl() override;
    const char *ClassName() const override { return "TPageControl"; }
    int PageCount() const { return int(m_pages.size()); }
    TTabSheet *Pages(int index) const { return m_pages.at(std::size_t(index)); }
    TTabSheet *ActivePage() const;
    void SetActivePage(TTabSheet *page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // Selects the page as a user's click would (OnChanging, OnChange); false when refused.
    bool SelectPageByUser(TTabSheet *page);
    TNotifyEvent OnChange;
    std::function<void(TObject *Sender, bool &AllowChange)> OnChanging;
    QTabWidget *tabs() const;

private:
    friend class TTabSheet;
    void addPage(TTabSheet *page);
    void removePage(TTabSheet *page);
    std::vector<TTabSheet *> m_pages;
    TTabSheet *m_active = nullptr;
    bool m_syncing = false;
};

// A timer whose OnTimer runs through the layer's dispatch, so its exceptions never reach Qt.
class TTimer : public Component {
public:
    explicit TTimer(Component *owner);
    ~TTimer() override;
    const char *ClassName() const override { return "TTimer"; }
    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer;

private:
    void restart();
    std::unique_ptr<QTimer> m_timer;
    int m_interval = 1000;
    bool m_enabled = true;
};

} // namespace kf::ui
