// The family of code lists: a small table edited as a whole in one grid, under the simple bar `cmdmenu2`.
#pragma once

#include "common/table_use.h"
#include "framework/line_grid.h"
#include "framework/screen.h"

namespace workshop {

struct CodeList {
    const char* name;
    const char* caption;
    std::optional<RightsKey> rightsKey;
    const View& view;
    Inputs columns;
    /// `pDelkey`: a row in which one of these is blank is dropped at the save.
    Columns required;
    /// The code that no two rows may share.
    const Column* unique = nullptr;
    const char* help = "";
    bool modeless = false;
    /// The window behind "列印"; without one, the list has no print button.
    const char* print = nullptr;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// A list with more to it than its grid derives from this, and calls setForm() itself.
class CodeListScreen : public Screen {
public:
    CodeListScreen(const Opening& opening, const CodeList& declared);

    RowSet rows;
    LineGrid& grid;

protected:
    /// Completes the rows just before they are written.
    virtual void beforeSave() {}
    void dismiss() override;

private:
    void save();
    void reload();
    void refuseRepeatedCodes(const Reader& reader, const RowSet& written) const;

    const CodeList& m_declared;
    TableUse m_use;
};

} // namespace workshop
