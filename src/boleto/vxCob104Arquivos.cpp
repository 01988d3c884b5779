// CNAB 240 and CNAB 400 collection remittance and return of bank 104.

#include "boleto/vxCob104.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCob104Codigos.h"
#include "boleto/vxCob104Tabelas.h"
#include "boleto/vxCob341Tabelas.h"
#include "boleto/vxCobArquivo.h"

#include <optional>

namespace kf::boleto {

using namespace banco;
using kf::rtl::Exception;
using kf::rtl::Trim;

namespace {

// Writes bank 104's collection remittances and reads its returns, in records of 240 or 400
// characters. Record layouts live in tables: MontaRegistro fills a line from one, Corta cuts a
// single field and LeCampos hands each field to a callback. GerarRemessa and LerRetorno pick the
// layout, and the CNAB methods check titles or headers before they write or take values. A
// beneficiary code of 6 or 7 digits selects between twin tables throughout. Results go into the
// caller's string list or into the batch's title collection.
const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");
// Serves as the whole message when the bank gives no reason, and as its beginning otherwise.
const QString kRecusado = QStringLiteral("Arquivo recusado pelo banco");

void exigirBanco104(const TvxTitulo &t) {
    // The code is brought to three positions before comparing, as kCodigo is a three-character
    // text.
    if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
        throw Exception(Fmt(QStringLiteral("O título (Nosso Número: %s) não pertence ao banco %s (%s)"),
                            {t.NossoNumero, kCodigo, kNome}));
}

// The beneficiary code fills its field whole, 6 digits or, for a newer account, 7; a longer one would
// be cut to another beneficiary's code, so it is refused.
void exigirCodigoCedente(const TvxTitulo &t) {
    const TvxCedente &ce = t.Cedente;
    const int digitos = ce.Cedente7posicoes ? 7 : 6;
    // Only excess length is refused. The limit moves with the title's flag, so the same 7-digit
    // code passes with Cedente7posicoes set and fails without it.
    if (Trim(ce.CodigoCedente).size() > digitos)
        throw Exception(Fmt(QStringLiteral("O código do beneficiário %s do título (Nosso Número: %s) tem mais de %d "
                                           "dígitos"),
                            {Trim(ce.CodigoCedente), t.NossoNumero, QString::number(digitos)}));
}
// The records of the title's beneficiary code: its 6-digit form or its 7-digit one.
const RegistroCobranca &comCedente(const TvxTitulo &t, const RegistroCobranca &seis, const RegistroCobranca &sete) {
    return t.Cedente.Cedente7posicoes ? sete : seis;
}

// A CNAB 400 return's number that may be blank, which reads 0: only an amount or a date refuses a file
// for a blank field.
int inteiroOuZero(const QString &v, int linha) {
    const QString t = Trim(v);
    return t.isEmpty() ? 0 : LerInteiro(t, linha);
}

// The bank's reasons for refusing a remittance whole, one per W record of its pre-critique return.
QString recusaPreCritica(const QStringList &retorno) {
    // The field that holds the record letter is looked up in the table at compile time, so the
    // test below follows any change of the layout.
    static constexpr const CampoCobranca &kW = CampoDe(caixa::kSegmentoW, AlvoCobranca::Segmento);
    QStringList motivos;
    for (qsizetype i = 1; i < retorno.size(); ++i) {
        if (Corta(retorno.at(i), kW) != QLatin1String("W")) continue;
        // The callback answers true for the two targets it knows, and blank reasons are dropped so
        // they leave no empty entry in the message.
        LeCampos(caixa::kSegmentoW, retorno.at(i), [&](AlvoCobranca alvo, const QString &v) {
            if (alvo == AlvoCobranca::MotivoRecusa && !Trim(v).isEmpty()) motivos << Trim(v);
            return alvo == AlvoCobranca::Segmento || alvo == AlvoCobranca::MotivoRecusa;
        });
    }
    // Two reasons A and B read "Arquivo recusado pelo banco: A; B".
    return motivos.isEmpty() ? kRecusado : kRecusado + QStringLiteral(": ") + motivos.join(QStringLiteral("; "));
}

// The occurrence of a CNAB 400 detail; blank is no occurrence the table knows.
TTipoOcorrencia ocorrencia400(const QString &v, int linha) {
    // The blank is caught before LerInteiro sees it, and gets the same value the table gives a
    // code without a row.
    if (Trim(v).isEmpty()) return caixa::kOcorrencia400.semLinha;
    return ValorDe(caixa::kOcorrencia400, LerInteiro(v, linha));
}

} // namespace

bool TvxBanco104::GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa) {
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    default: return false;
    }
}

bool TvxBanco104::GerarRemessaCNAB240(TvxCobranca &ACobranca, QStringList &Remessa) {
    // Emptied before the checks, so a refusal cannot leave an earlier remittance in the list. A
    // title refused in the loop does leave the records made before it, so the list is complete
    // only when the method returns true.
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0) throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // The first title speaks for the whole file: its beneficiary fills the headers and it is
    // passed to both trailers as well.
    const TvxTitulo &primeiro = ACobranca.Titulos.GetItem(0);
    // Checked here as well as in the loop, because the headers are made from this title before the
    // loop begins.
    exigirBanco104(primeiro);
    exigirCodigoCedente(primeiro);
    Remessa << MontaRegistro(
        comCedente(primeiro, caixa::kHeaderArquivoRemessa240, caixa::kHeaderArquivoRemessa240Cedente7),
        {ACobranca, primeiro});
    Remessa << MontaRegistro(comCedente(primeiro, caixa::kHeaderLoteRemessa240, caixa::kHeaderLoteRemessa240Cedente7),
                             {ACobranca, primeiro});
    const int n = ACobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        exigirBanco104(t);
        ExigirNossoNumero104(t);
        exigirCodigoCedente(t);
        // An occurrence with no movement code in the table has nothing to write in the record, so
        // the remittance stops and names the title.
        const std::optional<QString> mov = CodigoDe(caixa::kMovimento, t.TipoOcorrencia);
        if (!mov)
            throw Exception(Fmt(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s"),
                                {t.NossoNumero, t.SeuNumero}));
        // Records are numbered through the batch, two per title: the first title has P = 1 and Q =
        // 2, the second P = 3 and Q = 4. Adding a segment per title changes this step and both
        // trailer counts.
        Remessa << MontaRegistro(comCedente(t, caixa::kSegmentoP, caixa::kSegmentoPCedente7),
                                 {ACobranca, t, 2 * i + 1, *mov});
        Remessa << MontaRegistro(caixa::kSegmentoQ, {ACobranca, t, 2 * i + 2, *mov});
    }
    // Counts the batch with its own header and trailer: 3 titles make 2 + 6 = 8 records.
    Remessa << MontaRegistro(caixa::kTrailerLoteRemessa240, {ACobranca, primeiro, 2 + 2 * n});
    // Counts every line of the file, adding the file header and this trailer: 3 titles make 4 + 6
    // = 10.
    Remessa << MontaRegistro(caixa::kTrailerArquivoRemessa240, {ACobranca, primeiro, 4 + 2 * n});
    return true;
}

bool TvxBanco104::GerarRemessaCNAB400(TvxCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    const TvxTitulo &primeiro = ACobranca.Titulos.GetItem(0);
    // The header carries the beneficiary code, so its length is checked before the header is
    // built.
    exigirCodigoCedente(primeiro);
    Remessa << MontaRegistro(comCedente(primeiro, caixa::kHeaderRemessa400, caixa::kHeaderRemessa400Cedente7),
                             {ACobranca, primeiro});
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TvxTitulo &t = ACobranca.Titulos.GetItem(i);
        if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
            throw Exception(Fmt(QStringLiteral("Titulo não pertence ao banco %s - %s"), {kCodigo, kNome}));
        ExigirNossoNumero104(t);
        exigirCodigoCedente(t);
        Remessa << MontaRegistro(comCedente(t, caixa::kDetalheRemessa400, caixa::kDetalheRemessa400Cedente7),
                                 {ACobranca, t, i + 2});
    }
    // The trailer comes right after the last title: with 3 titles they hold 2 to 4 and this line
    // gets 5. Its layout is taken from the itau tables, so a change there reaches this file too.
    Remessa << MontaRegistro(itau::kTrailerRemessa,
                             {ACobranca, ACobranca.Titulos.GetItem(0), ACobranca.Titulos.Count() + 2});
    return true;
}

bool TvxBanco104::LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno) {
    IniciarRetorno(ACobranca, Retorno);
    const qsizetype tamanho = Retorno.at(0).size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    // The layout is reset before the throw, so the batch does not keep one from an earlier file.
    ACobranca.LayoutArquivo = laOutro;
    throw Exception(Fmt(QStringLiteral("Tamanho de registro inválido: %d"), {QString::number(tamanho)}));
}

bool TvxBanco104::LerRetornoCNAB240(TvxCobranca &ACobranca, const QStringList &Retorno) {
    using caixa::kHeaderArquivoRetorno240, caixa::kHeaderArquivoRetorno240Cedente7,
        caixa::kHeaderArquivoRetorno240Convenio16, caixa::kHeaderLoteRetorno240, caixa::kSegmentoT,
        caixa::kSegmentoTConvenio16, caixa::kSegmentoU;
    // These references point into the same tables that LeCampos reads below, which keeps the
    // header tests and the field reading on the same positions.
    static constexpr const CampoCobranca &kArquivo = CampoDe(kHeaderArquivoRetorno240, AlvoCobranca::CodigoArquivo);
    static constexpr const CampoCobranca &kBanco = CampoDe(kHeaderArquivoRetorno240, AlvoCobranca::Banco);
    static constexpr const CampoCobranca &kRegistro = CampoDe(kHeaderArquivoRetorno240, AlvoCobranca::TipoRegistro);
    static constexpr const CampoCobranca &kPreCritica = CampoDe(kHeaderArquivoRetorno240, AlvoCobranca::PreCritica);
    // Taken from the 16-digit convênio table, as this field is what tells that form from the
    // others.
    static constexpr const CampoCobranca &kForma = CampoDe(kHeaderArquivoRetorno240Convenio16, AlvoCobranca::Forma);
    static constexpr const CampoCobranca &kCedente7 =
        CampoDe(kHeaderArquivoRetorno240Cedente7, AlvoCobranca::CodigoCedente);
    static constexpr const CampoCobranca &kOperacao = CampoDe(kHeaderLoteRetorno240, AlvoCobranca::Operacao);
    static constexpr const CampoCobranca &kT = CampoDe(kSegmentoT, AlvoCobranca::Segmento);
    static constexpr const CampoCobranca &kU = CampoDe(kSegmentoU, AlvoCobranca::Segmento);
    IniciarRetorno(ACobranca, Retorno);
    const QString &h = Retorno.at(0);
    if (h.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Fmt(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %d bytes"),
                            {QString::number(h.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    // File code, bank and record type are tested before any header value is taken, so a wrong file
    // leaves no beneficiary or date in the batch.
    if (Corta(h, kArquivo) != QLatin1String("2"))
        throw Exception(ACobranca.NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (Corta(h, kBanco) != kCodigo)
        throw Exception(Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {kCodigo, kNome}));
    if (Corta(h, kRegistro) != QLatin1String("0"))
        throw Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    // The pre-critique return answers a remittance the bank refused whole: no title, only the bank's
    // reasons, which the batch keeps instead of reading as an empty success.
    if (Corta(h, kPreCritica).startsWith(QLatin1String("RET PRE CRI"))) {
        // Handled ahead of the batch header test, so a refusal need not contain a "T01" batch. The
        // false result, with the reasons in RecusaArquivo, sets it apart from a return that was
        // read.
        ACobranca.RecusaArquivo = recusaPreCritica(Retorno);
        return false;
    }
    // The older form has blanks after its 16-digit convênio, where the current layout has zeros.
    const bool convenio16 = Trim(Corta(h, kForma).toString()).isEmpty();
    // A 7-digit beneficiary code ends where the 6-digit form has its first zero.
    const bool cedente7 = !convenio16 && Corta(h, kCedente7).right(1) != QLatin1String("0");
    // The older form wins: cedente7 is already false when convenio16 is true, so exactly one table
    // applies.
    const RegistroCobranca &header = convenio16 ? kHeaderArquivoRetorno240Convenio16
                                     : cedente7 ? kHeaderArquivoRetorno240Cedente7
                                                : kHeaderArquivoRetorno240;
    // Segment T has only two forms here, because the 7-digit code changes the header table and not
    // this one.
    const RegistroCobranca &segmentoT = convenio16 ? kSegmentoTConvenio16 : kSegmentoT;
    TvxCedente cedente; // the header's beneficiary, given to every title
    // The callback gets one target and its text at a time. True means the target was dealt with,
    // and the default answers false, so a target added to the table needs a case here.
    LeCampos(header, h, [&](AlvoCobranca alvo, const QString &v) {
        TvxContaBancaria &c = cedente.ContaBancaria;
        switch (alvo) {
        case AlvoCobranca::CodigoArquivo:
        case AlvoCobranca::Banco:
        case AlvoCobranca::TipoRegistro:
        case AlvoCobranca::PreCritica:
        case AlvoCobranca::Forma: return true; // checked above
        case AlvoCobranca::TipoInscricaoCedente:
            cedente.TipoInscricao = ValorDe(caixa::kTipoInscricaoCedente, v);
            return true;
        case AlvoCobranca::InscricaoCedente: cedente.NumeroCPFCGC = v; return true;
        case AlvoCobranca::CodigoCedente:
            cedente.CodigoCedente = v;
            // The flag travels with the code, so later checks and printing use the width the code
            // was read with.
            cedente.Cedente7posicoes = cedente7;
            return true;
        case AlvoCobranca::Agencia: c.CodigoAgencia = v; return true;
        case AlvoCobranca::DigitoAgencia: c.DigitoAgencia = v; return true;
        case AlvoCobranca::Conta: c.NumeroConta = v; return true;
        case AlvoCobranca::DigitoConta: c.DigitoConta = v; return true;
        case AlvoCobranca::NomeCedente: cedente.Nome = Trim(v); return true;
        default: return false;
        }
    });
    // A file with a single line gives an empty text here in place of an index past the end of the
    // list.
    const QString lote = Retorno.size() > 1 ? Retorno.at(1) : QString();
    if (Corta(lote, kOperacao) != QLatin1String("T01"))
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    LeCampos(kHeaderLoteRetorno240, lote, [&](AlvoCobranca alvo, const QString &v) {
        switch (alvo) {
        case AlvoCobranca::Operacao: return true; // checked above
        // The 2 is the number of this line in the file counted from 1, as in the title loop, where
        // index i is passed as i + 1.
        case AlvoCobranca::NumeroArquivo: ACobranca.NumeroArquivo = LerInteiro(Trim(v), 2); return true;
        case AlvoCobranca::DataArquivo: ACobranca.DataArquivo = LerData(v, 2); return true;
        default: return false;
        }
    });

    // Indexes 0 and 1 are the two headers, and the last two lines are left out as trailers. In a
    // file of 8 lines the loop covers indexes 2 to 5, room for two T and U pairs.
    qsizetype i = 2;
    while (i < Retorno.size() - 2) {
        if (Corta(Retorno.at(i), kT) != QLatin1String("T")) {
            ++i; // a U without its T, or any other record: no title
            continue;
        }
        // Each title starts clean, so a T without its U takes nothing of the previous title.
        TvxTitulo titulo;
        TvxCedente &ce = titulo.Cedente;
        ce.TipoInscricao = cedente.TipoInscricao;
        ce.NumeroCPFCGC = cedente.NumeroCPFCGC;
        ce.CodigoCedente = cedente.CodigoCedente;
        ce.Cedente7posicoes = cedente.Cedente7posicoes;
        ce.Nome = cedente.Nome;
        // The bank is set from the constant, since the header was already matched against it.
        ce.ContaBancaria.Banco.setCodigo(kCodigo);
        ce.ContaBancaria.CodigoAgencia = cedente.ContaBancaria.CodigoAgencia;
        ce.ContaBancaria.DigitoAgencia = cedente.ContaBancaria.DigitoAgencia;
        ce.ContaBancaria.NumeroConta = cedente.ContaBancaria.NumeroConta;
        ce.ContaBancaria.DigitoConta = cedente.ContaBancaria.DigitoConta;
        const QString &t = Retorno.at(i);
        const int n = int(i) + 1;
        // The length is tested before the fields are cut, so a short line is refused by number and
        // not read in part.
        ExigirTamanho(t, 240, n);
        LeCampos(segmentoT, t, [&](AlvoCobranca alvo, const QString &v) {
            switch (alvo) {
            case AlvoCobranca::Segmento: return true; // selected the line
            case AlvoCobranca::Ocorrencia:
                titulo.TipoOcorrencia = ValorDe(caixa::kOcorrencia240, LerInteiro(v, n));
                return true;
            case AlvoCobranca::TipoInscricaoSacado:
                titulo.Sacado.TipoInscricao = ValorDe(caixa::kTipoInscricaoSacado, v);
                return true;
            case AlvoCobranca::NomeSacado: titulo.Sacado.Nome = Trim(v); return true;
            // Amounts, dates and the other fields without a case of their own go to PoeNoTitulo,
            // which gets the line number along with the value.
            default: return PoeNoTitulo(titulo, alvo, v, n);
            }
        });
        ++i;
        // A U counts only when it directly follows its T. If another record is there, i stays on
        // it for the next turn of the loop.
        if (i < Retorno.size() && Corta(Retorno.at(i), kU) == QLatin1String("U")) {
            const QString &u = Retorno.at(i);
            const int m = int(i) + 1;
            ExigirTamanho(u, 240, m);
            LeCampos(kSegmentoU, u, [&](AlvoCobranca alvo, const QString &v) {
                // The segment letter is answered first, so PoeNoTitulo is not asked about a target
                // that is no title field.
                return alvo == AlvoCobranca::Segmento || PoeNoTitulo(titulo, alvo, v, m);
            });
            ++i;
        }
        // Added once both segments are read, so the stored title includes the values of U. A T on
        // its own is still added.
        ACobranca.Titulos.Add(titulo);
    }
    // A batch with no title also ends in true; unlike the refusal above, it is not an error.
    return true;
}

bool TvxBanco104::LerRetornoCNAB400(TvxCobranca &ACobranca, const QStringList &Retorno) {
    using caixa::kDetalheRetorno400, caixa::kDetalheRetorno400Cedente7, caixa::kHeaderRetorno400;
    static constexpr const CampoCobranca &kIdentificacao = CampoDe(kHeaderRetorno400, AlvoCobranca::Identificacao);
    static constexpr const CampoCobranca &kBanco = CampoDe(kHeaderRetorno400, AlvoCobranca::Banco);
    // Read from the 6-digit table, but used on each line before its form is known, so both detail
    // tables must keep the record type in the same place.
    static constexpr const CampoCobranca &kTipoRegistro = CampoDe(kDetalheRetorno400, AlvoCobranca::TipoRegistro);
    static constexpr const CampoCobranca &kForma7 = CampoDe(kDetalheRetorno400Cedente7, AlvoCobranca::Forma);
    IniciarRetorno(ACobranca, Retorno);
    const QString &h = Retorno.at(0);
    if (h.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Fmt(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %d bytes"),
                            {QString::number(h.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    // The whole opening text has to match, so any other kind of 400-character file is refused
    // before its fields are read.
    if (Corta(h, kIdentificacao) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    if (Corta(h, kBanco) != kCodigo)
        throw Exception(Fmt(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {kCodigo, kNome}));
    // Kept aside because the header is read before there is a title to hold it; each detail then
    // receives it.
    QString nome;
    LeCampos(kHeaderRetorno400, h, [&](AlvoCobranca alvo, const QString &v) {
        switch (alvo) {
        case AlvoCobranca::Identificacao:
        case AlvoCobranca::Banco: return true; // checked above
        case AlvoCobranca::NomeCedente: nome = Trim(v); return true;
        case AlvoCobranca::DataArquivo: ACobranca.DataArquivo = LerData(v, 1); return true;
        // A blank file number becomes 0, while the date just above goes straight to LerData.
        case AlvoCobranca::NumeroArquivo: ACobranca.NumeroArquivo = inteiroOuZero(v, 1); return true;
        default: return false;
        }
    });

    TvxTitulo titulo; // one working title for the file; each detail sets the same fields
    // Leaves out the header at index 0 and the last line, the trailer: a file of 5 lines has its
    // details at 1 to 3.
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const QString &l = Retorno.at(i);
        // Other record types are passed over without a length check, which applies to details
        // only.
        if (Corta(l, kTipoRegistro) != QLatin1String("1")) continue;
        const int n = i + 1;
        ExigirTamanho(l, 400, n);
        TvxCedente &ce = titulo.Cedente;
        TvxContaBancaria &c = ce.ContaBancaria;
        ce.Nome = nome;
        c.Banco.setCodigo(kCodigo);
        // A 7-digit beneficiary code leaves the agency's place blank.
        ce.Cedente7posicoes = Trim(Corta(l, kForma7).toString()).isEmpty();
        // The working title still holds the previous detail's agency, which would otherwise pass
        // to this one.
        if (ce.Cedente7posicoes) c.CodigoAgencia.clear();
        // The table is chosen again for each line, so one file may mix 6-digit and 7-digit
        // beneficiaries.
        LeCampos(ce.Cedente7posicoes ? kDetalheRetorno400Cedente7 : kDetalheRetorno400, l,
                 [&](AlvoCobranca alvo, const QString &v) {
                     switch (alvo) {
                     case AlvoCobranca::TipoRegistro:
                     case AlvoCobranca::Forma: return true; // selected the line, told the form
                     case AlvoCobranca::TipoInscricaoCedente:
                         ce.TipoInscricao = ValorDe(caixa::kTipoInscricaoCedente, v);
                         return true;
                     case AlvoCobranca::InscricaoCedente: ce.NumeroCPFCGC = v; return true;
                     case AlvoCobranca::Agencia: c.CodigoAgencia = v; return true;
                     case AlvoCobranca::CodigoCedente: ce.CodigoCedente = v; return true;
                     // Goes through ocorrencia400 because a blank occurrence is accepted here,
                     // where the 240 reader passes the text directly to LerInteiro.
                     case AlvoCobranca::Ocorrencia: titulo.TipoOcorrencia = ocorrencia400(v, n); return true;
                     case AlvoCobranca::MotivoRejeicao: titulo.MotivoRejeicaoComando = Trim(v); return true;
                     case AlvoCobranca::NomeSacado: titulo.Sacado.Nome = v; return true;
                     default: return PoeNoTitulo(titulo, alvo, v, n);
                     }
                 });
        // The same object is filled again on the next turn, so this relies on Add keeping its own
        // copy of the title.
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

} // namespace kf::boleto
