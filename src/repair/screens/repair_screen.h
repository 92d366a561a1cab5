// The one editor of repair orders and estimates: the vehicle, the lines and the totals.
#pragma once

#include "documents/screens/document_screen.h"
#include "repair/rules/entry.h"
#include "repair/screens/repair_lines.h"

namespace workshop {

class RepairScreen : public DocumentScreen {
protected:
    RepairScreen(const Opening& opening, const DocumentForm& form, const RepairKind& kind,
                 const RepairWindows& windows);

    /// What each kind of document puts around the shared parts.
    struct OwnParts {
        /// The card at the top left, which starts with the number, the date and the time.
        Element identity;
        /// Rows below the salesperson and the promised time.
        Elements schedule;
        /// Further ways to enter many lines.
        Elements lineTools;
        /// The card beside the totals.
        Element besideTotals;
        /// The column of buttons beside the lines.
        Elements buttons;
    };
    void layOut(const OwnParts& own);

    /// An amount that is only shown.
    static Input sumBox(const Number& column, const QString& caption);
    /// These open the vehicle's and the owner's own screens.
    Button vehicleButton(const QString& caption);
    Button ownerButton(const QString& caption);
    /// Follows the filling in from the plate.
    virtual void plateLeft() {}

    RepairEntry entry() { return {installation(), m_kind, record()}; }
    RepairLines& lineEditor() { return m_lines; }
    QString plate() const { return header()[m_head.carno].trimmed(); }

    void fillNew() override { entry().startNew(); }
    void recordShown() override { m_filledOwner.clear(); }

private:
    Element vehicleCard();
    Element scheduleCard(const Elements& furtherRows);
    Element totalsCard();
    Input ofOwner(const QString& caption, const TextField& field);
    void fillFromOwner(bool changed);

    const RepairKind& m_kind;
    const RepairHeader& m_head;
    RepairLines m_lines;
    /// The owner whose defaults the document has taken.
    QString m_filledOwner;
};

} // namespace workshop
