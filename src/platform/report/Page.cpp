/*
 * Reads text back out of laid-out pages in item order, skipping boxes, lines and images; the
 * report's list joins its pages' lists.
 */
#include "platform/report/Page.h"

namespace kf::report {

QStringList Page::texts() const {
    QStringList result;
    for (const PageItem &item : items)
        if (item.kind == PageItem::Kind::Text) result << item.text;
    return result;
}

// The pointers lead into items, so they hold only until that vector changes or the page goes.
std::vector<const PageItem *> Page::find(const QString &text) const {
    std::vector<const PageItem *> result;
    for (const PageItem &item : items)
        if (item.kind == PageItem::Kind::Text && item.text == text) result.push_back(&item);
    return result;
}

QStringList PreparedReport::texts() const {
    QStringList result;
    for (const Page &page : pages) result << page.texts();
    return result;
}

} // namespace kf::report
