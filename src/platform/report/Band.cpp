/*
 * Keeps a band's elements in one vector that both owns them and gives their drawing order, which
 * is why reordering moves the owning pointers and creates nothing.
 */
#include "platform/report/Band.h"

#include "platform/report/Report.h"

#include <algorithm>

namespace kf::report {

Band::Band(Report *report, BandKind kind, QString name) : Name(std::move(name)), m_report(report), m_kind(kind) {}

bool Band::remove(Element *element) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [element](const std::unique_ptr<Element> &e) { return e.get() == element; });
    if (it == m_elements.end()) return false;
    m_elements.erase(it);
    return true;
}

void Band::BringToFront(Element *element) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [element](const std::unique_ptr<Element> &e) { return e.get() == element; });
    // With A B C D, bringing B forward rotates the tail B C D into C D B, giving A C D B. The
    // others keep their order, and an element not on this band changes nothing.
    if (it != m_elements.end()) std::rotate(it, it + 1, m_elements.end());
}

void Band::SendToBack(Element *element) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [element](const std::unique_ptr<Element> &e) { return e.get() == element; });
    // The rotated range ends just past the element, so sending C back in A B C D gives C A B D.
    if (it != m_elements.end()) std::rotate(m_elements.begin(), it, it + 1);
}

Element *Band::find(const QString &name) const {
    for (const auto &e : m_elements)
        if (e->Name == name) return e.get();
    return nullptr;
}

double Band::rightmostEdge() const {
    double edge = 0;
    for (const auto &e : m_elements)
        if (e->Enabled) edge = std::max(edge, e->Left + e->Width);
    return edge;
}

double Band::width() const { return m_report->Page.bandWidth(); }

} // namespace kf::report
