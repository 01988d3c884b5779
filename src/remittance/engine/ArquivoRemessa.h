#pragma once
// The remittance file as a run writes it. It grows under a temporary name in its own folder (the
// name, the payment and ".tmp"), locked while the run lives. Inside the transaction that records it,
// it gets a second link under its name, which fails when any file has that name, so that two runs
// never put a file under one name; once the record is committed the temporary name goes. A run killed
// at any instant leaves either a recorded payment whose checked file is under its name or under the
// temporary one, or an unrecorded payment whose file is at most linked under its name as well as
// under the temporary one. The next run in the folder completes or removes what a killed run left, by
// what the database says.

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
    ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre);
    // Removes the temporary file (and its link under the name, when the record was not committed)
    // unless the file went under its name or was kept.
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa &) = delete;
    ArquivoRemessa &operator=(const ArquivoRemessa &) = delete;

    // Raise EArquivoRemessa naming the path and the system's reason.
    void Escreve(QByteArrayView bytes);
    // Everything written reaches the disk; the file stays open and locked.
    void Descarrega();
    // The run recorded the file: the temporary file stays, whatever follows, for the next run to
    // complete.
    void Mantem() { m_mantem = true; }
    // The file is for another name (its day sequence taken again, or another chosen): its temporary
    // name follows, beside the new one.
    void MudaCaminho(const QString &caminho);
    // Links the file under its name when no file has that name; false when one has. The new name is
    // durable. Raises EArquivoRemessa on any other failure.
    bool LigaNoNome();
    // The record was not committed: the link under the name goes again.
    void DesligaDoNome();
    // The record was committed: the file is under its name alone.
    void ConcluiNoNome();
    // Puts the file under its name over the file the user chose to write over, a link there too,
    // never followed.
    void SubstituiNoNome();
    // The written-file check refused the file: it stays, unrecorded, under its name with a suffix that
    // says so (over a file refused before under that name; a free name beside it when that name is a
    // folder or any other thing a file cannot replace), so that it cannot be taken for one to send and
    // the name stays free for the next run. Returns the path it went to. When no name takes it, the
    // file stays under its temporary name and the error names the path that failed.
    QString PoeComoRecusado();

    const QString &caminho() const { return m_caminho; }
    const QString &temporario() const { return m_temporario; }

    // The temporary name of a payment's file.
    static QString NomeTemporario(const QString &caminho, qint64 pagamento);
    // Where a refused file goes: its name, then ".RECUSADO"; the n-th free name beside it puts n before
    // the suffix.
    static QString NomeRecusado(const QString &caminho, int n = 1);

private:
    [[noreturn]] void falha(const QString &acao, const QString &caminho, int erro) const;
    QString m_caminho;
    QString m_temporario;
    qint64 m_pagamento;
    int m_fd = -1;
    bool m_ligado = false; // linked under its name, not yet alone there
    bool m_noNome = false;
    bool m_mantem = false;
};

// The temporary files in the folder that no live run holds, each with its payment and the name it was
// written for: whether the database recorded the payment under that name decides. Completed (put under
// its name when no file is there; the temporary name dropped when the file is linked there already)
// or removed, with its link under the name when it has one.
using ArquivoRegistrado = std::function<bool(qint64 pagamento, const QString &nomeArquivo)>;
void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado);

} // namespace kf::remittance
