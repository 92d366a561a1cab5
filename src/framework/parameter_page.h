// The parameter screens: a sheet of rows drawn as pages of fields over a draft of the settings, which the
// confirm button saves once.
#pragma once

#include "common/parameter_draft.h"
#include "framework/dialog.h"
#include "framework/registry.h"

namespace workshop {

class ParameterScreen : public Dialog {
public:
    ParameterScreen(const Opening& opening, const ParameterSheet& sheet);

    const ParameterDraft& draft() const { return m_draft; }

protected:
    void confirm() override;
    /// Quitting leaves the field being typed as well: a counter typed there is written all the same.
    void dismiss() override;
    void refreshed() override;

private:
    Element pageOf(const ParameterPage& page);
    Element fieldOf(const ParameterRow& row);
    Element colourOf(const ParameterRow& row);
    void chooseColour(ParameterDraft::Slot& slot);

    const ParameterSheet& m_sheet;
    ParameterDraft m_draft;
    std::vector<std::pair<QWidget*, const ParameterDraft::Slot*>> m_samples;
};

/// Registers the sheet's screen under its name and rights key.
void addParameterScreen(Registry& registry, const ParameterSheet& sheet);

} // namespace workshop
