// The designer's forms: one for each kind of part, of which that of the selected part is shown.
#pragma once

#include "framework/form.h"
#include "reports/designer/property_fields.h"

class QLabel;
class QStackedWidget;

namespace workshop {

class PropertyPanel {
public:
    PropertyPanel(LayoutDraft& draft, DesignPickers pickers);

    Element element();
    void refresh();

private:
    enum class Form { Paper, Heading, Header, Table, Band, List, Text, Entry, Group, Column, Item };

    /// `find` is given the layout and the selected part, and finds the piece that the form edits.
    template <class Owner>
    PropertyFields<Owner> fieldsOf(Form form, auto find);

    Form form() const;
    Elements rowsOf(Form form);
    Elements paperRows();
    Elements headingRows();
    Elements tableRows();
    Elements bandRows();
    Elements entryRows();
    Elements groupRows();
    Elements columnRows();
    Elements itemRows();

    LayoutDraft& m_draft;
    DesignPickers m_pickers;
    QStackedWidget* m_forms = nullptr;
    QLabel* m_title;
    QLabel* m_purpose;
};

} // namespace workshop
