// The window in which many parts are ticked at once for a document.
#pragma once

#include "framework/screen.h"
#include "parts/rules/part_batch.h"

namespace workshop {

struct BatchPicker {
    /// The second source of parts: what the customer has had before.
    struct History {
        const CustomerLine& lines;
        const char* caption;
        const char* datesCaption;
        bool listsDeletedParts = false;
    };

    const char* name;
    /// Without one, no quantity is asked for.
    const char* quantityCaption = nullptr;
    std::optional<History> history;

    /// The ticked parts, which may be none. When it was cancelled, or nothing was fetched, it says so itself
    /// and returns nothing. It opens only while the opener is being edited.
    std::optional<std::vector<PickedPart>> operator()(Screen& opener, const QString& ctmno = {}) const;
    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// Repair orders and estimates; sales; quotations; purchase requests; purchases.
extern const BatchPicker orvgoodadd, opgoodadd, qtgoodadd, pogoodadd, ipgoodadd;

} // namespace workshop
