#pragma once
// Writing a record: its table walked over the family's context, each row's value padded by its rule,
// as text (montaRegistro) or as the file's bytes built straight into the line (PlanoRegistro).

#include "platform/layout/Registro.h"
#include "platform/layout/TextoCampo.h"
#include "platform/rtl/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string_view>
#include <vector>

namespace kf::layout {

// Raises std::logic_error naming the record and its row that has neither source nor constant rule.
[[noreturn]] void FalhaSemFonte(std::string_view registro, std::string_view campo);
// Raises std::logic_error naming the field's position and width and the text of another width, for a
// record whose length is Exigido.
[[noreturn]] void FalhaLargura(int inicio, int tamanho, const QString &texto);

// The text of one field for a value, as the row's rule gives it.
template <typename Familia> void acrescentaCampo(QString &linha, const Campo<Familia> &campo, const QString &valor) {
    AcrescentaTexto(linha, FormatoDe(campo), valor);
}
template <typename Familia> QString textoCampo(const Campo<Familia> &campo, const QString &valor) {
    QString texto;
    acrescentaCampo(texto, campo, valor);
    return texto;
}

// A record built by walking its table: each row's source read from the context, padded by its rule,
// cut to its width when the record's length is exact, refused when it is Exigido and a field's text is
// of another width.
template <typename Familia>
QString montaRegistro(const Registro<Familia> &registro, const ContextoDe<Familia> &contexto) {
    QString linha;
    linha.reserve(registro.tamanho + 8);
    const bool exato = registro.comprimento == Comprimento::Exato;
    const bool exigido = registro.comprimento == Comprimento::Exigido;
    for (const Campo<Familia> &c : registro.campos) {
        const qsizetype antes = linha.size();
        if (c.numero)
            acrescentaCampo(linha, c, TextoNumero(c.forma, c.numero(contexto)));
        else if (c.fonte)
            acrescentaCampo(linha, c, c.fonte(contexto));
        else if (Constante(c.regra))
            acrescentaCampo(linha, c, {});
        else
            FalhaSemFonte(registro.nome, c.nome);
        if (exato) linha.truncate(antes + c.tamanho);
        if (exigido && linha.size() - antes != c.tamanho) FalhaLargura(c.inicio, c.tamanho, linha.sliced(antes));
    }
    return linha;
}

// A record's table resolved once for building its bytes: each run of constant and blank fields laid
// out in the file's code page beforehand, then only the sourced fields are read and padded, straight
// into the line's bytes. The bytes are those of montaRegistro's text in Windows-1252.
template <typename Familia> class PlanoRegistro {
public:
    using Contexto = ContextoDe<Familia>;

    explicit PlanoRegistro(const Registro<Familia> &registro) : m_registro(registro) {
        for (const Campo<Familia> &c : registro.campos) {
            const bool constante = !c.fonte && !c.numero && Constante(c.regra);
            if (!constante) {
                m_passos.push_back({&c, FormatoDe(c)});
                continue;
            }
            if (m_passos.empty() || m_passos.back().campo)
                m_passos.push_back({nullptr, {}, m_fixos.size(), m_fixos.size()});
            const qsizetype antes = m_fixos.size();
            AcrescentaBytes(m_fixos, FormatoDe(c), {});
            if (m_exato) m_fixos.truncate(antes + c.tamanho);
            m_passos.back().ate = m_fixos.size();
        }
    }
    const Registro<Familia> &registro() const { return m_registro; }

    // Appends the record, without its line end, to linha.
    void monta(const Contexto &contexto, QByteArray &linha) const {
        const qsizetype inicio = linha.size();
        for (const Passo &p : m_passos) {
            if (!p.campo) {
                // Copied into room made at the end (an append goes through the array's insert).
                const qsizetype fim = linha.size();
                linha.resize(fim + (p.ate - p.de));
                std::memcpy(linha.data() + fim, m_fixos.constData() + p.de, std::size_t(p.ate - p.de));
                continue;
            }
            const Campo<Familia> &c = *p.campo;
            const qsizetype antes = linha.size();
            if (c.numero) {
                const double valor = c.numero(contexto);
                if (!AcrescentaNumero(linha, p.formato, c.forma, valor))
                    AcrescentaBytes(linha, p.formato, TextoNumero(c.forma, valor));
            } else {
                if (!c.fonte) FalhaSemFonte(m_registro.nome, c.nome);
                if (!AcrescentaBytes(linha, p.formato, c.fonte(contexto))) {
                    // A surrogate: the line as text, encoded whole.
                    linha.truncate(inicio);
                    linha += rtl::EncodeAnsi(montaRegistro(m_registro, contexto));
                    return;
                }
            }
            if (m_exato) linha.truncate(antes + c.tamanho);
            if (m_exigido && linha.size() - antes != c.tamanho) {
                // Raised by the text walk, which names the field's text.
                montaRegistro(m_registro, contexto);
                FalhaLargura(c.inicio, c.tamanho, {});
            }
        }
    }

private:
    struct Passo {
        const Campo<Familia> *campo; // null: the constant bytes [de, ate) of m_fixos
        Formato formato = {};        // the row's rule, resolved with the plan
        qsizetype de = 0, ate = 0;
    };
    const Registro<Familia> &m_registro;
    const bool m_exato = m_registro.comprimento == Comprimento::Exato;
    const bool m_exigido = m_registro.comprimento == Comprimento::Exigido;
    QByteArray m_fixos;
    std::vector<Passo> m_passos;
};

} // namespace kf::layout
