// A box for program text, with line numbers and coloured comments and texts.
#pragma once

#include <QPlainTextEdit>

namespace workshop {

class CodeBox : public QPlainTextEdit {
public:
    CodeBox();

    /// From 1.
    int line() const { return textCursor().blockNumber() + 1; }
    void selectLine(int line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintNumbers();

    QWidget* m_numbers = new QWidget(this);
};

} // namespace workshop
