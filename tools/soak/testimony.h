// What the clerks said they did, to be held against what is stored in the end.
#pragma once

#include "soak/clerk.h"
#include "store/store.h"

#include <map>

namespace workshop::soak {

class Testimony {
public:
    /// One line from workForever().
    void hear(const QString& line);

    /// How often a line began with this word.
    int count(const QString& word) const;
    /// Everything that was acknowledged as written.
    int saves() const;

    /// Each number was given once, each acknowledged save is there unless its document was deleted, and each
    /// acknowledged delete is gone. A clerk killed between a write and its word may have done either.
    QStringList differences(const Reader& reader) const;

private:
    struct Document {
        int creations = 0;
        /// Deletes that were begun and not reported as having done nothing.
        int deletes = 0;
        bool isDeleted = false;
        bool hasLeft = false;
        QStringList words;
    };

    static QStringList differences(const Document& told, const std::optional<Row>& stored,
                                   const Subject& subject);

    std::map<QString, int> m_counts;
    /// By subject and number.
    std::map<std::pair<QString, QString>, Document> m_documents;
};

} // namespace workshop::soak
