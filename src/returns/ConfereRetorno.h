#pragma once
// What the reading frame checks on a return file before it reads a payment: the lines end where the
// file ends (a final empty line or a lone end-of-file mark is no line), every line has the layout's
// width (a shorter or longer one is a file cut in transfer or converted on the way), at least one
// line is a record the layout knows, and no line holds a control byte (a NUL or another byte below
// the space, or DEL: a bank's file holds none between its line ends, so it was damaged on the way).
// A refused file is read no further and gives one warning.

// platform
#include "platform/rtl/Exceptions.h"
// this subsystem
#include "returns/LeitorRetorno.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kf::returns {

// Drops a lone end-of-file mark (0x1A) on the last line and the empty lines at the end.
void SemFinalVazio(QList<QByteArray> &linhas);

// The file as a pass hands over its lines, one at a time: how many lines it has less the end
// SemFinalVazio drops, and of those lines what the checks before the reading need (the first, the
// last, the first of another width, whether one is a record the layout knows), holding no line but
// those.
class ExameDoArquivo {
public:
    ExameDoArquivo() = default; // counts only
    explicit ExameDoArquivo(const DescricaoRetorno &d) : m_d(&d) {}
    void linha(const QByteArray &linha) { this->linha(linha, linha.size()); }
    // A line of which only its first bytes were kept; tamanho: the whole line's length.
    void linha(const QByteArray &linha, qsizetype tamanho);

    qsizetype linhas() const;
    // The warning for the first line of another width, else for a file with no line the layout knows,
    // else for the first line with a control byte; an empty text when the file may be read.
    QString recusa(const QString &nome) const;
    // The first line and the last; empty when the file has no line.
    const QByteArray &primeira() const;
    const QByteArray &ultima() const;

private:
    bool terminaEm1A() const;

    const DescricaoRetorno *m_d = nullptr;
    qsizetype m_lidas = 0;
    // The last line that is not empty and the one before it that is not empty, with their indexes.
    QByteArray m_cheia, m_cheiaAnterior;
    qsizetype m_indiceCheia = -1, m_indiceCheiaAnterior = -1;
    QByteArray m_primeira;
    qsizetype m_larguraErrada = -1, m_tamanhoErrado = 0; // the first line of another width, its size
    qsizetype m_conhecida = -1;                          // the first line the layout knows
    qsizetype m_controle = -1, m_posicaoControle = 0;    // the first line with a control byte, its place
};

// A conversion error of a field, naming the file, the 1-based line and the field.
rtl::EConvertError ErroDeCampo(const QString &nome, qsizetype linha, const QString &campo, const rtl::EConvertError &e);

} // namespace kf::returns
