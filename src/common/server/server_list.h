// The SQL Server instances that ODBC can see.
#pragma once

#include "platform/odbc_browser.h"

#include <QStringList>
#include <functional>

namespace workshop {

class Installation;

/// Their names, sorted and each once; one empty entry when there is none.
QStringList GetSQLServersList(const Installation& installation,
                              const std::function<QString(const QString& request)>& browse = browseOdbc);

} // namespace workshop
