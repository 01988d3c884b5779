#include "returns/ProcessarRetorno.h"

// this subsystem
#include "returns/HostForms.h"
// platform
#include "platform/db/Query.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace kf::returns {

namespace {

class TelaHost : public TelaRetorno {
public:
    explicit TelaHost(TF_Processar_Retorno &f) : m_f(f) {}
    void SetLegenda(const QString &caption) override { m_f.Label8->SetCaption(caption); }
    int Tipo() const override { return m_f.TipoRetorno; }
    void SetTipo(int tipo) override { m_f.TipoRetorno = tipo; }
    void SetBotao(bool enabled) override { m_f.BotaoProcessar->SetEnabled(enabled); }
    void Repinta() override {
        if (m_f.Formulario) m_f.Formulario->Repaint();
    }
    void Aviso(const QString &texto) override { ui::MessageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOK); }

private:
    TF_Processar_Retorno &m_f;
};

} // namespace

QList<QByteArray> ArquivoTexto::Le() { return rtl::TextFileReader(m_caminho).rawLines(); }

// The lines as the text file reader cuts them: CR, LF or CR LF ends a line, also across two blocks,
// and a last line without its end counts when it is not empty.
void ArquivoTexto::Percorre(const std::function<bool(const QByteArray &linha)> &linha) {
    rtl::ForEachLine(m_caminho, linha);
}

std::optional<ItemPagamento> ItensBaseDados::Localiza(const QStringList &sql, const QString &parametro,
                                                      const QVariant &valor) {
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL.Assign(sql);
    db::Param &p = q.ParamByName(parametro);
    if (valor.metaType().id() == QMetaType::QString)
        p.SetAsString(valor.toString());
    else
        p.SetAsFloat(valor.toDouble());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    ItemPagamento item;
    if (const db::Field *f = q.FindField(QStringLiteral("sequencial_titulo_pagar")))
        item.sequencialTituloPagar = f->AsInteger();
    if (const db::Field *f = q.FindField(QStringLiteral("id_titulo_pagar_modalidade")))
        item.idTituloPagarModalidade = f->AsInteger();
    if (const db::Field *f = q.FindField(QStringLiteral("id_item_pagamento_transf")))
        item.idItemPagamentoTransf = f->AsInteger();
    return item;
}

std::optional<qint64> ItensBaseDados::LocalizaPagamento(qint64 idTituloPagarModalidade) {
    db::Query &q = m_localizaPagamento;
    q.Close();
    q.ParamByName(QStringLiteral("id_titulo_pagar_modalidade")).SetAsInteger(idTituloPagarModalidade);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName(QStringLiteral("sequencial_item_pagamento")).AsInteger();
}

void ProcessarRetorno(TF_Processar_Retorno **F, const DescricaoRetorno &descricao) {
    TF_Processar_Retorno &f = **F;
    ArquivoTexto arquivo(f.Edit2->Text());
    ItensBaseDados itens(*f.Q_LocalizaPagamento);
    TelaHost tela(f);
    LeRetorno(descricao, *f.Q_Retorno, arquivo, itens, tela);
}

} // namespace kf::returns
