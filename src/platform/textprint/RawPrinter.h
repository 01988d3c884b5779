#pragma once
// Where printer output goes, and sending print jobs and raw printer files there. The settings are
// environment variables:
//   KOVRA_TEXTPRINT_OUTPUT  empty or unset: the print spooler (lp); a device file (a printer port):
//                           the bytes are appended to it; a folder: every job and raw file becomes
//                           a new numbered file there.
//   KOVRA_TEXTPRINT_QUEUE   the spooler's queue; unset: the system's default queue.
//   KOVRA_TEXTPRINT_FILES   the folder raw printer files are written in; unset: the current folder.
// The spooler is run as a program with an argument vector, never through a shell.

#include <QByteArray>
#include <QString>

namespace kf::textprint {

inline constexpr const char *kOutputVariable = "KOVRA_TEXTPRINT_OUTPUT";
inline constexpr const char *kQueueVariable = "KOVRA_TEXTPRINT_QUEUE";
inline constexpr const char *kFilesVariable = "KOVRA_TEXTPRINT_FILES";

struct PrinterOutput {
    enum class Kind { Spooler, Device, Folder };
    Kind kind = Kind::Spooler;
    QString path;  // device file or folder
    QString queue; // spooler queue; empty: the default queue
};

// The output the settings name now.
PrinterOutput CurrentOutput();

// The full path of a raw printer file of that name, in the raw-file folder.
QString RawFilePath(const QString &fileName);

// Sends a job's bytes, once per copy (the spooler is asked for the copies). Returns the last file
// written when the output is a folder, else an empty text. Raises EInOutError naming the queue,
// device or folder.
QString SendJob(const QByteArray &bytes, int copies = 1);

// Sends a raw printer file as it is, where jobs go; the file stays where it is. Same result and
// failures as SendJob (a file that cannot be read raises too).
QString SendRawFile(const QString &path, int copies = 1);

} // namespace kf::textprint
