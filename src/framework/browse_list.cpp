#include "framework/browse_list.h"

#include <QTimer>

namespace workshop {
namespace {

/// Stepping through the choices of order with the arrow keys sorts only once the keys rest this long.
constexpr int sortPauseMilliseconds = 300;

class BrowseWindow : public ListWindow {
public:
    BrowseWindow(const Opening& opening, const BrowseList& declared)
        : ListWindow(opening, declared.caption, declared.columns), m_declared(declared)
    {
        QStringList captions;
        for (const auto& sort : declared.sorts)
            captions << sort.caption;
        setPreferredSize(640, 600);
        m_pause.setSingleShot(true);
        m_pause.setInterval(sortPauseMilliseconds);
        QObject::connect(&m_pause, &QTimer::timeout, &list.view(), [this] { guard([this] { sort(); }); });
        setDialog(Stack{
            Across{
                field(m_sort, "排序欄位")
                    .oneOf(captions)
                    .focusKey(Qt::Key_F5)
                    .onChange([this] { m_pause.start(); })
                    .onLeave([this] { sortIfChosen(); }),
                field(m_quick, "速查").width(40).chars(24).focusKey(Qt::Key_F7).onLeave([this] { seek(); }),
                gap()},
            list});
        sort();
        if (!opening.value.isEmpty())
            list.goToFirstFrom(sortColumn(), opening.value);
    }

private:
    const Column& sortColumn() const { return m_declared.sorts.at(m_sort).column; }

    void started() override { focus(list); }

    /// A choice that is still waiting for the keys to rest takes effect now.
    void sortIfChosen()
    {
        if (m_pause.isActive())
            sort();
    }

    void sort()
    {
        m_pause.stop();
        const char* shownIn = m_declared.sorts.at(m_sort).shownIn;
        list.show(m_declared.source({}).orderBy({sortColumn()}));
        list.markSorted(std::max(shownIn ? list.columnOf(shownIn) : list.columnOf(sortColumn()), 0));
        if (m_declared.startsAtEnd && settings()[*m_declared.startsAtEnd])
            list.goToLast();
        m_sought.clear();
    }

    /// Only a new text moves the list, so that the focus can pass through the box.
    void seek()
    {
        sortIfChosen();
        const QString wanted = m_quick.trimmed();
        if (wanted == m_sought)
            return;
        Format format = Format::of(sortColumn());
        format.dates = installation().dateFormat();
        wanted.isEmpty() ? list.goTo(0) : list.goToFirstFrom(sortColumn(), format.read(wanted));
        m_sought = wanted;
    }

    const BrowseList& m_declared;
    int m_sort = 0;
    QString m_quick;
    QString m_sought;
    QTimer m_pause;
};

} // namespace

std::unique_ptr<Screen> BrowseList::make(const Opening& opening) const
{
    return std::make_unique<BrowseWindow>(opening, *this);
}

} // namespace workshop
