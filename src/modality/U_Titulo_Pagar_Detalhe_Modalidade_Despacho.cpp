// The modality editor's screen dispatcher: the paying bank's table of DespachoModalidade applied for
// the row's forma de lançamento, then the rules common to every paying bank, which fill the payee,
// payer and drawer columns from the title.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

// this subsystem
#include "modality/DespachoModalidade.h"

#include <cstring>
#include <functional>

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// Null when the form has no such component or it is not a visual control. visivel and habilitado
// skip null, so a wrong name in a dispatch table has no effect and raises no error.
ui::Control *controle(F &f, const char *nome) {
    return dynamic_cast<ui::Control *>(f.FindComponent(QLatin1String(nome)));
}
ui::TTabSheet *aba(F &f, const char *nome) { return Componente<ui::TTabSheet>(f, nome); }
void visivel(F &f, const char *nome, bool sim) {
    if (ui::Control *c = controle(f, nome)) c->SetVisible(sim);
}
void habilitado(F &f, const char *nome, bool sim) {
    if (ui::Control *c = controle(f, nome)) c->SetEnabled(sim);
}
// A control's own Visible (for a tab, TabVisible), not whether it is on screen.
bool mostrado(F &f, const char *nome) {
    if (ui::TTabSheet *t = aba(f, nome)) return t->TabVisible();
    // A name the form lacks counts as not shown, which in the last step of RegrasComuns leads to
    // the column being cleared.
    ui::Control *c = controle(f, nome);
    return c && c->Visible();
}
// The pointer handed to faz belongs to a temporary that dies when the call returns, so faz may use
// it but must not keep it.
void cadaUm(const char *lista, const std::function<void(const char *)> &faz) {
    for (const QString &n : CodigosDaLista(lista)) faz(n.toLatin1().constData());
}

bool emEdicao(const db::DataSet &d) { return d.IsEditOrInsert(); }
// Null and the empty string both count as unfilled; the common rules use this to avoid overwriting
// what the user typed.
bool vazio(const db::Field &c) { return c.IsNull() || c.AsString().isEmpty(); }

// Only tab `nome` of the page: its TabVisible set, every other tab's cleared; the active page too.
void soAba(F &f, const DespachoBanco &d, const char *nome, bool ativa) {
    // The tab is made visible before it becomes the active page. Every name in d.tabs must exist
    // on the form, because the result of aba is used directly.
    for (const char *t : d.tabs) aba(f, t)->SetTabVisible(std::strcmp(t, nome) == 0);
    if (ativa) Componente<ui::TPageControl>(f, d.abas)->SetActivePage(aba(f, nome));
}

// The Santander caption text: the forma-de-lançamento list's text, else the row's description.
QString textoSantander(F &f) {
    const QString t = f.Santander.dbFormaLancamentoSantander->Text();
    return t.isEmpty() ? f.MainTable->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).AsString() : t;
}

// Applies one table row in a fixed order: tab, panels, captions, column values, and last the
// routine, which can therefore adjust whatever the row set before it.
void aplicaLinha(F &f, const DespachoBanco &d, const LinhaDespacho &l, const QString &codigo, bool &mostraObs) {
    db::DataSet &linha = *f.MainTable;
    if (l.aba) soAba(f, d, l.aba, l.ativa);
    // These settings have three states: kMantem leaves the control as it is, 1 shows it and any
    // other value hides it.
    if (l.nome != kMantem && d.painelNome) visivel(f, d.painelNome, l.nome == 1);
    if (l.dados != kMantem && d.painelDados) visivel(f, d.painelDados, l.dados == 1);
    // Without a list the tribute panels stay as they are. With one, the whole set of the bank is
    // rewritten: if the bank has three panels and the row names the second, the first and third
    // are hidden.
    if (l.paineis) {
        const QStringList mostra = CodigosDaLista(l.paineis);
        cadaUm(d.paineisTributo, [&](const char *p) { visivel(f, p, mostra.contains(QLatin1String(p))); });
    }
    cadaUm(l.mostra, [&](const char *p) { visivel(f, p, true); });
    // Runs after the shown list, so a control named in both ends up hidden.
    cadaUm(l.esconde, [&](const char *p) { visivel(f, p, false); });
    if (l.exercicio && d.rotuloExercicio) controle(f, d.rotuloExercicio)->SetCaption(QString::fromUtf8(l.exercicio));
    if (l.referencia != kMantem && d.rotuloReferencia) {
        habilitado(f, d.rotuloReferencia, l.referencia == 1);
        habilitado(f, d.editReferencia, l.referencia == 1);
    }
    if (l.legendaAba && l.aba) {
        QString legenda = QString::fromUtf8(l.legendaAba);
        // The list text is fetched only when the caption contains the marker, since it comes from
        // the Santander controls and has no meaning for other captions.
        if (legenda.contains(QLatin1String("%T"))) legenda.replace(QLatin1String("%T"), textoSantander(f));
        aba(f, l.aba)->SetCaption(legenda);
    }
    // These values are defaults for a new row. Limiting them to insertion keeps a stored row from
    // being overwritten when its screen is configured again.
    if (linha.State() == db::DataSetState::Insert)
        for (const EscritaDespacho &e : l.escritas)
            linha.FieldByName(QLatin1String(e.coluna)).SetAsString(QLatin1String(e.valor));
    // Wider than the values above: the finality is also written when an existing row is being
    // edited, replacing the one it had.
    if (l.finalidade && emEdicao(linha))
        linha.FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QLatin1String(l.finalidade));
    if (l.codigoBarras) f.ConfiguraLayoutContasTributos(QStringLiteral("B"));
    if (l.carregaBoleto) f.CarregaCamposBoleto();
    if (l.rotina) l.rotina(f, codigo);
    // The flag can only be switched on here; the panel itself is set by aplicaTabela at the end.
    mostraObs = mostraObs || l.observacao;
}

// Works from the general to the specific: the bank's opening routine, one row for the code, the
// rules on single controls, the radio items and the closing routine. Later steps overwrite earlier
// ones on the same control, so their order is part of the tables' meaning.
void aplicaTabela(F &f, const DespachoBanco &d, const QString &codigo) {
    bool mostraObs = false;
    if (d.antes) d.antes(f, codigo);
    const LinhaDespacho *escolhida = nullptr;
    for (const LinhaDespacho &l : d.linhas)
        if (l.codigos && CodigoNaLista(codigo, l.codigos)) {
            // The first row that lists the code wins, so the order of the rows matters when a code
            // appears in more than one.
            escolhida = &l;
            break;
        }
    // A row without codes is the fallback, looked for only after every coded row has failed; with
    // several, the last is taken. With no fallback either, the rules and items below still apply.
    if (!escolhida)
        for (const LinhaDespacho &l : d.linhas)
            if (!l.codigos) escolhida = &l;
    if (escolhida) aplicaLinha(f, d, *escolhida, codigo, mostraObs);
    for (const RegraDespacho &r : d.regras) {
        // The comparison inverts the rule when exceto is set. For code "45" and a list containing
        // it, true != false gives true; with exceto, true != true gives false, and the rule then
        // holds for every code outside the list.
        const bool vale = CodigoNaLista(codigo, r.codigos) != r.exceto;
        if (r.propriedade == Propriedade::Visible)
            visivel(f, r.controle, vale);
        else
            habilitado(f, r.controle, vale);
    }
    for (const ItemDespacho &i : d.itens) {
        const bool vale = CodigoNaLista(codigo, i.codigos) != i.exceto;
        if (auto *g = Componente<ui::TCustomRadioGroup>(f, i.grupo)) g->SetItemEnabled(i.item, vale);
    }
    if (d.depois) d.depois(f, codigo);
    // Set after everything else, so for a bank with this panel the chosen row's flag decides,
    // whatever the routines did to it.
    if (d.painelObservacao) visivel(f, d.painelObservacao, mostraObs);
}

} // namespace

// The routines the tables name.
namespace despacho {

void AbasPagfor(F &f, const QString &) { Componente<ui::TPageControl>(f, "PageControl2")->SetVisible(true); }

// Panel14 appears only when the supplier's bank is known and differs from 237: 341 shows it, while
// 237 or a null column hides it.
void DdaPagfor(F &f, const QString &codigo) {
    AbasPagfor(f, codigo);
    const db::Field &banco = f.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    visivel(f, "Panel14", !banco.IsNull() && banco.AsFloat() != 237);
}

// Code 45 opens the key type and the key and closes the QR code; any other code does the opposite,
// so the two ways of identifying the payee are never enabled together.
void PixBradesco(F &f, const QString &codigo) {
    const bool chave = codigo == QLatin1String("45");
    f.Bradesco240.cxDBRG_tipo_chave_pix->SetEnabled(chave);
    f.Bradesco240.DBM_chave_pix->SetEnabled(chave);
    habilitado(f, "DBM_pix_qrcode", !chave);
}

void PixItau(F &f, const QString &codigo) {
    const bool chave = codigo == QLatin1String("45");
    habilitado(f, "memoQRCode", !chave);
    f.Itau.cxTipoChave->SetEnabled(chave);
    f.Itau.memoChave->SetEnabled(chave);
}

void PagadorItau(F &f, const QString &codigo) {
    f.Itau.pnlPagadorItau->SetVisible(codigo == QLatin1String("30") || codigo == QLatin1String("31"));
}

namespace {
// Code "11" of the Banco do Brasil and Real pages: the slip tab, with the tribute tab and its FGTS
// panel only for an FGTS payment; otherwise the finality of a slip.
void fgts(F &f, const char *pagina, const char *boleto, const char *tributo, const char *painelFgts) {
    // The table entry supplies the tab and panel lists, so the entries for 356 and 1 must exist:
    // the pointer is used without a test.
    const DespachoBanco &d = *DespachoDoBanco(std::strcmp(pagina, "TabReal") == 0 ? 356 : 1, QString());
    db::DataSet &linha = *f.MainTable;
    const db::Field &flag = linha.FieldByName(QStringLiteral("PAGAMENTO_FGTS"));
    // A null flag means the payment is not an FGTS one.
    const bool pagaFgts = !flag.IsNull() && flag.AsFloat() == 1;
    // soAba does not fit here because two tabs may be visible at once. The slip tab is always kept
    // and becomes the active page, even for an FGTS payment.
    for (const char *t : d.tabs)
        aba(f, t)->SetTabVisible(std::strcmp(t, boleto) == 0 || (pagaFgts && std::strcmp(t, tributo) == 0));
    Componente<ui::TPageControl>(f, d.abas)->SetActivePage(aba(f, boleto));
    cadaUm(d.paineisTributo, [&](const char *p) { visivel(f, p, pagaFgts && std::strcmp(p, painelFgts) == 0); });
    // Finality "98" belongs to the ordinary slip. For an FGTS payment the column keeps its value.
    if (!pagaFgts && emEdicao(linha))
        linha.FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("98"));
}
} // namespace

void FgtsReal(F &f, const QString &) { fgts(f, "TabReal", "TabDupBancariaReal", "TabTributoReal", "pnlFGTSReal"); }
void FgtsBB(F &f, const QString &) { fgts(f, "TabBrasil", "TabDupBancariaBB", "TabTributoBB", "pnlFGTSBB"); }

void PaginaSantander(F &f, const QString &) { f.PageControl1->SetActivePage(aba(f, "TabSantander")); }

void BancoFavorecidoSantander(F &f, const QString &codigo) {
    // The payee's bank can be chosen only when the code is not "01" and the title has no favoured
    // party. RegrasComuns fills that bank from the favoured party on a new row, so the edit and
    // its search button are closed together.
    const bool livre = codigo != QLatin1String("01") && f.CodigoFavorecido() == 0;
    habilitado(f, "dbeCodBancoFornSantander", livre);
    habilitado(f, "psqBancoSantander1", livre);
}

void FilialCitibank(F &f, const QString &) {
    // The exit handler is called directly, with no sender, as if the user had left the branch
    // field. TabVisible must already reflect the chosen row, so this has to run after the tabs are
    // set.
    if (aba(f, "TabCreditoCCCtb")->TabVisible()) f.dbeFilialCitiBankExit(nullptr);
}

} // namespace despacho

// Entry point of the screen set-up. The Pix tab and the observation panel are hidden before the
// test for an open row, so nothing from a previous row stays visible when there is none.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade() {
    Componente<ui::TTabSheet>(*this, "TabPix")->SetTabVisible(false);
    Santander.pnlObservacao->SetVisible(false);
    if (!MainTable || !MainTable->Active()) return;
    db::DataSet &linha = *MainTable;
    const db::Field &campoBanco = linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A null bank becomes 0 and goes through the default branch like any other number.
    const int banco = campoBanco.IsNull() ? 0 : int(campoBanco.AsFloat());
    const QString codigo = linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    switch (banco) {
    case 41:
        ConfiguraTelaBanrisul();
        ConfiguraCamposBanrisul();
        break;
    case 422:
        ConfiguraTelaSafra();
        ConfiguraCamposSafra();
        break;
    case 637:
        ConfiguraTelaSofisa();
        ConfiguraCamposSofisa();
        break;
    case 756:
        ConfiguraTelaSicoob();
        ConfiguraCamposSicoob();
        break;
    default:
        // A bank without a table gets no page set-up of its own but still goes through the common
        // rules.
        if (const DespachoBanco *d = DespachoDoBanco(banco, leiaute_pagfor)) aplicaTabela(*this, *d, codigo);
    }
    // Must come last: the common rules decide what to fill or clear by asking which panels and
    // tabs have just been made visible.
    RegrasComuns(banco);
}

// The steps depend on their order. The payee's name and document are filled before the drawer
// copies them, the favoured party then replaces the supplier's data, and the clearing comes last
// so that it also covers what the earlier steps wrote. The caller guarantees an open MainTable.
void TF_Titulo_Pagar_Detalhe_Modalidade::RegrasComuns(int banco) {
    db::DataSet &linha = *MainTable;
    db::DataSet *titulo = TituloAtual();
    auto campo = [&linha](const char *nome) -> db::Field & { return linha.FieldByName(QLatin1String(nome)); };
    // A missing title or column yields a null variant, which texto turns into an empty string. The
    // row's own columns go through FieldByName instead and are expected to exist.
    auto doTitulo = [titulo](const char *nome) -> QVariant {
        db::Field *c = titulo ? titulo->FindField(QLatin1String(nome)) : nullptr;
        return c ? c->AsVariant() : QVariant();
    };
    auto texto = [&](const char *nome) {
        const QVariant v = doTitulo(nome);
        return v.isNull() ? QString() : v.toString();
    };
    auto algum = [this](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes)
            if (mostrado(*this, n)) return true;
        return false;
    };
    // Two degrees of permission: supplier data is proposed only for a new row, whereas the Itaú
    // payer and drawer are also completed while an existing row is edited.
    const bool inserindo = linha.State() == db::DataSetState::Insert;
    const bool editando = emEdicao(linha);
    // 1. The payee's name from the supplier.
    if (inserindo && vazio(campo("RAZAO_SOCIAL_FAVORECIDO")) &&
        algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
               "pnlFavorecidoUnb", "pnlFavorecidoCtb", "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240",
               "TabHSBC"}))
        campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString(texto("RAZAO_SOCIAL_FORNECEDOR"));
    // 2. The Itaú payer from the local company, the drawer from the payee.
    const bool itau = mostrado(*this, "pnlFavorecidoItau");
    if (itau && editando) {
        // The query is closed and reopened with the title's local company, so the payer does not
        // come from a company read for an earlier title.
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName(QStringLiteral("codigo_empresa")).SetValue(doTitulo("CODIGO_EMPRESA_LOCAL"));
        Q_EmpresaLocal->Open();
        if (vazio(campo("RAZAO_SOCIAL_SACADOR")))
            campo("RAZAO_SOCIAL_SACADOR").SetValue(campo("RAZAO_SOCIAL_FAVORECIDO").AsVariant());
        // The empty name decides for all three payer columns. If a name is already there, the
        // person type and document are left alone too, so one payer's name is not mixed with
        // another's document.
        if (!Q_EmpresaLocal->IsEmpty() && vazio(campo("RAZAO_SOCIAL_PAGADOR"))) {
            campo("RAZAO_SOCIAL_PAGADOR")
                .SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("razao_social")).AsVariant());
            campo("TIPO_PESSOA_PAGADOR")
                .SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("tipo_pessoa")).AsVariant());
            campo("CNPJ_CPF_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("cgc")).AsVariant());
        }
    }
    // 3. The payee's document from the supplier.
    if (inserindo && vazio(campo("CNPJ_CPF_FAVORECIDO")) &&
        algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
               "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        // The person type follows the document: both are written when the document is empty, even
        // if a type was already present.
        campo("TIPO_PESSOA_FAVORECIDO").SetAsString(texto("TIPO_PESSOA_FORNECEDOR"));
        campo("CNPJ_CPF_FAVORECIDO").SetAsString(texto("CGC_FORNECEDOR"));
    }
    // 4. The Itaú drawer's document from the payee.
    if (itau && editando && vazio(campo("CNPJ_CPF_SACADOR"))) {
        campo("TIPO_PESSOA_SACADOR").SetValue(campo("TIPO_PESSOA_FAVORECIDO").AsVariant());
        campo("CNPJ_CPF_SACADOR").SetValue(campo("CNPJ_CPF_FAVORECIDO").AsVariant());
    }
    // 5. A favoured party of the title: its account, name and document, with its own person type
    // (the supplier's only when the favoured party has none).
    if (inserindo && CodigoFavorecido() != 0) {
        // There is no test for empty columns here, so the favoured party replaces what steps 1 and
        // 3 took from the supplier. If TIPO_PESSOA_FAVORECIDO_CCE is empty, the type falls back to
        // TIPO_PESSOA_FORNECEDOR; the other columns have no fallback and may become empty.
        const QString tipo = texto("TIPO_PESSOA_FAVORECIDO_CCE");
        campo("TIPO_PESSOA_FAVORECIDO").SetAsString(tipo.isEmpty() ? texto("TIPO_PESSOA_FORNECEDOR") : tipo);
        campo("CNPJ_CPF_FAVORECIDO").SetAsString(texto("CGC_FAVORECIDO"));
        campo("CODIGO_BANCO_FORNECEDOR").SetAsString(texto("CODIGO_BANCO_FAVORECIDO_CCE"));
        campo("CODIGO_AGENCIA_FORNECEDOR").SetAsString(texto("AGENCIA_FAVORECIDO_CCE"));
        campo("CONTA_CORRENTE_FORNECEDOR").SetAsString(texto("CONTA_FAVORECIDO_CCE"));
        campo("DIGITO_AGENCIA_FORNECEDOR").SetAsString(texto("DIGITO_AGENCIA_CCE"));
        campo("DIGITO_CONTA_FORNECEDOR").SetAsString(texto("DIGITO_CONTA_FAVORECIDO_CCE"));
        campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString(texto("RAZAO_FAVORECIDO"));
    }
    // 6 and 7. A payee name or document the paying bank's page does not show is cleared.
    if (!inserindo) return;
    for (const ControlesFavorecido &c : ControlesFavorecidoDosBancos()) {
        if (c.banco != banco) continue;
        // An entry without a layout serves both. Otherwise the two tests must agree: an entry for
        // "CNAB 240" is used when leiaute_pagfor is "CNAB 240" and skipped for any other value,
        // and an entry for another layout is skipped under "CNAB 240".
        if (c.leiaute && (leiaute_pagfor == QLatin1String("CNAB 240")) != (std::strcmp(c.leiaute, "CNAB 240") == 0))
            continue;
        if (!campo("RAZAO_SOCIAL_FAVORECIDO").IsNull() && !mostrado(*this, c.nome))
            campo("RAZAO_SOCIAL_FAVORECIDO").Clear();
        // The person type is cleared along with the document, so a new row does not keep a type
        // that refers to no document.
        if (!campo("CNPJ_CPF_FAVORECIDO").IsNull() && !mostrado(*this, c.dados)) {
            campo("TIPO_PESSOA_FAVORECIDO").Clear();
            campo("CNPJ_CPF_FAVORECIDO").Clear();
        }
    }
}

} // namespace kf::modality
