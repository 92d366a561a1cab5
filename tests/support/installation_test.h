// The fixture of most tests: a new installation in a temporary folder, on 1 May 2024.
#pragma once

#include "common/installation.h"
#include "support/fake_platform.h"
#include "support/printing.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace workshop {

/// In memory where the machine offers that, so that commits do not wait for a disk.
class TestFolder : public QTemporaryDir {
public:
    TestFolder();
};

/// A running program on a folder. The test fails when it waits for the person inside a transaction.
struct Workstation {
    explicit Workstation(const QString& folder);

    FakePlatform platform;
    ScriptedPrompter prompter;
    Installation installation;
};

class InstallationTest : public testing::Test {
public:
    TestFolder folder;

private:
    Workstation m_workstation{folder.path()};

public:
    FakePlatform& platform = m_workstation.platform;
    ScriptedPrompter& prompter = m_workstation.prompter;
    Installation& installation = m_workstation.installation;
    Settings& settings = installation.settings;
    Store& store = installation.store;

    /// Stores a row and returns it as stored: add(st::ctm, {{st::ctm.ctmno, "C1"}}).
    Row add(const Table& table, const std::vector<Assignment>& values);
    /// Changes the stored rows that pass; there must be one at least.
    void change(const std::vector<Assignment>& values, const Condition& condition = {});
    /// The values of one field, in the stored order.
    template <class T>
    std::vector<T> stored(const Field<T>& field, const Condition& condition = {}) const
    {
        std::vector<T> values;
        for (const Row& row : store.rows(from(field.table()).where(condition)))
            values.push_back(row[field]);
        return values;
    }

    /// Starts the program once more on the same folder. It sees the settings as they were last saved.
    Workstation anotherWorkstation() const { return Workstation(folder.path()); }
    /// Makes a file in the installation's folder, and returns its full path.
    QString writeFile(const QString& name, const QByteArray& content = {}) const;
};

/// The text, kind letter included, with which `action` is refused; empty when it is not.
QString refusalOf(const std::function<void()>& action);

/// The values with blanks between them; of several rows, with " | " between the rows.
QString fieldsOf(const Row& row, const Columns& columns);
QString fieldsOf(const RowSet& rows, const Columns& columns);

} // namespace workshop
