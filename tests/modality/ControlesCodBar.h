/*
 * Holds the expected bar-code controls as a table and checks a live form against it. A row gives a
 * control's name, the tab it must sit on, its kind and, for a bound edit, its column. The check
 * walks the rows, looks up control and tab by name, tests the place first and the kind second, and
 * gathers its complaints into one assertion result, so a single run reports them together. It
 * reads the form without setting anything, but it expects the layout groups to stand on their
 * first item, so it has to run before a test moves them.
 */
#pragma once
// The bar-code controls of the slip sheets and of the bills sheets, by name on their tab, for the
// modality editor's tests: the form's page tables must hold each one, of its kind and on its tab, as
// the bar-code handlers find them.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

namespace kf::modality::testing {

// Edit: a plain edit bound to nothing; Grupo: the two-item layout group, on "Código de Barra"; Rotulo:
// the label over the edit, captioned as the group's first item; Campo and Data: edits bound to a column.
enum class TipoCodBar : std::uint8_t { Edit, Grupo, Rotulo, Botao, Campo, Data };

// One expected control. The strings are literals, so a row owns nothing and the whole table can be
// built at compile time. The check reads coluna for the two bound kinds alone, Campo and Data, and
// a row of those kinds must fill it in; the other kinds leave it null.
struct ControleCodBar {
    const char *nome, *aba;
    TipoCodBar tipo;
    const char *coluna = nullptr; // Campo and Data: the bound column
};

// The order of the rows sets the order of the messages and nothing else. One use of
// KF_FOLHA_CONTAS expands to the eight rows of a bills sheet: the layout group, six Campo edits
// and one Data edit. The expansion ends without a comma, so the comma after a use is required.
// Speed buttons are rows of their own because their number differs from sheet to sheet: two, one
// or none.
inline constexpr ControleCodBar kControlesCodBar[] = {
    // The boleto bar-code family.
    {"edtCodBarCtb", "TabDupBancariaCtb", TipoCodBar::Edit},
    {"rgTipoLayoutCtb", "TabDupBancariaCtb", TipoCodBar::Grupo},
    {"lblCodBarCtb", "TabDupBancariaCtb", TipoCodBar::Rotulo},
    {"SpeedButton20", "TabDupBancariaCtb", TipoCodBar::Botao},
    {"edtCodBarItau", "TabDupBancariaItau", TipoCodBar::Edit},
    {"rgTipoLayoutItau", "TabDupBancariaItau", TipoCodBar::Grupo},
    {"lblCodBarItau", "TabDupBancariaItau", TipoCodBar::Rotulo},
    {"SpeedButton22", "TabDupBancariaItau", TipoCodBar::Botao},
    {"edtCodBarSantander", "TabDupBancariaSantander", TipoCodBar::Edit},
    {"rgTipoLayoutSantander", "TabDupBancariaSantander", TipoCodBar::Grupo},
    {"lblCodBarSantander", "TabDupBancariaSantander", TipoCodBar::Rotulo},
    {"SpeedButton23", "TabDupBancariaSantander", TipoCodBar::Botao},
    {"edtCodBarBradesco", "TabDupBancariaBradesco", TipoCodBar::Edit},
    {"rgTipoLayoutBradesco", "TabDupBancariaBradesco", TipoCodBar::Grupo},
    {"Label230", "TabDupBancariaBradesco", TipoCodBar::Rotulo},
    {"SpeedButton26", "TabDupBancariaBradesco", TipoCodBar::Botao},
    {"DBEdtCodBancoFornSicoob", "TbSDupBancariaSicoob", TipoCodBar::Campo, "CODIGO_BANCO_FORNECEDOR"},
    {"EdtCodBarraSicoob", "TbSDupBancariaSicoob", TipoCodBar::Edit},
    {"RdGTipoLayoutSicoob", "TbSDupBancariaSicoob", TipoCodBar::Grupo},
    {"Label296", "TbSDupBancariaSicoob", TipoCodBar::Rotulo},
    {"edtSafraBancoFornecedorTT", "tabSafraTitulo", TipoCodBar::Campo, "CODIGO_BANCO_FORNECEDOR"},
    {"edtSafraCodBarraTT", "tabSafraTitulo", TipoCodBar::Edit},
    {"rgpSafraTipoLayout", "tabSafraTitulo", TipoCodBar::Grupo},
    {"lblSafraCodBarras", "tabSafraTitulo", TipoCodBar::Rotulo},
    {"edtSofisaBancoFornecedorTT", "tabSofisaTT", TipoCodBar::Campo, "CODIGO_BANCO_FORNECEDOR"},
    {"edtSofisaCodBarraTT", "tabSofisaTT", TipoCodBar::Edit},
    {"rgpSofisaTipoLayout", "tabSofisaTT", TipoCodBar::Grupo},
    {"lblSofisaCodBarras", "tabSofisaTT", TipoCodBar::Rotulo},
    {"edtBanrisulCodBarraTT", "tabBanrisulTT", TipoCodBar::Edit},
    {"rgpBanrisulTipoLayout", "tabBanrisulTT", TipoCodBar::Grupo},
    {"lblBanrisulCodBarras", "tabBanrisulTT", TipoCodBar::Rotulo},
    {"edtCodBarBB", "TabDupBancariaBB", TipoCodBar::Edit},
    {"rgTipoLayoutBB", "TabDupBancariaBB", TipoCodBar::Grupo},
    {"ed_Codigo_Barra", "TabSheet_terceiro", TipoCodBar::Edit},
    {"rg_Linha_Barra", "TabSheet_terceiro", TipoCodBar::Grupo},
    {"edtCodBarReal", "TabDupBancariaReal", TipoCodBar::Edit},
    {"rgTipoLayoutReal", "TabDupBancariaReal", TipoCodBar::Grupo},
    {"edtCodBarHSBC", "TabSheet2", TipoCodBar::Edit},
    {"rgTipoLayoutHSBC", "TabSheet2", TipoCodBar::Grupo},
    {"edtCodBarUnb", "TabDupBancariaUnb", TipoCodBar::Edit},
    {"rgTipoLayoutUnb", "TabDupBancariaUnb", TipoCodBar::Grupo},
// The bills sheets.
#define KF_FOLHA_CONTAS(aba, grupo, codigo, b1, b2, b3, b4, vencimento, valor)                                         \
    {grupo, aba, TipoCodBar::Grupo}, {codigo, aba, TipoCodBar::Campo, "CODIGO_BARRA_BOLETO"},                          \
        {b1, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO1"},                                                        \
        {b2, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO2"},                                                        \
        {b3, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO3"},                                                        \
        {b4, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO4"},                                                        \
        {vencimento, aba, TipoCodBar::Data, "DATA_VENCIMENTO_BOLETO"}, {                                               \
        valor, aba, TipoCodBar::Campo, "VALOR"                                                                         \
    }
    KF_FOLHA_CONTAS("TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                    "edtCodBarraSantanderCtaTriComCodigoBarra", "edtLinDig1SantanderCtaTriComCodigoBarra",
                    "edtLinDig2SantanderCtaTriComCodigoBarra", "edtLinDig3SantanderCtaTriComCodigoBarra",
                    "edtLinDig4SantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                    "edtValorSantanderCtaTriComCodigoBarra"),
    {"SpeedButton24", "TabContasTributosComCodigoBarrasSantander", TipoCodBar::Botao},
    {"SpeedButton28", "TabContasTributosComCodigoBarrasSantander", TipoCodBar::Botao},
    KF_FOLHA_CONTAS("tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul",
                    "EdtCodBarraBanrisulCtaTriComCodigoBarra", "EdtLinDig1BanrisulCtaTriComCodigoBarra",
                    "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
                    "edtLinDig4BanrisulCtaTriComCodigoBarra", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
                    "edtValorBanrisulCtaTriComCodigoBarra"),
    {"btnBanrisulCodBrrasLimpaLinhaDigitavel", "tabBanrisulContasTributosComCodigoBarras", TipoCodBar::Botao},
    KF_FOLHA_CONTAS("TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
                    "edtCodBarraBradescoCtaTriComCodigoBarra", "edtLinDig1BradescoCtaTriComCodigoBarra",
                    "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
                    "edtLinDig4BradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra",
                    "edtValorCtaTriComCodigoBarra"),
    {"SpeedButton27", "TabContasTributosComCodigoBarras", TipoCodBar::Botao},
    {"SpeedButton13", "TabContasTributosComCodigoBarras", TipoCodBar::Botao},
    KF_FOLHA_CONTAS("tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa",
                    "EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtLinDig1SofisaCtaTriComCodigoBarra",
                    "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
                    "EdtLinDig4SofisaCtaTriComCodigoBarra", "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
                    "edtValorSofisaCtaTriComCodigoBarra"),
    KF_FOLHA_CONTAS("TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob",
                    "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig1SicoobCtaTriComCodigoBarra",
                    "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
                    "EdtLinDig4SicoobCtaTriComCodigoBarra", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
                    "edtValorSicoobCtaTriComCodigoBarra"),
#undef KF_FOLHA_CONTAS
};

// Every control of the table on its tab, of its kind, the bound ones on the row's data source; the
// failure names each control that is missing or wrong.
inline ::testing::AssertionResult VerificaControlesCodBar(TF_Titulo_Pagar_Detalhe_Modalidade &f,
                                                          db::DataSource *modalidade) {
    // Collects the complaints instead of stopping at the first, so one run lists what is wrong
    // across the whole table.
    QStringList faltas;
    for (const ControleCodBar &c : kControlesCodBar) {
        // The control is asked for by its general type, so a control of the wrong kind is still
        // found here and gets a message about its kind rather than being taken for missing.
        auto *controle = Componente<ui::Control>(f, c.nome);
        auto *aba = Componente<ui::WinControl>(f, c.aba);
        // Adds one entry made of the control's name and the reason, for example "edtCodBarCtb
        // (missing)". It captures the current row by reference, so it is valid within this pass of
        // the loop.
        const auto falta = [&](const char *porque) {
            faltas << QStringLiteral("%1 (%2)").arg(QLatin1String(c.nome), QLatin1String(porque));
        };
        // The checks below dereference both pointers, so the row ends here when either is null.
        // When both are absent the message is "missing": the control is reported before its tab.
        if (!controle || !aba) {
            falta(controle ? "no such tab" : "missing");
            continue;
        }
        // The test accepts a control at whatever depth below the tab, so one inside a panel of
        // that tab passes. The row goes on after a failure, and the same control can also be
        // reported for its kind.
        if (!aba->widget()->isAncestorOf(controle->widget())) falta("not on its tab");
        // Shared by the two bound kinds, whose edits have different classes; the generic parameter
        // takes the result of either cast. A null means that the control is of another class, and
        // the return keeps it from being dereferenced below.
        const auto ligado = [&](auto *e) {
            if (!e) return falta("not a bound edit");
            // The data source is compared by identity: an edit with the right column name on
            // another source fails as well. Source and column share one message.
            if (e->DataSource() != modalidade || e->DataField() != QLatin1String(c.coluna)) falta("bound elsewhere");
        };
        // An enumerator added to TipoCodBar needs a case here, since without one its rows would be
        // checked for their tab and not for their kind.
        switch (c.tipo) {
        case TipoCodBar::Edit:
            // The second cast refuses a bound edit, which the first one alone could let through;
            // these edits must not be tied to a column.
            if (!dynamic_cast<ui::TCustomEdit *>(controle) || dynamic_cast<ui::TDBEdit *>(controle))
                falta("not a plain edit");
            break;
        // The three tests are chained, so a group gives one message, the first that applies. The
        // items must match in text and in order, because the position carries the meaning: index 0
        // is the bar code and index 1 the typed line. The last test fixes the starting choice at
        // index 0.
        case TipoCodBar::Grupo: {
            auto *g = dynamic_cast<ui::TCustomRadioGroup *>(controle);
            if (!g)
                falta("not a radio group");
            else if (g->Items() !=
                     QStringList({QStringLiteral("Código de Barra"), QString::fromUtf8("Linha Digitável")}))
                falta("other items");
            else if (g->ItemIndex() != 0)
                falta("not on its first item");
            break;
        }
        // The caption has to equal the text of the group's item 0, which ties the label to the
        // group's starting choice tested above.
        case TipoCodBar::Rotulo:
            if (!dynamic_cast<ui::TLabel *>(controle))
                falta("not a label");
            else if (controle->Caption() != QStringLiteral("Código de Barra"))
                falta("other caption");
            break;
        case TipoCodBar::Botao:
            if (!dynamic_cast<ui::TSpeedButton *>(controle)) falta("not a speed button");
            break;
        // A cast to the wrong class gives null, which ligado reports as "not a bound edit"; a date
        // edit listed as Campo would end there unless its class derives from TDBEdit.
        case TipoCodBar::Campo: ligado(dynamic_cast<ui::TDBEdit *>(controle)); break;
        case TipoCodBar::Data: ligado(dynamic_cast<ui::TDBDateEdit *>(controle)); break;
        }
    }
    if (faltas.isEmpty()) return ::testing::AssertionSuccess();
    // Joins the entries into one line, such as "edtCodBarCtb (missing), SpeedButton20 (not a speed
    // button)".
    return ::testing::AssertionFailure() << faltas.join(QStringLiteral(", ")).toStdString();
}

} // namespace kf::modality::testing
