/*
 * Sorts the text typed in the maintenance window into one of four kinds and carries it out. A
 * console command goes to runConsole, which starts no pass and answers with a message: it picks
 * between quitting, a header repair on a .dbf or .fpt file, SQLite's check of the data file, and a
 * typed statement. The other kinds go to runPass, which leaves the work to DataCare and steps in
 * only when the table named in a "#" text comes up.
 */
#include "admin/rules/maintenance_pass.h"

#include "admin/rules/maintenance_headers.h"

#include <QDir>
#include <QRegularExpression>

namespace workshop {
namespace {

/// The path of a header repair: one text between quotes or brackets, or bare.
QString argumentText(QString text)
{
    text = text.trimmed();
    // The length test comes first because front() needs a character and a lone quote has no
    // partner to strip. A quoted "a.dbf" has 7 characters, and mid(1, 5) leaves a.dbf.
    if (text.size() >= 2 && QString("\"'[").contains(text.front()))
        text = text.mid(1, text.size() - 2);
    return text;
}

QString integrityReport(const Installation& installation)
{
    const QStringList faults = installation.store.integrityFaults();
    if (faults.isEmpty())
        return "S資料檔 " + QDir::toNativeSeparators(installation.store.path()) + " 檢查完成,沒有發現錯誤";
    // The number is the full count of faults, while the list below it stops after the first 20.
    return "W資料檔 " + QDir::toNativeSeparators(installation.store.path()) + " 檢查發現 " +
           QString::number(faults.size()) + " 個錯誤,請由備份還原:\n" + faults.mid(0, 20).join('\n');
}

} // namespace

MaintenanceText maintenanceTextOf(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.startsWith('@'))
        return {MaintenanceText::Console, {}, typed.mid(1)};
    if (typed == "ZAP")
        return {MaintenanceText::Empty};
    if (typed.startsWith('#')) {
        // "#ab@x" gives 3, so the table is ab and the command x. "#@x" gives 1, names no table and
        // falls through to Plain.
        const int at = typed.indexOf('@');
        if (at > 1)
            return {MaintenanceText::OneTable, typed.mid(1, at - 1), typed.mid(at + 1)};
    }
    return {};
}

QString runConsole(Installation& installation, const QString& command)
{
    const QString typed = command.trimmed();
    if (typed.compare("QUIT", Qt::CaseInsensitive) == 0)
        return installation.wording("S結束資料維護", "SComplete the data maintenance");
    static const QRegularExpression call(R"(^(UFIXDBF|UFIXFPT|FIXTABLE)\s*\((.*)\)\s*;?$)",
                                         QRegularExpression::CaseInsensitiveOption);
    QString result;
    if (const auto found = call.match(typed); found.hasMatch()) {
        const QString name = found.captured(1).toUpper();
        // Arguments left out come back from value() as empty text, so FixTable(a.dbf) runs with
        // backup and display both off.
        const QStringList arguments = found.captured(2).split(',');
        const QString file = argumentText(arguments.value(0));
        // Only files of this installation, and only table and memo files.
        const QString path = file.isEmpty() ? QString() : installation.path(QString(file).replace('\\', '/'));
        // The data file is no table file: it gets SQLite's check of the whole file instead.
        if (!file.isEmpty() && (QFileInfo(path) == QFileInfo(installation.store.path()) ||
                                QFileInfo(file).fileName().compare(dataFileName, Qt::CaseInsensitive) == 0))
            return integrityReport(installation);
        if (!file.isEmpty() &&
            (!QFileInfo(path).absoluteFilePath().startsWith(installation.path(".") + "/") ||
             !QStringList{"dbf", "fpt"}.contains(QFileInfo(path).suffix().toLower())))
            throw Refusal("W只能修復本系統資料夾中的 .dbf 或 .fpt 檔案");
        int answer;
        if (name == "UFIXDBF")
            answer = UFIXDBF(path);
        else if (name == "UFIXFPT")
            answer = UFIXFPT(path);
        else
            answer = FixTable(installation, path, argumentText(arguments.value(1)) == "1",
                              argumentText(arguments.value(2)) == "1");
        result = " = " + QString::number(answer);
    } else if (typed.simplified().compare("PRAGMA integrity_check", Qt::CaseInsensitive) == 0) {
        return integrityReport(installation);
    } else {
        // A failed statement leaves here as a Refusal, the same kind of error as a rejected file
        // above.
        try {
            result = QString(" (%1)").arg(installation.store.runTyped(typed));
        } catch (const StoreError& error) {
            throw Refusal("W指令無法執行:" + error.message());
        }
    }
    return installation.wording("S完成", "SComplete ") + typed + result +
           installation.wording("指令,請繼續<@QUIT結束>", " command,please continue<@QUIT>");
}

void runPass(Installation& installation, const MaintenanceText& text, const Advance& advance)
{
    DataCare(installation)
        .maintain(
            text.kind == MaintenanceText::Empty,
            [&](const Table&, const QString& listedName) {
                // The name must match the listed one exactly, case included. If no table matches,
                // no command runs and the pass goes on as usual.
                if (text.kind == MaintenanceText::OneTable && listedName == text.table &&
                    !text.command.trimmed().isEmpty())
                    installation.store.runTyped(text.command);
            },
            advance);
}

} // namespace workshop
