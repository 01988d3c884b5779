// The Bradesco CNAB 240 records as override rows over the reference tables, each row with its
// source; the PIX segment B in full, and the clearing-house table.

#include "remittance/tables/LayoutBradescoCnab240.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutBrasil.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::bradesco240 {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace cnab240;
using namespace cnab240::campos;

// Compares whole codes, not substrings: for "41 43 44" and modality 43, the token "41" fails, the
// list shrinks to "43 44", and "43" matches. A lone "*" accepts any modality, even an empty one,
// and an empty list accepts none.
bool naLista(std::string_view lista, const QString &modalidade) {
    if (lista == "*") return true;
    while (!lista.empty()) {
        const std::size_t fim = lista.find(' ');
        if (modalidade == QLatin1StringView(lista.substr(0, fim))) return true;
        // After the last token there is no space left, so the list is emptied to end the loop.
        // Without that case npos + 1 would wrap to 0 and the same token would be tried forever.
        lista = fim == std::string_view::npos ? std::string_view{} : lista.substr(fim + 1);
    }
    return false;
}
// The modality is read from the batch, so all items of a batch take the same form.
bool qrCode(const C &c) { return modalidadeLote(c) == QLatin1String("47"); }
QString finalidadeItem(const C &c) { return c.item.text(u"finalidade_doc"_s); }

// One rule of the clearing-house table; both the modality list and the bank condition must hold
// for its code to be used.
struct Camara {
    std::string_view modalidades;
    bool outroBanco; // only when the payee's bank is not 237
    std::string_view codigo;
};
// Rows are tried from the top and the first match wins, so "*" has to stay last. Modality 03 paid
// to bank 237 fails the second row's bank condition and falls through to "000".
constexpr Camara kCamaras[] = {
    {"45 47", false, "009"},
    {"03", true, "700"},
    {"41 43 44", true, "018"},
    {"*", false, "000"},
};

constexpr Campo kBanco = K("Banco", 1, "237");
// Not a row of any record: it lends its text rule and width of 30 to textoCampo in the PIX segment
// B, which passes the text itself and so needs no source here.
constexpr Campo kRua = T2("Logradouro", 33, 30, "endereco_fornecedor", nullptr);

constexpr Campo kHeaderArquivo[] = {
    kBanco,
    K("NomeBanco", 103, "BANCO BRADESCO                "),
    K("VersaoLeiaute", 164, "089"),
    K("Densidade", 167, "01600"),
};

constexpr Campo kHeaderLote[] = {
    kBanco,
    A("Convenio", 33, 20, "codigo_convenio_pagamento, first 9",
      KF_FONTE(c.parametro.text(u"codigo_convenio_pagamento"_s).left(9))),
    K("IndicativoFormaPagamento", 223, "01"),
};

// The last three rows fill 218-219, 220-224 and 225-226. For modality 03 a finalidade_doc of "1"
// is written as "01", while the five columns after it stay blank.
constexpr Campo kSegmentoA[] = {
    kBanco,
    N("CamaraCompensacao", 18, 3, "the clearing-house table", CamaraCompensacao),
    CN("FinalidadeDoc", 218, 2, "03: finalidade_doc of the item, else spaces",
       KF_FONTE(modalidadeLote(c) == QLatin1String("03") ? ZerosEsquerda(finalidadeItem(c), 2) : u"  "_s)),
    CN("FinalidadeTed", 220, 5, "41, 43, 44: finalidade_doc of the item, else spaces",
       KF_FONTE(naLista("41 43 44", modalidadeLote(c)) ? ZerosEsquerda(finalidadeItem(c), 5) : u"     "_s)),
    A("TipoConta", 225, 2, "03, 41, 43, 44: PP for account kinds 02 and 12, else CC", KF_FONTE([&] {
          // The empty text leaves the field to A's space filling, so other modalities get two
          // blanks.
          if (!naLista("03 41 43 44", modalidadeLote(c))) return QString();
          const QString tipo = c.item.text(u"tipo_conta_titulo_pagar"_s);
          return tipo == QLatin1String("02") || tipo == QLatin1String("12") ? u"PP"_s : u"CC"_s;
      }())),
};
constexpr Campo kSegmentoB[] = {kBanco, B("Brancos2", 227, 14)};
constexpr Campo kSoBanco[] = {kBanco};

// Laid over Bradesco's own segment A, so the bank code is already in place. The nine blanks from
// 218 cover all three purpose and account fields, 218-226, which would otherwise keep that
// segment's sources.
constexpr Campo kSegmentoAPix[] = {
    K("CamaraCompensacao", 18, "009"),
    B("DadosBancariosFavorecido", 21, 23),
    A("InformacaoPix", 178, 40, "INFORMACAO_PIX", KF_FONTE(c.item.text(u"INFORMACAO_PIX"_s))),
    B("Finalidades", 218, 9),
};

// Stands alone instead of overriding a reference record, so its rows must cover 1-240 without a
// gap: the address or QR code ends at 62, InformacaoPix runs 63-127, ChavePix 128-226 and the
// blanks 227-240. Changing one width means moving every later row.
constexpr Campo kCamposSegmentoBPix[] = {
    kBanco,
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item sequence", sequencia),
    K("Segmento", 14, "B"),
    A("TipoChave", 15, 3, "TIPO_CHAVE", KF_FONTE(c.item.text(u"TIPO_CHAVE"_s))),
    N("TipoInscricao", 18, 1, "tipo_pessoa_favorecido: F 1, else 2",
      KF_FONTE(c.item.text(u"tipo_pessoa_favorecido"_s) == QLatin1String("F") ? u"1"_s : u"2"_s)),
    N("Cnpj", 19, 14, "cnpj_favorecido: digits, or an alphanumeric CNPJ's 14 characters", InscricaoFavorecido),
    CA("LogradouroOuQrCode", 33, 30, "45: endereco_fornecedor (T2); 47: PIX_QRCODE",
       KF_FONTE(qrCode(c) ? EspacosDireita(c.item.text(u"PIX_QRCODE"_s), 30)
                          : textoCampo(kRua, c.item.text(u"endereco_fornecedor"_s)))),
    A("InformacaoPix", 63, 65, "INFORMACAO_PIX", KF_FONTE(c.item.text(u"INFORMACAO_PIX"_s))),
    A("ChavePix", 128, 99, "CHAVE_PIX", KF_FONTE(c.item.text(u"CHAVE_PIX"_s))),
    B("Brancos", 227, 14),
};

// Needs no bank row because its base is Bradesco's segment J, which already has it.
constexpr Campo kSegmentoJPix[] = {K("CodigoBarras", 18, "00000000000000000000000000000000000000000000")};

// Derives from the reference J-52, not Bradesco's, hence its own bank row. QrCode ends at 210 and
// ChavePix at 240; both stay blank unless the modality is 47.
constexpr Campo kSegmentoJ52Pix[] = {
    kBanco,
    K("InstrucaoMovimento", 16, "01"),
    A("QrCode", 132, 79, "47: PIX_QRCODE", KF_FONTE(qrCode(c) ? c.item.text(u"PIX_QRCODE"_s) : QString())),
    A("ChavePix", 211, 30, "47: CHAVE_PIX", KF_FONTE(qrCode(c) ? c.item.text(u"CHAVE_PIX"_s) : QString())),
};

// Banco do Brasil's blocks with the revenue code space-filled.
constexpr Campo kTributoBradesco[] = {kBanco, A("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita)};

} // namespace

// Compares the payee's bank as a number, so "0237" and " 237 " both count as 237. Text that does
// not convert counts as another bank, which lets the DOC and TED rows apply.
QString CamaraCompensacao(const ContextoRegistro &c) {
    int banco = 0;
    const bool outroBanco =
        !(rtl::TryStrToInt(rtl::Trim(c.item.text(u"codigo_banco_fornecedor"_s)), banco) && banco == 237);
    const QString modalidade = modalidadeLote(c);
    for (const Camara &linha : kCamaras)
        if (naLista(linha.modalidades, modalidade) && (!linha.outroBanco || outroBanco))
            return QString::fromLatin1(linha.codigo.data(), qsizetype(linha.codigo.size()));
    // Reached only if the catch-all row is taken out of the table, since that row accepts every
    // modality and bank.
    return {};
}

const Registro kSegmentoBPix{"Bradesco CNAB 240 segmento B PIX", 240, kCamposSegmentoBPix};

// In these lines a name qualified with cnab240:: is the reference record, and the bare name is
// Bradesco's row list above, which hides the reference's like-named one. The PIX forms of A and J
// build on Bradesco's derived records, so a change to those reaches them too.
KF_REGISTRO_DERIVADO(HeaderArquivo, "Bradesco CNAB 240 header de arquivo", cnab240::kHeaderArquivo, kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "Bradesco CNAB 240 header de lote", cnab240::kHeaderLote, kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "Bradesco CNAB 240 segmento A", cnab240::kSegmentoA, kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoB, "Bradesco CNAB 240 segmento B", cnab240::kSegmentoB, kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "Bradesco CNAB 240 segmento J", cnab240::kSegmentoJ, kSoBanco)
KF_REGISTRO_DERIVADO(SegmentoJ52, "Bradesco CNAB 240 segmento J-52", cnab240::kSegmentoJ52, kSoBanco)
KF_REGISTRO_DERIVADO(SegmentoAPix, "Bradesco CNAB 240 segmento A PIX", SegmentoA(), kSegmentoAPix)
KF_REGISTRO_DERIVADO(SegmentoJPix, "Bradesco CNAB 240 segmento J PIX", SegmentoJ(), kSegmentoJPix)
KF_REGISTRO_DERIVADO(SegmentoJ52Pix, "Bradesco CNAB 240 segmento J-52 PIX", cnab240::kSegmentoJ52, kSegmentoJ52Pix)
KF_REGISTRO_DERIVADO(SegmentoNDarf, "Bradesco CNAB 240 segmento N DARF", cnab240::kSegmentoNDarf, kSoBanco)
KF_REGISTRO_DERIVADO(SegmentoNGps, "Bradesco CNAB 240 segmento N GPS", cnab240::SegmentoNGps(), kSoBanco)
KF_REGISTRO_DERIVADO(SegmentoNDarfSimples, "Bradesco CNAB 240 segmento N DARF Simples", cnab240::SegmentoNDarfSimples(),
                     kSoBanco)
KF_REGISTRO_DERIVADO(SegmentoO, "Bradesco CNAB 240 segmento O", cnab240::kSegmentoO, kSoBanco)
KF_REGISTRO_DERIVADO(TrailerLote, "Bradesco CNAB 240 trailer de lote", cnab240::kTrailerLote, kSoBanco)
KF_REGISTRO_DERIVADO(TrailerArquivo, "Bradesco CNAB 240 trailer de arquivo", cnab240::kTrailerArquivo, kSoBanco)

// The reference common part 001-110 with Banco do Brasil's block, then Bradesco's rows.
const Registro &SegmentoNDarj() {
    // Two layers, in this order: the Banco do Brasil block goes over the reference segment, then
    // Bradesco's rows go over the result. Reversed, the block could overwrite the space-filled
    // revenue code at 111-116. Both are static, as the returned reference points into the second.
    static const RegistroDerivado bloco("Bradesco CNAB 240 bloco DARJ", cnab240::kSegmentoNDarf, brasil::BlocoDarj());
    static const RegistroDerivado r("Bradesco CNAB 240 segmento N DARJ", bloco.registro(), kTributoBradesco);
    return r.registro();
}

const Registro &SegmentoNGare() {
    static const RegistroDerivado bloco("Bradesco CNAB 240 bloco GARE-SP", cnab240::kSegmentoNDarf,
                                        brasil::BlocoGare());
    // The same final rows as for DARJ, so a change to kTributoBradesco alters both tributes.
    static const RegistroDerivado r("Bradesco CNAB 240 segmento N GARE-SP", bloco.registro(), kTributoBradesco);
    return r.registro();
}

} // namespace kf::remittance::bradesco240
