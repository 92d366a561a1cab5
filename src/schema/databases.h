// The databases, each a group of tables in the one data file.
#pragma once

#include "store/view.h"

namespace workshop {

namespace st {
extern const Database database; ///< trade: partners, parts, stock, users, sales and purchases
}
namespace rv {
extern const Database database; ///< repair: vehicles, orders, estimates and their receipts
}
namespace sg {
extern const Database database; ///< posting: entry templates and batches
}
namespace ga {
extern const Database database; ///< ledger: vouchers and accounts
}
namespace cr {
extern const Database database; ///< customer service: messages and to-dos
}

/// In the order in which they are built: a later one may join the tables of an earlier one.
std::vector<const Database*> allDatabases();
std::vector<const Table*> allTables();

/// By name, in any letter case; null when there is none.
const Table* findTable(QStringView name);
const View* findView(QStringView name);

} // namespace workshop
