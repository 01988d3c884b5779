// The save rules of a title's payment-modality row, the open step's outcome and the new row's value.

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/CheckCGC.h"
#include "foundation/CheckCPF.h"
#include "foundation/RotinasTexto.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_AbaModalidade.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kf::payables {

namespace {

db::Field &campo(db::DataSet &d, const char *nome) { return d.FieldByName(QLatin1String(nome)); }
QString texto(db::DataSet &d, const char *nome) { return campo(d, nome).AsString(); }
// Null and empty text both count as empty, but a field holding only spaces does not.
bool vazio(db::DataSet &d, const char *nome) { return campo(d, nome).IsNull() || texto(d, nome).isEmpty(); }

// A code read as a number; a code that is no number (empty, letters) is none.
std::optional<int> numero(const QString &codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}
// A code that is no number belongs to no list. In step 1 this means a row with an empty or
// non-numeric code still gets the payee check.
bool umDos(const std::optional<int> &n, const std::vector<int> &lista) {
    return n && std::find(lista.begin(), lista.end(), *n) != lista.end();
}
// Exact text comparison, unlike the numeric overload: "01" matches, "1" does not.
bool umDos(const QString &codigo, std::initializer_list<const char *> lista) {
    for (const char *c : lista)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// Abort leaves by exception, so code after a call to this function, aviso or erro can rely on the
// refused condition being false.
[[noreturn]] void recusa(const QString &mensagem, ui::TMsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    rtl::Abort();
}
[[noreturn]] void aviso(const QString &mensagem) { recusa(mensagem, ui::TMsgDlgType::mtWarning); }
[[noreturn]] void erro(const QString &mensagem) { recusa(mensagem, ui::TMsgDlgType::mtError); }

// Step 1 per paying bank: the codes that skip the payee check (tested on the forma de lançamento,
// or on FINALIDADE_DOC for HSBC), and the PIX and QR-code checks with their messages.
enum class Testa : std::uint8_t { Modalidade, Finalidade };
// Decides which message the user meets first when both the payee and the PIX data are wrong.
enum class Ordem : std::uint8_t { FavorecidoAntes, FavorecidoDepois };
// One row of the step 1 table. The two messages may be null only where pix is false, since the
// checks that read them run only when it is true.
struct BlocoBancoPagador {
    int banco;
    Testa testa;
    std::vector<int> semFavorecido;
    bool pix; // modality 45 and 47 checks
    bool exigeTipoConta;
    Ordem ordem;
    const char *mensagem45;
    const char *mensagem47;
};

// Built once, on the first call. Each bank has a single entry, because the search stops at the
// first match. An empty semFavorecido list, as for 237, means that no code skips the payee check.
const std::vector<BlocoBancoPagador> &BlocosBancoPagador() {
    static const std::vector<BlocoBancoPagador> blocos = {
        {237,
         Testa::Modalidade,
         {},
         true,
         true,
         Ordem::FavorecidoDepois,
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
         "45.\r\nFavor Verificar!",
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
         "Verificar!"},
        {399, Testa::Finalidade, {22}, false, false, Ordem::FavorecidoAntes, nullptr, nullptr},
        {1,
         Testa::Modalidade,
         {11, 16, 17, 18, 21, 22, 23, 24},
         false,
         false,
         Ordem::FavorecidoAntes,
         nullptr,
         nullptr},
        {275,
         Testa::Modalidade,
         {16, 17, 18, 22, 23, 24, 25, 26, 27},
         false,
         false,
         Ordem::FavorecidoAntes,
         nullptr,
         nullptr},
        {409, Testa::Modalidade, {5, 6, 7}, false, false, Ordem::FavorecidoAntes, nullptr, nullptr},
        {341,
         Testa::Modalidade,
         {16, 17, 18, 19, 22, 25, 27, 28},
         true,
         false,
         Ordem::FavorecidoAntes,
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
         "Verificar!",
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
    };
    return blocos;
}

// Turns "1" into "01" and "2" into "02". Other values, including those already rewritten, stay as
// they are, so saving the row again changes nothing.
void reescreveTipoConta(db::DataSet &m) {
    const QString t = texto(m, "TIPO_CONTA");
    if (t == QLatin1String("1") || t == QLatin1String("2")) campo(m, "TIPO_CONTA").SetAsString(u'0' + t);
}

// The specific refusals come before the general one, so a key type without a key gets its own
// message instead of mensagem45. The lengths are counted after trimming, while the search for @
// runs on the text as typed.
void checaChavePix(db::DataSet &m, const BlocoBancoPagador &b) {
    const QString tipo = texto(m, "TIPO_CHAVE"), chave = texto(m, "CHAVE_PIX");
    if (!tipo.isEmpty() && chave.isEmpty())
        aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
    if (tipo == QLatin1String("02") && !chave.contains(u'@'))
        erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    if (tipo == QLatin1String("03") && chave.trimmed().length() != 14 && chave.trimmed().length() != 11)
        erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    // Done before the last check, so the rewritten account type stays in the row even when that
    // check refuses the save.
    reescreveTipoConta(m);
    if (vazio(m, "TIPO_CHAVE") || vazio(m, "CHAVE_PIX") || vazio(m, "FINALIDADE_DOC") ||
        (b.exigeTipoConta && vazio(m, "TIPO_CONTA")))
        aviso(QString::fromUtf8(b.mensagem45));
}

void checaQrCode(db::DataSet &m, const BlocoBancoPagador &b) {
    reescreveTipoConta(m);
    if (vazio(m, "PIX_QRCODE") || vazio(m, "FINALIDADE_DOC") || (b.exigeTipoConta && vazio(m, "TIPO_CONTA")))
        aviso(QString::fromUtf8(b.mensagem47));
}

// Bank codes are compared as numbers, so "001" and "1" both find the entry for 1. A bank outside
// the table, or an empty one, passes with no check here; the empty one is refused later, in step
// 6.
void blocoBancoPagador(db::DataSet &m, const ContextoGravacaoModalidade &c) {
    const std::optional<int> banco = numero(texto(m, "CODIGO_BANCO_MODALIDADE"));
    const std::optional<int> modalidade = numero(texto(m, "MODALIDADE_PAGAMENTO"));
    for (const BlocoBancoPagador &b : BlocosBancoPagador()) {
        if (banco != b.banco) continue;
        // For 399 the skip list is tested against FINALIDADE_DOC: 22 there skips the payee check,
        // whatever the modality.
        const std::optional<int> testado =
            b.testa == Testa::Finalidade ? numero(texto(m, "FINALIDADE_DOC")) : modalidade;
        const bool favorecido = !umDos(testado, b.semFavorecido);
        // Example: a 341 row with modality 45 has its payee checked before its PIX key, while a
        // 237 row has the key checked first and the payee at the end.
        if (favorecido && b.ordem == Ordem::FavorecidoAntes) ValidaDocumentoFavorecido(m, c.validar_cnpj_cpf);
        if (b.pix && modalidade == 45) checaChavePix(m, b);
        if (b.pix && modalidade == 47) checaQrCode(m, b);
        if (favorecido && b.ordem == Ordem::FavorecidoDepois) ValidaDocumentoFavorecido(m, c.validar_cnpj_cpf);
        return;
    }
}

// Each value formatted with two decimals and read back, as the slip's value is compared.
double duasCasas(double v) { return rtl::StrToFloat(rtl::FormatFloat(QStringLiteral("0.00"), v)); }

// Stops at the first missing item: bar code, then due date, then payment date. A date stored as
// zero counts as missing, just like null.
void checaBoleto(db::DataSet &m) {
    if (vazio(m, "CODIGO_BARRA_BOLETO"))
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (campo(m, "DATA_VENCIMENTO_BOLETO").IsNull() || campo(m, "DATA_VENCIMENTO_BOLETO").AsFloat() == 0)
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (campo(m, "DATA_PAGAMENTO_BOLETO").IsNull() || campo(m, "DATA_PAGAMENTO_BOLETO").AsFloat() == 0)
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
}

// Only fills a gap: a CODIGO_BANCO already in the row is kept.
void bancoDoBoleto(db::DataSet &m) {
    if (vazio(m, "CODIGO_BANCO")) campo(m, "CODIGO_BANCO").SetAsString(texto(m, "CODIGO_BANCO_MODALIDADE"));
}

} // namespace

void ValidaDocumentoFavorecido(db::DataSet &m, const std::function<QVariant()> &validar_cnpj_cpf) {
    const QVariant validar = validar_cnpj_cpf ? validar_cnpj_cpf() : QVariant();
    // Only the value 1 turns the check on. A missing callback gives a null QVariant and so turns
    // it off.
    if (validar.isNull() || validar.toDouble() != 1) return;
    const QString documento = texto(m, "CNPJ_CPF_FAVORECIDO");
    // With neither name nor document the row has no payee to check. A name alone goes on and is
    // refused below for its blank document.
    if (texto(m, "RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty() && documento.trimmed().isEmpty()) return;
    // Any type other than "J", an empty one included, is checked as a CPF.
    if (texto(m, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        foundation::TCheckCGC cgc;
        if (!cgc.IsValid(documento) || documento.trimmed().isEmpty())
            erro(QStringLiteral("CNPJ do Favorecido inválido !"));
    } else {
        foundation::TCheckCPF cpf;
        if (!cpf.IsValid(documento) || documento.trimmed().isEmpty())
            erro(QStringLiteral("CPF do Favorecido inválido !"));
    }
}

void RegrasGravacaoModalidade(db::DataSet &m, const ContextoGravacaoModalidade &c) {
    blocoBancoPagador(m, c);                                                                   // 1
    // Runs before VALOR and VALOR_DOCUMENTO are read below, so steps 3 and 4 judge the row as it
    // stands after this call.
    if (c.editor.existe && c.editor.SetaValorCampoBoleto) c.editor.SetaValorCampoBoleto(true); // 2

    // Sums what the title's modalities would take with this row included. Example: stored total
    // 600, of which 100 in VALOR_MODALIDADE_BAIXADA, plus a new row of 500 gives 1000, which a net
    // value of 1000 still accepts.
    const TotaisModalidade totais = c.totais ? c.totais() : TotaisModalidade{}; // 3
    double total = totais.VALOR_TOTAL - totais.VALOR_MODALIDADE_BAIXADA;
    db::Field &valor = campo(m, "VALOR");
    // An edited row is already part of the stored total, so its old value comes out first. With
    // 1000 stored, changing a row from 400 to 300 gives 1000 - 400 + 300 = 900; without the
    // subtraction it would count twice. An inserted row has nothing to take out.
    if (m.State() == db::DataSetState::Edit) total -= valor.OldValue().toDouble();
    total += valor.AsFloat();
    // Both sides get the same rounding, so the tiny residue of adding doubles cannot refuse a
    // total equal to the net value.
    if (ArredondaValor(2, c.titulo.VALOR_LIQUIDO) < ArredondaValor(2, total)) {
        ui::MessageDlg(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"),
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        // The focus must move before Abort, which ends the function.
        if (c.editor.existe && c.editor.FocaValor) c.editor.FocaValor();
        rtl::Abort();
    }

    const std::optional<int> bancoFornecedor = numero(texto(m, "CODIGO_BANCO_FORNECEDOR")); // 4
    const double documento = campo(m, "VALOR_DOCUMENTO").AsFloat();
    // A null or zero document value skips the comparison. A supplier bank that is no number
    // differs from 33, so the comparison still applies to it.
    if (bancoFornecedor != 33 && documento > 0) {
        const double d = duasCasas(documento);
        // Matching any one of the three values is enough. Formatting to two decimals makes exact
        // comparison workable: 150.004 and 150 both become 150.00.
        if (d != duasCasas(c.titulo.VALOR) && d != duasCasas(c.titulo.VALOR_ABERTO) &&
            d != duasCasas(c.titulo.VALOR_ATUALIZADO)) {
            ui::MessageDlg(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                          "digitável do Boleto. Verifique!"),
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
            if (c.editor.existe && c.editor.FocaDescricaoModalidade) c.editor.FocaDescricaoModalidade();
            rtl::Abort();
        }
    }

    const QString modalidade = texto(m, "MODALIDADE_PAGAMENTO"); // 5
    if (bancoFornecedor == 237 && modalidade == QLatin1String("31")) {
        const QString conta = texto(m, "CONTA_CORRENTE_FORNECEDOR");
        // Checked before the digits are computed, because the account text goes into that
        // calculation as it stands.
        if (conta.contains(u'.') || conta.contains(u'-'))
            aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                  QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        // Both check digits are overwritten on each save that reaches this point, so a typed digit
        // does not survive.
        campo(m, "DIGITO_AGENCIA_FORNECEDOR")
            .SetAsString(foundation::DigitoModulo11Peso7(texto(m, "CODIGO_AGENCIA_FORNECEDOR")));
        campo(m, "DIGITO_CONTA_FORNECEDOR").SetAsString(foundation::DigitoModulo11Peso7(conta));
    }

    // From here on the bank field is known to be filled, which the bank rules of steps 7 to 9
    // build on.
    if (vazio(m, "CODIGO_BANCO_MODALIDADE")) erro(QStringLiteral("É necessário informar o Banco! ")); // 6

    const std::optional<int> banco = numero(texto(m, "CODIGO_BANCO_MODALIDADE")); // 7
    if (banco == 399) {
        // A supplier bank that is no number counts as different from 399: it is refused here, but
        // passes the next test, which refuses only equal banks.
        if (umDos(modalidade, {"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
            aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (umDos(modalidade, {"03", "31"}) && bancoFornecedor == banco)
            aviso(QStringLiteral(
                "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    } else if (banco == 409) {
        if (umDos(modalidade, {"02", "03", "04"}) && bancoFornecedor != 409)
            aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                                 "409-Unibanco!."));
    }

    // For bank 33 only modalities 11, 30 and 31 keep a bar code; for the others a typed one is
    // erased without a message.
    if (banco == 33 && !umDos(modalidade, {"11", "30", "31"})) campo(m, "CODIGO_BARRA_BOLETO").Clear(); // 8

    // Without an editor the layout is empty, so the 237 branch is skipped. The 756 branch does not
    // depend on it.
    const QString leiaute = c.editor.existe && c.editor.leiaute_pagfor ? c.editor.leiaute_pagfor() : QString(); // 9
    if (banco == 237 && leiaute == QLatin1String("CNAB 240")) {
        bancoDoBoleto(m);
        if (modalidade == QLatin1String("11")) checaBoleto(m);
    } else if (banco == 756) {
        // 756 has no entry in the step 1 table, so its payee is checked here.
        ValidaDocumentoFavorecido(m, c.validar_cnpj_cpf);
        bancoDoBoleto(m);
        if (modalidade == QLatin1String("11")) checaBoleto(m);
        // Only modality 16 keeps these four fields. Values left from an earlier choice of 16 are
        // cleared when the row is saved under another modality.
        if (modalidade != QLatin1String("16"))
            for (const char *nome : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                     "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                campo(m, nome).Clear();
    }
}

// Example with rows present: A = 1000 and L = 400 allow adding and give VALOR_CARTEIRA 600; with L
// = 1000 adding is disabled and the value becomes 0.
AberturaModalidades AbreModalidades(double A, double L, bool temLinhas, bool liquidado) {
    AberturaModalidades r;
    r.adicionaHabilitado = A - L > 0;
    r.favorecidoHabilitado = !temLinhas;
    // A settled title gets only the two enabled flags: it is not put in edit and its
    // VALOR_CARTEIRA does not change.
    if (liquidado) return r;
    if (!temLinhas) {
        r.editaTitulo = true;
        // Without rows the whole of A becomes the value, with a negative A held at 0. With rows
        // and A at or below zero, the value stays unset and the title keeps what it had.
        r.VALOR_CARTEIRA = std::max(A, 0.0);
    } else if (A > 0) {
        r.VALOR_CARTEIRA = std::max(A - L, 0.0);
    }
    return r;
}

// Example: updated value 1000, stored total 600 with 100 settled, gives 1000 - (600 - 100) = 500.
// Step 3 of the save takes out the same difference but compares with VALOR_LIQUIDO, so this
// proposal can still be refused there.
double ValorNovaModalidade(double VALOR_ATUALIZADO, const TotaisModalidade &t) {
    return VALOR_ATUALIZADO - (t.VALOR_TOTAL - t.VALOR_MODALIDADE_BAIXADA);
}

} // namespace kf::payables
