/*
 * Gathers the clerks' lines into a record for each document and holds these against the stored
 * rows. hear() counts each line by its first word and, where it names a document, updates that
 * record. differences() looks up the row for each record, so it belongs after the clerks have
 * stopped and their last lines were heard.
 */
#include "soak/testimony.h"

#include "schema/repair/orders.h"
#include "soak/clerk.h"

namespace workshop::soak {

void Testimony::hear(const QString& line)
{
    const QStringList words = line.trimmed().split(' ');
    const QString& what = words.first();
    ++m_counts[what];
    // "refused" names no document and is only counted.
    if (words.size() < 3)
        return;
    Document& document = m_documents[{words[1], words[2]}];
    document.creations += what == "created";
    // A kill after "deleting" leaves 1, and the document may then be there or not. "deleting" and
    // "kept" give 1 - 1 = 0, so it must be there.
    document.deletes += (what == "deleting") - (what == "kept");
    document.isDeleted |= what == "deleted";
    document.hasLeft |= what == "left";
    document.words += words.mid(3);
}

int Testimony::count(const QString& word) const
{
    return m_counts.contains(word) ? m_counts.at(word) : 0;
}

int Testimony::saves() const
{
    return count("created") + count("edited") + count("deleted") + count("left") + count("checkedout");
}

QStringList Testimony::differences(const Document& told, const std::optional<Row>& stored,
                                   const Subject& subject)
{
    QStringList found;
    if (told.creations > 1)
        found << "was given to two documents";
    if (!stored) {
        if (told.deletes == 0)
            found << "is missing, though nobody deleted it";
        return found;
    }
    if (told.isDeleted)
        found << "is there, though it was deleted";
    if (told.hasLeft && (*stored)[rv::outrv.foutdate].isEmpty())
        found << "has lost its checkout";
    // Where later saves replace earlier words, a missing word proves nothing, so none is looked
    // for.
    for (const QString& word : subject.keepsEveryWord ? told.words : QStringList())
        if (!(*stored)[subject.trail].contains(word))
            found << "has lost the save " + word;
    return found;
}

QStringList Testimony::differences(const Reader& reader) const
{
    QStringList all;
    for (const auto& [key, told] : m_documents) {
        const auto& [name, number] = key;
        const Subject& subject = *std::ranges::find(subjects(), name, &Subject::name);
        for (const QString& found : differences(told, reader.find(subject.kind.number(), number), subject))
            all << QString("%1 %2 %3").arg(name, number, found);
    }
    return all;
}

} // namespace workshop::soak
