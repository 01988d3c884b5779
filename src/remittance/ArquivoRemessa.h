#pragma once
// The remittance file as a run writes it. It grows under a temporary name in its own folder (the
// name, the payment and ".tmp"), locked while the run lives, and goes under its name only after the
// run has recorded it; a run killed at any instant leaves either a recorded payment whose checked file
// is under its name or under the temporary one, or an unrecorded payment and no file under its name.
// The next run in the folder completes or removes what a killed run left, by what the database says.

// platform
#include "platform/rtl/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kf::remittance {

// Opens the temporary file for writing, created anew (an existing one is an error); a descriptor, or
// -1 with errno set.
using AbreArquivo = std::function<int(const QString &temporario)>;
int AbreArquivoNovo(const QString &temporario);

// A folder and a file name joined as paths: one separator between them, whether or not the folder's
// setting ends with one.
QString JuntaCaminho(const QString &diretorio, const QString &nome);

class ArquivoRemessa {
public:
    // Creates the temporary file beside caminho. Raises EInOutError naming caminho and the system's reason.
    ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre);
    // Removes the temporary file unless it went under its name.
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa &) = delete;
    ArquivoRemessa &operator=(const ArquivoRemessa &) = delete;

    // Raise EInOutError "Cannot write to file" with the path and the system's reason.
    void Escreve(QByteArrayView bytes);
    // Everything written reaches the disk; the file stays open and locked.
    void Descarrega();
    // The run recorded the file, or its check refused it: the temporary file stays, whatever follows,
    // for the next run to complete or remove.
    void Mantem() { m_mantem = true; }
    // Puts the file under its name (over the file the user chose to write over) and makes the new name
    // durable.
    void PoeNoNome();
    // The written-file check refused the file: it stays, unrecorded, under its name with a suffix that
    // says so (over a file refused before under that name), so that it cannot be taken for one to send
    // and the name stays free for the next run. Returns the path it went to.
    QString PoeComoRecusado();

    const QString &caminho() const { return m_caminho; }
    const QString &temporario() const { return m_temporario; }

    // The temporary name of a payment's file.
    static QString NomeTemporario(const QString &caminho, qint64 pagamento);
    // Where a refused file goes: its name, then ".RECUSADO".
    static QString NomeRecusado(const QString &caminho);

private:
    [[noreturn]] void falha(const char *oque, int erro) const;
    QString m_caminho;
    QString m_temporario;
    int m_fd = -1;
    bool m_noNome = false;
    bool m_mantem = false;
};

// The temporary files in the folder that no live run holds, each with its payment and the name it was
// written for: whether the database recorded the payment under that name decides. Completed (put under
// its name when no file is there) or removed.
using ArquivoRegistrado = std::function<bool(qint64 pagamento, const QString &nomeArquivo)>;
void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado);

} // namespace kf::remittance
