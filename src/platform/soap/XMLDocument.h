#pragma once
// The XML document an element can hold (IXMLDocument): its text, shared by every holder. A holder
// keeps a counted reference; writing another document into it releases the one it held, and the
// document goes with its last holder. Nothing of the library reads the document.

#include <QString>
#include <memory>
#include <utility>

namespace kf::soap {

class TXMLDocument {
public:
    TXMLDocument() = default;
    explicit TXMLDocument(QString xml) : m_xml(std::move(xml)) {}

    QString XML() const { return m_xml; }

private:
    QString m_xml;
};

using IXMLDocument = std::shared_ptr<TXMLDocument>;

} // namespace kf::soap
