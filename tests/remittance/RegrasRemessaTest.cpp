/*
 * Runs the pre-check rules of the remittance profiles over small in-memory items and compares the
 * logged messages with expected lists. An item starts as titulo(), which the cases then change
 * field by field, while FakeAmbiente answers what the rules ask of their surroundings; aplica()
 * joins both with a profile and gathers what the callback receives. One test puts many faults
 * through a single profile, one puts the same item through the eleven profiles, and one breaks the
 * rows of each profile's column in turn. The lists are compared whole, so a missing message, an
 * extra one or a changed order fails the case.
 */
#include "remittance/checks/PerfisGeradores.h"
#include "remittance/checks/CepFavorecido.h"

#include <QDate>
#include <QSet>
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace kf::remittance {
namespace {

// The messages are compared as whole strings, so accents, quotes and the final mark count: when a
// rule's text changes, the constant here has to change with it.
const QString kTituloLiquidado = QStringLiteral("Título já está liquidado!");
const QString kModalidadeVazia = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
// Differs from kModalidadeVazia by one word, and the two are not interchangeable. For an empty
// modality kPerfilReal logs this one for titles and transfers alike, while kPerfilItau and
// kPerfilSantander log it for titles, ahead of kModalidadeVazia, and leave it out for transfers.
const QString kModalidadeLancamentoVazia =
    QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
const QString kBancoFornecedorVazio = QStringLiteral("Código banco fornecedor incorreto!");
// Three messages tell apart which account data a modality needs. Under kPerfilBradesco a credit
// (01) without the agency digit gets this one, a payment order (02) without the agency gets
// kAgenciaDigitoVazios, and a 03 or 07 without the account gets kAgenciaContaDigitoContaVazios,
// which does not speak of the agency digit.
const QString kAgenciaContaDigitosVazios =
    QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
const QString kAgenciaDigitoVazios = QStringLiteral("Verifique a Agencia e dígito da Agência!");
const QString kAgenciaContaDigitoContaVazios =
    QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
const QString kCarteiraZeroBradesco =
    QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
// kPerfilHSBC logs the same text for modality 03 when the payee's bank is 399, so a new wording
// here touches that column too.
const QString kNossoNumeroZero =
    QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
const QString kNumeroTituloNaoNumerico = QStringLiteral(
    "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
// Two faults lead to this text: a boleto of bank 237 without its nosso_numero, where it follows
// kNossoNumeroZero, and a boleto of another bank whose campo_livre is too short, such as " 1234 ".
// In the first test the five characters "12345" are enough for it to stay quiet.
const QString kCodigoBarrasIncompleto =
    QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
const QString kChequeAdministrativoSemFilial =
    QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
const QString kFatorVencimentoZero =
    QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
// The message carries the document as the item stores it, punctuation included, so it matches only
// items whose cgc_fornecedor is that same all-ones value. kCpfInvalido uses the same number: the
// kind of person, not the document, decides which of the two is logged.
const QString kCnpjInvalido = QStringLiteral("CNPJ 11.111.111/1111-11 está inválido!");
// Expected both when valor_receita_bruta_acumulada is absent from the item and when it is 0.0; a
// value of 1000.0 silences it.
const QString kReceita =
    QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!");
// PAGFOR writes the modality in its detail's two positions 264-265.
const QString kModalidade073Pagfor =
    QStringLiteral("O campo \"Modalidade\" (073) não cabe nas 2 posições do PAGFOR detalhe!");
// Builds the refusal for a modality that a profile's layout cannot write: semLeiaute("13") puts 13
// in the place of %1. The code is passed as text, so the leading zeros of "05" and "073" are kept
// in the message.
QString semLeiaute(const char *m) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita no leiaute deste banco!").arg(QLatin1String(m));
}
const QString kCpfInvalido = QStringLiteral("CPF 11.111.111/1111-11 está inválido!");

// Stands in for the surroundings that the rules query, with answers held in public fields. A case
// changes a field before the rules run, and the next call sees the new value. The defaults
// describe a quiet world: nothing settled, documents validated, a company as supplier and filled
// bank parameters, so an untouched fake adds no message of its own.
class FakeAmbiente : public AmbienteRegras {
public:
    // The rules pass the title's number as a double, and the cast cuts it to the whole number used
    // as key: titulo() carries 10.0, so a case that inserts 10 in liquidados makes that title
    // settled.
    bool TituloLiquidado(double s) override { return liquidados.contains(qint64(s)); }
    bool ValidarCnpjCpf() override { return validar; }
    // The supplier's number is ignored, so the answer is the same for whichever supplier the item
    // names.
    QString TipoPessoaFornecedor(double) override { return tipoPessoa; }
    // No check digit is computed: one fixed value is refused and other text passes. The cases
    // therefore choose a valid or an invalid document by what they put in cgc_fornecedor, and
    // CpfValido refuses the same value.
    bool CnpjValido(const QString &c) override { return c != QLatin1String("11.111.111/1111-11"); }
    bool CpfValido(const QString &c) override { return c != QLatin1String("11.111.111/1111-11"); }
    // Hands out a reference to the member, not a copy, so the fake has to outlive the rules that
    // read it, and a change to parametro made before the run is what they see.
    const ItemRow &Parametro() override { return parametro; }
    const ItemRow &Pagamento() override { return pagamento; }
    QSet<qint64> liquidados;
    // Stands for the configuration that asks for document checks. With false, an item with the
    // all-ones document is expected to log nothing.
    bool validar = true;
    // "J" leads an invalid document to kCnpjInvalido and "F" leads the same document to
    // kCpfInvalido.
    QString tipoPessoa = QStringLiteral("J");
    // Version and density are filled so that VersaoOuDensidadeVazia stays quiet under
    // kPerfilCNAB240; its fault blanks the density alone. The bank 237 given here is also the
    // number at the end of that rule's message.
    MapItemRow parametro{
        {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "050"}, {"DENSIDADE_GRAVACAO_PAGFOR", "01600"}, {"codigo_banco", "237"}};
    // Left empty: no case fills it, so the expected lists hold for a payment row without fields.
    MapItemRow pagamento;
};

// Gives the starting item, a title (tipo "D") that kPerfilBradesco accepts without a message. It
// is returned by value, so a case can overwrite fields without touching the next one's item. A
// change to a value here reaches all the tests that build on it: the number 10.0 ties in with
// liquidados, and "12-34/5" is a title number that passes as numeric in spite of its hyphen and
// slash.
MapItemRow titulo() {
    return MapItemRow{{"tipo", "D"},
                      {"valor_bruto", 100.0},
                      {"sequencial_titulo_pagar", 10.0},
                      {"codigo_fornecedor", 5.0},
                      {"cgc_fornecedor", "12.345.678/0001-95"},
                      // Safra's form of it: the 12 first digits, a zero, the check digits.
                      {"cpf_fornecedor", "123456780001095"},
                      {"modalidade_pagamento", "01"},
                      {"codigo_banco_fornecedor", "237"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"digito_agencia_fornecedor", "5"},
                      {"conta_corrente", "98765"},
                      {"digito_conta_corrente", "0"},
                      {"tipo_documento", "01"},
                      {"numero_titulo", "12-34/5"},
                      {"finalidade_doc", "01"},
                      {"cnpj_favorecido", "12.345.678/0001-95"},
                      {"data_vencimento_original", QDate(2026, 3, 20)},
                      {"data_vencimento_sem_formato", QDate(2026, 3, 20)}};
}

// Runs one profile over one item and returns the messages in the order in which the callback
// received them; an empty list means that no rule objected. The callback appends to a local list
// by reference, which works because AplicaRegras is called and finished before r is returned.
QStringList aplica(const PerfilGerador &perfil, const MapItemRow &item, FakeAmbiente &amb) {
    QStringList r;
    AplicaRegras(perfil, item, amb, [&](const QString &m) { r.append(m); });
    return r;
}

using Campos = std::initializer_list<std::pair<QString, QVariant>>;

// Takes kPerfilBradesco through its messages, with quiet neighbours beside the faults: a settled
// transfer, an invalid document that is not to be checked, a non-numeric title number of another
// document type. These guard the conditions of a rule, where the other cases guard its message.
TEST(RegrasBradesco, EachRuleLogsItsMessage) {
    // Turns titulo() into a complete boleto; the payee's bank 237 is already in the title and need
    // not be repeated. Campos is an initializer_list, and copying one copies a view of its
    // elements, not the elements: this list must live as long as the cases that use it.
    const Campos boleto237 = {{"modalidade_pagamento", "31"}, {"carteira", "9"},
                              {"nosso_numero", "12345"},      {"fator_vencimento", "1000"},
                              {"DIGITO_CODIGO_BARRA", "1"},   {"CODIGO_INDICE", "2"}};
    // A complete base and a small change are kept apart so that a case can spoil one field of a
    // valid boleto. With boleto237 as base, nosso_numero is first "12345" and then "" from campos,
    // and two messages follow: kNossoNumeroZero and kCodigoBarrasIncompleto. An empty ambiente
    // leaves the fake at its defaults, and an empty esperadas demands silence.
    struct Case {
        const char *name;
        Campos base;
        Campos campos;
        std::function<void(FakeAmbiente &)> ambiente;
        QStringList esperadas;
    } cases[] = {
        {"a clean title logs nothing", {}, {}, {}, {}},
        {"a clean Bradesco boleto logs nothing", boleto237, {}, {}, {}},
        {"settled title", {}, {}, [](FakeAmbiente &a) { a.liquidados.insert(10); }, {kTituloLiquidado}},
        {"a transfer is never checked as settled",
         {},
         {{"tipo", "T"}},
         [](FakeAmbiente &a) { a.liquidados.insert(10); },
         {}},
        {"invalid CNPJ when the configuration asks",
         {},
         {{"cgc_fornecedor", "11.111.111/1111-11"}},
         {},
         {kCnpjInvalido}},
        {"invalid CNPJ not checked when the configuration does not ask",
         {},
         {{"cgc_fornecedor", "11.111.111/1111-11"}},
         [](FakeAmbiente &a) { a.validar = false; },
         {}},
        {"invalid CPF of a person",
         {},
         {{"cgc_fornecedor", "11.111.111/1111-11"}},
         [](FakeAmbiente &a) { a.tipoPessoa = "F"; },
         {kCpfInvalido}},
        {"empty modality of a title", {}, {{"modalidade_pagamento", "  "}}, {}, {kModalidadeVazia}},
        {"empty modality of a transfer", {}, {{"modalidade_pagamento", ""}, {"tipo", "T"}}, {}, {kModalidadeVazia}},
        {"DOC without the payee's bank",
         {},
         {{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", " "}},
         {},
         {kBancoFornecedorVazio}},
        {"credit without the agency digit", {}, {{"digito_agencia_fornecedor", ""}}, {}, {kAgenciaContaDigitosVazios}},
        {"boleto of another bank needs no account",
         boleto237,
         {{"codigo_banco_fornecedor", "341"}, {"conta_corrente", ""}, {"campo_livre", "12345"}},
         {},
         {}},
        {"payment order without the agency",
         {},
         {{"modalidade_pagamento", "02"}, {"codigo_agencia_fornecedor", ""}},
         {},
         {kAgenciaDigitoVazios}},
        {"TED without the account",
         {},
         {{"modalidade_pagamento", "07"}, {"conta_corrente", ""}},
         {},
         {kAgenciaContaDigitoContaVazios}},
        {"Bradesco boleto without wallet", boleto237, {{"carteira", ""}}, {}, {kCarteiraZeroBradesco}},
        {"Bradesco boleto without our number",
         boleto237,
         {{"nosso_numero", ""}},
         {},
         {kNossoNumeroZero, kCodigoBarrasIncompleto}},
        {"title number that is no number", {}, {{"numero_titulo", "AB-12"}}, {}, {kNumeroTituloNaoNumerico}},
        {"title number of another document kind is not checked",
         {},
         {{"numero_titulo", "AB-12"}, {"tipo_documento", "02"}},
         {},
         {}},
        {"boleto of another bank with a short free field",
         boleto237,
         {{"codigo_banco_fornecedor", "341"}, {"campo_livre", " 1234 "}},
         {},
         {kCodigoBarrasIncompleto}},
        {"boleto without due factor", boleto237, {{"fator_vencimento", ""}}, {}, {kFatorVencimentoZero}},
        {"every failing rule logs, in rule order",
         {},
         {{"digito_agencia_fornecedor", ""}, {"numero_titulo", "X"}},
         [](FakeAmbiente &a) { a.liquidados.insert(10); },
         {kTituloLiquidado, kAgenciaContaDigitosVazios, kNumeroTituloNaoNumerico}},
    };
    for (const Case &c : cases) {
        // Adds the case's name to a failure raised during this pass. EXPECT_EQ does not end the
        // test, so one run reports the failing cases together.
        SCOPED_TRACE(c.name);
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.base) item.set(k, v);
        // Has to come after the base fields, since a later set replaces the earlier value. The
        // other way round, the complete boleto would cover the fault and the case would log
        // nothing.
        for (const auto &[k, v] : c.campos) item.set(k, v);
        // A new fake for each case keeps a settled title or a switched-off check from reaching the
        // next one.
        FakeAmbiente amb;
        // A case written with {} holds an empty std::function, and calling that would throw
        // std::bad_function_call, so it is tested first.
        if (c.ambiente) c.ambiente(amb);
        // The order counts as well as the texts: the last case breaks three rules and expects the
        // settled title first, then the account data, then the title number.
        EXPECT_EQ(aplica(kPerfilBradesco, item, amb), c.esperadas);
    }
}

// Shows how profiles differ over the same item. A case names the profiles that should object, and
// the others must log nothing, so a rule that wrongly spreads to another profile fails just as a
// missing one does.
TEST(RegrasMatriz, SameItemThroughEveryProfile) {
    // The fields of campos go over the shared item built in the loop, not over titulo() alone.
    // Where campos is empty, that item stays at modality 05 without gross revenue: kPerfilUnibanco
    // logs kReceita, kPerfilBradescoCNAB240 refuses the 05, and the nine remaining profiles are
    // silent.
    struct Case {
        const char *name;
        Campos campos;
        std::initializer_list<std::pair<const PerfilGerador *, QStringList>> esperadas; // profiles not listed: none
    } cases[] = {
        {"title with an empty modality",
         {{"modalidade_pagamento", ""}},
         {{&kPerfilBradesco, {kModalidadeVazia}},
          {&kPerfilSafra, {kModalidadeVazia}},
          {&kPerfilBrasil, {kModalidadeVazia}},
          {&kPerfilCitiBank, {kModalidadeVazia}},
          {&kPerfilHSBC, {kModalidadeVazia}},
          {&kPerfilItau, {kModalidadeLancamentoVazia, kModalidadeVazia}},
          {&kPerfilReal, {kModalidadeLancamentoVazia}},
          {&kPerfilUnibanco, {kModalidadeVazia}},
          {&kPerfilSantander, {kModalidadeLancamentoVazia, kModalidadeVazia}},
          {&kPerfilBradescoCNAB240, {kModalidadeVazia}},
          {&kPerfilCNAB240, {kModalidadeVazia}}}},
        {"transfer with an empty modality",
         {{"modalidade_pagamento", ""}, {"tipo", "T"}},
         {{&kPerfilBradesco, {kModalidadeVazia}},
          {&kPerfilBrasil, {kModalidadeVazia}},
          {&kPerfilCitiBank, {kModalidadeVazia}},
          {&kPerfilHSBC, {kModalidadeVazia}},
          {&kPerfilItau, {kModalidadeVazia}},
          {&kPerfilReal, {kModalidadeLancamentoVazia}},
          {&kPerfilUnibanco, {kModalidadeVazia}},
          {&kPerfilSantander, {kModalidadeVazia}},
          {&kPerfilBradescoCNAB240, {kModalidadeVazia}},
          {&kPerfilCNAB240, {kModalidadeVazia}}}},
        {"title with an invalid CNPJ: never checked by three CNAB 240 generators",
         {{"cgc_fornecedor", "11.111.111/1111-11"},
          {"modalidade_pagamento", "05"},
          {"finalidade_doc", "10"},
          {"valor_receita_bruta_acumulada", 1000.0}},
         {{&kPerfilBradesco, {kCnpjInvalido}},
          {&kPerfilSafra, {kCnpjInvalido}},
          {&kPerfilCitiBank, {kCnpjInvalido}},
          {&kPerfilHSBC, {kCnpjInvalido}},
          {&kPerfilItau, {kCnpjInvalido}},
          {&kPerfilReal, {kCnpjInvalido}},
          {&kPerfilUnibanco, {kCnpjInvalido}},
          {&kPerfilSantander, {kCnpjInvalido}},
          {&kPerfilBradescoCNAB240, {semLeiaute("05")}}}},
        {"tax item 05 without its gross revenue: Unibanco's own refusal; Bradesco CNAB 240 writes no 05",
         {},
         {{&kPerfilUnibanco, {kReceita}}, {&kPerfilBradescoCNAB240, {semLeiaute("05")}}}},
        {"administrative cheque without its destination branch",
         {{"modalidade_pagamento", "073"}, {"codigo_filial", ""}},
         {{&kPerfilCitiBank, {kChequeAdministrativoSemFilial}},
          {&kPerfilBradesco, {kModalidade073Pagfor}},
          {&kPerfilBrasil, {semLeiaute("073")}},
          {&kPerfilCNAB240, {semLeiaute("073")}},
          {&kPerfilItau, {semLeiaute("073")}},
          {&kPerfilSantander, {semLeiaute("073")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("073")}}}},
        {"administrative cheque whose branch is one space: not empty",
         {{"modalidade_pagamento", "073"}, {"codigo_filial", " "}},
         {{&kPerfilBradesco, {kModalidade073Pagfor}},
          {&kPerfilBrasil, {semLeiaute("073")}},
          {&kPerfilCNAB240, {semLeiaute("073")}},
          {&kPerfilItau, {semLeiaute("073")}},
          {&kPerfilSantander, {semLeiaute("073")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("073")}}}},
        {"transfer paid by administrative cheque without a branch: ChequeAdministrativoSemFilial is for titles",
         {{"modalidade_pagamento", "073"}, {"tipo", "T"}, {"codigo_filial", ""}},
         {{&kPerfilBradesco, {kModalidade073Pagfor}},
          {&kPerfilBrasil, {semLeiaute("073")}},
          {&kPerfilCNAB240, {semLeiaute("073")}},
          {&kPerfilItau, {semLeiaute("073")}},
          {&kPerfilSantander, {semLeiaute("073")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("073")}}}},
        // Banco do Brasil writes nothing for 13, Real has no block for 19.
        {"transfer of modality 13",
         {{"modalidade_pagamento", "13"}, {"tipo", "T"}},
         {{&kPerfilBrasil, {semLeiaute("13")}},
          {&kPerfilCNAB240, {semLeiaute("13")}},
          {&kPerfilSantander, {semLeiaute("13")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("13")}}}},
        {"transfer of modality 19",
         {{"modalidade_pagamento", "19"}, {"tipo", "T"}},
         {{&kPerfilBrasil, {semLeiaute("19")}},
          {&kPerfilReal, {semLeiaute("19")}},
          {&kPerfilCNAB240, {semLeiaute("19")}},
          {&kPerfilSantander, {semLeiaute("19")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("19")}}}},
        // The generic CNAB 240 layout refuses what its routing table cannot write.
        // So do Itaú's and Santander's, each from its own table.
        {"title of modality 02",
         {{"modalidade_pagamento", "02"}},
         {{&kPerfilCNAB240, {semLeiaute("02")}}, {&kPerfilSantander, {semLeiaute("02")}}}},
        {"transfer of modality 45",
         {{"modalidade_pagamento", "45"}, {"tipo", "T"}},
         {{&kPerfilBrasil, {semLeiaute("45")}},
          {&kPerfilCNAB240, {semLeiaute("45")}},
          {&kPerfilSantander, {semLeiaute("45")}}}},
        {"title of modality 35: Santander's identified credit order",
         {{"modalidade_pagamento", "35"}},
         {{&kPerfilBrasil, {semLeiaute("35")}},
          {&kPerfilCNAB240, {semLeiaute("35")}},
          {&kPerfilItau, {semLeiaute("35")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("35")}}}},
        {"title of modality 26: Santander's licensing, Real's vehicle tax",
         {{"modalidade_pagamento", "26"}},
         {{&kPerfilBrasil, {semLeiaute("26")}},
          {&kPerfilCNAB240, {semLeiaute("26")}},
          {&kPerfilItau, {semLeiaute("26")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("26")}}}},
        {"title of modality 13 with its typeable line: Itaú's bill",
         {{"modalidade_pagamento", "13"}, {"linha_digitavel_boleto", "8"}},
         {{&kPerfilBrasil, {semLeiaute("13")}},
          {&kPerfilCNAB240, {semLeiaute("13")}},
          {&kPerfilSantander, {semLeiaute("13")}},
          {&kPerfilBradescoCNAB240, {semLeiaute("13")}}}},
        {"DARF Simples without accumulated gross revenue",
         {{"modalidade_pagamento", "18"}},
         {{&kPerfilBrasil, {kReceita}},
          {&kPerfilReal, {kReceita}},
          {&kPerfilCNAB240, {kReceita}},
          {&kPerfilItau, {kReceita}},
          {&kPerfilSantander, {kReceita}},
          {&kPerfilBradescoCNAB240, {kReceita}}}},
        {"DARF Simples with revenue 0",
         {{"modalidade_pagamento", "18"}, {"valor_receita_bruta_acumulada", 0.0}},
         {{&kPerfilBrasil, {kReceita}},
          {&kPerfilReal, {kReceita}},
          {&kPerfilCNAB240, {kReceita}},
          {&kPerfilItau, {kReceita}},
          {&kPerfilSantander, {kReceita}},
          {&kPerfilBradescoCNAB240, {kReceita}}}},
        {"DARF Simples with its revenue",
         {{"modalidade_pagamento", "18"}, {"valor_receita_bruta_acumulada", 1000.0}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const PerfilGerador *perfil : PerfisGeradores()) {
            SCOPED_TRACE(std::string(perfil->gerador));
            // Built again for each profile, so that each one reads the same unaltered fields.
            MapItemRow item = titulo();
            // These four values replace those of titulo() before the case's own fields, which can
            // still override them. Modality 05 with service 10 keeps the cases away from the
            // account rules that 01 would bring in, so a case shows the difference it is about.
            item.set("modalidade_pagamento", "05").set("finalidade_doc", "10");
            item.set("codigo_compensacao", "5").set("codigo_banco_fornecedor", "409");
            for (const auto &[k, v] : c.campos) item.set(k, v);
            // Starts empty, which is the expectation for a profile that the case does not list.
            // The search compares addresses, so the case has to point at the very object that
            // PerfisGeradores() hands out; an equal copy would not be found.
            QStringList esperadas;
            for (const auto &[p, m] : c.esperadas)
                if (p == perfil) esperadas = m;
            // The cases of this table cannot alter the surroundings, so here the title is
            // unsettled and documents are validated unless the profile itself has no such rule.
            FakeAmbiente amb;
            EXPECT_EQ(aplica(*perfil, item, amb), esperadas);
        }
    }
}

// A modality list is read once for every item it is asked of: each token by itself (blanks between
// tokens skipped), its code compared whole with the item's modality as stored, and a bank after '@'
// compared with the payee's bank code as a whole number (blanks trimmed; none or no number: 0).
TEST(ModalidadeNaLista, EachTokenOfTheList) {
    // A token without '@' holds for whatever bank the item has: "01" matches with 341. With '@'
    // both halves must match: in "30@399 31@399" the modality 31 is found, but 399 differs from
    // the item's 237, so the answer is false. "0237" equals 237 because banks are compared as
    // numbers, while "011" differs from "01" because codes are compared as text. A blank list has
    // no token and so refuses even an empty modality, whereas "@237" is one token with an empty
    // code.
    struct Case {
        const char *lista, *modalidade, *banco;
        bool esperado;
    } cases[] = {
        {"31@237 01 05", "01", "341", true},
        {"31@237 01 05", "05", "", true},
        {"31@237 01 05", "31", "237", true},
        {"31@237 01 05", "31", " 237 ", true},
        {"31@237 01 05", "31", "0237", true},
        {"31@237 01 05", "31", "341", false},
        {"31@237 01 05", "3", "237", false},
        {"31@237 01 05", "011", "237", false},
        {"31@237 01 05", " 01", "237", false}, // the modality as stored, blanks and all
        {"  01   05  ", "05", "237", true},
        {"30@399 31@399", "30", "399", true},
        {"30@399 31@399", "31", "237", false},
        {"31@0", "31", "", true}, // no bank reads as 0
        {"31@0", "31", "abc", true},
        {"31@0", "31", "1", false},
        {"", "01", "237", false},
        {" ", "", "237", false},
        {"@237", "", "237", true}, // an empty code matches an empty modality
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lista) + " / " + c.modalidade + " / " + c.banco);
        // Holds just the two fields that the comparison is about, so no other field of an item can
        // influence the result.
        const MapItemRow item{{"modalidade_pagamento", c.modalidade}, {"codigo_banco_fornecedor", c.banco}};
        // The two ways of asking must agree: here the list is passed as text, and in the next
        // check it is first read into a ListaModalidades and then asked of an ItemRegras. A change
        // to one path alone shows up as a difference between the two lines.
        EXPECT_EQ(ModalidadeNaLista(item, c.lista), c.esperado);
        EXPECT_EQ(ItemRegras(item).naLista(ListaModalidades(c.lista)), c.esperado);
    }
}

// The rules of a profile are found once for a whole pre-check, and each item is read for itself:
// an item's modality and payee's bank never answer for the next item's.
TEST(RegrasDoPerfil, EachItemReadForItself) {
    // Made once, outside the loop, because its reuse over several items is what is tested.
    // Building it inside the loop would hide a value kept from an earlier item.
    const RegrasDoPerfil regras(kPerfilBradesco);
    FakeAmbiente amb;
    // The order of the cases matters. An item without its payee's bank comes before a clean title,
    // and a boleto of bank 237 comes before one of the same modality at 341: a remembered bank
    // would repeat kCarteiraZeroBradesco for the second, which also lacks carteira. The clean
    // title at the end follows a transfer with an empty modality, so a remembered modality would
    // show there too.
    struct Case {
        const char *name;
        Campos campos;
        QStringList esperadas;
    } cases[] = {
        {"a DOC without its payee's bank",
         {{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", ""}},
         {kBancoFornecedorVazio}},
        {"a clean title", {}, {}},
        {"a Bradesco boleto without its wallet",
         {{"modalidade_pagamento", "31"},
          {"nosso_numero", "12345"},
          {"fator_vencimento", "1000"},
          {"DIGITO_CODIGO_BARRA", "1"},
          {"CODIGO_INDICE", "2"}},
         {kCarteiraZeroBradesco}},
        {"the same boleto of another bank",
         {{"modalidade_pagamento", "31"},
          {"codigo_banco_fornecedor", "341"},
          {"campo_livre", "1234567890"},
          {"fator_vencimento", "1000"},
          {"DIGITO_CODIGO_BARRA", "1"},
          {"CODIGO_INDICE", "2"}},
         {}},
        {"a transfer without modality", {{"tipo", "T"}, {"modalidade_pagamento", ""}}, {kModalidadeVazia}},
        {"a clean title again", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.campos) item.set(k, v);
        // A new list for each item, so that the comparison sees this item's messages and not those
        // gathered before it.
        QStringList r;
        // Calls Aplica on the shared object instead of going through aplica(), which takes a
        // profile and not prepared rules.
        regras.Aplica(item, amb, [&](const QString &m) { r.append(m); });
        EXPECT_EQ(r, c.esperadas);
    }
}

// The payee's CEP is written as a number of 8 digits: blanks and punctuation are left out, leading
// zeros are the padding's, and a letter or a ninth digit after them refuses the item, naming the CEP.
TEST(CepFavorecido, DigitsAfterTheLeadingZerosFitInEight) {
    // Leading zeros do not count towards the eight digits. "0000000001310100" has sixteen digits
    // but leaves 1310100, which fits; "0113101000" leaves 113101000, nine digits, and is refused.
    // An empty CEP and one made of zeros leave no digit and pass. In "01310-1OO" the last two
    // characters are the letter O, not zeros, hence the refusal.
    struct Case {
        const char *cep;
        bool recusado;
    } cases[] = {
        {"01310-100", false}, {"01310100", false},         {" 01.310 100", false},
        {"001310100", false}, {"0000000001310100", false}, {"00000000", false},
        {"", false},          {"99999-999", false},        {"113101000", true},
        {"0113101000", true}, {"1310100000", true},        {"01310-1OO", true},
        {"01310_100x", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cep);
        QStringList r;
        RecusaCepFavorecido(MapItemRow{{"CEP_FORNECEDOR", c.cep}}, [&](const QString &m) { r.append(m); });
        // The message quotes the CEP as the item holds it, with blanks and punctuation, not the
        // digits left after the reading. An accepted CEP must leave the list empty.
        EXPECT_EQ(
            r, c.recusado
                   ? QStringList{QStringLiteral("O CEP \"%1\" do favorecido é inválido!").arg(QString::fromUtf8(c.cep))}
                   : QStringList{});
    }
}

// Checks the profile data itself, without running a rule, so that a wrong entry is reported here
// by profile instead of as an odd message list elsewhere.
TEST(Perfis, ElevenProfilesWithKnownRulesAndTheirDeviations) {
    // The count is written out, so adding or removing a profile has to be confirmed here, and the
    // column table of the last test needs the same change.
    ASSERT_EQ(PerfisGeradores().size(), 11u);
    for (const PerfilGerador *p : PerfisGeradores()) {
        SCOPED_TRACE(std::string(p->gerador));
        EXPECT_FALSE(p->regras.empty());
        // The settled-title rule has to stand first in each profile. Messages come out in rule
        // order, which is why kTituloLiquidado leads the expected list when an item has several
        // faults.
        EXPECT_EQ(p->regras.front().regra, "TituloLiquidado");
        // Profiles refer to rules by name, and BuscaRegra returns null for a name it does not
        // know. This catches a misspelt name, which is printed after the failure.
        for (const UsoRegra &u : p->regras) EXPECT_NE(BuscaRegra(u.regra), nullptr) << u.regra;
        // The text of the profile's log query must contain its own tela, which catches a query
        // copied from another profile and not adapted.
        EXPECT_NE(p->consultaLog.find(p->tela), std::string_view::npos);
    }
    // Counts the rules in the common table, not the uses in the profiles. A new rule changes this
    // number even before a profile uses it.
    EXPECT_EQ(RegrasRemessa().size(), 34u);
    // The remaining checks pin settings in which single profiles depart from the rest, so that a
    // change meant for one of them or for the defaults does not alter these unnoticed.
    EXPECT_EQ(kPerfilSantander.extensao, ".TXT");
    EXPECT_EQ(kPerfilSantander.sufixoGerado, " gerado!");
    EXPECT_TRUE(kPerfilReal.limpaLogNaEntrada && kPerfilUnibanco.limpaLogNaEntrada);
    EXPECT_EQ(kPerfilBradesco.existente, ArquivoExistente::UmaVez);
    EXPECT_EQ(kPerfilBradesco.diretorio, TesteDiretorio::Depois);
    EXPECT_EQ(kPerfilBradesco.consultaVazia, ConsultaVazia::EncerraSemMensagem);
}

// Every profile and every rule of its column, as the rule matrix gives them: an item that breaks only that
// rule logs exactly its row (for a transfer too when the rule applies to every item, nothing when it is
// for titles), and the same item unbroken logs nothing. Where one fault is two rules' fault (an empty
// modality in Itaú and Santander; a Bradesco boleto without its nosso número) or the layout refuses the
// modality the rule needs, the row lists each message.
TEST(RegrasMatriz, EveryRuleOfEveryProfile) {
    // The constants declared inside this test are texts that the earlier tests do not expect. This
    // one names modalities 30 and 31, unlike kCarteiraZeroBradesco, which names 31 alone.
    const QString kCarteiraZeroHsbc =
        QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!");
    const QString kCartaoSalarioForaDeSalarios =
        QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
    const QString kPoupancaEmPagamentoFornecedor = QStringLiteral(
        "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
    const QString kTituloBBForaDeDiversos =
        QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
    const QString kTituloBBSemCampoLivre = QStringLiteral(
        "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    const QString kTipoServicoVazio = QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
    const QString kPagamentoSemLinhaDigitavel =
        QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
    const QString kBancoFavorecidoNaoUnibanco =
        QStringLiteral("Para esta modalidade DOC o banco do favorecido deve ser 409-Unibanco!");
    const QString kDocTedSemCamara = QStringLiteral(
        "Para esta modalidade DOC deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
    const QString kNumeroOcVazio =
        QStringLiteral("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    const QString kCobrancaSemNossoNumero =
        QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    const QString kCobrancaSemRegistro = QStringLiteral(
        "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!");
    const QString kCobrancaSemCampoLivre =
        QStringLiteral("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!");
    const QString kBoletoSemBancoFavorecido =
        QStringLiteral("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!");
    const QString kBoletoSemDigitoCodigoBarra =
        QStringLiteral("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!");
    const QString kBoletoSemFatorVencimento =
        QStringLiteral("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!");
    const QString kBoletoSemCampoLivre =
        QStringLiteral("É necessário informar o \"Campo Livre\" na modalidade de pagamento!");
    const QString kBoletoSemValorDocumento =
        QStringLiteral("É necessário informar o \"Valor Documento\" na modalidade de pagamento!");
    const QString kVersaoOuDensidadeVazia =
        QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                       "corretamente no Cadastro do Banco 237");

    // The fault of each rule, on an item that breaks nothing (modality 05, service 10, payee bank 409).
    const Campos boleto237 = {
        {"modalidade_pagamento", "31"}, {"codigo_banco_fornecedor", "237"}, {"carteira", "9"},
        {"nosso_numero", "12345"},      {"fator_vencimento", "1000"},       {"DIGITO_CODIGO_BARRA", "1"},
        {"CODIGO_INDICE", "2"}};
    // A boleto of a bank other than 237, complete enough to pass the boleto rules of
    // kPerfilUnibanco as well: campo_livre has 25 characters and valor_documento is filled. The
    // boleto faults start from it and blank or shorten one field, so the message can be put down
    // to that field.
    const Campos boleto341 = {{"modalidade_pagamento", "31"},
                              {"codigo_banco_fornecedor", "341"},
                              {"carteira", "9"},
                              {"nosso_numero", "12345"},
                              {"campo_livre", "1234567890123456789012345"},
                              {"fator_vencimento", "1000"},
                              {"DIGITO_CODIGO_BARRA", "1"},
                              {"CODIGO_INDICE", "2"},
                              {"valor_documento", 100.0}};
    // The campo_livre has 25 digits and begins with 1. The fault of CobrancaSemRegistro changes
    // just that first digit to 5, so the first digit alone makes the difference between silence
    // and its message.
    const Campos cobranca30 = {
        {"modalidade_pagamento", "30"}, {"nosso_numero", "12345"}, {"campo_livre", "1234567890123456789012345"}};
    // Describes one way of breaking an item, kept apart from the profiles so that several columns
    // can use the same fault and expect different messages from it.
    struct Falta {
        // The key by which a Linha finds its fault. It is a label and need not be a rule's exact
        // name: the two HSBC variants of AgenciaContaDigitosVazios and the layout entries add text
        // to tell them apart.
        const char *regra;
        // A list of lists, so that a complete boleto can come first and its spoilt field second;
        // the later list wins.
        std::initializer_list<Campos> campos; // applied in turn
        std::function<void(FakeAmbiente &)> ambiente;
    };
    // The values are chosen against the base item, to set off one rule and spare its neighbours.
    // TituloBBForaDeDiversos uses modality 30 with the base's service 10; TituloBBSemCampoLivre
    // moves the service to 98, so that just the missing campo_livre is left to report. A lone "."
    // stands for an unfilled number in NumeroOcVazio and CobrancaSemNossoNumero. The fault in
    // "digito_codigo_barra" is meant to replace the "DIGITO_CODIGO_BARRA" that boleto341 sets, so
    // the case of a field name must not matter.
    const Falta faltas[] = {
        {"TituloLiquidado", {}, [](FakeAmbiente &a) { a.liquidados.insert(10); }},
        {"CnpjInvalido", {{{"cgc_fornecedor", "11.111.111/1111-11"}}}, {}},
        {"CpfInvalido", {{{"cgc_fornecedor", "11.111.111/1111-11"}}}, [](FakeAmbiente &a) { a.tipoPessoa = "F"; }},
        {"ModalidadeVazia", {{{"modalidade_pagamento", ""}}}, {}},
        {"ModalidadeLancamentoVazia", {{{"modalidade_pagamento", " "}}}, {}},
        {"BancoFornecedorVazio", {{{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", " "}}}, {}},
        {"AgenciaContaDigitosVazios", {{{"modalidade_pagamento", "01"}, {"digito_agencia_fornecedor", ""}}}, {}},
        {"AgenciaContaDigitosVazios HSBC, 01 at 399",
         {{{"modalidade_pagamento", "01"}, {"codigo_banco_fornecedor", "399"}, {"conta_corrente", " "}}},
         {}},
        {"AgenciaContaDigitosVazios HSBC, 03 with a blank agency",
         {{{"modalidade_pagamento", "03"}, {"codigo_agencia_fornecedor", " "}}},
         {}},
        {"AgenciaDigitoVazios", {{{"modalidade_pagamento", "02"}, {"codigo_agencia_fornecedor", ""}}}, {}},
        {"AgenciaContaDigitoContaVazios", {{{"modalidade_pagamento", "03"}, {"conta_corrente", ""}}}, {}},
        {"CarteiraZeroBradesco", {boleto237, {{"carteira", ""}}}, {}},
        {"CarteiraZeroHsbc",
         {{{"modalidade_pagamento", "30"}, {"codigo_banco_fornecedor", "399"}, {"carteira", ""}}},
         {}},
        {"NossoNumeroZero", {boleto237, {{"nosso_numero", ""}}}, {}},
        {"NossoNumeroZero HSBC",
         {{{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", "399"}, {"nosso_numero", ""}}},
         {}},
        {"NumeroTituloNaoNumerico", {{{"modalidade_pagamento", "01"}, {"numero_titulo", "AB-12"}}}, {}},
        {"CodigoBarrasIncompleto", {boleto341, {{"campo_livre", " 1234 "}}}, {}},
        {"FatorVencimentoZero", {boleto237, {{"fator_vencimento", ""}}}, {}},
        {"CartaoSalarioForaDeSalarios", {{{"modalidade_pagamento", "04"}}}, {}},
        {"PoupancaEmPagamentoFornecedor", {{{"finalidade_doc", "20"}}}, {}},
        {"TituloBBForaDeDiversos", {{{"modalidade_pagamento", "30"}}}, {}},
        {"TituloBBSemCampoLivre",
         {{{"modalidade_pagamento", "30"}, {"finalidade_doc", "98"}, {"CAMPO_LIVRE", ""}}},
         {}},
        {"ChequeAdministrativoSemFilial", {{{"modalidade_pagamento", "073"}, {"codigo_filial", ""}}}, {}},
        {"TipoServicoVazio", {{{"finalidade_doc", " "}}}, {}},
        {"PagamentoSemLinhaDigitavel", {{{"modalidade_pagamento", "13"}, {"linha_digitavel_boleto", ""}}}, {}},
        {"BancoFavorecidoNaoUnibanco",
         {{{"modalidade_pagamento", "02"}, {"descricao_modalidade", "DOC"}, {"codigo_banco_fornecedor", "341"}}},
         {}},
        {"DocTedSemCamara",
         {{{"modalidade_pagamento", "02"}, {"descricao_modalidade", "DOC"}, {"codigo_compensacao", "3"}}},
         {}},
        {"NumeroOcVazio", {{{"modalidade_pagamento", "03"}, {"numero_titulo_banco", "."}}}, {}},
        {"CobrancaSemNossoNumero", {cobranca30, {{"nosso_numero", "."}}}, {}},
        {"CobrancaSemRegistro", {cobranca30, {{"campo_livre", "5234567890123456789012345"}}}, {}},
        {"CobrancaSemCampoLivre", {cobranca30, {{"campo_livre", ""}}}, {}},
        {"BoletoSemBancoFavorecido", {boleto341, {{"codigo_banco_fornecedor", ""}}}, {}},
        {"BoletoSemDigitoCodigoBarra", {boleto341, {{"digito_codigo_barra", " "}}}, {}},
        {"BoletoSemFatorVencimento", {boleto341, {{"fator_vencimento", ""}}}, {}},
        {"BoletoSemCampoLivre", {boleto341, {{"campo_livre", ""}}}, {}},
        {"BoletoSemValorDocumento", {boleto341, {{"valor_documento", ""}}}, {}},
        {"VersaoOuDensidadeVazia", {}, [](FakeAmbiente &a) { a.parametro.set("DENSIDADE_GRAVACAO_PAGFOR", ""); }},
        {"layout 13", {{{"modalidade_pagamento", "13"}}}, {}},
        {"layout 05", {{{"modalidade_pagamento", "05"}}}, {}},
        {"layout 19", {{{"modalidade_pagamento", "19"}}}, {}},
        {"layout 18 without revenue", {{{"modalidade_pagamento", "18"}, {"valor_receita_bruta_acumulada", 0.0}}}, {}},
    };
    // Finds a fault by its label. Taking the label as std::string makes the comparison one of
    // characters and not of addresses. The explicit return type gives back a reference into
    // faltas, which lives until the end of the test, where a plain lambda would return a copy.
    auto falta = [&](const std::string &regra) -> const Falta & {
        for (const Falta &f : faltas)
            if (regra == f.regra) return f;
        // A label with no entry is recorded as a failure without leaving the test. Something must
        // still be returned, so the first fault stands in, and the row may then fail a second time
        // on its messages.
        ADD_FAILURE() << "no fault for " << regra;
        return faltas[0];
    };

    // Each profile's column: the fault, T (titles) or A (every item), and the rows an item with that fault
    // logs, in order.
    struct Linha {
        // Must be spelt exactly like the regra of an entry in faltas.
        const char *falta;
        // With 'A' the title and the transfer must both log mensagens; with 'T' the title logs
        // them and the transfer logs transferencia.
        char escopo;
        QStringList mensagens;
        // Empty unless given, as a transfer normally passes a rule made for titles. The modality
        // 13 row of kPerfilSantander fills it: a title logs the missing typeable line and the
        // layout's refusal, while a transfer still gets the refusal.
        QStringList transferencia = {}; // what a transfer logs where the rule is for titles
    };
    struct Coluna {
        const PerfilGerador *perfil;
        std::vector<Linha> linhas;
        // Used by kPerfilBradescoCNAB240, whose layout refuses the shared item's modality 05. Its
        // column starts from 01 instead; otherwise that refusal would appear in the clean item and
        // in the rows that keep the base's modality.
        Campos base = {}; // over the shared base item, for a layout that cannot write it
    };
    // The rows of a column do not depend on one another, as each is run on its own item, but the
    // messages inside a row are in logging order. In the column of kPerfilCNAB240,
    // AgenciaDigitoVazios also expects semLeiaute("02"), because the fault needs a modality which
    // that layout refuses. The columns of kPerfilItau and kPerfilSantander have no row for the
    // empty modality; the loop after the table checks it.
    const Coluna colunas[] = {
        {&kPerfilBradesco,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}},
          {"BancoFornecedorVazio", 'A', {kBancoFornecedorVazio}},
          {"AgenciaContaDigitosVazios", 'A', {kAgenciaContaDigitosVazios}},
          {"AgenciaDigitoVazios", 'A', {kAgenciaDigitoVazios}},
          {"AgenciaContaDigitoContaVazios", 'A', {kAgenciaContaDigitoContaVazios}},
          {"CarteiraZeroBradesco", 'A', {kCarteiraZeroBradesco}},
          {"NossoNumeroZero", 'A', {kNossoNumeroZero, kCodigoBarrasIncompleto}},
          {"NumeroTituloNaoNumerico", 'T', {kNumeroTituloNaoNumerico}},
          {"CodigoBarrasIncompleto", 'A', {kCodigoBarrasIncompleto}},
          {"FatorVencimentoZero", 'A', {kFatorVencimentoZero}}}},
        {&kPerfilSafra,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"ModalidadeVazia", 'T', {kModalidadeVazia}}}},
        {&kPerfilBrasil,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}},
          {"CartaoSalarioForaDeSalarios", 'T', {kCartaoSalarioForaDeSalarios}},
          {"PoupancaEmPagamentoFornecedor", 'T', {kPoupancaEmPagamentoFornecedor}},
          {"TituloBBForaDeDiversos", 'T', {kTituloBBForaDeDiversos}},
          {"TituloBBSemCampoLivre", 'T', {kTituloBBSemCampoLivre}},
          {"layout 13", 'A', {semLeiaute("13")}},
          {"layout 18 without revenue", 'A', {kReceita}}}},
        {&kPerfilCitiBank,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"ChequeAdministrativoSemFilial", 'T', {kChequeAdministrativoSemFilial}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}}}},
        {&kPerfilHSBC,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}},
          {"BancoFornecedorVazio", 'A', {kBancoFornecedorVazio}},
          {"AgenciaContaDigitosVazios HSBC, 01 at 399", 'A', {kAgenciaContaDigitosVazios}},
          {"AgenciaContaDigitosVazios HSBC, 03 with a blank agency", 'A', {kAgenciaContaDigitosVazios}},
          {"AgenciaDigitoVazios", 'A', {kAgenciaDigitoVazios}},
          {"CarteiraZeroHsbc", 'A', {kCarteiraZeroHsbc}},
          {"NossoNumeroZero HSBC", 'A', {kNossoNumeroZero}}}},
        {&kPerfilItau,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"TipoServicoVazio", 'T', {kTipoServicoVazio}},
          {"PagamentoSemLinhaDigitavel", 'T', {kPagamentoSemLinhaDigitavel}}}},
        {&kPerfilReal,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"ModalidadeLancamentoVazia", 'A', {kModalidadeLancamentoVazia}},
          {"layout 19", 'A', {semLeiaute("19")}},
          {"layout 18 without revenue", 'A', {kReceita}}}},
        {&kPerfilUnibanco,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"BancoFavorecidoNaoUnibanco", 'T', {kBancoFavorecidoNaoUnibanco}},
          {"DocTedSemCamara", 'T', {kDocTedSemCamara}},
          {"NumeroOcVazio", 'T', {kNumeroOcVazio}},
          {"CobrancaSemNossoNumero", 'T', {kCobrancaSemNossoNumero}},
          {"CobrancaSemRegistro", 'T', {kCobrancaSemRegistro}},
          {"CobrancaSemCampoLivre", 'T', {kCobrancaSemCampoLivre}},
          {"BoletoSemBancoFavorecido", 'T', {kBoletoSemBancoFavorecido}},
          {"BoletoSemDigitoCodigoBarra", 'T', {kBoletoSemDigitoCodigoBarra}},
          {"BoletoSemFatorVencimento", 'T', {kBoletoSemFatorVencimento}},
          {"BoletoSemCampoLivre", 'T', {kBoletoSemCampoLivre}},
          {"BoletoSemValorDocumento", 'T', {kBoletoSemValorDocumento}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}}}},
        {&kPerfilSantander,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"CnpjInvalido", 'T', {kCnpjInvalido}},
          {"CpfInvalido", 'T', {kCpfInvalido}},
          {"TipoServicoVazio", 'T', {kTipoServicoVazio}},
          {"PagamentoSemLinhaDigitavel", 'T', {kPagamentoSemLinhaDigitavel, semLeiaute("13")}, {semLeiaute("13")}}}},
        {&kPerfilBradescoCNAB240,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}},
          {"BancoFornecedorVazio", 'A', {kBancoFornecedorVazio}},
          {"AgenciaContaDigitosVazios", 'A', {kAgenciaContaDigitosVazios}},
          {"AgenciaDigitoVazios", 'A', {kAgenciaDigitoVazios}},
          {"AgenciaContaDigitoContaVazios", 'A', {kAgenciaContaDigitoContaVazios}},
          {"CarteiraZeroBradesco", 'A', {kCarteiraZeroBradesco}},
          {"NossoNumeroZero", 'A', {kNossoNumeroZero, kCodigoBarrasIncompleto}},
          {"NumeroTituloNaoNumerico", 'T', {kNumeroTituloNaoNumerico}},
          {"CodigoBarrasIncompleto", 'A', {kCodigoBarrasIncompleto}},
          {"FatorVencimentoZero", 'A', {kFatorVencimentoZero}},
          {"layout 05", 'A', {semLeiaute("05")}}},
         {{"modalidade_pagamento", "01"}}},
        {&kPerfilCNAB240,
         {{"TituloLiquidado", 'T', {kTituloLiquidado}},
          {"ModalidadeVazia", 'A', {kModalidadeVazia}},
          {"BancoFornecedorVazio", 'A', {kBancoFornecedorVazio}},
          {"AgenciaContaDigitosVazios", 'A', {kAgenciaContaDigitosVazios}},
          {"AgenciaDigitoVazios", 'A', {kAgenciaDigitoVazios, semLeiaute("02")}},
          {"CarteiraZeroBradesco", 'A', {kCarteiraZeroBradesco}},
          {"NumeroTituloNaoNumerico", 'T', {kNumeroTituloNaoNumerico}},
          {"CodigoBarrasIncompleto", 'A', {kCodigoBarrasIncompleto}},
          {"FatorVencimentoZero", 'A', {kFatorVencimentoZero}},
          {"VersaoOuDensidadeVazia", 'A', {kVersaoOuDensidadeVazia}}}},
    };
    // Itaú and Santander check the title rules first and ModalidadeVazia for every item last: a title with an empty
    // modality logs ModalidadeLancamentoVazia then ModalidadeVazia, without its service too ModalidadeLancamentoVazia,
    // TipoServicoVazio, ModalidadeVazia; a transfer ModalidadeVazia alone.
    for (const PerfilGerador *p : {&kPerfilItau, &kPerfilSantander}) {
        SCOPED_TRACE(std::string(p->gerador));
        MapItemRow item = titulo();
        item.set("finalidade_doc", "10").set("modalidade_pagamento", "");
        FakeAmbiente amb;
        // The list stands in parentheses because the preprocessor does not treat braces as
        // grouping: its comma would otherwise split the macro's arguments.
        EXPECT_EQ(aplica(*p, item, amb), (QStringList{kModalidadeLancamentoVazia, kModalidadeVazia}));
        // The same item is carried on, so the modality is still empty here and the service is now
        // empty as well. Its message comes between the other two, which shows where the title
        // rules end.
        item.set("finalidade_doc", "");
        EXPECT_EQ(aplica(*p, item, amb),
                  (QStringList{kModalidadeLancamentoVazia, kTipoServicoVazio, kModalidadeVazia}));
        // Both fields stay empty and just the kind of item changes. The two messages that vanish
        // belong to rules for titles; the one that remains applies to transfers too.
        item.set("tipo", "T");
        EXPECT_EQ(aplica(*p, item, amb), QStringList{kModalidadeVazia});
    }

    // Stops the test when the number of columns and of profiles differ, so that a profile added
    // without a column does not go unchecked.
    ASSERT_EQ(std::size(colunas), PerfisGeradores().size());
    for (const Coluna &c : colunas) {
        SCOPED_TRACE(std::string(c.perfil->gerador));
        // Builds a new item at each call, so that the fault of one row cannot remain in the next.
        // The column's own fields are set last and can replace the shared ones.
        auto base = [&c] {
            MapItemRow item = titulo();
            item.set("modalidade_pagamento", "05").set("finalidade_doc", "10");
            item.set("codigo_compensacao", "5").set("codigo_banco_fornecedor", "409");
            // Filled so that the clean item gives no cause to the rules on the OC number and the
            // typeable line; the faults NumeroOcVazio and PagamentoSemLinhaDigitavel spoil them
            // again.
            item.set("numero_titulo_banco", "OC-1").set("linha_digitavel_boleto", "1");
            // Keeps kPerfilUnibanco from logging kReceita for modality 05 on the clean item. The
            // fault "layout 18 without revenue" puts it back to 0.0.
            item.set("valor_receita_bruta_acumulada", 1000.0);
            for (const auto &[k, v] : c.base) item.set(k, v);
            return item;
        };
        {
            // The unbroken item must be silent before the rows are tried. Without this check, a
            // message that the base itself provokes could be mistaken for the effect of a fault.
            FakeAmbiente amb;
            EXPECT_EQ(aplica(*c.perfil, base(), amb), QStringList{}) << "an item that breaks nothing";
        }
        for (const Linha &l : c.linhas) {
            SCOPED_TRACE(l.falta);
            const Falta &f = falta(l.falta);
            // Both kinds of item go through each row, so a title rule that starts to answer for
            // transfers is noticed, as is a general rule that stops doing so.
            for (const char *tipo : {"D", "T"}) {
                SCOPED_TRACE(tipo);
                MapItemRow item = base();
                for (const Campos &campos : f.campos)
                    for (const auto &[k, v] : campos) item.set(k, v);
                // Set after the fault's fields, so that the loop has the last word on whether the
                // item is a title or a transfer.
                item.set("tipo", tipo);
                FakeAmbiente amb;
                if (f.ambiente) f.ambiente(amb);
                // For a title this is true whatever the scope; for a transfer it is true just with
                // 'A'. ModalidadeVazia shows the difference: kPerfilSafra has it as 'T' and its
                // transfer logs nothing, while kPerfilBradesco has it as 'A' and its transfer logs
                // kModalidadeVazia.
                const bool aplicada = l.escopo == 'A' || QLatin1String(tipo) == QLatin1String("D");
                EXPECT_EQ(aplica(*c.perfil, item, amb), aplicada ? l.mensagens : l.transferencia);
            }
        }
    }
}

} // namespace
} // namespace kf::remittance
