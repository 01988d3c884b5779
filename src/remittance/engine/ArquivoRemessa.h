#pragma once
// The remittance file as a run writes it. It grows under a temporary name in its own folder (the
// name, the payment and ".tmp"), locked while the run lives, and reaches the disk with the folder's
// entry before the run records it. The payment is recorded first, its name tested free inside the
// transaction that records it, with the folder held by the run so that no other run takes the name
// meanwhile; only once the record is committed does the file go under its name. A run killed at any
// instant leaves no file under a bank's name that the database does not record: a recorded payment's
// file is under its name or under the temporary one, and the next run in the folder puts it there; an
// unrecorded payment's file is under the temporary name alone, and the next run removes it. A file
// the user chose to write over is set aside first, beside its name, and put back when the record is
// not committed.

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

// Makes the folder's entries durable; 0, or the errno of the failed call.
using SincronizaPasta = std::function<int(const QString &pasta)>;
int SincronizaPastaNoDisco(const QString &pasta);

// The folder of the remittance files held by one run's closing, so that two runs never record one
// name; waits for a run that holds it. Raises EArquivoRemessa naming the folder.
class TravaPasta {
public:
    explicit TravaPasta(const QString &pasta);
    ~TravaPasta();
    TravaPasta(const TravaPasta &) = delete;
    TravaPasta &operator=(const TravaPasta &) = delete;

private:
    int m_fd = -1;
};

// A folder and a file name joined as paths: one separator between them, whether or not the folder's
// setting ends with one.
QString JuntaCaminho(const QString &diretorio, const QString &nome);

// The system's reason for a failed file operation, in the words the user reads.
QString MotivoFalha(int erro);

// A file operation of a run that failed: its message names the path that failed and the reason.
class EArquivoRemessa : public rtl::EInOutError {
public:
    EArquivoRemessa(const QString &mensagem, QString caminho, int erro)
        : rtl::EInOutError(mensagem), m_caminho(std::move(caminho)), m_erro(erro) {}
    const QString &Caminho() const { return m_caminho; }
    int Erro() const { return m_erro; }

private:
    QString m_caminho;
    int m_erro;
};

class ArquivoRemessa {
public:
    // Creates the temporary file beside caminho. Raises EArquivoRemessa naming caminho.
    ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre, SincronizaPasta sincroniza = {});
    // Removes the temporary file and puts back a file set aside, unless the record was committed or
    // the file was kept.
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa &) = delete;
    ArquivoRemessa &operator=(const ArquivoRemessa &) = delete;

    // Raise EArquivoRemessa naming the path and the system's reason.
    void Escreve(QByteArrayView bytes);
    // Everything written reaches the disk; the file stays open and locked.
    void Descarrega();
    // The file is for another name (its day sequence taken again, or another chosen): its temporary
    // name follows, beside the new one.
    void MudaCaminho(const QString &caminho);
    // No file has the name.
    bool NomeLivre() const;
    // The file the user chose to write over goes aside, beside its name, so that the name is free;
    // nothing to do when no file has the name.
    void AfastaAnterior();
    // The record was not committed: the file set aside goes back under its name.
    void RestauraAnterior();
    // Before the commit: the file is still in its folder, and the folder's entries are on the disk.
    // Raises EArquivoRemessa naming the folder.
    void ConfirmaNaPasta();
    // The record was committed: whatever follows, the temporary file stays for the next run to
    // complete, and a file set aside is not put back.
    void Mantem() { m_mantem = true; }
    // After the commit: the file goes under its name (never over another file), durably, and then its
    // temporary name and a file set aside go. Raises EArquivoRemessa; the file then stays where it
    // is, for the next run to complete.
    void PoeNoNome();
    // The written-file check refused the file: it stays, unrecorded, under its name with a suffix that
    // says so (over a file refused before under that name; a free name beside it when that name is a
    // folder or any other thing a file cannot replace), so that it cannot be taken for one to send and
    // the name stays free for the next run. With every such name taken, it goes beside its temporary
    // name under the payment's own refused name. Returns the path it went to. When no name takes it,
    // the file stays under its temporary name and the error names the path that failed.
    QString PoeComoRecusado();

    const QString &caminho() const { return m_caminho; }
    const QString &temporario() const { return m_temporario; }

    // The temporary name of a payment's file.
    static QString NomeTemporario(const QString &caminho, qint64 pagamento);
    // Where the file a payment writes over waits, aside, until the record is committed.
    static QString NomeAnterior(const QString &caminho, qint64 pagamento);
    // Where a refused file goes: its name, then ".RECUSADO"; the n-th free name beside it puts n before
    // the suffix.
    static QString NomeRecusado(const QString &caminho, int n = 1);

private:
    [[noreturn]] void falha(const QString &acao, const QString &caminho, int erro) const;
    void sincroniza(const QString &caminho) const;
    QString m_caminho;
    QString m_temporario;
    QString m_anterior; // the file set aside, while it is
    qint64 m_pagamento;
    SincronizaPasta m_sincroniza;
    int m_fd = -1;
    bool m_noNome = false;
    bool m_mantem = false;
};

// The temporary files in the folder that no live run holds, each with its payment and the name it was
// written for: whether the database recorded the payment under that name decides. Completed (put under
// its name when no file is there; the temporary name dropped when the file is linked there already)
// or removed, with its link under the name when it has one (left so by a run of an earlier version).
// A file set aside for a write-over goes back under its name when the payment was not recorded under
// it, and goes when it was and its file is there.
using ArquivoRegistrado = std::function<bool(qint64 pagamento, const QString &nomeArquivo)>;
void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado);

} // namespace kf::remittance
