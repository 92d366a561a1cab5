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

/// A stored document and how many lines it has.
struct Stored {
    QString number;
    int lines;
};

/// The kind's documents that have lines, in their order. Copies of bare headers, which fill the small
/// workshop's browse lists, are left out.
std::vector<Stored> documentsWithLines(const Store& store, const DocumentKind& kind)
{
    const TextField& number = kind.number();
    QHash<QString, int> lines;
    const View& items = *kind.items.at(0);
    store.forEach(from(items.table()).select({*items.key}),
                  [&](const Row& line) { ++lines[toText(line.value(*items.key))]; });
    std::vector<Stored> found;
    store.forEach(from(number.table()).select({number}).orderBy({number}), [&](const Row& header) {
        if (const int count = lines.value(header[number]))
            found.push_back({header[number], count});
    });
    require(found.size() > 1, "the sample would hold documents in " + number.fullName());
    return found;
}

/// The document of each round in each workshop, with as many lines on both sides, so that both do the
/// same work: the small workshop's from all over its file, and the large workshop's the first from the
/// same place in its own with that many lines (or the nearest number of them). The last document of
/// either has no next, and is never taken.
std::vector<std::pair<QString, QString>> documentsOfRounds(const Store& large, const Store& small,
                                                           const DocumentKind& kind, int rounds)
{
    const std::vector<Stored> inLarge = documentsWithLines(large, kind);
    const std::vector<Stored> inSmall = documentsWithLines(small, kind);
    std::vector<std::pair<QString, QString>> taken;
    for (int round = 0; round <= rounds; ++round) {
        const auto place = [&](const std::vector<Stored>& documents) {
            return (round + 1) * 104'729ULL % (documents.size() - 1);
        };
        const Stored& ofSmall = inSmall.at(place(inSmall));
        const size_t start = place(inLarge);
        size_t best = start;
        for (size_t step = 0; step < inLarge.size() - 1; ++step) {
            const size_t at = (start + step) % (inLarge.size() - 1);
            if (std::abs(inLarge[at].lines - ofSmall.lines) < std::abs(inLarge[best].lines - ofSmall.lines))
                best = at;
            if (inLarge[best].lines == ofSmall.lines)
                break;
        }
        taken.emplace_back(inLarge[best].number, ofSmall.number);
    }
    return taken;
}

double openScreen(Workstation& station, const KindOnScreen& kind, const QString&)
{
    Driver person(station.workspace);
    const double taken = station.time([&] { person.open(kind.screen); });
    require(!person.text(kind.number).trimmed().isEmpty(), QString(kind.screen) + " would show a document");
    return taken;
}

double moveToNext(Workstation& station, const KindOnScreen& kind, const QString& number)
{
    Driver person(station.workspace);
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
double saveCopy(Workstation& station, const KindOnScreen& kind, const QString& number)
{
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
    using Task = double (*)(Workstation&, const KindOnScreen&, const QString&);
    const std::pair<const char*, Task> tasks[] = {
        {"open", openScreen}, {"next", moveToNext}, {"save", saveCopy}};
    const int rounds = 21;
    Figures figures;
    for (const KindOnScreen& kind : kinds) {
        const auto documents = documentsOfRounds(large.store, small.store, kind.kind, rounds);
        for (const auto& [what, task] : tasks) {
            if (task == saveCopy && !kind.savedHere)
                continue;
            const auto on = [&](Workstation& station) {
                return [&, task](int round) {
                    const auto& [ofLarge, ofSmall] = documents.at(round);
                    return task(station, kind, &station == &large ? ofLarge : ofSmall);
                };
            };
            figures.push_back(
                compare(QString("%1-%2").arg(what, kind.name), 1.5, rounds, on(large), on(small)));
        }
    }
    return figures;
}

} // namespace workshop::bench
