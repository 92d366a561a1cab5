/*
 * Shows program text in a fixed-width font, colours its comments and quoted texts, and draws line
 * numbers in a strip beside it. The strip is a child widget lying in the viewport's left margin:
 * an event filter turns its paint events into paintNumbers(), and the editor's updateRequest
 * signal makes it repaint as the text scrolls or changes. Callers count lines from 1, Qt's blocks
 * from 0.
 */
#include "reports/adjust/code_box.h"

#include "framework/theme.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace workshop {
namespace {

constexpr int numbersWidth = 44;

class Colouring : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    void highlightBlock(const QString& text) override
    {
        // One pattern for both kinds lets the leftmost match win: the // in "a//b" belongs to the
        // text, and a quote after // to the comment.
        static const QRegularExpression commentOrText(R"re(//.*|"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')re");
        for (const QRegularExpressionMatch& match : commentOrText.globalMatch(text))
            setFormat(match.capturedStart(), match.capturedLength(),
                      match.captured().startsWith('/') ? QColor(0x6b, 0x76, 0x78) : QColor(0xa3, 0x4a, 0x00));
    }
};

} // namespace

CodeBox::CodeBox()
{
    QFont fixed = font();
    fixed.setFamilies({"Noto Sans Mono CJK TC", "Consolas", "MingLiU"});
    fixed.setStyleHint(QFont::Monospace);
    setFont(fixed);
    setStyleSheet("QPlainTextEdit { background: white; }");
    setLineWrapMode(NoWrap);
    // Measured after setFont(), since the width of a space depends on the font.
    setTabStopDistance(4 * fontMetrics().horizontalAdvance(' '));
    setViewportMargins(numbersWidth, 0, 0, 0);
    new Colouring(document());
    m_numbers->installEventFilter(this);
    connect(this, &QPlainTextEdit::updateRequest, m_numbers, qOverload<>(&QWidget::update));
}

void CodeBox::selectLine(int line)
{
    QTextCursor cursor(document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void CodeBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    m_numbers->setGeometry(viewport()->x() - numbersWidth, viewport()->y(), numbersWidth,
                           viewport()->height());
}

bool CodeBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_numbers || event->type() != QEvent::Paint)
        return QPlainTextEdit::eventFilter(watched, event);
    paintNumbers();
    // True keeps the strip's own paint handler from running as well.
    return true;
}

void CodeBox::paintNumbers()
{
    QPainter painter(m_numbers);
    painter.fillRect(m_numbers->rect(), QColor(0xf1, 0xf5, 0xf4));
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.top() > height())
            break;
        const int number = block.blockNumber() + 1;
        painter.setPen(number == line() ? accentColour : QColor(0xa5, 0xac, 0xab));
        painter.drawText(QRectF(0, box.top(), numbersWidth - 8, box.height()), Qt::AlignRight,
                         QString::number(number));
    }
}

} // namespace workshop
