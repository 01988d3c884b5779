/*
 * Shows the pages of a report in a modal form where they can be paged, zoomed, printed and saved
 * as PDF. The form turns buttons, menu items and keys into calls on the viewer, which holds the
 * prepared pages, the current page number and the zoom. A change to any of these ends in relayout,
 * which draws a new page image and adjusts the scroll ranges; the viewer's events then bring page
 * number and status back to the form. Preparing the pages is put off until the page-number box
 * first receives the focus.
 */
#include "foundation/U_Preview.h"

// platform
#include "platform/report/Output.h"
#include "platform/report/Units.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

// Qt
#include <QAbstractScrollArea>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>

namespace kf::foundation {

using namespace kf::ui;

namespace {

// The viewer's window: paints the current page over the shadow at the scroll position.
class PageArea : public QAbstractScrollArea {
public:
    explicit PageArea(TppViewer *viewer) : m_viewer(viewer) {
        // The picture takes no focus, so the keys stay with NumEdit1, whose key handler does the
        // scrolling.
        setFocusPolicy(Qt::NoFocus);
        // A bar that comes and goes would change the width the page-width zoom fits.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalScrollBar()->setSingleStep(16);
        horizontalScrollBar()->setSingleStep(16);
    }
    // The current page already drawn at the zoomed size, set by TppViewer::relayout; null when
    // there is no page to show.
    QImage image;

    // The content is the image plus dead space on both sides. An image 1000 high with 30 of dead
    // space in a window 600 high scrolls from 0 to 460; content smaller than the window gives a
    // range of 0. It must run after each change of image or window size.
    void updateRanges(int deadSpace) {
        const QSize content = image.isNull() ? QSize() : image.size() + QSize(2 * deadSpace, 2 * deadSpace);
        const QSize area = viewport()->size();
        verticalScrollBar()->setPageStep(area.height());
        verticalScrollBar()->setRange(0, std::max(0, content.height() - area.height()));
        horizontalScrollBar()->setPageStep(area.width());
        horizontalScrollBar()->setRange(0, std::max(0, content.width() - area.width()));
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
        if (image.isNull()) return;
        const int dead = m_viewer->DeadSpace;
        int x = dead - horizontalScrollBar()->value();
        // An image that fits with its margins is centred instead of placed by the scroll bar: 400
        // wide in a window of 1000 starts at 300.
        if (image.width() + 2 * dead < viewport()->width()) x = (viewport()->width() - image.width()) / 2;
        painter.drawImage(x, dead - verticalScrollBar()->value(), image);
    }
    void resizeEvent(QResizeEvent *event) override {
        QAbstractScrollArea::resizeEvent(event);
        // The fitted zooms depend on the window size, so the page image has to be drawn again and
        // not just repainted.
        m_viewer->relayout();
    }

private:
    TppViewer *m_viewer;
};

// The cast holds because the TppViewer constructor gives WinControl a PageArea as its widget.
PageArea *area(const TppViewer *viewer) { return static_cast<PageArea *>(viewer->widget()); }

} // namespace

TppViewer::TppViewer(Component *owner) : WinControl(owner, new PageArea(this)) { SetTabStop(false); }
TppViewer::~TppViewer() = default;

// Drops both the shown pages and any handed in for an earlier report. Page 0 stands for no page;
// the picture itself changes at the next relayout.
void TppViewer::SetReport(report::Report *report) {
    m_report = report;
    m_prepared.reset();
    m_handedIn.reset();
    m_page = 0;
}

// The pages wait in m_handedIn, so Rendered stays false until Render takes them over.
void TppViewer::SetPrepared(report::PreparedReport prepared) { m_handedIn = std::move(prepared); }

void TppViewer::Render() {
    setStatus(QStringLiteral("Gerando o relatório ..."));
    // Handed-in pages come first, then the report, then an empty result. They are copied, not
    // moved, so a later Render finds them again. After this m_prepared has a value in each case,
    // which Print and B_SalvaClick rely on when they dereference it.
    if (m_handedIn)
        m_prepared = *m_handedIn;
    else if (m_report)
        m_prepared = m_report->Prepare();
    else
        m_prepared = report::PreparedReport();
    // Without this reset, GotoPage(1) would return early when page 1 was already current, and the
    // new pages would not be drawn.
    m_page = 0;
    GotoPage(1);
    // With no pages GotoPage clamps to 0 and returns before its own relayout, so the old picture
    // has to be cleared here.
    if (PageCount() == 0) relayout();
}

void TppViewer::GotoPage(int page) {
    // In a report of 5 pages, 9 becomes 5 and 0 becomes 1. Without pages both bounds are 0, which
    // keeps the lower bound from passing the upper one.
    page = std::clamp(page, PageCount() > 0 ? 1 : 0, PageCount());
    if (page == m_page) return;
    m_page = page;
    // The layout comes before the scroll reset, so callers that scroll afterwards, as the Page Up
    // key does, already work with the new page's range.
    relayout();
    VertScrollBar()->setValue(0);
    setStatus(QStringLiteral("Página %1 de %2").arg(m_page).arg(PageCount()));
    if (OnPageChange) OnPageChange(this);
}

void TppViewer::SetZoomSetting(TppZoomSetting setting) {
    m_zoomSetting = setting;
    relayout();
}

void TppViewer::SetZoomPercentage(int percentage) {
    // At least 1, so that the scale cannot become zero or negative.
    m_zoomPercentage = std::max(1, percentage);
    m_zoomSetting = TppZoomSetting::zsPercentage;
    relayout();
}

double TppViewer::Scale() const {
    // The fitted zooms need a page to measure; until there is one, the last percentage serves
    // instead.
    if (m_zoomSetting == TppZoomSetting::zsPercentage || !m_prepared || m_page < 1) return m_zoomPercentage / 100.0;
    const report::Page &page = m_prepared->pages[std::size_t(m_page - 1)];
    const double width = report::convert(page.size.width(), m_prepared->units, report::Unit::Pixels);
    const double height = report::convert(page.size.height(), m_prepared->units, report::Unit::Pixels);
    const QSize client = ClientSize();
    // Dead space is taken off both sides. A client area of 860 by 560 with 30 of dead space and a
    // page of 800 by 1000 pixels gives 1.0 by width and 0.5 by height, so page width zooms to 1.0
    // and whole page to 0.5.
    const double byWidth = (client.width() - 2.0 * DeadSpace) / width;
    const double byHeight = (client.height() - 2.0 * DeadSpace) / height;
    const double scale = m_zoomSetting == TppZoomSetting::zsPageWidth ? byWidth : std::min(byWidth, byHeight);
    // A window smaller than its margins would give a negative scale; the floor keeps it positive.
    return std::max(scale, 0.01);
}

QScrollBar *TppViewer::VertScrollBar() const { return area(this)->verticalScrollBar(); }
QScrollBar *TppViewer::HorzScrollBar() const { return area(this)->horizontalScrollBar(); }
QSize TppViewer::ClientSize() const { return area(this)->viewport()->size(); }
QImage TppViewer::PageImage() const { return area(this)->image; }

void TppViewer::relayout() {
    // Pages are numbered from 1 here but indexed from 0 in the prepared report. The resolution is
    // 96 times the scale, so 150% draws at 144.
    PageArea *pages = area(this);
    if (!m_prepared || m_page < 1)
        pages->image = QImage();
    else
        pages->image = report::pageImage(*m_prepared, m_page - 1, 96 * Scale());
    pages->updateRanges(DeadSpace);
}

void TppViewer::setStatus(const QString &status) {
    // Stored before the event fires, because the handler reads it back through Status.
    m_status = status;
    if (OnStatusChange) OnStatusChange(this);
}

// Created at the first request and then kept, so the copy count of one print is offered again in
// the next dialog.
QPrinter &TppViewer::Printer() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TppViewer::Print() {
    // Printing can be asked for before the pages were prepared.
    if (!m_prepared) Render();
    TPrintDialog dialog;
    dialog.MinPage = PageCount() > 0 ? 1 : 0;
    dialog.MaxPage = PageCount();
    dialog.FromPage = dialog.MinPage;
    dialog.ToPage = dialog.MaxPage;
    dialog.PageNumbers = true;
    dialog.Copies = Printer().copyCount();
    if (!dialog.Execute()) return;
    // A copy, so that cutting it down to a page range leaves the pages on screen untouched.
    report::PreparedReport chosen = *m_prepared;
    if (dialog.PrintRange == TPrintRange::prPageNums) {
        // Both ends are forced into the report and into order. Of 10 pages, 3 to 5 copies indexes
        // 2 to 4, and a reversed 7 to 2 prints page 7 alone. Without pages the final min makes the
        // range empty instead of reaching past the end.
        const int from = std::clamp(dialog.FromPage, 1, std::max(1, PageCount()));
        const int to = std::clamp(dialog.ToPage, from, std::max(from, PageCount()));
        chosen.pages.assign(m_prepared->pages.begin() + (from - 1),
                            m_prepared->pages.begin() + std::min(to, PageCount()));
    }
    Printer().setCopyCount(dialog.Copies);
    report::print(chosen, Printer());
}

TF_Preview::TF_Preview(Component *owner) : Form(owner) {
    // The controls must exist before handlers can be attached to them. Attaching afterwards also
    // means that setting them up does not call into the form's handlers.
    createControls();
    OnShow = [this](TObject *s) { FormShow(s); };
    NumEdit1->OnEnter = [this](TObject *s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](TObject *s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](TObject *s, Word &key, TShiftState shift) { NumEdit1KeyDown(s, key, shift); };
    ppViewer1->OnPageChange = [this](TObject *s) { ppViewer1PageChange(s); };
    ppViewer1->OnStatusChange = [this](TObject *s) { ppViewer1StatusChange(s); };
    QuarnoComboBox1->OnChange = [this](TObject *s) { QuarnoComboBox1Change(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject *s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    B_Imprime->OnClick = [this](TObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Imprime1->OnClick = [this](TObject *s) { Imprime1Click(s); };
    B_Salva->OnClick = [this](TObject *s) { B_SalvaClick(s); };
    // The menu item shares the button's handler directly, so that handler has to check for itself
    // whether saving is offered.
    Salva1->OnClick = [this](TObject *s) { B_SalvaClick(s); };
    Sair1->OnClick = [this](TObject *s) { Sair1Click(s); };
    Irparapgina1->OnClick = [this](TObject *s) { Irparapgina1Click(s); };
    Zoom1->OnClick = [this](TObject *s) { Zoom1Click(s); };
}

// Containers are created before their contents, since each control is given its parent right after
// it is made.
void TF_Preview::createControls() {
    SetName(QStringLiteral("F_Preview"));
    SetCaption(QStringLiteral("Visualização"));
    SetPosition(TPosition::poScreenCenter);
    widget()->setWindowState(Qt::WindowMaximized);

    auto speedButton = [this](WinControl *parent, const QString &name, const QString &caption, const QString &hint) {
        auto *button = new TSpeedButton(this);
        button->SetName(name);
        button->SetParent(parent);
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetFlat(true);
        return button;
    };
    auto panel = [this](WinControl *parent, const QString &name) {
        auto *p = new TPanel(this);
        p->SetName(name);
        p->SetParent(parent);
        p->SetCaption(QString());
        p->SetTabStop(false);
        return p;
    };
    auto label = [this](WinControl *parent, const QString &name, const QString &caption, int left, int top) {
        auto *l = new TLabel(this);
        l->SetName(name);
        l->SetParent(parent);
        l->SetCaption(caption);
        l->SetBounds(left, top, 60, 13);
        return l;
    };

    ToolBar1 = new TToolBar(this);
    ToolBar1->SetName(QStringLiteral("ToolBar1"));
    ToolBar1->SetParent(this);
    ToolBar1->SetAlign(TAlign::alTop);
    ToolBar1->SetHeight(55);
    ToolBar1->SetButtonHeight(51);
    ToolBar1->SetButtonWidth(60);
    ToolBar1->SetTabStop(false);
    B_Sair =
        speedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = speedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                            QStringLiteral("Imprimir o relatório"));
    B_Salva = speedButton(ToolBar1, QStringLiteral("B_Salva"), QStringLiteral("S&alva"),
                          QStringLiteral("Salvar o relatório em PDF"));
    // Hidden until applyReportSettings learns whether the report allows saving; Salva1 below
    // follows the same rule.
    B_Salva->SetVisible(false);
    ToolButton1 = new TToolButton(this);
    ToolButton1->SetName(QStringLiteral("ToolButton1"));
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(TToolButtonStyle::tbsDivider);

    Panel2 = panel(ToolBar1, QStringLiteral("Panel2"));
    Panel2->SetBevelOuter(TPanelBevel::bvNone);
    Panel2->SetWidth(340);
    Panel3 = panel(Panel2, QStringLiteral("Panel3"));
    Panel3->SetBevelOuter(TPanelBevel::bvLowered);
    Panel3->SetBounds(2, 2, 190, 47);
    SpeedButton3 =
        speedButton(Panel3, QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 =
        speedButton(Panel3, QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 =
        speedButton(Panel3, QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 =
        speedButton(Panel3, QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));
    SpeedButton3->SetBounds(4, 20, 23, 22);
    SpeedButton4->SetBounds(27, 20, 23, 22);
    SpeedButton5->SetBounds(110, 20, 23, 22);
    SpeedButton6->SetBounds(133, 20, 23, 22);
    Label1 = label(Panel3, QStringLiteral("Label1"), QStringLiteral("Paginação"), 4, 4);
    NumEdit1 = new TNumEdit(this);
    NumEdit1->SetName(QStringLiteral("NumEdit1"));
    NumEdit1->SetParent(Panel3);
    NumEdit1->SetBounds(52, 20, 56, 21);
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetAlignment(TAlignment::taCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetTabOrder(0);

    Panel4 = panel(Panel2, QStringLiteral("Panel4"));
    Panel4->SetBevelOuter(TPanelBevel::bvLowered);
    Panel4->SetBounds(196, 2, 140, 47);
    Label2 = label(Panel4, QStringLiteral("Label2"), QStringLiteral("Zoom"), 4, 4);
    QuarnoComboBox1 = new TComboBox(this);
    QuarnoComboBox1->SetName(QStringLiteral("QuarnoComboBox1"));
    QuarnoComboBox1->SetParent(Panel4);
    QuarnoComboBox1->SetBounds(4, 20, 130, 21);
    QuarnoComboBox1->SetHint(QStringLiteral("Zoom"));
    QuarnoComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    // The order and the texts both matter: FormShow selects the first two entries by index, while
    // QuarnoComboBox1Change compares the texts. A changed caption has to be changed there too, and
    // a new percentage must end in a percent sign.
    QuarnoComboBox1->SetItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    // Together with NumEdit1's own tab order of 0, this puts the page-number box first at each
    // level. Its receiving the focus is what starts the rendering.
    Panel2->SetTabOrder(0);
    Panel3->SetTabOrder(0);

    Panel1 = panel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(TAlign::alBottom);
    Panel1->SetHeight(15);
    Panel1->SetBevelOuter(TPanelBevel::bvNone);
    L_Status = label(Panel1, QStringLiteral("L_Status"), QStringLiteral("..."), 4, 1);
    L_Status->SetWidth(600);

    ppViewer1 = new TppViewer(this);
    ppViewer1->SetName(QStringLiteral("ppViewer1"));
    ppViewer1->SetParent(this);
    ppViewer1->SetAlign(TAlign::alClient);
    ppViewer1->SetZoomSetting(TppZoomSetting::zsPageWidth);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), scCtrl | 'P');
    Salva1 = PopupMenu1->AddItem(QStringLiteral("Salva1"), QStringLiteral("Salvar em PDF ..."), scCtrl | 'S');
    Salva1->SetVisible(false);
    N1 = PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
    Irparapgina1 =
        PopupMenu1->AddItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."), scCtrl | 'G');
    Zoom1 = PopupMenu1->AddItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), scCtrl | 'Z');
    N2 = PopupMenu1->AddItem(QStringLiteral("N2"), QStringLiteral("-"));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), VK_ESCAPE);
    SetPopupMenu(PopupMenu1);
}

// Must run before ShowModal, because FormShow reads m_wholePage to choose the first zoom.
void TF_Preview::applyReportSettings(report::Report &Report) {
    m_wholePage = Report.PreviewZoom == report::Report::Zoom::WholePage;
    B_Salva->SetVisible(Report.PreviewSavesPdf);
    Salva1->SetVisible(Report.PreviewSavesPdf);
}

void TF_Preview::Execute(report::Report &Report) {
    ppViewer1->SetReport(&Report);
    applyReportSettings(Report);
    ShowModal();
}

void TF_Preview::Execute(report::Report &Report, const report::PreparedReport &Prepared) {
    ppViewer1->SetReport(&Report);
    // Has to follow SetReport, which would otherwise discard the pages just handed in.
    ppViewer1->SetPrepared(Prepared);
    applyReportSettings(Report);
    ShowModal();
}

// Clearing the flag lets each showing of the form render once. The list and the viewer are both
// set, so the selected entry matches the zoom in use.
void TF_Preview::FormShow(TObject *) {
    m_executed = false;
    QuarnoComboBox1->SetItemIndex(m_wholePage ? 1 : 0);
    ppViewer1->SetZoomSetting(m_wholePage ? TppZoomSetting::zsWholePage : TppZoomSetting::zsPageWidth);
}

void TF_Preview::NumEdit1Enter(TObject *) {
    // The focus returns here often, for example after a zoom is chosen. Without this check each
    // return would prepare the report again and jump back to page 1.
    if (m_executed) return;
    ppViewer1->Render();
    m_executed = true;
}

// Any fraction is cut off and GotoPage clamps the rest, so a typed 0 leads to page 1 when there
// are pages.
void TF_Preview::NumEdit1Exit(TObject *) { ppViewer1->GotoPage(int(NumEdit1->Value())); }

// Lets the page-number box steer the whole preview: Return goes to the typed page and the other
// keys scroll or change pages. With a single step of 16, Page Up and Page Down move 160 pixels.
void TF_Preview::NumEdit1KeyDown(TObject *Sender, Word &Key, TShiftState Shift) {
    QScrollBar *vertical = ppViewer1->VertScrollBar();
    QScrollBar *horizontal = ppViewer1->HorzScrollBar();
    const int vstep = vertical->singleStep();
    switch (Key) {
    case VK_RETURN: NumEdit1Exit(Sender); break;
    case VK_PRIOR:
        // The page changes only once the top is reached. From 100, one press would give -60, which
        // the scroll bar limits to 0, and the next press goes to the prior page.
        if (vertical->value() > vertical->minimum()) {
            vertical->setValue(vertical->value() - 10 * vstep);
        } else {
            ppViewer1->PriorPage();
            // GotoPage leaves a new page at its top, so the jump to the bottom must come after it
            // for reading to continue upwards.
            vertical->setValue(vertical->maximum());
        }
        break;
    case VK_NEXT:
        if (vertical->value() < vertical->maximum()) {
            vertical->setValue(vertical->value() + 10 * vstep);
        } else {
            ppViewer1->NextPage();
            vertical->setValue(vertical->minimum());
        }
        break;
    case VK_HOME:
        // The comparison is exact: Ctrl alone changes the page, while Ctrl with another modifier
        // scrolls like the plain key.
        if (Shift == ssCtrl)
            ppViewer1->FirstPage();
        else
            vertical->setValue(vertical->minimum());
        break;
    case VK_END:
        if (Shift == ssCtrl)
            ppViewer1->LastPage();
        else
            vertical->setValue(vertical->maximum());
        break;
    case VK_LEFT: horizontal->setValue(horizontal->value() - horizontal->singleStep()); break;
    case VK_RIGHT: horizontal->setValue(horizontal->value() + horizontal->singleStep()); break;
    case VK_UP: vertical->setValue(vertical->value() - vstep); break;
    case VK_DOWN: vertical->setValue(vertical->value() + vstep); break;
    default: break;
    }
}

// Keeps the box equal to the shown page, so leaving it unedited asks for the current page and
// GotoPage returns at once.
void TF_Preview::ppViewer1PageChange(TObject *) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(TObject *) { L_Status->SetCaption(ppViewer1->Status()); }

void TF_Preview::QuarnoComboBox1Change(TObject *) {
    // The choice is recognised by its text. For a percentage the last character is cut off, so
    // "75%" becomes 75.
    const QString zoom = QuarnoComboBox1->Text();
    if (zoom == QStringLiteral("Largura da Página"))
        ppViewer1->SetZoomSetting(TppZoomSetting::zsPageWidth);
    else if (zoom == QStringLiteral("Página Inteira"))
        ppViewer1->SetZoomSetting(TppZoomSetting::zsWholePage);
    else if (zoom == QStringLiteral("Tamanho Normal"))
        ppViewer1->SetZoomPercentage(100);
    else if (zoom.endsWith(QLatin1Char('%')))
        ppViewer1->SetZoomPercentage(zoom.chopped(1).toInt());
    // Gives the keys back to the box; otherwise the arrow keys would go on changing the zoom list
    // instead of scrolling.
    NumEdit1->SetFocus();
}

void TF_Preview::SpeedButton3Click(TObject *) { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click(TObject *) { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click(TObject *) { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click(TObject *) { ppViewer1->LastPage(); }
void TF_Preview::B_ImprimeClick(TObject *) { ppViewer1->Print(); }
void TF_Preview::B_SairClick(TObject *) { Close(); }

void TF_Preview::B_SalvaClick(TObject *) {
    report::Report *shown = ppViewer1->Report();
    // Salva1 and its shortcut arrive here as well, so the button's visibility serves as the
    // permission for both.
    if (!shown || !B_Salva->Visible()) return;
    QString name = shown->ReportTitle.trimmed();
    // Control characters and those that Windows does not accept in file names become underscores:
    // "A/B: 2" turns into "A_B_ 2". A title left empty by trimming is replaced by a fixed name
    // below.
    for (QChar &c : name)
        if (c < QLatin1Char(' ') || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    FileDialogRequest request;
    request.title = QStringLiteral("Salvar em PDF");
    request.fileName = (name.isEmpty() ? QStringLiteral("Relatorio") : name) + QStringLiteral(".pdf");
    request.defaultExt = QStringLiteral("pdf");
    request.filter = QStringLiteral("Arquivos PDF (*.pdf)|*.pdf");
    if (!app().Dialogs().SaveFile(request)) return;
    // Done after the dialog, so a cancelled save prepares nothing. Render also guarantees that
    // Prepared is not null in the next line.
    if (!ppViewer1->Rendered()) ppViewer1->Render();
    report::writePdf(*ppViewer1->Prepared(), request.fileName);
}
// Going through the button's Click keeps menu and button on one handler.
void TF_Preview::Imprime1Click(TObject *) { B_Imprime->Click(); }
void TF_Preview::Sair1Click(TObject *) { B_Sair->Click(); }
// The focus alone is enough: the user types a number, and Return or leaving the box goes to that
// page.
void TF_Preview::Irparapgina1Click(TObject *) { NumEdit1->SetFocus(); }
void TF_Preview::Zoom1Click(TObject *) { QuarnoComboBox1->SetFocus(); }

void InstallPreviewForm() {
    // The dialog service is offered the pages first, and a true answer ends the preview without
    // creating a form. The callback holds the pages by reference, so it must not be kept beyond
    // this handler.
    report::setPreviewHandler([](report::Report &report, const report::PreparedReport &prepared) {
        if (app().Dialogs().PreviewReport(report.ReportTitle,
                                          [&prepared](const QString &path) { report::writePdf(prepared, path); }))
            return;
        TF_Preview *form = CreateForm<TF_Preview>(&app());
        // Frees the form on the way out even if Execute throws. Execute is modal, so the form has
        // finished with the borrowed report by then.
        struct Freer {
            TF_Preview *form;
            ~Freer() { Free(form); }
        } freer{form};
        form->Execute(report, prepared);
    });
}

} // namespace kf::foundation
