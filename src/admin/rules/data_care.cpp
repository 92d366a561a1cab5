/*
 * Carries out work on the data file as a whole: checking, copying, restoring, rebuilding and
 * emptying it. A new file is first written under a unique name beside its destination and takes
 * its place only when finished, by a rename for a copy and through the open store for the live
 * data. The DataCare operations that touch the live store take sole use of the installation
 * themselves, so callers need not. The structure update chains the parts: it resolves the typed
 * source, takes a copy if one is asked for, then rebuilds.
 */
#include "admin/rules/data_care.h"

#include "common/files.h"
#include "common/sole_use.h"
#include "schema/builder.h"
#include "schema/trade/codes.h"

#include <QDir>
#include <QScopeGuard>
#include <QUuid>
#include <filesystem>

namespace workshop {
namespace {

constexpr auto commonGroup = "共用片語";

// The order in which the maintenance walks the databases and their tables.
const char* const listed[] = {
    // ST
    "ADDR", "CASHIN", "CASHOTRA", "CASHOTRB", "CASHOUT", "CASHTRA", "CASHTRB", "CHISEQNO", "CTM", "CURRENCY",
    "DGOODS", "GKIND", "GOODS", "IBITEM", "IBSEQNO", "INP", "INPBACK", "IPITEM", "ISEQNO", "OBITEM",
    "OBSEQNO", "OPITEM", "OSEQNO", "OUTBACK", "OUTP", "PHRASE", "POITEM", "PREPO", "QITEM", "QUOT", "SALES",
    "SIG", "SITEM", "STOCK", "STSEQNO", "SUP", "GUNIT", "UNITCHG", "USERMARK", "USERITEM", "CTMGRADE",
    "SSTOCK", "PHMST", "TRAN", "TRITEM",
    // GA
    "ACC", "ACITEM", "HACC", "HACITEM", "HITEMS", "HTOTST", "ITEMS", "KIND", "SEQNO", "TOTST",
    // SG
    "CASHIAC1", "CASHIAC2", "CASHIACC", "CASHOAC1", "CASHOAC2", "CASHOACC", "CTMITEM", "DBSOURCE", "INPACC",
    "INPACC1", "INPACC2", "INPBACC1", "INPBACC2", "MODEL", "MODELI", "OUTBACC", "OUTBACC1", "OUTBACC2",
    "OUTPACC", "OUTPACC1", "OUTPACC2", "SUPITEM", "TSEQNO", "INPBACC",
    // RV
    "carkind", "carmitem", "carmodel", "caroil", "cashinrv", "cashvtra", "colortype", "ctmr", "orvitem",
    "orvitems", "outrv", "rchiseqno", "risksup", "risktype", "rseqno", "rvdept", "rvseqno", "rvsop",
    "rvspitem", "quotrv", "qrvitem", "qrseqno",
    // CR
    "crseqno", "crwkseqno", "sveseqno", "svevent", "wkmsg"};

/// A name beside `file` that nothing else uses, for a file that is made whole before it takes the place of
/// another.
QString asideOf(const QString& file)
{
    // Staying in the same folder keeps the later rename within one file system. The ".new-" part
    // must match the pattern in removeAsides.
    return file + ".new-" + QUuid::createUuid().toString(QUuid::Id128);
}

/// What a run that was cut off left beside the file.
void removeAsides(const QString& file)
{
    // Deletes every file named like "workshop.db.new-*" for the given data file, so it may run
    // only under sole use; otherwise it could take away a file that another run is still writing.
    const QFileInfo info(file);
    QDir folder = info.dir();
    for (const QString& name : folder.entryList({info.fileName() + ".new-*"}, QDir::Files))
        folder.remove(name);
}

void renameOver(const QString& from, const QString& to)
{
    // The standard rename replaces an existing target, which QFile::rename refuses to do. The
    // error code form lets a failure be raised as this program's Error with the file's name.
    std::error_code fault;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), fault);
    if (fault)
        throw Error(QString("無法寫入檔案 %1 (%2)")
                        .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(fault.message().c_str())));
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString folderOf(const Installation& installation, const QString& typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // Turning the backslashes first lets cleanPath drop a closing one too, so "BAK\" and "BAK"
    // give the same folder.
    text.replace('\\', '/');
    return QDir::cleanPath(installation.path(text));
}

bool isSameFolder(const QString& one, const QString& other)
{
    // The canonical path resolves links but is empty for something that does not exist. Without
    // the fallback to the absolute path, two different missing folders would compare as equal.
    const QFileInfo first(one), second(other);
    const QString a = first.exists() ? first.canonicalFilePath() : QDir::cleanPath(first.absoluteFilePath());
    const QString b =
        second.exists() ? second.canonicalFilePath() : QDir::cleanPath(second.absoluteFilePath());
    return a == b;
}

QString dataFolder(const Installation& installation)
{
    return QFileInfo(installation.store.path()).absolutePath();
}

// A listed name that the schema does not know is passed over, so the result can be shorter than
// the list. The name keeps the list's spelling and letter case.
std::vector<ListedTable> maintenanceOrder()
{
    std::vector<ListedTable> order;
    for (const char* name : listed)
        if (const Table* table = findTable(QString::fromLatin1(name)))
            order.push_back({table, name});
    return order;
}

void snapshotInto(const Store& store, const QString& target)
{
    const QString file = QDir(target).filePath(dataFileName);
    const QString aside = asideOf(file);
    // Once the rename has succeeded there is nothing left under this name; after a failure the
    // partial copy is removed and the old file still stands.
    const auto tidy = qScopeGuard([&] { QFile::remove(aside); });
    store.copyTo(aside);
    // The journal of the copy that is replaced would be played back into the new one.
    QFile::remove(file + "-journal");
    renameOver(aside, file);
}

void DataCare::checkDataFile(const QString& file) const
{
    // Always throws, so each check below may rely on the ones before it having passed.
    const auto refuse = [&](const QString& why) {
        throw Refusal(QString("W %1 %2,資料未變更").arg(shown(file), why));
    };
    if (!QFileInfo(file).isFile())
        refuse("沒有本系統的資料庫檔案");
    std::unique_ptr<Store> copy;
    try {
        copy = Store::openToRead(file);
    } catch (const StoreError&) {
        refuse("不是本系統的資料庫檔案或已損壞");
    }
    // An older format is accepted; only one newer than this program's is refused.
    if (copy->format() > dataFormat)
        refuse("是較新版本的程式所建立,請先更新程式");
    // One known table is enough. A readable database with none of them belongs to something else.
    const auto tables = allTables();
    if (std::ranges::none_of(tables, [&](const Table* table) { return copy->hasTable(*table); }))
        refuse("沒有任何資料表");
    if (!copy->integrityFaults().isEmpty())
        refuse("已損壞");
}

void DataCare::backUp(const QString& folder, bool withSettings)
{
    const SoleUse alone = SoleUse::take(m_installation);
    snapshotInto(m_installation.store, folder);
    if (withSettings) {
        const QString settings = m_installation.path(settingsFileName);
        if (QFile::exists(settings))
            replaceFile(QDir(folder).filePath(settingsFileName), readFile(settings));
    }
}

void DataCare::restore(const QString& folder, const QString& target)
{
    const QString source = QDir(folder).filePath(dataFileName);
    // Checked before sole use is taken, so an unusable backup is refused with nothing touched.
    checkDataFile(source);
    const SoleUse alone = SoleUse::take(m_installation);
    // The live file is open in the store, so the store itself has to exchange it. The backup may
    // have an older format, which is why ensureDatabases follows.
    if (isSameFolder(target, dataFolder(m_installation))) {
        m_installation.store.replaceWith(source);
        ensureDatabases(m_installation.store);
    } else {
        snapshotInto(*Store::openToRead(source), target);
    }
    const QString settings = QDir(folder).filePath(settingsFileName);
    if (QFile::exists(settings))
        replaceFile(m_installation.path(settingsFileName), readFile(settings));
}

int groupLoosePhrases(Transaction& tx)
{
    const auto& phrase = st::phrase;
    // The rows are collected before the loop, so removing and inserting phrases does not disturb
    // the walk.
    const RowSet loose = tx.rows(from(phrase).where(phrase.phmstno == QString()));
    int number = 0;
    for (const Row& row : loose) {
        tx.remove(row);
        // Removing the row and inserting it as a new one is what moves it to the end of the table.
        // Three loose phrases get the numbers 1, 2 and 3, and the result is 3.
        Row moved = row.asNew();
        moved.set(phrase.phmstno, commonGroup);
        moved.set(phrase.pkno, ++number);
        tx.insert(moved);
    }
    // Tested on the whole group table: if any group exists, none is added. With no groups and no
    // loose phrases the common group still appears, with the count 0.
    if (!tx.exists(from(st::phmst))) {
        Row group(st::phmst);
        group.set(st::phmst.phmstno, commonGroup);
        group.set(st::phmst.imaxno, number);
        tx.insert(group);
    }
    return number;
}

DataCare::Rebuilt DataCare::rebuild(const std::optional<QString>& source, const Advance& advance)
{
    if (source)
        checkDataFile(*source);
    const SoleUse alone = SoleUse::take(m_installation);
    Store& store = m_installation.store;
    removeAsides(store.path());
    const QString fresh = asideOf(store.path());
    // Removes the new file and its journal on every way out, also when a builder or the refill
    // throws.
    const auto tidy = qScopeGuard([&] {
        QFile::remove(fresh);
        QFile::remove(fresh + "-journal");
    });
    Rebuilt rebuilt;
    {
        Store built(fresh);
        // The builders run in the order in which a later database may join an earlier one.
        for (const Database* database : allDatabases())
            buildDatabase(built, *database);
        if (source) {
            // This local hides the query function of the same name, hence the qualified call
            // further down.
            const auto from = Store::openToRead(*source);
            built.setCacheSize(64);
            // One transaction holds the whole refill, including the grouping of phrases.
            Transaction tx(built);
            const auto order = maintenanceOrder();
            int done = 0;
            // A table that the source lacks or holds empty keeps the rows its builder gave it.
            for (const ListedTable& listed : order) {
                // A new file starts with the blank counter rows; the source's own rows take their place.
                if (from->hasTable(*listed.table) && from->exists(::workshop::from(*listed.table)))
                    tx.removeWhere(*listed.table, Condition());
                rebuilt.rows += appendFrom(tx, *from, *listed.table);
                if (advance)
                    advance(++done, int(order.size()));
            }
            // Once the groups are in too, whichever of the two tables came first.
            rebuilt.phrasesGrouped = groupLoosePhrases(tx);
            tx.commit();
        }
        built.setFormat(dataFormat);
    }
    // The block above has ended, so the new file is closed before it is handed over. Up to this
    // point the live data is unchanged, and any exception leaves it so.
    store.replaceWith(fresh);
    ensureDatabases(store);
    return rebuilt;
}

UpdateSource updateSourceOf(const Installation& installation, const QString& text)
{
    const QString typed = text.trimmed();
    const auto inFolder = [&](const QString& folder) {
        return QDir(folderOf(installation, folder)).filePath(dataFileName);
    };
    // Only this text is matched in any letter case. "smp\" falls through to the general rule for
    // folders, and "new" is refused there for want of a closing slash.
    if (typed.compare("BAK\\", Qt::CaseInsensitive) == 0 || typed.compare("BAK/", Qt::CaseInsensitive) == 0)
        return {inFolder("BAK"), folderOf(installation, "BAK")};
    if (typed == "SMP\\" || typed == "SMP/")
        return {inFolder("SMP"), {}};
    // No file at all, which makes rebuild leave the tables as the builders made them.
    if (typed == "NEW")
        return {};
    const auto refuse = [&](const QString& why) {
        throw Refusal(QString("W結構更新來源「%1」%2,資料未變更").arg(typed, why));
    };
    if (typed.isEmpty())
        refuse("空白");
    if (!typed.endsWith('\\') && !typed.endsWith('/'))
        refuse("不是以 \\ 結尾的資料夾,沒有可回存的資料表");
    const QString folder = folderOf(installation, typed);
    // The data folder cannot be its own source, however it is spelled.
    if (isSameFolder(folder, dataFolder(installation)))
        refuse("就是資料目錄本身");
    if (!QFileInfo(QDir(folder).filePath(dataFileName)).isFile())
        refuse("沒有本系統的資料庫檔案");
    return {QDir(folder).filePath(dataFileName), {}};
}

DataCare::Rebuilt updateStructure(Installation& installation, const QString& text, const Advance& advance)
{
    // Resolved first, so a refused text stops the update before a copy is taken.
    const UpdateSource source = updateSourceOf(installation, text);
    DataCare care(installation);
    if (!source.copyFirstInto.isEmpty()) {
        makeFolder(source.copyFirstInto);
        // This must come before the rebuild, which then reads the copy just made. Sole use is
        // released when backUp returns, and rebuild takes it anew.
        care.backUp(source.copyFirstInto, false);
    }
    return care.rebuild(source.file, advance);
}

void DataCare::maintain(bool empty, const EachTable& each, const Advance& advance)
{
    const SoleUse alone = SoleUse::take(m_installation);
    Store& store = m_installation.store;
    const auto order = maintenanceOrder();
    int done = 0;
    for (const ListedTable& listed : order) {
        if (empty) {
            Transaction tx(store);
            tx.removeWhere(*listed.table, {});
            tx.commit();
        }
        // Called after the emptying is committed, so with `empty` the callback sees a table
        // without rows. Either callback may be left out.
        if (each)
            each(*listed.table, listed.name);
        if (advance)
            advance(++done, int(order.size()));
    }
    // Compacting waits until the last table's transaction is closed.
    store.compact();
}

} // namespace workshop
