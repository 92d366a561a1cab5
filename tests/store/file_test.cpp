/*
 * Exercises the data file of a store where it meets the outside world: a second process that holds
 * locks, a damaged or lost file, missing permissions and a full disk. Where two processes are
 * involved they take turns by messages: the child takes its lock and tells, the parent awaits that
 * and runs into the lock, and the wait handler of the parent's store tells the child to let go.
 * The parent then checks how the child ended and what the file holds.
 */
#include "store/sample_store.h"
#include "support/full_disk.h"
#include "support/second_process.h"

#include <filesystem>
#include <sqlite3.h>

namespace workshop {
namespace {

using DataFile = SampleStore;

/// Only for a file that nobody is reading or writing.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives "(none)", so it is told apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& content)
{
    // WriteOnly truncates, so nothing of a longer earlier content stays behind, and the destructor
    // flushes before the caller opens the path again.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST_F(DataFile, ASecondWriterWaitsAndThenSucceeds)
{
    save({partRow("A", 10)});
    SecondProcess other([&](SecondProcess& line) {
        Store own(store.path());
        Transaction tx(own);
        tx.increase(part.stock, -3, {});
        // Told only after the change is made and before it is committed, so the parent is sure to
        // meet an open transaction.
        line.tell();
        line.await();
        tx.commit();
    });
    ASSERT_TRUE(other.await());

    int waits = 0;
    store.onWait([&] {
        // Exactly the fifth wait releases the other process, so the message is sent once although
        // the handler may run again.
        if (++waits != 5)
            return;
        EXPECT_EQ(stored("A")[part.stock], 10); // a window that is painted meanwhile reads
        other.tell();
    });
    Transaction tx(store);
    tx.increase(part.stock, -4, {});
    tx.commit();
    EXPECT_GE(waits, 5);
    EXPECT_TRUE(other.succeeds());
    // 10 - 3 - 4: the second change must start from the 7 that the other process committed.
    // Started from the 10 read during the wait, it would leave 6.
    EXPECT_EQ(stored("A")[part.stock], 3);
}

TEST_F(DataFile, ACommitWaitsForAReaderAndAReaderDoesNotWaitToWrite)
{
    save({partRow("A")});
    SecondProcess other([&](SecondProcess& line) {
        Store own(store.path());
        own.forEach(from(part), [&](const Row&) {
            line.tell();
            line.await();
            // The read around it is still open while the parent waits to commit, so waiting here
            // would block both for good. It has to throw instead, which ends the child in failure.
            Transaction wouldDeadlock(own);
        });
    });
    ASSERT_TRUE(other.await());
    store.onWait([&] { other.tell(); });
    save({partRow("B")});
    EXPECT_FALSE(other.succeeds());
    EXPECT_EQ(numbers(), "A B");
}

TEST_F(DataFile, ACopyWaitsForACommitInProgressAndNeverReplacesAnotherFile)
{
    save({partRow("A", 10), partRow("B", 4)});
    // Another workstation in the middle of its commit, which keeps even readers out.
    SecondProcess other([&](SecondProcess& line) {
        sqlite3* raw = nullptr;
        sqlite3_open(store.path().toUtf8().constData(), &raw);
        // Plain SQLite, because the lock must be exclusive and keep readers out too. The stocks of
        // 10 and 4 become 5 and 2, by which the copy shows that it was taken after the commit.
        if (sqlite3_exec(raw, "BEGIN EXCLUSIVE; UPDATE part SET stock=stock/2", nullptr, nullptr, nullptr))
            return;
        line.tell();
        line.await();
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    });
    ASSERT_TRUE(other.await());
    int waits = 0;
    store.onWait([&] {
        if (++waits == 3)
            other.tell();
    });
    const QString path = folder.filePath("copy.db");
    store.copyTo(path);
    EXPECT_GE(waits, 3);
    EXPECT_TRUE(other.succeeds());
    {
        // In a block of its own, so that the copy is closed before its bytes are read below.
        Store copy(path);
        EXPECT_EQ(copy.find(part.no, "A").value()[part.stock], 5);
        EXPECT_EQ(copy.find(part.no, "B").value()[part.stock], 2);
    }

    const QByteArray first = contentOf(path);
    // Makes the source differ from the first copy, so that a second copy written over it would
    // show in the bytes.
    save({partRow("C")});
    EXPECT_THAT([&] { store.copyTo(path); }, testing::Throws<Error>());
    EXPECT_TRUE(contentOf(path) == first);
}

TEST_F(DataFile, ADamagedFileIsNamedAndLeftAsItIs)
{
    save({partRow("A")});
    const QByteArray sound = contentOf(store.path());
    const QString path = folder.filePath("damaged.db");
    // From nothing at all to a sound start with a ruined rest. The last case keeps the first 4096
    // bytes, SQLite's header among them, and needs a sound file longer than that.
    for (const QByteArray& content : {QByteArray(), QByteArray("x"), QByteArray(9000, 'x'), sound.left(5000),
                                      sound.left(4096) + QByteArray(sound.size() - 4096, 'x')}) {
        writeFile(path, content);
        EXPECT_THAT([&] { Store(path).rows(from(part)); }, failsWith(StoreError::File, path + ":檔案已損壞"));
        // Holds for the empty file too, which SQLite by itself would take for a new database and
        // fill.
        EXPECT_TRUE(contentOf(path) == content);
    }
}

TEST_F(DataFile, OnceDamageIsSeenNoMoreIsWrittenButReadingGoesOn)
{
    // Without tags, so that every page after the first few holds notes.
    static const struct Notes : Table {
        using Table::Table;
        Memo text{this, "text"};
    } notes{"notes"};
    const QString path = folder.filePath("pages.db");
    {
        Store sound(path);
        Transaction tx(sound);
        tx.create(kinds);
        tx.insert(Row(kinds).set(kinds.kind, "K1"));
        tx.create(notes);
        for (int count = 0; count < 300; ++count)
            tx.insert(Row(notes).set(notes.text, QString(1000, 'n')));
        tx.commit();
    }
    // A page in the middle, among the notes, while the header and the kinds stay sound.
    QByteArray content = contentOf(path);
    // SQLite's header keeps the page size in bytes 16 and 17, high byte first: 16 and 0 give 4096.
    // Without the casts a byte above 127 could count as negative.
    const int pageSize = quint8(content[16]) << 8 | quint8(content[17]);
    // Rounded down to the start of a page, so that one whole page is ruined and no neighbour is
    // touched: with pages of 4096, half of 330000 is 165000, which becomes 163840.
    const qsizetype middle = content.size() / 2 / pageSize * pageSize;
    content.replace(middle, pageSize, QByteArray(pageSize, 'x'));
    writeFile(path, content);

    Store damaged(path);
    const auto addKind = [&](const QString& kind) {
        Transaction tx(damaged);
        tx.insert(Row(kinds).set(kinds.kind, kind));
        tx.commit();
    };
    addKind("K2"); // nothing has shown the damage yet
    const auto refused = failsWith(StoreError::File, path + ":檔案已損壞,請由備份回存");
    {
        // Begun while the store still knows of no damage. The read in between finds it, and from
        // then on even this open transaction may not commit.
        Transaction tx(damaged);
        tx.insert(Row(kinds).set(kinds.kind, "K3"));
        EXPECT_THAT([&] { damaged.rows(from(notes)); }, refused);
        EXPECT_THAT([&] { tx.commit(); }, refused);
    }
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { addKind("K4"); }, refused);
    QStringList stored;
    damaged.forEach(from(kinds), [&](const Row& row) { stored << row[kinds.kind]; });
    EXPECT_EQ(stored, QStringList({"K1", "K2"}));
}

TEST_F(DataFile, AJournalWithoutItsFileIsNoFirstStart)
{
    const QString path = folder.filePath("lost.db");
    // SQLite names its rollback journal after the database. One that is left alone means that the
    // data was lost, so an empty new file must not take its place.
    writeFile(path + "-journal", "x");
    EXPECT_THAT([&] { Store{path}; }, failsWith(StoreError::File, path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DataFile, AReadOnlyFileOrFolderIsNamed)
{
    namespace fs = std::filesystem;
    save({partRow("A")});
    const fs::path file = store.path().toStdString();
    // QTemporaryDir lets only its owner in. The child that changes its user below has to get
    // through to the file.
    fs::permissions(folder.path().toStdString(), fs::perms(0755));
    // A file that cannot be written, and then a writable file in a folder where SQLite cannot
    // create its journal.
    for (const auto& [ofFile, ofFolder] : {std::pair(0444, 0777), std::pair(0666, 0555)}) {
        fs::permissions(file, fs::perms(ofFile));
        fs::permissions(file.parent_path(), fs::perms(ofFolder));
        SecondProcess other([&](SecondProcess&) {
            constexpr uid_t nobody = 65534;
            // Done in the child alone, since the parent needs its rights to set the permissions
            // again.
            if (geteuid() == 0 && setuid(nobody) != 0) // root may write anything
                throw Error("still root");
            const auto write = [&] {
                Store own(store.path());
                Transaction tx(own);
                tx.insert(partRow("B"));
                tx.commit();
            };
            // Tested as a plain value and thrown, because a failed expectation in the child would
            // not be counted in the parent.
            if (!testing::Value(write, failsWith(StoreError::File, store.path() + ":檔案或資料夾是唯讀的")))
                throw Error("not reported as read-only");
        });
        EXPECT_TRUE(other.succeeds());
        EXPECT_EQ(numbers(), "A");
    }
    // Without write permission the temporary folder could not be emptied at the end.
    fs::permissions(file.parent_path(), fs::perms(0755));
}

TEST_F(DataFile, AFullDiskIsNamedAndNoPartOfTheSaveIsKept)
{
    save({partRow("A")});
    {
        const FullDisk full(100'000);
        Transaction tx(store);
        // An empty condition takes every row, so part A is gone within the transaction and returns
        // only if the failed commit is undone as a whole.
        tx.removeWhere(part, {});
        tx.insert(partRow("B").set(part.note, QString(200'000, 'x')));
        EXPECT_THAT([&] { tx.commit(); }, failsWith(StoreError::File, store.path()));
        // A caller that carries on must not store the rest of its save without the beginning.
        EXPECT_THAT([&] { tx.insert(partRow("C")); }, failsWith(StoreError::File));
        EXPECT_THAT([&] { Transaction{store}; }, failsWith(StoreError::File));
    }
    // The block has ended the failed transaction and then given the disk its room back, so the
    // same store can write again.
    save({partRow("D")});
    EXPECT_EQ(numbers(), "A D");
}

} // namespace
} // namespace workshop
