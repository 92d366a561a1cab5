// What a Condition is made of. Only the store looks inside.
#pragma once

#include "store/query.h"

namespace workshop {

// The variant holds exactly one form at a time. Columns and tables are plain pointers that the
// node does not own, so they must outlive each Condition that refers to them. A new form also
// needs its own operator() in RowTest, or std::visit will not compile.
struct Condition::Node {
    struct WithValue {
        const Column* column;
        Test test;
        Value value;
    };
    struct WithColumn {
        const Column* column;
        Test test;
        const Column* other;
    };
    struct Among {
        const Column* column;
        Query query;
    };
    struct Ids {
        const Table* table;
        std::vector<qint64> ids;
    };
    struct Both {
        Condition left, right;
    };
    struct Either {
        Condition left, right;
    };
    struct Not {
        Condition inner;
    };

    std::variant<WithValue, WithColumn, Among, Ids, Both, Either, Not> form;
};

} // namespace workshop
