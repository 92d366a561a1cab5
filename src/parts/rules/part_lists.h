// The rows of the parts list, which prints in seven layouts.
#pragma once

#include "common/criteria.h"

namespace workshop {

struct PartListType {
    const char* option;
    const char* title;
    const char* layout;
    /// Lists of costs are offered only to a user who may see them; they stand after all the others.
    bool isOfCosts = false;
};

inline constexpr PartListType partListTypes[] = {
    {"一般表格", "貨品基本資料表", "rpgoods"},
    {"規格表", "貨品規格表", "rpgood1"},
    {"包裝表", "貨品包裝表", "rpgood2"},
    {"圖片表", "貨品圖片表", "rpgood3"},
    {"單價表", "貨品單價表", "rpgood4"},
    {"成本表", "貨品成本表", "rpgood5", true},
    {"圖片表(含成本)", "貨品成本圖片表", "rpgood6", true},
};

/// `pgoods`
struct PartListCriteria {
    Range<QString> parts;
    QString kindno; ///< blank: every kind
    int type = 0;   ///< in `partListTypes`

    static NamedVariables<PartListCriteria> variables();
};
/// In the order of the part numbers.
Listed partList(const Reader& reader, const PartListCriteria& criteria);

} // namespace workshop
