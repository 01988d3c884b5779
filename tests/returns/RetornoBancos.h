/*
 * Builds return lines and whole files for tests of the four bank readers included here. A line
 * starts as spaces and values are laid over it at 1-based positions, so a test can chain further
 * em calls to overwrite what a builder set. The file builders put the given details between that
 * bank's header and trailer lines, and each line is encoded to bytes as it enters the list. No
 * state is shared between calls, so changing one line leaves the others alone.
 */
#pragma once
// Lines and files of the PAGFOR, HSBC, Unibanco and Safra layouts, built at the banks' positions: each
// line answers item 123 of the fake items (title 5001, modality 7001) and is "OK" where its layout
// gives a status.

#include "RetornoTesting.h"

#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

namespace kf::returns::testing {

// ---- PAGFOR (500 positions) ----------------------------------------------------------------------

inline Linha HeaderPagfor(const char *tipo = "0") { return Linha(500).em(1, "0").em(68, tipo).em(106, "1"); }
inline Linha TrailerPagfor() { return Linha(500).em(1, "9"); }

// A title's item (D at 120), paid on the 16th of March with "BW".
inline Linha PagforD(const char *codigos = "BW", const char *pagamento = "20260316") {
    // An empty argument writes nothing: PagforD("BW", "") leaves 266-273 as spaces, a line with no
    // payment date. The digits at 195-204 end in 123456 and those at 205-219 in 123450, so a value
    // read from the wrong block shows.
    return Linha(500)
        .em(1, "1")
        .em(3, "012345678000199")
        .em(18, "FORNECEDOR PAGFOR")
        .em(96, "237")
        .em(99, "01234")
        .em(104, "5")
        .em(105, "0000001234567")
        .em(118, "7")
        .em(120, "D000000000000123")
        .em(166, "20260315")
        .em(195, "00001234")
        .em(203, "56")
        .em(205, "0000000001234")
        .em(218, "50")
        .em(250, "01")
        .em(264, "31")
        .em(266, pagamento)
        .em(279, codigos)
        .em(416, "NF 4711");
}

inline QList<QByteArray> ArquivoPagfor(std::initializer_list<QByteArray> linhas, const char *tipo = "0") {
    QList<QByteArray> out{HeaderPagfor(tipo)};
    for (const QByteArray &l : linhas) out << l;
    out << TrailerPagfor();
    return out;
}

// ---- HSBC (CNAB 240) -----------------------------------------------------------------------------

inline Linha HeaderHsbc(const char *tipo = "0") { return HeaderArquivo("399").em(181, tipo); }
// The service fills 10-11, right before the form at 12-13. It is written last, so more than two
// characters would overwrite the form.
inline Linha HeaderLoteHsbc(const char *servico, const char *forma = "03") {
    return HeaderLote(forma, "399").em(10, servico);
}

inline Linha HsbcA(const char *codigo = "00") {
    return Detalhe('A', "399")
        .em(21, "237")
        .em(24, "01234")
        .em(29, "9")
        .em(30, "000001234567")
        .em(42, "8")
        .em(44, "FORNECEDOR HSBC")
        .em(74, "0000000000000123")
        .em(94, "15032026")
        .em(122, "00000001234")
        .em(133, "56")
        .em(231, codigo);
}

// The item sits at 183-202 here, not at 74 as in HsbcA. The dates at 92 and 145 are a day apart,
// so a reader that swaps them is caught.
inline Linha HsbcJ(const char *codigo = "00", const char *pagamento = "11042026") {
    return Detalhe('J', "399")
        .em(18, "001")
        .em(62, "CEDENTE HSBC")
        .em(92, "10042026")
        .em(145, pagamento)
        .em(155, "00000000099")
        .em(166, "01")
        .em(183, "00000000000000000123")
        .em(231, codigo);
}

// There is a single batch, so all the details share one service and form; mixing them needs a list
// built by hand.
inline QList<QByteArray> ArquivoHsbc(const char *servico, const char *forma, std::initializer_list<QByteArray> detalhes,
                                     const char *tipo = "0") {
    QList<QByteArray> out{HeaderHsbc(tipo), HeaderLoteHsbc(servico, forma)};
    for (const QByteArray &d : detalhes) out << d;
    out << TrailerLote("399") << TrailerArquivo("399");
    return out;
}

// ---- Unibanco (500 positions) --------------------------------------------------------------------

inline Linha Unibanco1() {
    // The value at 488 has 13 digits and ends exactly at 500; a longer one would lengthen the
    // line.
    return Linha(500)
        .em(1, "1")
        .em(165, "FORNECEDOR UM")
        .em(195, "1234")
        .em(199, "123456")
        .em(205, "7")
        .em(215, "409")
        .em(273, "0000000123")
        .em(376, "17")
        .em(378, "160326")
        .em(399, "150326")
        .em(405, "0000000012345")
        .em(488, "0000000012300");
}

// Kind "0", one of the kinds that share a layout.
inline Linha UnibancoG() {
    return Linha(500)
        .em(1, "2")
        .em(44, "0341")
        .em(48, "1234")
        .em(52, "0000123456")
        .em(65, "0")
        .em(66, "0000000050000")
        .em(79, "000000000000123")
        .em(106, "FAVORECIDO G")
        .em(253, "200426")
        .em(324, "5")
        .em(325, "6")
        .em(351, "210426")
        .em(376, "52");
}

// The item is at 231-245, where UnibancoG has it at 79-93.
inline Linha Unibanco9() {
    return Linha(500)
        .em(1, "2")
        .em(44, "0237")
        .em(65, "9")
        .em(66, "0000000007500")
        .em(100, "060526")
        .em(106, "CEDENTE NOVE")
        .em(231, "000000000000123")
        .em(253, "050526")
        .em(376, "52");
}

// A DARF ("1" at 334); its due date 351-356 is year, month, day.
inline Linha Unibanco6() {
    // 260315 is 15 March 2026. Read day first it would still be a valid date, 26 March 2015, so
    // only comparing the result reveals a wrong order.
    return Linha(500)
        .em(1, "2")
        .em(2, "4321")
        .em(6, "654321")
        .em(12, "0")
        .em(13, "CONTRIBUINTE SEIS")
        .em(65, "6")
        .em(66, "0000000003000")
        .em(334, "1")
        .em(351, "260315")
        .em(357, "00000000123")
        .em(376, "52");
}

inline QList<QByteArray> ArquivoUnibanco(std::initializer_list<QByteArray> linhas) {
    QList<QByteArray> out{Linha(500).em(1, "0").em(2, "RETORNO")};
    for (const QByteArray &l : linhas) out << l;
    out << Linha(500).em(1, "9");
    return out;
}

// ---- Safra (400 positions) -----------------------------------------------------------------------

inline Linha SafraDetalhe(const char *tipo, const char *codigo = "00") {
    // The letter at 108 selects the layout of the later positions, which the callers add: 358
    // falls inside SafraC's digits at 353-362 but starts SafraK's value.
    return Linha(400)
        .em(1, "1")
        .em(38, "D")
        .em(39, "000000000000000000000123")
        .em(63, "12345678000199")
        .em(80, "NF0000001")
        .em(108, tipo)
        .em(109, codigo)
        .em(147, "150324")
        .em(296, "FAVORECIDO SAFRA");
}

inline Linha SafraC(const char *codigo = "00") {
    return SafraDetalhe("C", codigo).em(127, "237").em(153, "0000000025000").em(346, "0001234").em(353, "0000012345");
}

// The values at 153 (25000) and 218 (24990) differ on purpose, so a test can tell which one was
// read.
inline Linha SafraL(const char *codigo = "00", const char *pagamento = "160324") {
    return SafraDetalhe("L", codigo)
        .em(153, "0000000025000")
        .em(218, "0000000024990")
        .em(247, "341")
        .em(250, "0004321")
        .em(260, "0000054321")
        .em(385, pagamento);
}

// The 13 digits from 358 end at 370, directly against the date at 371. Position 153 stays blank,
// unlike in SafraC and SafraL.
inline Linha SafraK(const char *codigo = "00", const char *pagamento = "170324") {
    return SafraDetalhe("K", codigo).em(358, "0000000008000").em(371, pagamento);
}

inline Linha HeaderSafra(const char *remessa = "2") { return Linha(400).em(1, "0").em(2, remessa); }
inline Linha TrailerSafra() { return Linha(400).em(1, "9"); }

// The header always carries the default "2"; a test of another value must assemble its own list
// from HeaderSafra and TrailerSafra.
inline QList<QByteArray> ArquivoSafra(std::initializer_list<QByteArray> linhas) {
    QList<QByteArray> out{HeaderSafra()};
    for (const QByteArray &l : linhas) out << l;
    out << TrailerSafra();
    return out;
}

} // namespace kf::returns::testing
