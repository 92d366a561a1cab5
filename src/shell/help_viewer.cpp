#include "shell/help_viewer.h"

#include "common/files.h"
#include "framework/list_box.h"
#include "framework/theme.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace workshop {
namespace {

/// The list of titles, whose page keys turn the pages of the text beside it.
class Titles : public ListBox {
public:
    Titles(Screen& screen, const QStringList& titles, std::function<void(int)> onChange, QScrollBar& text)
        : ListBox(screen, titles, std::move(onChange)), m_text(text)
    {
    }

    bool keyPressed(const QKeyEvent& event) override
    {
        if (event.key() != Qt::Key_PageUp && event.key() != Qt::Key_PageDown)
            return false;
        m_text.triggerAction(event.key() == Qt::Key_PageUp ? QScrollBar::SliderPageStepSub
                                                           : QScrollBar::SliderPageStepAdd);
        return true;
    }

private:
    QScrollBar& m_text;
};

/// Markdown arrives without any air; this gives it that of a printed page.
void typeset(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        format.setTopMargin(level > 1 ? 18 : 0);
        format.setBottomMargin(cursor.currentTable() ? 0 : 7);
        cursor.setBlockFormat(format);
        if (level > 0) {
            QTextCharFormat heading;
            heading.setForeground(accentColour);
            heading.setProperty(QTextFormat::FontPixelSize, level == 1 ? 22 : 16);
            heading.setFontWeight(QFont::Bold);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.setCharFormat(heading);
        }
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorder(0);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 36)});
            format.setCellPadding(5);
            format.setBottomMargin(8);
            table->setFormat(format);
            QTextTableCellFormat stripe;
            stripe.setBackground(QColor(0xf1, 0xf5, 0xf4));
            for (int row = 0; row < table->rows(); row += 2)
                for (int column = 0; column < table->columns(); ++column)
                    table->cellAt(row, column).setFormat(stripe);
        }
    }
}

} // namespace

HelpViewer::HelpViewer(const Opening& opening)
    : Screen(opening, "系統操作說明", Mode::Edit), m_page(new QTextBrowser)
{
    QStringList titles;
    for (const Topic& topic : m_topics)
        titles << topic.title;
    m_titles = &make<Titles>(
        titles, [this](int place) { display(m_topics.at(place)); }, *m_page->verticalScrollBar());
    m_titles->widget()->setFixedWidth(220);

    m_page->setFocusPolicy(Qt::NoFocus);
    m_page->setOpenLinks(false);
    m_page->document()->setDocumentMargin(20);
    connect(m_page, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { turnTo(QFileInfo(link.path()).baseName()); });

    setForm(Across{Element(*m_titles).stretch(0), m_page});
    setFooter({}, {button("關閉", [this] { reject(); }).icon("close")});
    setPreferredSize(920, 620);
    turnTo(opening.value.trimmed());
}

std::vector<HelpViewer::Topic> HelpViewer::allTopics()
{
    QStringList names{"contents", "desktop", "keyboard", "login"};
    for (const QFileInfo& file : QDir(":/help").entryInfoList({"*.md"}, QDir::Files, QDir::Name))
        names << file.baseName();
    names.removeDuplicates();

    std::vector<Topic> topics;
    for (const QString& name : names) {
        const QString text = QString::fromUtf8(readFile(":/help/" + name + ".md"));
        topics.push_back({name, text.section('\n', 0, 0).remove('#').trimmed(), text});
    }
    return topics;
}

void HelpViewer::turnTo(const QString& name)
{
    const auto found =
        std::ranges::find(m_topics, name.toLower(), [](const Topic& topic) { return topic.name.toLower(); });
    m_titles->setCurrent(found == m_topics.end() ? 0 : found - m_topics.begin());
}

void HelpViewer::display(const Topic& topic)
{
    QString text = topic.text;
    if (&topic == &m_topics.front())
        for (const Topic& other : m_topics | std::views::drop(1))
            text += "\n- [" + other.title + "](" + other.name + ".md)";
    m_page->setMarkdown(text);
    typeset(*m_page->document());
}

WORKSHOP_SCREENS(shell_help_viewer)
{
    registry.add<HelpViewer>("helpvx");
}

} // namespace workshop
