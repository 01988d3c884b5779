#pragma once
// Lays a report out into pages: walks the pipeline, prints each band at its moment, breaks pages,
// keeps groups and running totals, and fills the page count in at the end.

#include "platform/report/Band.h"
#include "platform/report/Page.h"
#include "platform/report/TextLayout.h"

#include <vector>

namespace kf::report {

class Report;
class Band;
class Element;
class Calc;
class SysData;
class TextElement;
class DataPipeline;

class LayoutEngine {
public:
    explicit LayoutEngine(Report &report);
    PreparedReport run();

private:
    struct Placed { // an element's content, computed once per band print
        Element *element = nullptr;
        QString text;
        std::vector<TextLine> lines;
        double bottom = 0; // lowest point it needs, relative to the band
    };
    struct Deferred { // a page-count text filled in once the count is known
        int page;
        size_t item;
        const SysData *element;
        QRectF box;
        int pageNumber;
    };

    void startPage(bool columnHeaders);
    void endPage();
    void newPage();
    void printBands(BandKind kind);
    void printBand(Band *band);
    std::vector<Placed> place(Band *band);
    void emitBand(Band *band, const std::vector<Placed> &placed, double height);
    void emitText(const Placed &p, const TextElement &e, QRectF box);
    void emitFrame(const QRectF &box, const Frame &frame, const QString &name);
    void emitLine(const QString &name, QLineF line, double width, Qt::PenStyle style, QColor color);
    double footerHeight() const;
    void printRecords();
    QVariant groupKey(const Band *header) const;
    void takeSnapshot();
    void resolvePageCounts();

    Report &m_report;
    PreparedReport m_out;
    double m_y = 0;
    double m_bottom = 0;
    bool m_pageEmpty = true; // nothing but page headers on the page yet
    std::vector<Calc *> m_calcs;
    std::vector<std::pair<DataPipeline *, QString>> m_footerFields;
    std::vector<Deferred> m_deferred;
};

} // namespace kf::report
