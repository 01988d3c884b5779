#pragma once
// TRDprint: the text-mode printer of pre-printed forms. A job is composed by line and column on
// pages of a fixed size; Fechar renders it in the dot-matrix command set (Epson mode) and hands the
// bytes to the printer output of RawPrinter.h. Hosts create it; the library drives the host's object.

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

namespace kf::textprint {

// Default pitch of a job, in characters per inch.
enum TFonteTamanho { S10cpp, S12cpp, S17cpp, S20cpp };
// Lines per inch.
enum TLinhasPorPolegada { Seis, Oito };

// Fonts of a text written with ImpF.
enum TFonte { negrito, comp12, comp17, comp20 };

class TFontes {
public:
    TFontes() = default;
    TFontes(std::initializer_list<TFonte> fonts) {
        for (TFonte f : fonts) m_bits |= 1u << f;
    }
    bool has(TFonte f) const { return m_bits & (1u << f); }
    bool isEmpty() const { return m_bits == 0; }
    bool operator==(const TFontes &) const = default;

private:
    unsigned m_bits = 0;
};

// One text of a page, as the caller wrote it.
struct PlacedText {
    int line = 0;
    int column = 0;
    QString text;
    TFontes fonts;
    bool operator==(const PlacedText &) const = default;
};

struct PrintedPage {
    std::vector<PlacedText> texts; // in the order written
};

// The settings a job renders with.
struct PageSettings {
    int lines = 66;
    int columns = 80;
    TFonteTamanho pitch = S10cpp;
    TLinhasPorPolegada lpi = Seis;
};

class TRDprint {
public:
    TRDprint() = default;
    TRDprint(const TRDprint &) = delete;
    TRDprint &operator=(const TRDprint &) = delete;

    // Page settings; the values in force at Fechar are the job's.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    TLinhasPorPolegada TamanhoQteLPP = Seis;

    // Opens a job with an empty first page; raises on a job already open.
    void Abrir();
    // Lines and columns count from 1; a column is a position in the default pitch. Both raise
    // outside a job.
    void Imp(int linha, int coluna, const QString &texto);
    void ImpF(int linha, int coluna, const QString &texto, TFontes fontes);
    void Novapagina();
    // The print dialog: true when confirmed; its number of copies becomes the job's.
    bool Setup();
    // Renders the job and sends it once per copy, unless nothing was written or Setup was cancelled.
    // A send that fails raises EInOutError; the job is closed all the same.
    void Fechar();
    // Closes the job without sending it: a job given up before it was complete.
    void Descartar();

    bool isOpen() const { return m_open; }
    int copies() const { return m_copies; }
    // The pages of the job being composed or of the last one closed (until the next Abrir).
    const std::vector<PrintedPage> &pages() const { return m_pages; }
    // The file the last job was written to when the output is a folder; empty otherwise.
    const QString &lastOutputFile() const { return m_lastOutputFile; }
    // How many times the last closed job was sent (0 when nothing went out).
    int sentCount() const { return m_sent; }

private:
    void requireOpen(const char *operation) const;

    std::vector<PrintedPage> m_pages;
    bool m_open = false;
    bool m_cancelled = false;
    int m_copies = 1;
    int m_sent = 0;
    QString m_lastOutputFile;
};

// The job's bytes in Epson mode; accented letters are written plain, anything else outside
// printable ASCII as "?".
QByteArray RenderEpson(const std::vector<PrintedPage> &pages, const PageSettings &settings);
// The printable form of a text: what RenderEpson writes for it.
QByteArray PrintableText(const QString &text);

} // namespace kf::textprint
