/*
 * Builds form parts that work directly on data owned by the caller: a mail button, a slider with a
 * number field, and a picture with its buttons. The two controls keep references, copy the data
 * into their widgets on refresh, and write it back when the person acts. A picture is not cached:
 * it is decoded from the row's text whenever it is drawn or tested.
 */
#include "framework/small_controls.h"

#include "common/files.h"
#include "common/mail.h"
#include "common/scratch.h"
#include "framework/screen.h"

#include <QScopeGuard>
#include <QSlider>

namespace workshop {
namespace {

class Slider : public Control {
public:
    Slider(Screen& screen, int& value, int lowest, int highest) : m_screen(screen), m_value(value)
    {
        // The range is set before the signal is connected. With a range of 5 to 10 the slider
        // jumps from 0 to 5 here, and that must not overwrite the caller's value.
        m_slider->setRange(lowest, highest);
        QObject::connect(m_slider, &QSlider::valueChanged, m_slider, [this](int moved) {
            m_value = moved;
            // The refresh lets the field beside the slider follow the move.
            m_screen.refresh();
        });
    }

    QWidget* widget() const override { return m_slider; }
    bool canEnter() const override { return m_screen.isEditing(); }
    void refresh() override
    {
        // Without the blocker, setting the value would count as a move by the person and start
        // another refresh. It also keeps a clamped position out of the data: for a value of 15 in
        // a range of 0 to 10 the slider stands at 10, and the value stays 15.
        const QSignalBlocker quietly(m_slider);
        m_slider->setEnabled(canEnter());
        m_slider->setValue(m_value);
    }

private:
    Screen& m_screen;
    int& m_value;
    QSlider* m_slider = new QSlider(Qt::Horizontal);
};

/// The field holds the picture's file in Base64.
class Photo : public Control {
public:
    Photo(Screen& screen, const Field<QString>& field) : m_screen(screen), m_field(field)
    {
        m_frame->setFixedSize(200, 150);
        m_frame->setScaledContents(true);
        m_frame->setFrameShape(QFrame::StyledPanel);
    }

    QWidget* widget() const override { return m_frame; }
    bool canEnter() const override { return false; }
    void refresh() override { m_frame->setPixmap(QPixmap::fromImage(QImage::fromData(file()))); }

    bool isEmpty() const { return file().isEmpty(); }

    void choose()
    {
        if (const auto path =
                m_screen.installation().prompter.fileToOpen({"請選一張圖形檔:", "BMP (*.bmp)", {}, "選擇"}))
            embed(*path);
    }

    /// In the machine's own picture program, through a scratch file.
    void edit()
    {
        const QString path = tempfile(m_screen.installation()) + ".bmp";
        replaceFile(path, file());
        // From here on the scratch file is removed on every way out, also when a Refusal is
        // thrown.
        const auto tidy = qScopeGuard([&] { QFile::remove(path); });
        if (!m_screen.installation().platform.openFile(path))
            throw Refusal("W無法開啟編輯圖形的程式");
        // The message holds this method until the person has saved; only then is the file read
        // back.
        m_screen.msgbox("S圖形修改並存檔後,請按確定");
        embed(path);
    }

private:
    QByteArray file() const
    {
        return QByteArray::fromBase64((*m_screen.rowFor(&m_field))[m_field].toLatin1());
    }

    void embed(const QString& path)
    {
        // The content is checked before the row is touched, so a file that is no picture leaves
        // the old one in place. The bytes are stored as they are, and Base64 makes four characters
        // of three bytes: 30,000 bytes become 40,000 characters.
        const QByteArray content = readFile(path);
        if (QImage::fromData(content).isNull())
            throw Refusal("W" + QDir::toNativeSeparators(path) + " 不是圖形檔");
        m_screen.rowFor(&m_field)->set(m_field, QString::fromLatin1(content.toBase64()));
    }

    Screen& m_screen;
    const Field<QString>& m_field;
    QLabel* m_frame = new QLabel;
};

} // namespace

Button msmail(Screen& screen, const MailDraft& draft)
{
    const auto handOver = [&screen, &draft] {
        Installation& installation = screen.installation();
        try {
            vxmail(installation, draft.address, draft.subject, draft.text, draft.attachment);
            screen.msgbox(installation.wording("S傳送完成!", "SThe transfer is complete!"));
        } catch (const Error& error) {
            // A failed transfer ends here as a warning, so the click does not pass an Error on to
            // the form.
            installation.prompter.ask(
                {error.message(), installation.wording("訊息視窗", "Message window"), Message::Warning});
        }
    };
    return button(screen.installation().wording("傳郵件", "Mail"), handOver).icon("mail");
}

Element getslider(Screen& screen, int& value, int lowest, int highest)
{
    return Across{screen.make<Slider>(value, lowest, highest),
                  field(value, "目前刻度").between(lowest, highest)};
}

Element getphoto(Screen& screen, const Field<QString>& pphofield)
{
    auto& photo = screen.make<Photo>(pphofield);
    return Group{"照片處理", photo,
                 Stack{Across{button("新增", [&photo] { photo.choose(); }).named("addphoto").whileEditing(),
                              button("修改", [&photo] { photo.edit(); })
                                  .named("editphoto")
                                  .whileEditing()
                                  .enabledWhen([&photo] { return !photo.isEmpty(); }),
                              button("放大", [] {}).whileEditing()}}};
}

} // namespace workshop
