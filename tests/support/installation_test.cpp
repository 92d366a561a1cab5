/*
 * Sets up the folder and the workstation that tests run on, and gives them short ways to store
 * rows, write files and turn results into text for comparison. Changes to the store go through a
 * transaction that is committed before the helper returns, so tests see them at once.
 */
#include "support/installation_test.h"

#include "common/files.h"

namespace workshop {
namespace {

QString quickestTemporaryPath()
{
    const QFileInfo memory("/dev/shm");
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

} // namespace

TestFolder::TestFolder() : QTemporaryDir(quickestTemporaryPath() + "/workshop-test-XXXXXX")
{
    if (!isValid())
        throw Error(errorString());
}

Workstation::Workstation(const QString& folder) : installation(folder, platform, prompter)
{
    // The handler keeps this object's address, so a workstation must stay where it was
    // constructed.
    prompter.onWaiting = [this](const QString& text) {
        EXPECT_FALSE(installation.store.inTransaction())
            << "Shown inside a transaction: " << text.toStdString();
    };
}

Row InstallationTest::add(const Table& table, const std::vector<Assignment>& values)
{
    Row row(table);
    for (const Assignment& assignment : values)
        row.setValue(assignment.column, assignment.value);
    Transaction tx(store);
    const RowId id = tx.insert(row);
    tx.commit();
    // Reading the row back by its id gives the values as the store keeps them, not as the test
    // wrote them.
    return store.first(from(table).where(hasId(table, id))).value();
}

void InstallationTest::change(const std::vector<Assignment>& values, const Condition& condition)
{
    Transaction tx(store);
    // A miss fails the test but does not end it; the commit still follows.
    EXPECT_GT(tx.update(values, condition), 0) << "No row to change";
    tx.commit();
}

QString InstallationTest::writeFile(const QString& name, const QByteArray& content) const
{
    const QString path = folder.filePath(name);
    makeFolder(QFileInfo(path).path());
    replaceFile(path, content);
    return path;
}

QString refusalOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Refusal& refusal) {
        // Only a refusal is caught; other exceptions reach the test.
        return refusal.message();
    }
    return {};
}

QString fieldsOf(const Row& row, const Columns& columns)
{
    QStringList values;
    for (const Column& column : columns)
        values << toText(row.value(column));
    // Empty values at the ends vanish, but one in the middle leaves two blanks: "a", "" and "b"
    // give "a  b".
    return values.join(' ').trimmed();
}

QString fieldsOf(const RowSet& rows, const Columns& columns)
{
    QStringList lines;
    for (const Row& row : rows)
        lines << fieldsOf(row, columns);
    return lines.join(" | ");
}

} // namespace workshop
