#pragma once
// The bar-code controls of the slip sheets and of the bills sheets, by name on their tab, for the
// modality editor's tests: each one the form's page tables do not hold is made here (owned by the
// form) as the Part describes it, and the form's bar-code events are wired again.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

namespace kf::modality::testing {

enum class TipoCodBar : std::uint8_t { Edit, Grupo, Rotulo, Botao, Campo, Data };

struct ControleCodBar {
    const char *nome, *aba;
    TipoCodBar tipo;
    const char *coluna = nullptr; // Campo and Data: the bound column
};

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
    {"DBEdtCodBancoFornSicoob", "TbSDupBancariaSicoob", TipoCodBar::Edit},
    {"EdtCodBarraSicoob", "TbSDupBancariaSicoob", TipoCodBar::Edit},
    {"RdGTipoLayoutSicoob", "TbSDupBancariaSicoob", TipoCodBar::Grupo},
    {"Label296", "TbSDupBancariaSicoob", TipoCodBar::Rotulo},
    {"edtSafraBancoFornecedorTT", "tabSafraTitulo", TipoCodBar::Edit},
    {"edtSafraCodBarraTT", "tabSafraTitulo", TipoCodBar::Edit},
    {"rgpSafraTipoLayout", "tabSafraTitulo", TipoCodBar::Grupo},
    {"lblSafraCodBarras", "tabSafraTitulo", TipoCodBar::Rotulo},
    {"edtSofisaBancoFornecedorTT", "tabSofisaTT", TipoCodBar::Edit},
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
#define KF_FOLHA_CONTAS(aba, grupo, codigo, b1, b2, b3, b4, vencimento, valor)                                          \
    {grupo, aba, TipoCodBar::Grupo}, {codigo, aba, TipoCodBar::Campo, "CODIGO_BARRA_BOLETO"},                         \
        {b1, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO1"}, {b2, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO2"}, \
        {b3, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO3"}, {b4, aba, TipoCodBar::Campo, "LINHA_DIGITAVEL_BLOCO4"}, \
        {vencimento, aba, TipoCodBar::Data, "DATA_VENCIMENTO_BOLETO"}, {valor, aba, TipoCodBar::Campo, "VALOR"}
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

// Makes the controls the form lacks and wires the bar-code events again.
inline void GaranteControlesCodBar(TF_Titulo_Pagar_Detalhe_Modalidade &f, db::DataSource *modalidade) {
    int topo = 400;
    for (const ControleCodBar &c : kControlesCodBar) {
        const QString nome = QLatin1String(c.nome);
        if (ui::Component *existente = f.FindComponent(nome)) {
            // A layout group of the form's pages on "Código de Barra", as every showing leaves it.
            if (auto *g = dynamic_cast<ui::TCustomRadioGroup *>(existente); g && c.tipo == TipoCodBar::Grupo && g->ItemIndex() < 0)
                g->SetItemIndex(0);
            continue;
        }
        auto *aba = Componente<ui::WinControl>(f, c.aba);
        if (!aba) continue;
        ui::Control *novo = nullptr; // the form frees it
        switch (c.tipo) {
        case TipoCodBar::Edit: novo = new ui::TEdit(&f); break;
        case TipoCodBar::Grupo: {
            auto *g = new ui::TRadioGroup(&f);
            g->SetItems({QStringLiteral("Código de Barra"), QString::fromUtf8("Linha Digitável")});
            g->SetItemIndex(0);
            novo = g;
            break;
        }
        case TipoCodBar::Rotulo: {
            auto *l = new ui::TLabel(&f);
            l->SetCaption(QStringLiteral("Código de Barra"));
            novo = l;
            break;
        }
        case TipoCodBar::Botao: novo = new ui::TSpeedButton(&f); break;
        case TipoCodBar::Campo: {
            auto *e = new ui::TDBEdit(&f);
            e->SetDataSource(modalidade);
            e->SetDataField(QLatin1String(c.coluna));
            novo = e;
            break;
        }
        case TipoCodBar::Data: {
            auto *d = new ui::TDBDateEdit(&f);
            d->SetDataSource(modalidade);
            d->SetDataField(QLatin1String(c.coluna));
            novo = d;
            break;
        }
        }
        novo->SetName(nome);
        novo->SetParent(aba);
        novo->SetBounds(8, topo, 200, 21);
        topo = topo >= 600 ? 400 : topo + 22;
    }
    f.LigaEventosBoleto();
    f.LigaEventosContasTributos();
}

} // namespace kf::modality::testing
