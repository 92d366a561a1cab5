// Finding a standard procedure.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// For procedures that the caller has found.
extern const PickList lookrvsop;

/// The boxes that say what a procedure is for, on the row of `rvsop` that the screen has bound.
struct ProcedureBoxes {
    explicit ProcedureBoxes(Screen& screen);
    Input name, make, model, year, displacement, kind;
};

} // namespace workshop
