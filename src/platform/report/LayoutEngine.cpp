/*
 * Turns a report's bands into pages of positioned items in one pass over the records. Each band
 * goes through the same steps: its texts are fixed, its height measured, the page broken if it
 * does not fit, and its items appended at the current vertical position. That position, the page's
 * lower limit and whether the page is still empty are shared state, set anew as a page starts.
 * Record and page numbers are written into the report, where the elements' texts read them. Texts
 * that show the page count are completed last, when it is known.
 */
#include "platform/report/LayoutEngine.h"

// this layer
#include "platform/report/Band.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kf::report {

namespace {

// The kinds accepted here all derive from TextElement, which the static_cast in place() relies on;
// a new kind that prints no text must be excluded here.
bool isTextKind(ElementKind kind) { return kind != ElementKind::Image && kind != ElementKind::Shape; }

} // namespace

// Collects the aggregates and the footer fields once, as raw pointers and resolved pipelines. The
// bands' elements and the report's pipeline must therefore stay as they are until run() ends: an
// aggregate added later would not be fed.
LayoutEngine::LayoutEngine(Report &report) : m_report(report) {
    for (const auto &band : report.allBands())
        for (const auto &element : band->elements()) {
            if (auto *calc = dynamic_cast<Calc *>(element.get())) m_calcs.push_back(calc);
            // Group footers and the summary print after the pipeline has left the records they
            // close, so their fields are listed for takeSnapshot().
            if (band->kind() != BandKind::GroupFooter && band->kind() != BandKind::Summary) continue;
            if (auto *text = dynamic_cast<DBText *>(element.get()); text && !text->DataField.isEmpty())
                m_footerFields.emplace_back(text->DataSet ? text->DataSet : report.DataSet, text->DataField);
            if (auto *memo = dynamic_cast<Memo *>(element.get()); memo && !memo->DataField.isEmpty())
                m_footerFields.emplace_back(memo->DataSet ? memo->DataSet : report.DataSet, memo->DataField);
        }
}

// An engine serves one run: the output pages and deferred texts start out empty and are not
// cleared here, unlike the aggregates and the report's counters.
PreparedReport LayoutEngine::run() {
    ensureReportFonts();
    const PageSetup &setup = m_report.Page;
    m_out.units = setup.Units;
    m_out.paper = setup.PaperSize;
    m_out.orientation = setup.Orientation;
    m_out.title = m_report.ReportTitle;
    m_out.copies = m_report.Copies;
    for (Calc *calc : m_calcs) calc->reset();
    m_report.m_snapshot.clear();
    m_report.m_useSnapshot = false;
    m_report.m_recordNumber = 0;

    DataPipeline *pipeline = m_report.DataSet;
    // Ends the walk on every way out; while a failure unwinds, only that failure propagates.
    struct Walk {
        DataPipeline *pipeline;
        explicit Walk(DataPipeline *p) : pipeline(p) {
            if (pipeline) pipeline->BeginPrint();
        }
        void finish() {
            // The pointer is cleared before the call, so EndPrint runs once even if it throws: the
            // destructor then finds null.
            DataPipeline *p = std::exchange(pipeline, nullptr);
            if (p) p->EndPrint();
        }
        ~Walk() {
            // An exception leaving a destructor would end the program, so a failure of EndPrint is
            // dropped here. The normal paths call finish() themselves, and there it reaches the
            // caller.
            try {
                finish();
            } catch (...) {
            }
        }
        Walk(const Walk &) = delete;
        Walk &operator=(const Walk &) = delete;
    } walk(pipeline);
    bool empty = false;
    if (pipeline) {
        // Moves to the first record before any band prints, so that fields on the page header and
        // title already have a record to read.
        pipeline->First();
        empty = pipeline->Eof();
        // The result then has no pages at all. With PrintIfEmpty the title, column headers and
        // summary still print, without details or group bands.
        if (empty && !m_report.PrintIfEmpty) {
            walk.finish();
            return m_out;
        }
    }

    // The first page's column headers follow its title.
    startPage(false);
    printBands(BandKind::Title);
    printBands(BandKind::ColumnHeader);
    if (!empty) printRecords();
    // The pipeline is now past its last record, so the summary's fields take the values saved from
    // that record.
    m_report.m_useSnapshot = true;
    printBands(BandKind::Summary);
    m_report.m_useSnapshot = false;
    endPage();
    walk.finish();
    resolvePageCounts();
    return m_out;
}

// Walks the records and finds the outermost group whose key changed. That group and those inside
// it are closed by their footers and opened again by their headers before the record prints.
void LayoutEngine::printRecords() {
    DataPipeline *pipeline = m_report.DataSet;
    const std::vector<Band *> headers = m_report.bands(BandKind::GroupHeader);
    std::vector<QVariant> keys(headers.size());
    auto printFooters = [&](size_t from) {
        m_report.m_useSnapshot = true;
        // Runs from the innermost group outwards: with three groups and from = 1 it prints the
        // footers of groups 2 and 1, and leaves group 0 open.
        for (size_t i = headers.size(); i-- > from;)
            if (headers[i]->Footer) printBand(headers[i]->Footer);
        m_report.m_useSnapshot = false;
    };
    auto printRecord = [&] {
        ++m_report.m_recordNumber;
        printBands(BandKind::Detail);
        // Accumulates after the details print. If a detail breaks the page, the footer of the page
        // being left shows totals without this record, and so does an aggregate on the detail band
        // itself.
        for (Calc *calc : m_calcs) calc->accumulate();
    };

    // Without a pipeline the report prints as if it had a single record, with each group opened
    // and closed once.
    if (!pipeline) {
        for (Band *header : headers) printBand(header);
        printRecord();
        printFooters(0);
        return;
    }
    bool first = true;
    while (!pipeline->Eof()) {
        // The number of groups stands for "no change", so neither the footers nor the headers
        // below run. Going from keys (A, 1) to (A, 2) gives 1, which renews the inner group; going
        // to (B, 2) gives 0, which renews both, even though the inner key is the same.
        size_t changed = headers.size();
        for (size_t i = 0; i < headers.size(); ++i) {
            QVariant key = groupKey(headers[i]);
            if ((first || key != keys[i]) && changed == headers.size()) changed = i;
            // Stored for the inner groups as well, after a change is found, or the next record
            // would be compared with stale keys.
            keys[i] = key;
        }
        // The first record opens the groups but has none to close.
        if (!first) printFooters(changed);
        for (size_t i = changed; i < headers.size(); ++i) printBand(headers[i]);
        printRecord();
        // Must come before Next(): a group's end is noticed only on the following record, when the
        // live fields already belong to the new group.
        takeSnapshot();
        pipeline->Next();
        first = false;
    }
    printFooters(0);
}

QVariant LayoutEngine::groupKey(const Band *header) const {
    if (header->GroupKey) return header->GroupKey();
    // An invalid key equals itself on every record, so a group without a key opens once and spans
    // the whole report.
    if (header->GroupField.isEmpty() || !m_report.DataSet) return {};
    return m_report.DataSet->FieldValue(header->GroupField);
}

// Overwrites the previous record's values, so the footers see the last record printed. A pipeline
// other than the report's is saved too, at whatever record it stands on.
void LayoutEngine::takeSnapshot() {
    for (const auto &[pipeline, field] : m_footerFields)
        if (pipeline) m_report.m_snapshot[{pipeline, field}] = pipeline->FieldValue(field);
}

// Sums declared heights before the footers are placed, so room is kept even for a footer that its
// BeforePrint then skips.
double LayoutEngine::footerHeight() const {
    double height = 0;
    for (Band *band : m_report.bands(BandKind::PageFooter))
        if (band->Enabled) height += band->Height * std::max(1, band->Copies);
    return height;
}

void LayoutEngine::startPage(bool columnHeaders) {
    const PageSetup &setup = m_report.Page;
    Page page;
    page.number = int(m_out.pages.size()) + 1;
    page.size = setup.paperSize();
    // The page must be in the list before its header prints, because emitBand() and emitLine()
    // draw on the last page.
    m_out.pages.push_back(std::move(page));
    m_report.m_pageNumber = m_out.pages.back().number;
    m_y = setup.mm(setup.TopMargin);
    // With a page height of 297, a bottom margin of 10 and 15 of footers, bands may reach down to
    // 272, where endPage() begins the footers.
    m_bottom = m_out.pages.back().size.height() - setup.mm(setup.BottomMargin) - footerHeight();
    // Page and column headers leave this true, so a page with nothing but headers still counts as
    // empty.
    m_pageEmpty = true;
    printBands(BandKind::PageHeader);
    if (columnHeaders) printBands(BandKind::ColumnHeader);
}

void LayoutEngine::endPage() {
    const PageSetup &setup = m_report.Page;
    // The footers start at a fixed height, however little of the page was filled.
    m_y = m_out.pages.back().size.height() - setup.mm(setup.BottomMargin) - footerHeight();
    m_bottom = m_out.pages.back().size.height();
    printBands(BandKind::PageFooter);
}

void LayoutEngine::newPage() {
    endPage();
    startPage(true);
}

void LayoutEngine::printBands(BandKind kind) {
    for (Band *band : m_report.bands(kind)) printBand(band);
}

void LayoutEngine::printBand(Band *band) {
    if (!band->Enabled) return;
    // These bands belong to the page itself and must not break it: newPage() prints them, so a
    // break from one of them would call newPage() again from within itself.
    const bool frameBand = band->kind() == BandKind::PageHeader || band->kind() == BandKind::PageFooter ||
                           band->kind() == BandKind::ColumnHeader;
    // Tested once, before the copies, so a band's copies are not each pushed to a page of their
    // own.
    if (band->ForceNewPage && !m_pageEmpty && !frameBand) newPage();
    const int copies = std::max(1, band->Copies);
    for (int copy = 1; copy <= copies; ++copy) {
        m_report.m_copyNumber = copy;
        bool printBand = true;
        if (band->BeforePrint) band->BeforePrint(*band, printBand);
        // A skipped copy takes no space and does not run AfterPrint; the next copy asks again.
        if (!printBand) continue;
        // Placed before the page test, because the height depends on the broken lines of the
        // texts.
        std::vector<Placed> placed = place(band);
        double height = band->Height;
        for (const Placed &p : placed) height = std::max(height, p.bottom);
        // With the limit at 272, a band of height 10 at 262 still fits, and the small tolerance
        // keeps rounding from pushing it off. On an empty page the band prints even if it is too
        // tall, since another page would give it no more room.
        if (!frameBand && !m_pageEmpty && m_y + height > m_bottom + 1e-9) newPage();
        emitBand(band, placed, height);
        m_y += height;
        if (!frameBand) m_pageEmpty = false;
        // The text was fixed in place(), so the total is already printed when it starts again from
        // zero.
        for (const Placed &p : placed)
            if (auto *calc = dynamic_cast<Calc *>(p.element); calc && calc->ResetAfterPrint) calc->reset();
        if (band->AfterPrint) band->AfterPrint(*band);
    }
    m_report.m_copyNumber = 1;
}

std::vector<LayoutEngine::Placed> LayoutEngine::place(Band *band) {
    const Unit unit = m_report.Page.Units;
    std::vector<Placed> placed;
    for (const auto &owned : band->elements()) {
        Element *element = owned.get();
        if (!element->Enabled) continue;
        Placed p;
        p.element = element;
        p.bottom = element->Top + element->Height;
        if (isTextKind(element->kind())) {
            auto *text = static_cast<TextElement *>(element);
            p.text = text->text();
            // Runs before the lines are broken, so the changed text is the one that gets measured
            // and wrapped.
            if (element->OnPrint) element->OnPrint(*element, p.text);
            const bool multiLine = element->kind() == ElementKind::Memo || text->WordWrap;
            p.lines = breakLines(text->Font, p.text, element->Width, unit, multiLine && text->WordWrap);
            // A text at Top 2 with five lines of height 4 reaches down to 22, and printBand() then
            // grows a band of height 10 to 22. Without AutoStretch the extra lines do not count.
            if (multiLine && text->AutoStretch)
                p.bottom = std::max(p.bottom, element->Top + double(p.lines.size()) * lineHeight(text->Font, unit));
        }
        placed.push_back(std::move(p));
    }
    return placed;
}

// Appends the background first, then the band's frame, then the elements in band order, so that
// later items lie over earlier ones.
void LayoutEngine::emitBand(Band *band, const std::vector<Placed> &placed, double height) {
    const PageSetup &setup = m_report.Page;
    const double x0 = setup.mm(setup.LeftMargin);
    const double y0 = m_y;
    const QRectF bandBox(x0, y0, setup.bandWidth(), height);
    // This reference holds because no page is added while a band is emitted; a page break must
    // come before this call.
    Page &page = m_out.pages.back();
    if (band->Color.isValid()) {
        PageItem box;
        box.kind = PageItem::Kind::Box;
        box.element = band->Name;
        box.rect = bandBox;
        box.fill = band->Color;
        page.items.push_back(box);
    }
    emitFrame(bandBox, band->Frame, band->Name);

    for (const Placed &p : placed) {
        Element *e = p.element;
        QRectF box(x0 + e->Left, y0 + e->Top, e->Width, e->Height);
        switch (e->kind()) {
        case ElementKind::Image: {
            auto *image = static_cast<Image *>(e);
            // An element without a picture leaves nothing behind, neither background nor frame.
            if (image->Picture.isNull()) break;
            QSizeF natural(convert(image->Picture.width(), Unit::Pixels, setup.Units),
                           convert(image->Picture.height(), Unit::Pixels, setup.Units));
            QRectF rect = box;
            if (!image->Stretch) {
                rect = QRectF(box.topLeft(), natural);
                // A picture of 20 by 10 centred in a box of 40 by 30 is moved 10 to the right and
                // 10 down. AutoSize rules this out, because the box then takes the picture's size.
                if (image->Center && !image->AutoSize) rect.moveCenter(box.center());
            }
            // The background and frame below use this box, so with AutoSize they close around the
            // picture.
            if (image->AutoSize && !image->Stretch) box = rect;
            if (e->Color.isValid()) {
                PageItem fill;
                fill.kind = PageItem::Kind::Box;
                fill.element = e->Name;
                fill.rect = box;
                fill.fill = e->Color;
                page.items.push_back(fill);
            }
            PageItem item;
            item.kind = PageItem::Kind::Image;
            item.element = e->Name;
            item.rect = rect;
            item.image = image->Picture;
            // A picture at its natural size may be larger than its box; stretched or auto-sized
            // ones match it.
            item.clip = !image->Stretch && !image->AutoSize;
            if (item.clip) item.clipRect = box;
            page.items.push_back(item);
            emitFrame(box, e->Frame, e->Name);
            break;
        }
        case ElementKind::Shape: {
            auto *shape = static_cast<Shape *>(e);
            const double midY = box.center().y(), midX = box.center().x();
            auto line = [&](QLineF l) { emitLine(e->Name, l, shape->PenWidth, shape->PenStyle, shape->PenColor); };
            switch (shape->ShapeType) {
            case ShapeKind::HorizontalLine: line({box.left(), midY, box.right(), midY}); break;
            case ShapeKind::VerticalLine: line({midX, box.top(), midX, box.bottom()}); break;
            case ShapeKind::TopAndBottom:
                line({box.left(), box.top(), box.right(), box.top()});
                line({box.left(), box.bottom(), box.right(), box.bottom()});
                break;
            case ShapeKind::LeftAndRight:
                line({box.left(), box.top(), box.left(), box.bottom()});
                line({box.right(), box.top(), box.right(), box.bottom()});
                break;
            case ShapeKind::Rectangle: {
                PageItem item;
                item.kind = PageItem::Kind::Box;
                item.element = e->Name;
                item.rect = box;
                item.fill = shape->BrushColor;
                item.penWidth = shape->PenWidth;
                item.penStyle = shape->PenStyle;
                item.color = shape->PenColor;
                page.items.push_back(item);
                break;
            }
            }
            emitFrame(box, e->Frame, e->Name);
            break;
        }
        default: emitText(p, *static_cast<TextElement *>(e), box); break;
        }
    }
}

void LayoutEngine::emitText(const Placed &p, const TextElement &e, QRectF box) {
    const Unit unit = m_report.Page.Units;
    Page &page = m_out.pages.back();
    const double lh = lineHeight(e.Font, unit);
    if (box.height() <= 0) box.setHeight(lh);
    // Saved before the check box and AutoSize change the box, since resolvePageCounts() must align
    // the final text within the original one.
    const QRectF elementBox = box;
    const bool multiLine = e.kind() == ElementKind::Memo || e.WordWrap;

    if (e.kind() == ElementKind::CheckBox) {
        auto &check = static_cast<const CheckBox &>(e);
        // With a box height of 6 and a line height of 4 the square is 4 wide, and the caption
        // starts 2 to the right of it.
        const double side = std::min(box.height(), lh);
        QRectF square(box.left(), box.top(), side, side);
        PageItem frame;
        frame.kind = PageItem::Kind::Box;
        frame.element = e.Name;
        frame.rect = square;
        frame.penWidth = 0.75;
        page.items.push_back(frame);
        if (check.Checked) {
            emitLine(e.Name, {square.topLeft(), square.bottomRight()}, 0.75, Qt::SolidLine, e.FontColor);
            emitLine(e.Name, {square.bottomLeft(), square.topRight()}, 0.75, Qt::SolidLine, e.FontColor);
        }
        box.setLeft(square.right() + side / 2);
    }

    if (!multiLine && e.AutoSize && !p.lines.empty()) {
        const double w = textWidth(e.Font, p.lines.front().text, unit);
        if (e.Alignment == Alignment::Right)
            box.setLeft(box.right() - w);
        else if (e.Alignment == Alignment::Center)
            box.setLeft(box.center().x() - w / 2);
        // Comes after setLeft, which keeps the right edge and changes the width. In a box from 100
        // to 150, a text 20 wide ends up at 130 to 150 aligned right, or at 115 to 135 centred.
        box.setWidth(w);
    }
    if (e.Color.isValid()) {
        PageItem fill;
        fill.kind = PageItem::Kind::Box;
        fill.element = e.Name;
        fill.fill = e.Color;
        fill.rect = box;
        if (multiLine && e.AutoStretch) fill.rect.setHeight(std::max(box.height(), double(p.lines.size()) * lh));
        page.items.push_back(fill);
    }

    const bool stretch = multiLine && e.AutoStretch;
    size_t shown = p.lines.size();
    // Shows the lines that fit whole, but at least one: a height of 10 with lines of 4 shows two.
    // The tolerance keeps a line when rounding puts an exact fit just under a whole number.
    if (multiLine && !stretch) shown = std::min(shown, size_t(std::max(1.0, std::floor(box.height() / lh + 1e-6))));
    for (size_t i = 0; i < shown; ++i) {
        const TextLine &line = p.lines[i];
        // An empty line emits no item but keeps its place, because the position comes from the
        // index.
        if (line.text.isEmpty()) continue;
        PageItem item;
        item.kind = PageItem::Kind::Text;
        item.element = e.Name;
        item.text = line.text;
        item.font = e.Font;
        item.color = e.FontColor;
        item.alignment = e.Alignment;
        // The last line of a justified paragraph stays left-aligned, so that a few words are not
        // spread over the full width.
        if (item.alignment == Alignment::Justify && line.paragraphEnd) item.alignment = Alignment::Left;
        item.rect = multiLine ? QRectF(box.left(), box.top() + double(i) * lh, box.width(), lh) : box;
        item.clip = !multiLine && !e.AutoSize;
        page.items.push_back(item);
        // The text is remembered by page and item index, not by address, because both vectors may
        // still grow and move their contents. The page number is saved too, as the report's own
        // will have moved on.
        if (auto *sys = dynamic_cast<const SysData *>(&e); sys && sys->needsPageCount())
            m_deferred.push_back(
                {int(m_out.pages.size()) - 1, page.items.size() - 1, sys, elementBox, m_report.PageNumber()});
    }
    QRectF frameBox = box;
    if (stretch) frameBox.setHeight(std::max(box.height(), double(p.lines.size()) * lh));
    emitFrame(frameBox, e.Frame, e.Name);
}

void LayoutEngine::emitFrame(const QRectF &box, const Frame &frame, const QString &name) {
    if (!frame.any()) return;
    if (frame.DrawTop) emitLine(name, {box.topLeft(), box.topRight()}, frame.Width, frame.Style, frame.Color);
    if (frame.DrawBottom) emitLine(name, {box.bottomLeft(), box.bottomRight()}, frame.Width, frame.Style, frame.Color);
    if (frame.DrawLeft) emitLine(name, {box.topLeft(), box.bottomLeft()}, frame.Width, frame.Style, frame.Color);
    if (frame.DrawRight) emitLine(name, {box.topRight(), box.bottomRight()}, frame.Width, frame.Style, frame.Color);
}

// The ends of the line are in the report's unit, while its width is in points and passes through
// unconverted.
void LayoutEngine::emitLine(const QString &name, QLineF line, double width, Qt::PenStyle style, QColor color) {
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.element = name;
    item.line = line;
    item.penWidth = width;
    item.penStyle = style;
    item.color = color;
    m_out.pages.back().items.push_back(item);
}

// Has to run after the last endPage(), when no more pages can be added.
void LayoutEngine::resolvePageCounts() {
    const int count = m_out.pageCount();
    m_report.m_pageCount = count;
    const Unit unit = m_report.Page.Units;
    for (const Deferred &d : m_deferred) {
        PageItem &item = m_out.pages[size_t(d.page)].items[d.item];
        const SysData &e = *d.element;
        // Rebuilt from the element's own parts, with the page number saved at layout time.
        item.text = e.Text +
                    (e.Data == SysDataKind::PageCount ? QString::number(count) : e.Format.arg(d.pageNumber).arg(count));
        if (!e.AutoSize) continue;
        // Starts from the saved box, not from the item's rectangle, which was already narrowed to
        // the provisional text; the final count may be wider or narrower.
        QRectF box = d.box;
        const double w = textWidth(e.Font, item.text, unit);
        if (e.Alignment == Alignment::Right)
            box.setLeft(box.right() - w);
        else if (e.Alignment == Alignment::Center)
            box.setLeft(box.center().x() - w / 2);
        box.setWidth(w);
        item.rect = box;
    }
}

} // namespace kf::report
