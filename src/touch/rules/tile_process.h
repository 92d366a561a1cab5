// The process tile: an ordinary product sells as on the base tile, a process product opens the window of its
// process steps and adds the product with one line for each step chosen, all in one line group.
#pragma once

#include "store/table.h"
#include "touch/rules/tile_touch.h"

namespace workshop {

namespace ts {

/// A process step that a product may be made with.
struct ProductStep : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Code mkno{this, "mkno", 10};
    Number pkno{this, "pkno", 10};
    Text mkspec{this, "mkspec", 250}; ///< how the step is to be made: size, finish and the like
    Number saleprice{this, "saleprice", 14, 4};
    Tag byGoods{this, "prbitemn", {goodno}};
};
extern const ProductStep prbitem;

/// The process steps, by code.
struct ProcessStepName : Table {
    using Table::Table;
    Code mkno{this, "mkno", 10};
    Text mkname{this, "mkname", 40};
    Tag byCode{this, "makein", {mkno}};
};
extern const ProcessStepName makei;

} // namespace ts

namespace touch {

/// A step of the list that the window offers.
struct ProcessStep {
    std::optional<Row> row; ///< the step's own row
    int pkno = 0;           ///< its key
    QString mkname;         ///< the step's name; empty when the step is not known
    QString mkspec;         ///< how the person wants the step made, as typed; empty to start with
    bool chosen = false;
};

/// What the window of a process product is given and hands back.
struct ProcessSelection {
    QString goodno, goodname;
    bool keyed = false; ///< the variant of the window with a keyboard
    Decimal basePrice;  ///< the product's own price, to which the chosen steps' prices add
    std::vector<ProcessStep> steps;
    Decimal quantity;         ///< of the product and of each step line
    Decimal price;            ///< the unit price of the product line
    QString pklist2, pklist3; ///< two further lists for the product line
};

TileProfile processTile();

/// The steps that a product may be made with, in their order, with nothing typed yet on how each is made.
std::vector<ProcessStep> processSteps(TouchSource& local, const QString& goodno);
/// The keys of the chosen steps, each followed by a comma.
QString chosenKeys(const std::vector<ProcessStep>& steps);

} // namespace touch
} // namespace workshop
