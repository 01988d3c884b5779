#pragma once
// The host's return-processing screen: the file's path, the kind of file read, the process button
// (disabled until a reader enables it) and the result query over one placeholder row with the
// result row's columns, on the host's own database component. The library reads and drives the
// members of the contract it derives from; applying the rows is the host's own work.

// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/ui/Form.h"

#include <memory>

namespace kf::hostapp {

class TF_Processar_Retorno : public ui::Form, public kovrafin::TF_Processar_Retorno {
public:
    // The queries run on the database registered as databaseName.
    explicit TF_Processar_Retorno(const QString &databaseName);
    ~TF_Processar_Retorno() override;

private:
    void createControls(const QString &databaseName);
    std::unique_ptr<db::Query> m_retorno, m_localizaPagamento;
};

} // namespace kf::hostapp
