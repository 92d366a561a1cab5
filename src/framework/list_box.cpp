#include "framework/list_box.h"

#include "framework/screen.h"

#include <QClipboard>
#include <QListWidget>

namespace workshop {

ListBox::ListBox(Screen& screen, const QStringList& texts, std::function<void(int)> onChange)
    : m_screen(screen), m_list(new QListWidget)
{
    m_list->setSpacing(2);
    m_list->addItems(texts);
    if (onChange)
        QObject::connect(m_list, &QListWidget::currentRowChanged, m_list,
                         [&screen, onChange](int place) { screen.guard([&] { onChange(place); }); });
}

int ListBox::current() const
{
    return m_list->currentRow();
}

void ListBox::setCurrent(int place)
{
    m_list->setCurrentRow(place);
}

QWidget* ListBox::widget() const
{
    return m_list;
}

bool ListBox::wantsKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
}

/// The edit menu; of its entries only copying means something for a list that cannot be typed in.
bool ListBox::rightClicked()
{
    const Installation& installation = m_screen.installation();
    auto* menu = new QMenu(m_list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(installation.wording("剪  下", "Cut"))->setEnabled(false);
    menu->addAction(installation.wording("複  製", "Copy"), [this] {
        if (const auto* item = m_list->currentItem())
            QGuiApplication::clipboard()->setText(item->text());
    });
    menu->addAction(installation.wording("貼 上", "Paste"))->setEnabled(false);
    menu->addAction(installation.wording("全 選", "Select all"))->setEnabled(false);
    menu->popup(QCursor::pos());
    return true;
}

} // namespace workshop
