// "進階系統參數設定": the options of the optional modules, page by page, with their counters.
#pragma once

#include "common/options/parameter.h"

namespace workshop {

extern const ParameterSheet advmark;

/// "簡訊餘額查詢": asks the gateway with the account and the password in force, and tells what it answered.
void showSmsBalance(const Installation& installation);

} // namespace workshop
