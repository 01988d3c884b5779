#pragma once
// The lists the modality editor's pages of paying banks 41, 422, 637 and 756 read by bank: their
// modalities, DOC finalities, service types and TED finalities, as rows per bank behind the views
// the editor's queries name; and their rows, with a supplier's PIX key and a title's remark.

#include <QStringList>

namespace kf::host {

QStringList ModalityListsSchemaStatements();
QStringList ModalityListsStatements();

} // namespace kf::host
