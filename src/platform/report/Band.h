#pragma once
// A band: a horizontal strip of the page that prints at its moment (title, each page's header, each
// record, a group's start and end, the summary, each page's footer) and owns its elements.

#include "platform/report/Element.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kf::report {

class Report;

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class Band {
public:
    Band(Report *report, BandKind kind, QString name);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return m_kind; }
    Report *report() const { return m_report; }

    QString Name;
    double Height = 0;
    bool Enabled = true;
    QColor Color; // background; invalid = transparent
    report::Frame Frame;
    bool ForceNewPage = false; // starts on a new page unless the page is still empty
    int Copies = 1;            // printed this many times one below the other (copies per page)

    // Group header only: the group changes when this field of the report's pipeline, or GroupKey when
    // it is set, changes; Footer is the group's footer band, printed when the group ends.
    QString GroupField;
    std::function<QVariant()> GroupKey;
    Band *Footer = nullptr;

    // Runs before each print of the band; setting PrintBand to false skips it (and its space).
    std::function<void(Band &, bool &PrintBand)> BeforePrint;
    std::function<void(Band &)> AfterPrint;

    // The band owns what it adds. New text elements take the report's font.
    template <class T> T *add(const QString &name = {}) {
        auto element = std::make_unique<T>(this);
        element->Name = name;
        T *raw = element.get();
        m_elements.push_back(std::move(element));
        return raw;
    }
    // Removes and deletes the element; false when it is not on this band.
    bool remove(Element *element);
    const std::vector<std::unique_ptr<Element>> &elements() const { return m_elements; }
    // Elements draw in their order on the band: the front one last.
    void BringToFront(Element *element);
    void SendToBack(Element *element);
    Element *find(const QString &name) const;
    // The rightmost right edge of the enabled elements (0 when empty).
    double rightmostEdge() const;
    double width() const;

private:
    Report *m_report;
    BandKind m_kind;
    std::vector<std::unique_ptr<Element>> m_elements;
};

} // namespace kf::report
