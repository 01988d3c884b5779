// The pages of paying banks 41, 422, 637 and 756: their bank lists reopened for the paying bank, the
// page set-up and the field defaults of a new row, applied from the tables of ConfiguracaoBancos.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "modality/ConfiguracaoBancos.h"
#include "modality/ModalidadePagamento.h"

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// Gives null when the component found is not a visual control, so a name from the tables may miss
// its target; the callers test for it or pass it to a helper that accepts null.
ui::Control *controle(F &f, const QString &nome) { return dynamic_cast<ui::Control *>(f.FindComponent(nome)); }

// A null list gives no names, and repeated blanks give no empty ones, so "A  B" yields just A and
// B. That lets a table leave a list out without a test at the call.
QStringList nomes(const char *lista) {
    return lista ? QString::fromUtf8(lista).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

bool naLista(const QString &modalidade, const char *lista) { return NoGrupo(modalidade, QString::fromUtf8(lista)); }

db::Field &campo(F &f, const char *nome) { return f.MainTable->FieldByName(QLatin1String(nome)); }
bool escrevendo(const db::DataSet &d) { return d.IsEditOrInsert(); }
// Blanks count as content here: a column holding one space is not empty and keeps its value.
bool vazio(const db::Field &c) { return c.IsNull() || c.AsString().isEmpty(); }
// Does nothing for a null list, as nomes then returns no names.
void limpa(F &f, const char *colunas) {
    for (const QString &c : nomes(colunas)) f.MainTable->FieldByName(c).Clear();
}

// The two edit families are tried in turn because each has its own class. A null pointer or any
// other kind of control reads as an empty text, which makes Condicao::ComTexto fail.
QString texto(ui::Control *c) {
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(c)) return e->Text();
    if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(c)) return x->Text();
    return QString();
}
// The result -1 covers a null pointer and a control of another kind as well as a group with
// nothing chosen, so a caller cannot tell these apart.
int itemEscolhido(ui::Control *c) {
    if (auto *g = dynamic_cast<ui::TCustomRadioGroup *>(c)) return g->ItemIndex();
    if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(c)) return x->ItemIndex();
    return -1;
}
// A null pointer or a control of neither kind is passed over silently.
void escolheItem(ui::Control *c, int item) {
    if (auto *g = dynamic_cast<ui::TCustomRadioGroup *>(c))
        g->SetItemIndex(item);
    else if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(c))
        x->SetItemIndex(item);
}
void tamanho(ui::Control *c, int maximo) {
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(c))
        e->SetMaxLength(maximo);
    else if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(c))
        x->SetMaxLength(maximo);
}

// CODIGO_COMPENSACAO written (an empty text clears it) when the row's state allows it.
void compensacao(F &f, const char *valor, EstadoLinha estado) {
    db::DataSet &linha = *f.MainTable;
    // SoEdicao accepts a row being edited but not one being inserted; the other states accept
    // both. NovaLinha is narrowed to inserts earlier, in aplica.
    const bool pode = estado == EstadoLinha::SoEdicao ? linha.State() == db::DataSetState::Edit : escrevendo(linha);
    if (!pode) return;
    db::Field &c = linha.FieldByName(QStringLiteral("CODIGO_COMPENSACAO"));
    if (valor && *valor)
        c.SetAsString(QLatin1String(valor));
    else
        c.Clear();
}

// Tested for each control in turn, so within one effect ComTexto can pass for one name and fail
// for the next.
bool condicao(F &f, const EfeitoTela &e, ui::Control *c) {
    switch (e.condicao) {
    case Condicao::Sempre: return true;
    case Condicao::ComBancoFavorecido: {
        // Reads the row and not the control: a null code and a code of 0 both mean that there is
        // no bank.
        const db::Field &banco = campo(f, "CODIGO_BANCO_FORNECEDOR");
        return !banco.IsNull() && banco.AsFloat() > 0;
    }
    case Condicao::ComTexto: return c && !texto(c).trimmed().isEmpty();
    }
    return false;
}

void aplica(F &f, const EfeitoTela &e, const QString &modalidade) {
    // The effect is skipped when membership equals exceto. With exceto false, a modality in the
    // list gives true == false and goes on; with exceto true, it gives true == true and stops.
    // Without a list, exceto is not looked at.
    if (e.modalidades && naLista(modalidade, e.modalidades) == e.exceto) return;
    if (e.estado == EstadoLinha::NovaLinha && f.MainTable->State() != db::DataSetState::Insert) return;
    // These two actions work on the row or the form, so they leave before the loop over control
    // names, and their effect's condicao is not consulted.
    if (e.acao == AcaoTela::Compensacao) return compensacao(f, e.texto, e.estado);
    if (e.acao == AcaoTela::Rotina) return e.rotina(f, e.controles);
    for (const QString &nome : nomes(e.controles)) {
        ui::Control *c = controle(f, nome);
        if (!c || !condicao(f, e, c)) continue;
        switch (e.acao) {
        case AcaoTela::Habilita: c->SetEnabled(e.sim); break;
        case AcaoTela::Mostra: c->SetVisible(e.sim); break;
        case AcaoTela::Edicao: foundation::HabilitarEdicaoControle(c, e.sim); break;
        case AcaoTela::Legenda: c->SetCaption(QString::fromUtf8(e.texto)); break;
        case AcaoTela::Tamanho: tamanho(c, e.numero); break;
        case AcaoTela::Item: escolheItem(c, e.numero); break;
        // Keeps a choice already made; only a negative index is replaced.
        case AcaoTela::ItemSeNenhum:
            if (itemEscolhido(c) < 0) escolheItem(c, e.numero);
            break;
        // Runs the control's own exit handler with the control as sender, as though the user had
        // just left it.
        case AcaoTela::Saida:
            if (c->OnExit) c->OnExit(c);
            break;
        // Already handled before the loop; listed so that the switch names these actions too.
        case AcaoTela::Compensacao:
        case AcaoTela::Rotina: break;
        }
    }
}

// The page set-up: the page control and every sheet's tab hidden, the favoured party shown, then the
// first row whose list holds the modality shows its sheet and applies its effects.
void configuraTela(F &f, int banco) {
    // The result is dereferenced at once, so banco must be a bank that has a configuration.
    const ConfiguracaoBanco &b = *ConfiguracaoDoBanco(banco);
    if (!f.MainTable || !f.MainTable->Active()) return;
    db::DataSet &linha = *f.MainTable;
    const QString modalidade = campo(f, "MODALIDADE_PAGAMENTO").AsString();
    auto *abas = Componente<ui::TPageControl>(f, b.abas);
    // Hidden before the search, so a modality that no row lists leaves the page control hidden.
    abas->SetVisible(false);
    for (const char *folha : b.folhas) Componente<ui::TTabSheet>(f, folha)->SetTabVisible(false);
    if (ui::Control *p = controle(f, QLatin1String(b.painelFavorecido))) p->SetVisible(true);
    // Limited to inserts, so opening a stored row does not wipe its compensation code or key type.
    if (b.limpaNaInsercao && linha.State() == db::DataSetState::Insert) {
        campo(f, "CODIGO_COMPENSACAO").Clear();
        // A PIX transfer keeps the key type the user chose: its account defaults read it.
        if (!naLista(modalidade, "45")) campo(f, "TIPO_CHAVE").Clear();
    }
    // The order of the rows matters: the search ends at the first match, so a modality listed
    // twice uses the earlier row. Effects run in table order, and a later one can override an
    // earlier one.
    for (const LinhaTela &t : b.telas) {
        if (!naLista(modalidade, t.modalidades)) continue;
        auto *folha = Componente<ui::TTabSheet>(f, t.folha);
        abas->SetVisible(true);
        abas->SetActivePage(folha);
        folha->SetTabVisible(true);
        for (const EfeitoTela &e : t.efeitos) aplica(f, e, modalidade);
        return;
    }
}

void rotulosEmBranco(F &f, const ConfiguracaoBanco &b) {
    for (const QString &nome : nomes(b.rotulos))
        if (ui::Control *c = controle(f, nome)) c->SetCaption(QString());
}

// The field defaults of a new row: the common defaults, then the first group that holds the modality.
void configuraCampos(F &f, int banco) {
    const ConfiguracaoBanco &b = *ConfiguracaoDoBanco(banco);
    // A row that is only being edited keeps its values; the assignments below overwrite without
    // asking.
    if (!f.MainTable || !f.MainTable->Active() || f.MainTable->State() != db::DataSetState::Insert) return;
    const QString modalidade = campo(f, "MODALIDADE_PAGAMENTO").AsString();
    campo(f, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
    campo(f, "TIPO_CONTRIBUINTE").SetAsFloat(2);
    db::Field &bancoFavorecido = campo(f, "CODIGO_BANCO_FORNECEDOR");
    // Zero is turned into null, so a bank that was not filled in is stored in one form only.
    if (!bancoFavorecido.IsNull() && bancoFavorecido.AsFloat() == 0) bancoFavorecido.Clear();
    for (const PadraoCampo &p : b.padroesComuns) campo(f, p.coluna).SetAsString(QLatin1String(p.valor));
    // Only the first group that lists the modality is applied. Its steps depend on their order,
    // since later ones fill or lock what earlier ones clear or enable.
    for (const LinhaCampos &g : b.campos) {
        if (!naLista(modalidade, g.modalidades)) continue;
        ui::Control *grupoCompensacao = b.grupoCompensacao ? controle(f, QLatin1String(b.grupoCompensacao)) : nullptr;
        if (g.habilitaCompensacao && grupoCompensacao) grupoCompensacao->SetEnabled(true);
        // Cleared ahead of the group's defaults, so a soVazio default for one of these columns
        // finds it empty and is written.
        limpa(f, g.limpa);
        if (g.esvaziaCodBarra)
            if (auto *e = dynamic_cast<ui::TCustomEdit *>(controle(f, QLatin1String(b.editCodBarra))))
                e->SetText(QString());
        // V_ModalidadePagamento still holds the modality remembered by an earlier pass, because it
        // is updated only further down. The bar code type is dropped when that earlier modality
        // lies outside listaConta; with nothing remembered yet, it stays.
        if (g.listaConta && !f.V_ModalidadePagamento.isEmpty() && !naLista(f.V_ModalidadePagamento, g.listaConta)) {
            campo(f, "ID_TIPO_CODBAR").Clear();
            rotulosEmBranco(f, b);
        }
        if (g.rotulosEmBranco) rotulosEmBranco(f, b);
        if (g.fechaGrade) f.Q_Grid->Close();
        for (const PadraoCampo &p : g.padroes) {
            db::Field &c = campo(f, p.coluna);
            // A soVazio default gives way to a value already there; the others replace it.
            if (!p.soVazio || vazio(c)) c.SetAsString(QLatin1String(p.valor));
        }
        // Unlike vazio, this test trims, so a column of blanks also receives "01".
        if (g.indicativo && campo(f, "INDICATIVO_FORMA_PAGAMENTO").AsString().trimmed().isEmpty())
            campo(f, "INDICATIVO_FORMA_PAGAMENTO").SetAsString(QStringLiteral("01"));
        if (g.listaCompensacao) {
            // For a modality in listaCompensacao the code is fixed and the group is locked, which
            // undoes the enabling above: "03" gets 700 and any other listed one gets 018. A
            // modality outside that list has the code cleared.
            if (naLista(modalidade, g.listaCompensacao)) {
                if (grupoCompensacao) grupoCompensacao->SetEnabled(false);
                campo(f, "CODIGO_COMPENSACAO")
                    .SetAsString(modalidade == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
            } else {
                campo(f, "CODIGO_COMPENSACAO").Clear();
            }
        }
        // Modality 16 alone keeps these columns.
        if (g.limpaMenos16 && modalidade != QLatin1String("16")) limpa(f, g.limpaMenos16);
        if (g.finalidade) campo(f, "FINALIDADE_DOC").SetAsString(QLatin1String(g.finalidade));
        // Stored after the comparison with listaConta, which needs the previous value.
        if (g.lembra) f.V_ModalidadePagamento = modalidade;
        // Runs last, so the routine sees the defaults in place and can replace them.
        if (g.rotina && naLista(modalidade, g.modalidadesRotina)) g.rotina(f, b.grupoCompensacao);
        return;
    }
}

} // namespace

// The routines the tables name.
namespace configuracao {

// The unnamed second parameter is there to fit the form in which the tables call their routines.
void CarregaBoleto(F &f, const char *) { f.CarregaCamposBoleto(); }

// The bills sheet on the typeable line ("L") when the layout group is on its item 1, else on the bar code.
void EntradaPeloLayout(F &f, const char *grupo) {
    // A missing group or one with no choice reads as -1 and so falls to the bar code.
    f.ConfiguraLayoutContasTributos(itemEscolhido(controle(f, QLatin1String(grupo))) == 1 ? QStringLiteral("L")
                                                                                          : QStringLiteral("B"));
}

// Does nothing when the control is missing or has no click handler.
void Clique(F &f, const char *nome) {
    if (ui::Control *c = controle(f, QLatin1String(nome)); c && c->OnClick) c->OnClick(c);
}

// A new Banrisul PIX transfer: channel "009"; the account kept only for the key type "Dados
// Bancários"; the slip columns emptied; an empty key and key type taken from the title's supplier.
void PixBanrisul(F &f, const char *) {
    campo(f, "CODIGO_COMPENSACAO").SetAsString(QStringLiteral("009"));
    // For any item but 4 the key and key type are emptied along with the account, so the loop
    // below refills them from the supplier. With item 4 they are looked up only if they were
    // already blank.
    if (f.Banrisul.ckb_Banrisul_tipo_chave_pix->ItemIndex() != 4)
        limpa(f, "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR "
                 "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR TIPO_CHAVE CHAVE_PIX");
    limpa(f, "PIX_QRCODE LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 LINHA_DIGITAVEL_BLOCO4 "
             "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO");
    for (const char *coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        db::Field &c = campo(f, coluna);
        if (!vazio(c)) continue;
        // Looks up the column of the same name in the supplier's record; a null result is written
        // as an empty text.
        const QVariant v =
            foundation::BuscarValor(QStringLiteral("KOVRA_MAT.Fornecedor"), QLatin1String(coluna),
                                    QStringLiteral("Codigo_Fornecedor"), QString(), f.CodigoFornecedor());
        c.SetAsString(v.isNull() ? QString() : v.toString());
    }
    // Comes after the loop, so the click handler runs when the key type has its final value.
    Clique(f, "ckb_Banrisul_tipo_chave_pix");
}

} // namespace configuracao

// Each query is closed before its bank parameter changes and then opened again, so the lists are
// fetched for the new code. The bank is read from the current row, so the lists keep the former
// bank's entries until this is called again.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco() {
    const double banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsFloat();
    for (db::Query *q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetAsFloat(banco);
        q->Open();
    }
}

// These pairs differ only in the bank code that selects the configuration. Where limpaNaInsercao
// is set, the screen pass clears CODIGO_COMPENSACAO on a new row while the field pass may set it,
// for example to 700; a screen pass run afterwards drops that code unless one of its effects
// writes it again.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaBanrisul() { configuraTela(*this, 41); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposBanrisul() { configuraCampos(*this, 41); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSafra() { configuraTela(*this, 422); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposSafra() { configuraCampos(*this, 422); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSofisa() { configuraTela(*this, 637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposSofisa() { configuraCampos(*this, 637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSicoob() { configuraTela(*this, 756); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposSicoob() { configuraCampos(*this, 756); }

} // namespace kf::modality
