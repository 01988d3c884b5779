#pragma once
// The supplier's own bank for a modality row: the stored row's, else the supplier's, else its entity's
// first active account's. The paying bank's leave and the Santander list both put it back.

#include <QVariant>

#include <optional>

namespace kf::db {
class DataSet;
}

namespace kf::modality {

// The bank for the row's title and modality; no value when the title is not found.
std::optional<QVariant> BancoFornecedorPadrao(const db::DataSet &linha);

} // namespace kf::modality
