// A small workshop ledger: a chart with openings and vouchers over January and February 2024.
#pragma once

#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "support/installation_test.h"

namespace workshop {

struct LedgerFixture : InstallationTest {
    LedgerFixture();

    void account(const QString& code, const QString& name, const QString& kind, const QString& side,
                 const Decimal& debit = {}, const Decimal& credit = {});
    struct Line {
        QString account;
        Decimal debit;
        Decimal credit;
        QString memo = {};
    };
    void voucher(const QString& number, const Date& day, const std::vector<Line>& lines,
                 const Date& entered = {});
};

} // namespace workshop
