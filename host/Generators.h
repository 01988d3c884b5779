#pragma once
// The remittance generator that serves each paying bank and layout: the route kovra-host send takes,
// and the table the host developers' page (docs/HOSTS.md) states.

#include <QString>
#include <QtGlobal>
#include <span>

namespace kf::hostapp {

// A paying bank's generator: its bank code (any bank without a row of its own when 0) and layout
// name (any layout when null), the entry point and the extension of the file it writes.
struct Generator {
    qint64 bank;
    const char *layout;
    const char *entryPoint;
    const char *extension;
};

// In the order they are tried: the first that matches serves.
std::span<const Generator> Generators();
const Generator *GeneratorOf(qint64 bank, const QString &layout);

} // namespace kf::hostapp
