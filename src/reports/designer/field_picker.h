// The list of what a layout can print from a report: each field with its Chinese name and an example.
#pragma once

#include "reports/designer/field_glossary.h"
#include "reports/report.h"

#include <optional>

namespace workshop {

class Screen;

struct PickedField {
    QString name, caption;
};

std::optional<PickedField> pickField(Screen& opener, const Report& report, const FieldGlossary& glossary);

} // namespace workshop
