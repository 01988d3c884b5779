// The builder of the slip templates' bands from their tables.

#include "boleto/vxBoletoLayout.h"

// this subsystem
#include "boleto/vxBoletoLogos.h"
// platform
#include "platform/rtl/OwnedText.h"

#include <algorithm>

namespace kf::boleto::layout {

using namespace kf::report;

namespace {

// Turns a model's tables into bands and elements. For each section construir asks linhas for the
// final rows, resolved through the layers below it, and criar makes one element per row under the
// name nomeElemento gives. Logos are made beside the bank-name row, each as a picture with a text
// substitute, and their slots are returned with the bands.
QString texto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QFont fonte(double pontos, bool negrito) {
    QFont f(rtl::OwnedText(QLatin1StringView("Arial")));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

void posicionar(Element &e, const Linha &l) {
    e.Left = l.left;
    e.Top = l.top;
    e.Width = l.width;
    e.Height = l.height;
}

void criar(Band &band, const Linha &l, const QString &nome) {
    switch (l.tipo) {
    case Tipo::Legenda:
    case Tipo::Campo: {
        auto *label = band.add<Label>(nome);
        posicionar(*label, l);
        label->Font = fonte(l.fonte, l.negrito);
        label->Alignment = l.alinhamento;
        // A caption sizes itself to its text; a field keeps the row's box, whatever text is
        // written into it later.
        label->AutoSize = l.tipo == Tipo::Legenda;
        label->Caption = texto(l.texto);
        label->Frame.DrawLeft = label->Frame.DrawRight = l.molduraLados;
        break;
    }
    case Tipo::Memo: {
        auto *memo = band.add<Memo>(nome);
        posicionar(*memo, l);
        memo->Font = fonte(l.fonte, l.negrito);
        memo->Alignment = l.alinhamento;
        // A memo without text gets nine placeholder lines, "Linha 1" to "Linha 9".
        if (l.texto.empty())
            for (int i = 1; i <= 9; ++i) memo->Lines << QStringLiteral("Linha %1").arg(i);
        else
            memo->Lines = texto(l.texto).split(QLatin1Char('\n'));
        break;
    }
    case Tipo::Imagem: {
        auto *image = band.add<Image>(nome);
        posicionar(*image, l);
        image->Stretch = true;
        break;
    }
    case Tipo::ReguaH:
    case Tipo::ReguaV: {
        auto *regua = band.add<Label>(nome);
        posicionar(*regua, l);
        // A rule is a label without text that shows one side of its frame: the top for a
        // horizontal rule, the right side for a vertical one.
        regua->AutoSize = false;
        regua->Frame.Width = 0.75;
        (l.tipo == Tipo::ReguaH ? regua->Frame.DrawTop : regua->Frame.DrawRight) = true;
        break;
    }
    case Tipo::Corte: {
        auto *shape = band.add<Shape>(nome);
        posicionar(*shape, l);
        shape->ShapeType = ShapeKind::HorizontalLine;
        shape->PenStyle = Qt::DotLine;
        shape->PenWidth = 0.75;
        break;
    }
    }
}

void criarLogo(Band &band, const Logo &logo, SecaoBoleto secao, const Caixa &caixa, Construido &out) {
    const std::string_view nome = logo.componentes[size_t(secao)];
    // An empty name means no logo in this section and no slot in the list, as for Daycoval on the
    // delivery receipt.
    if (nome.empty()) return;
    const Caixa c = logo.width > 0 ? Caixa{logo.left, logo.top, logo.width, logo.height} : caixa;
    const Desenho desenho = logo.desenho[size_t(secao)];
    auto *image = band.add<Image>(texto(nome));
    image->Left = c.left;
    image->Top = c.top;
    image->Width = c.width;
    image->Height = c.height;
    image->Stretch = desenho == Desenho::Esticado;
    image->AutoSize = desenho == Desenho::AutoAjuste;
    QImage figura = LogoBanco(texto(logo.banco));
    if (!figura.isNull() && desenho == Desenho::AutoAjuste) {
        // An auto-sized picture takes its own size, never more than the slot's box.
        const int w = int(convert(c.width, Unit::Millimetres, Unit::Pixels) + 0.5);
        const int h = int(convert(c.height, Unit::Millimetres, Unit::Pixels) + 0.5);
        // Crops from the top left corner and does not scale: a 120 x 20 picture in a 100 x 30 box
        // becomes 100 x 20.
        if (figura.width() > w || figura.height() > h)
            figura = figura.copy(0, 0, std::min(w, figura.width()), std::min(h, figura.height()));
    }
    image->Picture = figura;
    auto *substituto = band.add<Label>(texto(nome) + QStringLiteral("Texto"));
    substituto->Left = c.left;
    substituto->Top = c.top;
    substituto->Width = c.width;
    substituto->Height = c.height;
    substituto->AutoSize = false;
    substituto->Alignment = Alignment::Center;
    substituto->Font = fonte(10, true);
    substituto->Caption = texto(logo.nome);
    substituto->Frame.DrawLeft = substituto->Frame.DrawTop = substituto->Frame.DrawRight =
        substituto->Frame.DrawBottom = true;
    substituto->Frame.Width = 0.5;
    // The framed bank name shows just when there is no picture; both elements exist in either
    // case, so the slot can be switched later.
    substituto->Enabled = figura.isNull();
    out.logos.push_back({texto(logo.banco), texto(logo.nome), secao, image, substituto});
}

} // namespace

// Looks for a fixed name from the top layer down, so the nearest one wins. The suffix comes from
// the section asked for, not from the layers below.
QString nomeElemento(const Secao &secao, std::string_view chave) {
    for (const Secao *s = &secao; s; s = s->sobre)
        for (const Nome &n : s->nomes)
            if (n.chave == chave) return texto(n.nome);
    return texto(chave) + texto(secao.sufixo);
}

// Works up from the lowest layer; where sobre is set, base is ignored. In each layer the order is
// remove, shift, then differences.
std::vector<Linha> linhas(const Secao &secao) {
    std::vector<Linha> result;
    const std::vector<Linha> base =
        secao.sobre ? linhas(*secao.sobre) : std::vector<Linha>(secao.base.begin(), secao.base.end());
    for (Linha l : base) {
        if (std::find(secao.remove.begin(), secao.remove.end(), l.chave) != secao.remove.end()) continue;
        if (l.top >= secao.abaixoDe) l.top += secao.deslocamento;
        result.push_back(l);
    }
    // Coming after the shift, differences keep their written positions. A known key is replaced in
    // place, which keeps the creation order; a new one goes to the end.
    for (const Linha &d : secao.diferencas) {
        auto it = std::find_if(result.begin(), result.end(), [&](const Linha &l) { return l.chave == d.chave; });
        if (it != result.end())
            *it = d;
        else
            result.push_back(d);
    }
    return result;
}

Construido construir(Report &report, const Modelo &modelo) {
    Construido out;
    for (int s = Entrega; s <= Compensacao; ++s) {
        const Secao &secao = modelo.secoes[size_t(s)];
        Band *band = report.addBand(secao.tipo, texto(secao.banda));
        band->Height = secao.altura;
        out.bandas[size_t(s)] = band;
        bool logos = false;
        for (const Linha &l : linhas(secao)) {
            criar(*band, l, nomeElemento(secao, l.chave));
            // Compares the plain key, without suffix, so one entry in nomeBanco works whatever the
            // element is called.
            if (l.chave != modelo.nomeBanco[size_t(s)]) continue;
            for (const Logo &logo : modelo.logos)
                criarLogo(*band, logo, SecaoBoleto(s), modelo.caixasLogo[size_t(s)], out);
            logos = true;
        }
        // A section whose bank-name row was removed still gets its logos, after its other
        // elements.
        if (!logos)
            for (const Logo &logo : modelo.logos)
                criarLogo(*band, logo, SecaoBoleto(s), modelo.caixasLogo[size_t(s)], out);
    }
    return out;
}

} // namespace kf::boleto::layout
