// The small windows that ask which pages to print, and where to convert them to.
#pragma once

#include "framework/dialog.h"
#include "reports/output/conversions.h"

namespace workshop {

/// Two page numbers as they were typed: each is read up to its first character that is not a digit, and a
/// blank one is 0.
struct TypedPages {
    QString first;
    QString last;

    PageRange range() const;
};

/// "全部" or a range, which is handed back as it was typed.
class getppage : public Dialog {
public:
    explicit getppage(const Opening& opening, const char* englishCaption = "Print pages to select");
    /// Nothing for every page.
    std::optional<PageRange> pages() const
    {
        return m_choice == 1 ? std::nullopt : std::optional(m_range.range());
    }

private:
    int m_choice = 1;
    TypedPages m_range;
};

/// The output chooser's prompt, which knows the number of pages. Nothing when it was cancelled.
std::optional<PageRange> getpageno(const Opening& opening, int nTotpage);

/// Asks when there is such a file already.
bool mayReplace(const Installation& installation, const QString& path);

/// What a conversion is to make.
struct cusoptions {
    FileKind cTarget = FileKind::Pdf;
    QString cOutputFile = "output";
    /// Nothing for every page.
    std::optional<PageRange> cPagescope = {};
};

class frmoptions : public Dialog {
public:
    explicit frmoptions(const Opening& opening, cusoptions options = {}, const QString& hint = {});
    /// As confirmed.
    cusoptions oOptions;

private:
    void confirm() override;

    int m_format;
    int m_choice;
    TypedPages m_range;
};

} // namespace workshop
