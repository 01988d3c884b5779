#pragma once
// The report preview: the rendered pages on screen, maximised, with paging, a page-number box, a zoom
// list, printing through the print dialog and keyboard scrolling.

// platform
#include "platform/report/Report.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

// this subsystem
#include "foundation/NumEdit.h"

#include <memory>
#include <optional>

class QPrinter;
class QScrollBar;

namespace kf::foundation {

enum class TppZoomSetting { zsPageWidth, zsWholePage, zsPercentage };

// The page viewer: one page at a time on a shadow background with a margin of dead space, zoomed
// to the page width, the whole page or a percentage; scroll bars move over the page.
class TppViewer : public ui::WinControl {
public:
    explicit TppViewer(ui::Component *owner);
    ~TppViewer() override;
    const char *ClassName() const override { return "TppViewer"; }

    // The report is borrowed; it must outlive the viewer's use of it.
    void SetReport(report::Report *report);
    report::Report *Report() const { return m_report; }
    // Pages prepared beforehand, shown instead of preparing the report again.
    void SetPrepared(report::PreparedReport prepared);
    // Prepares the report (unless pages were handed in) and shows its first page.
    void Render();
    bool Rendered() const { return m_prepared.has_value(); }
    const report::PreparedReport *Prepared() const { return m_prepared ? &*m_prepared : nullptr; }

    int PageCount() const { return m_prepared ? m_prepared->pageCount() : 0; }
    int AbsolutePageNo() const { return m_page; }
    // Clamped to the first and last pages.
    void GotoPage(int page);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(m_page - 1); }
    void NextPage() { GotoPage(m_page + 1); }
    void LastPage() { GotoPage(PageCount()); }

    TppZoomSetting ZoomSetting() const { return m_zoomSetting; }
    void SetZoomSetting(TppZoomSetting setting);
    int ZoomPercentage() const { return m_zoomPercentage; }
    void SetZoomPercentage(int percentage);
    // Screen pixels per report pixel for the current zoom.
    double Scale() const;
    int DeadSpace = 30;

    QScrollBar *VertScrollBar() const;
    QScrollBar *HorzScrollBar() const;
    // The drawing area's size.
    QSize ClientSize() const;

    QString Status() const { return m_status; }
    // Prints through the print dialog of the dialog service: the chosen copies and page range.
    void Print();
    // The printer Print uses (the default printer until someone sets it up).
    QPrinter &Printer();

    ui::TNotifyEvent OnPageChange, OnStatusChange;

    // The current page's picture at the current zoom.
    QImage PageImage() const;
    void relayout();

private:
    void setStatus(const QString &status);

    report::Report *m_report = nullptr;
    std::optional<report::PreparedReport> m_prepared;
    std::optional<report::PreparedReport> m_handedIn;
    std::unique_ptr<QPrinter> m_printer;
    int m_page = 0;
    TppZoomSetting m_zoomSetting = TppZoomSetting::zsPageWidth;
    int m_zoomPercentage = 100;
    QString m_status;
};

class TF_Preview : public ui::Form {
public:
    explicit TF_Preview(ui::Component *owner);
    const char *ClassName() const override { return "TF_Preview"; }

    // Shows the report modally; returns when the form closes.
    void Execute(report::Report &Report);
    // The same with pages the report already prepared.
    void Execute(report::Report &Report, const report::PreparedReport &Prepared);

    TppViewer *ppViewer1;
    ui::TPanel *Panel1;
    ui::TLabel *L_Status;
    ui::TToolBar *ToolBar1;
    ui::TSpeedButton *B_Sair;
    ui::TSpeedButton *B_Imprime;
    ui::TSpeedButton *B_Salva; // shown for reports that save their pages as PDF
    ui::TToolButton *ToolButton1;
    ui::TPanel *Panel2;
    ui::TPanel *Panel3;
    ui::TSpeedButton *SpeedButton3;
    ui::TSpeedButton *SpeedButton4;
    ui::TSpeedButton *SpeedButton5;
    ui::TSpeedButton *SpeedButton6;
    ui::TLabel *Label1;
    TNumEdit *NumEdit1;
    ui::TPanel *Panel4;
    ui::TLabel *Label2;
    ui::TComboBox *QuarnoComboBox1;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Imprime1;
    ui::TMenuItem *Salva1;
    ui::TMenuItem *N1;
    ui::TMenuItem *Irparapgina1;
    ui::TMenuItem *Zoom1;
    ui::TMenuItem *N2;
    ui::TMenuItem *Sair1;

    void FormShow(ui::TObject *Sender);
    void NumEdit1Enter(ui::TObject *Sender);
    void NumEdit1Exit(ui::TObject *Sender);
    void NumEdit1KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void ppViewer1PageChange(ui::TObject *Sender);
    void ppViewer1StatusChange(ui::TObject *Sender);
    void QuarnoComboBox1Change(ui::TObject *Sender);
    void SpeedButton3Click(ui::TObject *Sender);
    void SpeedButton4Click(ui::TObject *Sender);
    void SpeedButton5Click(ui::TObject *Sender);
    void SpeedButton6Click(ui::TObject *Sender);
    void B_ImprimeClick(ui::TObject *Sender);
    // Asks for a PDF file through the dialog service and writes the shown pages to it.
    void B_SalvaClick(ui::TObject *Sender);
    void B_SairClick(ui::TObject *Sender);
    void Imprime1Click(ui::TObject *Sender);
    void Sair1Click(ui::TObject *Sender);
    void Irparapgina1Click(ui::TObject *Sender);
    void Zoom1Click(ui::TObject *Sender);

    bool Executed() const { return m_executed; }

private:
    void createControls();
    void applyReportSettings(report::Report &Report);
    bool m_executed = false;
    bool m_wholePage = false;
};

// Makes Report::Preview hand the pages it prepared to the dialog service first (a host without a
// display keeps them its own way, as a PDF file) and else open the preview form on them.
void InstallPreviewForm();

} // namespace kf::foundation
