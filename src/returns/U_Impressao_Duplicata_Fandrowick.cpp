/*
 * Writes the selected bills to a raw text file as fixed lines and sends that file to the printer.
 * Impressao_Duplicata_Fandrowick opens the bill query, tries another base SQL when it finds
 * nothing, then writes and marks one title per row. The form carries the shared state: its
 * queries, the amount in words and a pointer to the open file. The file has to be closed before it
 * is sent.
 */
#include "returns/U_Impressao_Duplicata_Fandrowick.h"

// this subsystem
#include "returns/TituloImpresso.h"
// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
#include "platform/textprint/RawPrinter.h"
// foundation
#include "foundation/RotinasTexto.h"

namespace kf::returns {

namespace {

using foundation::Espacos;

const QString kCondensado = QStringLiteral("\x1b\x0f");    // ESC SI: condensed printing
const QString kFimCondensado = QStringLiteral("\x1b\x12"); // ESC DC2

// Appends to the form's base SQL, so that text must already hold a WHERE clause and the alias nf.
// The CLAUSULA_IN rows with key 0 choose the notes and must be there before the query opens.
void abreDuplicatas(TF_Duplicata &f) {
    db::Query &q = *f.Q_Duplicata;
    q.Close();
    q.SQL.Clear();
    q.SQL.SetText(f.SQLBaseDuplicata);
    q.SQL.Add(
        QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) "));
    q.SQL.Add(QStringLiteral("order by nf.nota_saida"));
    q.Open();
}

QString campo(const db::Query &q, const char *nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

void escreveDuplicata(TF_Duplicata &f, rtl::TextFileWriter &arquivo) {
    const db::Query &q = *f.Q_Duplicata;
    f.Extenso1->SetValue(q.FieldByName(QStringLiteral("valor")).AsFloat());
    f.TextoExtenso = f.Extenso1->Text();
    // Slices of 90 characters from positions 1, 91 and 181; words beyond position 270 are not
    // printed.
    f.LinhaExtenso1 = rtl::UpperCase(rtl::Copy(f.TextoExtenso, 1, 90));
    f.LinhaExtenso2 = rtl::UpperCase(rtl::Copy(f.TextoExtenso, 91, 90));
    f.LinhaExtenso3 = rtl::UpperCase(rtl::Copy(f.TextoExtenso, 181, 90));

    const QString descricao = campo(q, "descricao");
    const QString uf = campo(q, "uf");
    const QString margem = Espacos(47);
    // Index n is printed line n + 1, so the issue date at 5 lands on the sixth line. Entries left
    // unset go out as blank lines, and the constant 36 keeps the following bill at the same place
    // on its form.
    QStringList linhas(36);
    linhas[0] = kCondensado;
    linhas[5] = Espacos(90) + TextoData(q.FieldByName(QStringLiteral("data_emissao")));
    linhas[9] = Espacos(38) +
                rtl::FormatFloat(QStringLiteral("000000"), q.FieldByName(QStringLiteral("nota_saida")).AsFloat()) +
                Espacos(17) +
                rtl::FormatFloat(QStringLiteral("###,###,##0.00"), q.FieldByName(QStringLiteral("valor")).AsFloat()) +
                Espacos(17) + campo(q, "numero_titulo") + Espacos(9) +
                TextoData(q.FieldByName(QStringLiteral("data_vencimento")));
    linhas[16] = margem + campo(q, "razao_social");
    linhas[17] = margem + campo(q, "endereco");
    linhas[18] = margem + foundation::Apara(descricao) + Espacos(54) + uf;
    linhas[19] = margem + descricao + QStringLiteral(" - ") + uf + Espacos(43) + campo(q, "cep");
    linhas[20] = margem + campo(q, "endereco");
    linhas[21] = margem + campo(q, "cgc") + Espacos(43) + campo(q, "inscricao_estadual");
    linhas[24] = margem + f.LinhaExtenso1;
    linhas[25] = margem + f.LinhaExtenso2;
    linhas[26] = margem + f.LinhaExtenso3;
    for (const QString &linha : linhas) arquivo.WriteLn(linha);
}

// The form's file member points at the print's own file while it is written, and at nothing after.
class ArquivoDaImpressao {
public:
    ArquivoDaImpressao(TF_Duplicata &f, const QString &caminho)
        : m_form(f), m_arquivo(std::make_unique<rtl::TextFileWriter>(caminho)) {
        f.ArquivoImpressao = m_arquivo.get();
    }
    // Runs before m_arquivo is destroyed, also when an exception leaves the block, so the form
    // does not keep a pointer to a freed writer.
    ~ArquivoDaImpressao() { m_form.ArquivoImpressao = nullptr; }
    ArquivoDaImpressao(const ArquivoDaImpressao &) = delete;
    ArquivoDaImpressao &operator=(const ArquivoDaImpressao &) = delete;
    rtl::TextFileWriter &operator*() { return *m_arquivo; }

private:
    TF_Duplicata &m_form;
    std::unique_ptr<rtl::TextFileWriter> m_arquivo;
};

} // namespace

void Impressao_Duplicata_Fandrowick(TF_Duplicata **F) {
    TF_Duplicata &f = **F;
    const QString caminho = textprint::RawFilePath(QStringLiteral("Dup.txt"));
    {
        ArquivoDaImpressao arquivo(f, caminho);
        abreDuplicatas(f);
        // No bill found: if the romaneio's count is above zero, the note query's SQL becomes the
        // base and the search runs once more. The new base stays in the form after the call.
        if (f.Q_Duplicata->IsEmpty()) {
            db::Query &quantidade = *f.Q_QuantidadeRomaneio;
            quantidade.Close();
            quantidade.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                .SetAsFloat(f.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
            quantidade.Open();
            if (quantidade.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0) {
                f.SQLBaseDuplicata = f.Q_NotaSaida->SQL.Text();
                abreDuplicatas(f);
            }
        }
        MarcaTituloImpresso marcacao;
        for (f.Q_Duplicata->First(); !f.Q_Duplicata->Eof(); f.Q_Duplicata->Next()) {
            escreveDuplicata(f, *arquivo);
            // Marked only after the bill's lines were written, so an exception while writing them
            // leaves this title unmarked.
            marcacao.marca(f.Q_Duplicata->FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
        }
        (*arquivo).WriteLn(kFimCondensado);
        (*arquivo).Close();
    }
    // An argument vector to the spooler, no command interpreter; a failure is reported.
    textprint::SendRawFile(caminho);
}

} // namespace kf::returns
