// The few patterns that views follow, for the files that define the databases.
#pragma once

#include "store/view.h"

// Screens and reports are static declarations that read tables and views, and views read the tables of other
// databases. So all tables are made first, then all views, then whatever else is static.
#define EARLY_TABLE [[gnu::init_priority(1000)]]
#define EARLY_VIEW [[gnu::init_priority(2000)]]

namespace workshop::definition {

/// A whole table to edit, in the order of `key`.
View records(const char* name, const Column& key);
View recordsWithout(const char* name, const Column& key, const Column& leftOut);
/// The lines to edit whose `headerKey` is exactly the parameter.
View lines(const char* name, const Column& headerKey, std::vector<Order> order);

View readOnly(const char* name, const Column& key, View::Match match, std::vector<Order> order,
              const Condition& only = {});
/// The rows from the parameter on, in the order of `key`; all columns unless some are named.
View seekList(const char* name, const Column& key, Columns columns = {});
/// The same with the name of each row's partner, which is blank when the partner is gone.
View seekList(const char* name, const Column& key, const Column& partner, const Column& partnerKey,
              const Column& partnerName);

} // namespace workshop::definition
