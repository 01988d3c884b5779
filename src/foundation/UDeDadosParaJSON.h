#pragma once
// The field map between a receivable title's database columns and the keys of a boleto-registration
// service's JSON documents. Only the data definition: no document is built or sent here.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace kf::foundation {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaAPI, TJSONTipoCampo tipo)
        : m_nomeColunaDataSet(std::move(nomeColunaDataSet)), m_nomeColunaAPI(std::move(nomeColunaAPI)), m_tipo(tipo) {}

    const QString &NomeColunaDataSet() const { return m_nomeColunaDataSet; }
    const QString &NomeColunaAPI() const { return m_nomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void SetNomeColunaDataSet(const QString &value) { m_nomeColunaDataSet = value; }
    void SetNomeColunaAPI(const QString &value) { m_nomeColunaAPI = value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { m_tipo = value; }

private:
    QString m_nomeColunaDataSet;
    QString m_nomeColunaAPI;
    TJSONTipoCampo m_tipo;
};

// An unsorted list of keys, duplicates allowed, each owning its mapping object.
class TListaCamposJSON {
public:
    void Add(const QString &key, std::unique_ptr<TDeDadosParaJSON> mapping);
    int Count() const { return int(m_items.size()); }
    const QString &Strings(int index) const { return m_items.at(index).first; }
    TDeDadosParaJSON *Objects(int index) const { return m_items.at(index).second.get(); }
    // The first item with the key (exact match), or -1.
    int IndexOf(const QString &key) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> m_items;
};

// The five lists; null before loading and after unloading.
extern TListaCamposJSON *CamposTitulo;
extern TListaCamposJSON *CamposImpressao;
extern TListaCamposJSON *CamposCedente;
extern TListaCamposJSON *CamposConta;
extern TListaCamposJSON *CamposConvenio;

// Run when the library loads and unloads; unloading twice does nothing the second time.
void CarregarCamposJSON();
void LiberarCamposJSON();

} // namespace kf::foundation
