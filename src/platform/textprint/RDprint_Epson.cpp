// Rendering a job in the dot-matrix command set most text printers understand (Epson mode).
#include "platform/textprint/RDprint.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <cmath>

namespace kf::textprint {

namespace {

constexpr char ESC = 0x1B, SI = 0x0F, DC2 = 0x12, FF = 0x0C;

int charactersPerInch(TFonteTamanho pitch) {
    switch (pitch) {
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S17cpp: return 17;
    case S20cpp: return 20;
    }
    return 10;
}

bool isCondensed(TFonteTamanho pitch) { return pitch == S17cpp || pitch == S20cpp; }

// 17 and 20 characters per inch are 10 and 12 condensed (SI); DC2 ends condensed printing.
QByteArray switchPitch(TFonteTamanho from, TFonteTamanho to) {
    QByteArray b;
    if (isCondensed(from) && !isCondensed(to)) b += DC2;
    b += ESC;
    b += (to == S10cpp || to == S17cpp) ? 'P' : 'M';
    if (isCondensed(to)) b += SI;
    return b;
}

// A text's own pitch: the densest one it names, else the job's.
TFonteTamanho pitchOf(const TFontes &fonts, TFonteTamanho byDefault) {
    if (fonts.has(comp20)) return S20cpp;
    if (fonts.has(comp17)) return S17cpp;
    if (fonts.has(comp12)) return S12cpp;
    return byDefault;
}

// ESC $ n1 n2: absolute horizontal position in 1/60 inch from the left margin.
QByteArray moveToColumn(int column, TFonteTamanho pitch) {
    const int position = int(std::lround(std::max(column - 1, 0) * 60.0 / charactersPerInch(pitch)));
    QByteArray b;
    b += ESC;
    b += '$';
    b += char(position & 0xFF);
    b += char((position >> 8) & 0xFF);
    return b;
}

char plainLetter(char32_t code) {
    if (code == U'ª') return 'a';
    if (code == U'º') return 'o';
    // A letter with marks decomposes into its plain letter followed by the marks.
    while (code > 0x7E && QChar::decompositionTag(code) == QChar::Canonical) {
        const QString parts = QChar::decomposition(code);
        if (parts.isEmpty()) break;
        code = parts.toUcs4().front();
    }
    const bool letter = (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    return letter ? char(code) : '?';
}

} // namespace

QByteArray PrintableText(const QString &text) {
    QByteArray out;
    for (char32_t code : text.toUcs4()) out += (code >= 0x20 && code <= 0x7E) ? char(code) : plainLetter(code);
    return out;
}

QByteArray RenderEpson(const std::vector<PrintedPage> &pages, const PageSettings &settings) {
    QByteArray out;
    out += ESC;
    out += '@';
    // The printer measures a page length given in lines at the spacing then in force: the spacing
    // goes first, so ESC C counts lines of this job's own height.
    out += ESC;
    out += settings.lpi == Oito ? '0' : '2';
    // ESC C takes 1 to 127 lines; a 0 there means a length in inches in the next byte, so any other
    // length is not sent and the printer keeps its own.
    if (settings.lines >= 1 && settings.lines <= 127) {
        out += ESC;
        out += 'C';
        out += char(settings.lines);
    }
    out += switchPitch(S10cpp, settings.pitch);

    for (const PrintedPage &page : pages) {
        std::vector<PlacedText> texts = page.texts;
        for (PlacedText &t : texts) t.line = std::max(t.line, 1);
        // Column order on each line; texts written at one place keep their order.
        std::stable_sort(texts.begin(), texts.end(), [](const PlacedText &a, const PlacedText &b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        auto next = texts.begin();
        const int lastLine = texts.empty() ? 0 : texts.back().line;
        for (int line = 1; line <= lastLine; ++line) {
            for (; next != texts.end() && next->line == line; ++next) {
                const TFonteTamanho pitch = pitchOf(next->fonts, settings.pitch);
                const bool bold = next->fonts.has(negrito);
                out += moveToColumn(next->column, settings.pitch);
                if (bold)
                    out += QByteArray{"\x1b"
                                      "E"};
                if (pitch != settings.pitch) out += switchPitch(settings.pitch, pitch);
                out += PrintableText(next->text);
                if (pitch != settings.pitch) out += switchPitch(pitch, settings.pitch);
                if (bold)
                    out += QByteArray{"\x1b"
                                      "F"};
            }
            out += "\r\n";
        }
        out += FF;
    }
    return out;
}

} // namespace kf::textprint
