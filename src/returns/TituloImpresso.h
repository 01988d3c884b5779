#pragma once
// Marking a trade bill's title printed ('G' to 'I'), as both trade-bill prints do, and the text of
// a date field as the bills print it.

// platform
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <memory>

namespace kf::returns {

class MarcaTituloImpresso {
public:
    MarcaTituloImpresso();
    // No commit: the title is written as the connection's transaction stands.
    void marca(double sequencialTituloReceber);

private:
    std::unique_ptr<db::Query> m_update;
};

// The date in the short date format; empty for no date.
QString TextoData(const db::Field &campo);

} // namespace kf::returns
