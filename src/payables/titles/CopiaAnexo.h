#pragma once
// Copies of stored attachments for the desktop to open: a folder only its owner may enter, under
// the user's runtime folder (the cache folder when there is none), and each copy written anew under
// the bare file name stored with it, readable and writable by its owner only. The copy goes to the
// dialog service's open-document call, never through a command line.

#include <QByteArray>
#include <QString>

namespace kf::payables {

// The user's own temporary folder, created owner-only when missing; an existing one is made
// owner-only again. Raises EInOutError when it cannot be had (or is not a folder of its own).
QString PastaTemporariaUsuario();
// A sub-folder of it (for the editor's copies, "DREMOLAN"), owner-only.
QString SubpastaTemporaria(const QString &nome);

// The stored name reduced to its bare file name by both "/" and "\"; empty when nothing usable is
// left (an empty name, "." or "..").
QString NomeSimplesAnexo(const QString &nomeGuardado);

// Writes the bytes into the folder under the stored name's bare file name, replacing an earlier copy
// of that name, and returns its path. Raises EInOutError for a refused name (nothing is written)
// or with the operating system's error.
QString GravaCopiaAnexo(const QString &pasta, const QString &nomeGuardado, const QByteArray &bytes);

// The copy written and handed to the desktop's program; a failed open shows nothing.
void AbreCopiaAnexo(const QString &pasta, const QString &nomeGuardado, const QByteArray &bytes);

} // namespace kf::payables
