// What the fields of reports are called in Chinese, and what they might hold.
#pragma once

#include "reports/layout/layout.h"

#include <QHash>

namespace workshop {

class FieldGlossary {
public:
    /// It knows the common fields, and learns the others from the titles and labels that `layout` and the
    /// shipped layouts give them.
    explicit FieldGlossary(const Layout& layout);

    /// Of "field" or "table.field"; empty when it is not known.
    QString captionOf(const QString& name) const;
    /// "電話 {tel1}" reads "電話 〔電話〕": each formula gives way to the name of its first field.
    QString spelledOut(const QString& text) const;

private:
    void learnFrom(const Layout& layout);
    void learn(const QString& formula, const QString& caption);

    QHash<QString, QString> m_captions;
};

/// "goods.goodname", "cGoodname" and "goodname" are all "goodname".
QString plainFieldName(const QString& name);
/// Texts that a common field might hold; none for any other.
QStringList examplesOf(const QString& name);

} // namespace workshop
