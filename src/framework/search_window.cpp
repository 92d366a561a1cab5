/*
 * Turns a declared family of criteria into a dialog that searches one table. A criterion carries a
 * closure that makes a query from the typed text, and the factories at the end differ in the test,
 * the order and whether the first row is taken. On confirmation the first filled box in
 * declaration order supplies the query, and the dialog finishes with a key or rejects. The dialog
 * holds the declaration by reference, so the declaration must outlive it.
 */
#include "framework/search_window.h"

namespace workshop {
namespace {

const Column& columnOf(const Input& box)
{
    return *box.spec().column;
}

class Search : public Dialog {
public:
    Search(const Opening& opening, const SearchWindow& declared)
        : Dialog(opening, declared.caption), m_declared(declared),
          m_typed(columnOf(declared.criteria.front().box).table())
    {
        bindRow(m_typed);
        Elements boxes;
        for (const Criterion& criterion : declared.criteria) {
            // The box is copied because the declaration is const and shared, while the condition
            // belongs to this dialog. The condition compares addresses within the declared
            // criteria, so it must capture `criterion` and not the copy.
            Input box = criterion.box;
            if (declared.oneBoxAtATime)
                box.onType([] {}).enabledWhen(
                    [this, &criterion] { return !deciding() || deciding() == &criterion; });
            boxes.push_back(box);
        }
        setPreferredSize(460, 0);
        setDialog(Group("", boxes));
    }

private:
    QString typedIn(const Criterion& criterion) const
    {
        return toText(m_typed.value(columnOf(criterion.box))).trimmed();
    }

    const Criterion* deciding() const
    {
        // Text of nothing but spaces counts as empty, because typedIn() trims it.
        const auto found = std::ranges::find_if(m_declared.criteria, [this](const Criterion& criterion) {
            return !typedIn(criterion).isEmpty();
        });
        return found == m_declared.criteria.end() ? nullptr : &*found;
    }

    void confirm() override
    {
        const Criterion* criterion = deciding();
        if (!criterion)
            return reject();
        // With three criteria, text in the third alone uses `lastList`; text in the first and
        // third uses `list`, because the first decides.
        const bool isLast = criterion == &m_declared.criteria.back();
        const PickList& list = isLast && m_declared.lastList ? *m_declared.lastList : m_declared.list;
        const Query rows = criterion->find(typedIn(*criterion));
        if (m_declared.nothingFound && !store().exists(rows.orderBy({}))) {
            msgbox(m_declared.nothingFound);
            return reject();
        }
        std::optional<QString> found;
        if (!criterion->takesFirst)
            found = m_declared.alwaysLists ? list.pick(*this, rows) : list.pickIfSeveral(*this, rows);
        else if (const auto row = store().first(rows))
            found = toText(row->value(columnOf(list.columns.front())));
        found && !isBlank(*found) ? finish(*found) : reject();
    }

    const SearchWindow& m_declared;
    Row m_typed;
};

Criterion criterion(const Input& box, Condition::Test test, const Column& order)
{
    // The closure outlives this call, so it refers to the columns themselves and not to `box`.
    // Both columns must live as long as the criterion.
    return {box, [&column = columnOf(box), test, &order](const QString& typed) {
                return from(column.table()).where({column, test, typed}).orderBy({order});
            }};
}

} // namespace

Criterion firstWith(const Input& box)
{
    Criterion first = allWith(box, columnOf(box));
    first.takesFirst = true;
    return first;
}

Criterion allWith(const Input& box, const Column& order)
{
    return criterion(box, Condition::Test::Equal, order);
}

Criterion beginningWith(const Input& box)
{
    return criterion(box, Condition::Test::BeginsWith, columnOf(box));
}

Criterion containing(const Input& box)
{
    return criterion(box, Condition::Test::Contains, columnOf(box));
}

std::unique_ptr<Screen> SearchWindow::make(const Opening& opening) const
{
    return std::make_unique<Search>(opening, *this);
}

} // namespace workshop
