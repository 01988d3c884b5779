// The slip fill's rule tables: the standard template's, then each variant's differences.

#include "boleto/vxCobrancaBoletoPerfil.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

namespace kf::boleto::preenchimento {

using namespace layout;
using kf::rtl::AnsiUpperCase;

namespace {

// The backslashes make the dots, slash and hyphen literal, and the 0 in the second part says the
// stored number comes without them: 12345678901 prints as 123.456.789-01, and under the CNPJ mask
// 12345678000195 prints as 12.345.678/0001-95.
const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kMascaraCEP = QStringLiteral("00000-000;0; ");

// Zero and negative amounts give an empty text, so the box stays blank instead of showing 0.00;
// one cent is already printed.
QString positivo(Currency c) { return c > Currency() ? valor(c) : QString(); }

// Compares with the ASCII range, so digits of other scripts are refused.
bool soDigitos(const QString &s) {
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    // The loop accepts an empty text, so it is turned down here.
    return !s.isEmpty();
}

// The stored type decides the label and mask, not the length of the number as in
// inscricaoAvalista. A type that is neither person nor company prints the number as stored, with
// no label.
QString inscricaoSacado(const TvxPessoa &p) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica: return QStringLiteral("CPF: ") + FormatMaskText(kMascaraCPF, p.NumeroCPFCGC);
    case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + FormatMaskText(kMascaraCNPJ, p.NumeroCPFCGC);
    default: return p.NumeroCPFCGC;
    }
}

// A guarantor's CPF (exactly 11 digits) is printed as a CPF; anything else keeps the CNPJ form.
QString inscricaoAvalista(const QString &numero) {
    // Both tests are needed: the length alone would let 11 characters containing letters or
    // punctuation through to the CPF mask.
    if (numero.size() == 11 && soDigitos(numero)) return QStringLiteral("CPF: ") + FormatMaskText(kMascaraCPF, numero);
    return QStringLiteral("CNPJ: ") + FormatMaskText(kMascaraCNPJ, numero);
}

// The additions exclude each other and depend on the correspondent: 707 adds the bank's name in
// every section, while 637 adds the beneficiary's number, except on the delivery slip and when the
// number is empty. The number is appended as stored, without a mask.
QString nomeCedente(const Contexto &c) {
    QString nome = AnsiUpperCase(c.t.Cedente.Nome);
    if (c.v.correspondente == "707")
        nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
    else if (c.secao != Entrega && c.v.correspondente == "637" && !c.t.Cedente.NumeroCPFCGC.isEmpty())
        nome += QStringLiteral("      CNPJ: ") + c.t.Cedente.NumeroCPFCGC;
    return nome;
}

// Only an exact "S" names the drawer or guarantor as responsible; an empty or different flag falls
// to the beneficiary.
QString instrucoesPadrao(const Contexto &c) {
    return c.t.Cedente.ContaBancaria.BoletoResponsabilidade == "S"
               ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                "responsabilidade do Sacador/Avalista.)")
               : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                "responsabilidade do beneficiário.)");
}

// Keeps the field in the table with an empty value, which is not the same as listing it in
// semCampos, where the template lacks the field altogether.
QString vazio(const Contexto &) { return {}; }
// Replaces the standard row in the variants that have no exception for bank 409, whose text the
// standard row leaves in its original case.
QString localMaiusculo(const Contexto &c) { return AnsiUpperCase(c.t.LocalPagamento); }
QString especieImpressa(const Contexto &c) { return c.v.especieDocumento; }
QString real(const Contexto &) { return QStringLiteral("R$"); }
QString carteiraImpressa(const Contexto &c) { return c.v.carteira; }
QString nossoNumeroImpresso(const Contexto &c) { return c.v.nossoNumero; }
QString linhaDigitavel(const Contexto &c) { return c.v.linhaDigitavel; }
// Bank 399 prints PD whatever the title's own kind is; especieImpressa is the form without this
// exception.
QString especiePadrao(const Contexto &c) { return c.v.banco == "399" ? QStringLiteral("PD") : c.v.especieDocumento; }
// Every value other than adSim prints N, so an unset acceptance reads as not accepted.
QString aceitePadrao(const Contexto &c) {
    return c.t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N");
}

// ---- the standard template ----

constexpr NomeBanco kNomeBanco[] = {
    {"033", "033", true},  {"246", "246", true},       {"212", "212", true},          {"399", "399", false},
    {"356", "356", false}, {"748", "748", true},       {"341", "341", true},          {"653", "653", true},
    {"707", "707", true},  {"224", "224", true},       {"756", "756", true},          {"643", "643", true},
    {"329", "329", true},  {"604", "604", true},       {"457", "457", true},          {"094", "094", true},
    {"274", "274", true},  {"004", nullptr, false, 8}, {nullptr, nullptr, false, 10},
};

// The first match wins, so the catch-all row must stay last. Bank 237 has rows only for
// correspondents 229 and 707; with another correspondent it reaches the last row, whose null text
// has the caption composed from the bank-name label.
constexpr LegendaLocal kLegendaLocal[] = {
    {"341", nullptr, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
    {"399", nullptr, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
    {"409", nullptr, "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
    {"001", nullptr, "Local de Pagamento"},
    {"329", nullptr, "Local de Pagamento"},
    {"237", "229", "Local de Pagamento"},
    {"237", "707", "Local de Pagamento"},
    {nullptr, nullptr, nullptr},
};

// Fixed texts for banks whose printed code is not simply the code and its digit. Bank 094 prints
// 094-1, but 094-9 on the delivery slip; bank 237 prints 237-2 through 229 and 237-4 through 707,
// and otherwise takes the last row.
constexpr CodigoBanco kCodigoBanco[] = {
    {"237", "229", "237-2", nullptr}, {"094", nullptr, "094-1", "094-9"}, {"748", nullptr, "748-X", nullptr},
    {"237", "707", "237-4", nullptr}, {"329", nullptr, "329-8", nullptr}, {nullptr, nullptr, nullptr, nullptr},
};

// The lambdas capture nothing, as they must convert to plain function pointers; whatever a row
// needs has to come through Contexto. A row runs for the sections in its mask, so a value that
// differs by section tests c.secao itself. The guarantor rows leave out the Ficha section.
const Campo kCampos[] = {
    {"txtLocalPagamento", R | F | C | D,
     [](const Contexto &c) { return c.v.banco == "409" ? c.t.LocalPagamento : AnsiUpperCase(c.t.LocalPagamento); }},
    {"txtDataVencimento", R | F | C | D, [](const Contexto &c) { return data(c.t.DataVencimento); }},
    {"txtNomeCedente", R | F | C | D, nomeCedente},
    {"txtAgenciaCodigoCedente", R | F | C | D, [](const Contexto &c) { return c.v.agenciaCodigoCedente; }},
    {"lblInstrucoes", R | F | C, instrucoesPadrao},
    // An unset document date (0) prints an empty box rather than 30/12/1899.
    {"txtDataDocumento", R | F | C,
     [](const Contexto &c) { return c.t.DataDocumento == 0 ? QString() : data(c.t.DataDocumento); }},
    {"txtNumeroDocumento", R | F | C | D, [](const Contexto &c) { return c.t.NumeroDocumento; }},
    {"txtCIP", R | F | C, [](const Contexto &c) { return c.v.cip; }},
    {"txtEspecieDocumento", R | F | C, especiePadrao},
    {"txtAceite", R | F | C, aceitePadrao},
    {"txtDataProcessamento", R | F | C | D, [](const Contexto &c) { return c.v.hoje; }},
    {"txtNossoNumero", R | F | C | D, nossoNumeroImpresso},
    {"txtUsoBanco", R | F | C, [](const Contexto &c) { return c.v.usoBanco; }},
    {"txtEspecieMoeda", R | F | C | D,
     [](const Contexto &c) { return c.v.banco == "399" ? QStringLiteral("REAL") : QStringLiteral("R$"); }},
    {"txtQuantidadeMoeda", R | F | C, vazio},
    {"txtValorMoeda", R | F | C, vazio},
    {"txtValorDocumento", R | F | C | D, [](const Contexto &c) { return valor(c.t.ValorDocumento); }},
    {"txtCarteira", R | F | C,
     [](const Contexto &c) {
         // Only this pair is translated: bank 033 with carteira 101 prints RCR, while the same 101
         // at another bank prints unchanged.
         return c.v.banco == "033" && c.v.carteira == "101" ? QStringLiteral("RCR") : c.v.carteira;
     }},
    {"txtValorDescontoAbatimento", R | F | C, [](const Contexto &c) { return positivo(c.t.DescontoAbatimento); }},
    {"txtValorCobrado", R | F | C, [](const Contexto &c) { return positivo(c.t.ValorCobrado); }},
    {"txtValorMoraMultaB", R | F | C, [](const Contexto &c) { return positivo(c.t.ValorOutrosCreditos); }},
    {"txtValorDescontoAbatimentoB", R | F | C, vazio},
    {"txtValorMoraMulta", R | F | C, vazio},
    {"txtSacadoNome", R | F | C | D, [](const Contexto &c) { return AnsiUpperCase(c.t.Sacado.Nome); }},
    {"txtSacadoCPFCGC", R | F | C, [](const Contexto &c) { return inscricaoSacado(c.t.Sacado); }},
    {"txtSacadoRuaNumeroComplemento", R | F | C,
     [](const Contexto &c) {
         const TvxEndereco &e = c.t.Sacado.Endereco;
         // The separators are added even around empty parts: street "Rua A", number "10" and no
         // complement give "RUA A, 10" followed by three blanks.
         return AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento);
     }},
    {"txtSacadoCEPBairroCidadeEstado", R | F | C,
     [](const Contexto &c) {
         const TvxEndereco &e = c.t.Sacado.Endereco;
         // The postal code is masked before joining, so 01310100 with Centro, São Paulo and SP
         // starts as 01310-100, each part set off by four blanks.
         return AnsiUpperCase(FormatMaskText(kMascaraCEP, e.CEP) + "    " + e.Bairro + "    " + e.Cidade + "    " +
                              e.Estado);
     }},
    {"txtCodigoBaixa", R | F | C,
     [](const Contexto &c) { return c.v.hsbcSemRegistro() ? QString() : c.v.nossoNumero; }},
    {"txtSacadoAvalistaNome", R | C, [](const Contexto &c) { return AnsiUpperCase(c.t.SacadoAvalista.Nome); }},
    {"txtSacadoAvalistaCPFCGC", R | C,
     [](const Contexto &c) { return inscricaoAvalista(c.t.SacadoAvalista.NumeroCPFCGC); }},
};

// ---- CAIXA ----

constexpr std::string_view kSemCIP[] = {"txtCIP"};

// Bank 104 shows its logo and empties the label; any other bank keeps the label, at size 10.
constexpr NomeBanco kNomeBanco104[] = {{"104", "104", true}, {nullptr, nullptr, false, 10}};
constexpr LegendaLocal kLegendaLocal104[] = {{nullptr, nullptr, "Local de Pagamento"}};
// Used by both k104 and k021: its single row matches every bank and correspondent, so the label is
// the code and its digit, without the fixed texts of kCodigoBanco.
constexpr CodigoBanco kCodigoBancoDigito[] = {{nullptr, nullptr, nullptr, nullptr}};

// These rows drop the standard table's exceptions for banks 033, 399 and 409. txtLinhaDigitavel4
// has no standard row, so it is an added field, written on the payer's receipt alone.
const Campo kCampos104[] = {
    {"txtLocalPagamento", R | F | C | D, localMaiusculo},
    {"lblInstrucoes", R | F | C,
     [](const Contexto &c) {
         if (c.t.Cedente.ContaBancaria.BoletoResponsabilidade != "S")
             return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
         // The two texts differ only by the full stop before the closing bracket, which the Ficha
         // section has.
         return c.secao == Ficha ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                 : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
     }},
    {"txtEspecieDocumento", R | F | C, especieImpressa},
    {"txtEspecieMoeda", R | F | C | D, real},
    {"txtCarteira", R | F | C, carteiraImpressa},
    {"txtCodigoBaixa", R | F | C, nossoNumeroImpresso},
    {"txtLinhaDigitavel4", R, linhaDigitavel},
};

// ---- Banestes ----

constexpr NomeBanco kNomeBanco021[] = {{nullptr, "021", false}};

// The correspondent additions of nomeCedente apply in the Ficha section only; the others print the
// bare name. CodigoBarra clears ChaveASBACE first and sets it only for stored bank 021, so reading
// the key before the bar code is made would give an old or empty one.
const Campo kCampos021[] = {
    {"txtLocalPagamento", R | F | C | D, localMaiusculo},
    {"txtNomeCedente", R | F | C | D,
     [](const Contexto &c) { return c.secao == Ficha ? nomeCedente(c) : AnsiUpperCase(c.t.Cedente.Nome); }},
    {"txtEspecieDocumento", R | F | C, especieImpressa},
    {"txtEspecieMoeda", R | F | C | D, real},
    {"txtCarteira", R | F | C, carteiraImpressa},
    {"txtCodigoBaixa", R | F | C, nossoNumeroImpresso},
    // Read after the bar code, so each label holds the key of the title as filled.
    {"txtChaveASBACE", R | F | C, [](const Contexto &c) { return QStringLiteral("CHAVE ASBACE: ") + c.t.ChaveASBACE; }},
};

// ---- HSBC without registration ----

constexpr NomeBanco kNomeBancoSemRegistro[] = {
    {"033", nullptr, false, 15},       {"399", "399", false},         {"356", "356", false}, {"004", nullptr, false, 8},
    {"748", nullptr, false, 10, true}, {nullptr, nullptr, false, 10},
};
// Differs from kCodigoBanco in one row: bank 094 has no separate delivery text, so it prints 094-1
// there too.
constexpr CodigoBanco kCodigoBancoSemRegistro[] = {
    {"237", "229", "237-2", nullptr}, {"094", nullptr, "094-1", nullptr}, {"748", nullptr, "748-X", nullptr},
    {"237", "707", "237-4", nullptr}, {"329", nullptr, "329-8", nullptr}, {nullptr, nullptr, nullptr, nullptr},
};

// Takes the standard rule as a parameter so that other banks, and registered titles of bank 399,
// keep exactly the standard value; only unregistered titles of 399 are blanked.
QString semRegistroVazio(const Contexto &c, QString (*padrao)(const Contexto &)) {
    return c.v.hsbcSemRegistro() ? QString() : padrao(c);
}

// Mixes replacements of standard rows with fields the standard table lacks, such as txtParcela and
// the beneficiary's address lines, which appear on the receipt only.
const Campo kCamposSemRegistro[] = {
    {"txtNomeCedente", R | F | C | D,
     [](const Contexto &c) {
         const QString nome = AnsiUpperCase(c.t.Cedente.Nome);
         // Returns early, so a title through 707 never carries the beneficiary's number as well.
         if (c.v.correspondente == "707") return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
         // Unlike nomeCedente, this does not ask for correspondent 637: a number that is filled in
         // is printed in every section but the delivery slip.
         if (c.secao != Entrega && !c.t.Cedente.NumeroCPFCGC.isEmpty())
             return nome + QStringLiteral("CNPJ: ") + c.t.Cedente.NumeroCPFCGC;
         return nome;
     }},
    {"txtEspecieDocumento", R | F | C, [](const Contexto &c) { return semRegistroVazio(c, especiePadrao); }},
    {"txtAceite", R | F | C, [](const Contexto &c) { return semRegistroVazio(c, aceitePadrao); }},
    {"txtDataProcessamento", R | F | C | D,
     [](const Contexto &c) { return c.v.hsbcSemRegistro() ? QString() : c.v.hoje; }},
    {"txtParcela", R | F | C, [](const Contexto &c) { return c.t.Parcela; }},
    {"txtCedenteRuaNumeroComplementoBairro", R, [](const Contexto &c) { return c.t.Cedente.Endereco.Rua; }},
    {"txtCedenteCEPEstado", R, [](const Contexto &c) { return c.t.Cedente.Endereco.Complemento; }},
};

} // namespace

// Both conditions count: an unregistered title of another bank is not blanked by the rows that ask
// this.
bool Valores::hsbcSemRegistro() const { return banco == "399" && semRegistro; }

QString data(TDateTime d) { return kf::rtl::DateToStr(d); }
// In the pattern the comma and point stand for the thousands and decimal separators, and the zeros
// force digits: 1234.5 gets two decimals and 0.5 keeps its leading zero.
QString valor(Currency c) { return kf::rtl::FormatFloat(QStringLiteral("#,##0.00"), c.toDouble()); }
QString valorInstrucao(Currency c) { return kf::rtl::FormatFloat(QStringLiteral("R$ #,##0.00"), c.toDouble()); }

// The span points at the static table, so it stays valid for the whole run and nothing is copied.
std::span<const Campo> camposPadrao() { return kCampos; }

// The values are positional and must follow the order of Perfil's fields; two neighbouring
// switches swapped would still compile. The empty campos and semCampos mean the standard table is
// used unchanged.
const Perfil kPadrao = {Agencia::Regra399,
                        true,
                        3,
                        true,
                        " Cobrança - ",
                        "  ",
                        kNomeBanco,
                        kLegendaLocal,
                        kCodigoBanco,
                        {},
                        {},
                        FonteLocal::Regra001,
                        true,
                        true,
                        false,
                        true};
// Removes txtCIP through kSemCIP and turns off the rules for bank 329's order, unregistered 341
// titles and the receipt header, while keeping the three lines for correspondent 320.
const Perfil k104 = {Agencia::SempreAgencia,
                     false,
                     3,
                     true,
                     " Cobrança - ",
                     "  ",
                     kNomeBanco104,
                     kLegendaLocal104,
                     kCodigoBancoDigito,
                     kCampos104,
                     kSemCIP,
                     FonteLocal::Modelo,
                     false,
                     false,
                     false,
                     true};
// The empty legendas leave the captions as the template has them, and 0 means no lines for
// correspondent 320. This is the one profile that sets enderecoCompensacaoVazio.
const Perfil k021 = {Agencia::SempreAgencia,
                     false,
                     0,
                     true,
                     " Cobrança - ",
                     "  ",
                     kNomeBanco021,
                     {},
                     kCodigoBancoDigito,
                     kCampos021,
                     {},
                     FonteLocal::Oito,
                     false,
                     true,
                     true,
                     true};
// Shares the standard captions but has its own title separators and two lines for correspondent
// 320, without the blank before the number's label. With regraEndereco off, the address comes from
// the rows in kCamposSemRegistro.
const Perfil kSemRegistro = {Agencia::SemRegistro,
                             false,
                             2,
                             false,
                             "Cobrança - ",
                             " - ",
                             kNomeBancoSemRegistro,
                             kLegendaLocal,
                             kCodigoBancoSemRegistro,
                             kCamposSemRegistro,
                             kSemCIP,
                             FonteLocal::Modelo,
                             false,
                             false,
                             false,
                             false};

} // namespace kf::boleto::preenchimento
