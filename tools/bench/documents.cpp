// Opening, moving on and saving each kind of document, which must not slow down as the years go by.
#include "bench/benchmarks.h"
#include "documents/rules/catalogue.h"

namespace workshop::bench {
namespace {

/// A screen of a kind, and the caption of the number that it shows. The order screen is measured with the
/// rest of the daily work.
struct KindOnScreen {
    const char* name;
    const char* screen;
    const char* number;
    const DocumentKind& kind;
    /// The sales slip in sales units is the sales slip once it is stored: its save is measured once.
    bool savedHere = true;
};

const KindOnScreen kinds[] = {
    {"estimate", "quotrv", "估價單號", catalogue::repairEstimate},
    {"transfer", "tran", "調撥單號", catalogue::stockTransfer},
    {"purchase", "input", "進貨單號", catalogue::purchase},
    {"purchase-return", "inpback", "退貨單號", catalogue::purchaseReturn},
    {"request", "prepo", "請購單號", catalogue::purchaseRequest},
    {"sales-slip", "output", "銷貨單號", catalogue::salesSlip},
    {"sales-unit-slip", "output1", "銷貨單號", catalogue::salesSlip, false},
    {"quotation", "quot", "報價單號", catalogue::quotation},
    {"sales-return", "outpback", "退貨單號", catalogue::salesReturn},
    {"repair-receipt", "cashinrv", "沖帳序號", catalogue::repairReceipt},
    {"sales-receipt", "cashin", "沖帳序號", catalogue::salesReceipt},
    {"payment", "cashout", "沖帳序號", catalogue::payment},
};

/// The numbers of the kind's documents that have lines, in their order. Copies of bare headers, which fill
/// the small workshop's browse lists, are left out.
const std::vector<QString>& documentsWithLines(const Store& store, const DocumentKind& kind)
{
    static std::map<std::pair<const Store*, const DocumentKind*>, std::vector<QString>> numbers;
    std::vector<QString>& found = numbers[{&store, &kind}];
    if (!found.empty())
        return found;
    const TextField& number = kind.number();
    QSet<QString> withLines;
    const View& lines = *kind.items.at(0);
    store.forEach(from(lines.table()).select({*lines.key}),
                  [&](const Row& line) { withLines.insert(toText(line.value(*lines.key))); });
    store.forEach(from(number.table()).select({number}).orderBy({number}), [&](const Row& header) {
        if (withLines.contains(header[number]))
            found.push_back(header[number]);
    });
    require(found.size() > 1, "the sample would hold documents in " + number.fullName());
    return found;
}

/// Another stored document of the kind for each round, from all over the file. The last one has no next.
QString someDocument(const Store& store, const DocumentKind& kind, int round)
{
    const std::vector<QString>& numbers = documentsWithLines(store, kind);
    return numbers.at((round + 1) * 104'729ULL % (numbers.size() - 1));
}

double openScreen(Workstation& station, const KindOnScreen& kind, int)
{
    Driver person(station.workspace);
    const double taken = station.time([&] { person.open(kind.screen); });
    require(!person.text(kind.number).trimmed().isEmpty(), QString(kind.screen) + " would show a document");
    return taken;
}

double moveToNext(Workstation& station, const KindOnScreen& kind, int round)
{
    Driver person(station.workspace);
    const QString number = someDocument(station.store, kind.kind, round);
    person.open(kind.screen, number);
    require(person.text(kind.number).trimmed() == number.trimmed(),
            QString(kind.screen) + " would show " + number);
    const double taken = station.time([&] { person.press("下筆"); });
    require(person.text(kind.number).trimmed() != number.trimmed(),
            QString(kind.screen) + " would move on from " + number);
    return taken;
}

/// A stored document copied as a new one, with every line and what it does to stock, credit and balances.
/// An offset takes its return whole and only once, so the copy leaves the offsets out. The copy is deleted
/// again after it is timed.
double saveCopy(Workstation& station, const KindOnScreen& kind, int round)
{
    const QString number = someDocument(station.store, kind.kind, round);
    const Record stored = readDocument(station.store, kind.kind, number).value();
    Record copy{stored.header.asNew(), {}};
    copy.header.set(kind.kind.number(), QString());
    for (size_t set = 0; set < stored.items.size(); ++set) {
        const RowSet& lines = stored.items[set];
        RowSet& rows = copy.items.emplace_back(lines.table());
        const bool isOffset = std::ranges::any_of(kind.kind.effects.paid, [&](const PaidAmount& paid) {
            return paid.offsets && &lines.table() == static_cast<const Table*>(paid.offsets);
        });
        for (const Row& line : lines)
            if (!isOffset)
                rows.append(line.asNew());
    }
    require(kind.kind.numbering.mode(station.installation.settings) != NumberingMode::Typed,
            "the workshop would number its documents");
    QString made;
    const double taken =
        millisecondsOf([&] { made = saveDocument(station.installation, kind.kind, std::move(copy)); });
    const auto header = station.store.find(kind.kind.number(), made);
    require(header && deleteDocument(station.store, kind.kind, *header),
            "the copy of " + number + " would be stored");
    return taken;
}

} // namespace

Figures everyDocumentKind(Workstation& large, Workstation& small)
{
    using Task = double (*)(Workstation&, const KindOnScreen&, int);
    const std::pair<const char*, Task> tasks[] = {
        {"open", openScreen}, {"next", moveToNext}, {"save", saveCopy}};
    Figures figures;
    for (const KindOnScreen& kind : kinds)
        for (const auto& [what, task] : tasks) {
            if (task == saveCopy && !kind.savedHere)
                continue;
            const auto on = [&kind, task](Workstation& station) {
                return [&kind, task, &station](int round) { return task(station, kind, round); };
            };
            figures.push_back(compare(QString("%1-%2").arg(what, kind.name), 1.5, 21, on(large), on(small)));
        }
    return figures;
}

} // namespace workshop::bench
