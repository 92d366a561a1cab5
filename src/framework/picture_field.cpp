/*
 * Shows a picture above the box that holds its path. On each refresh PictureControl reads the path
 * from the screen's row and gives it to the Picture widget, which decodes the file only when it is
 * next painted. getimage() puts the widget and the path box together when the screen is built, and
 * holds the path field by reference until then and after.
 */
#include "framework/picture_field.h"

#include "framework/screen.h"
#include "framework/theme.h"

#include <QImageReader>
#include <QPainter>

namespace workshop {
namespace {

class Picture : public QWidget {
public:
    Picture()
    {
        setObjectName("image1");
        setMinimumSize(160, 110);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void setFile(const QString& file)
    {
        if (std::exchange(m_file, file) == file)
            return;
        // An invalid size equals no widget's size, so the next paint decodes the new file. Setting
        // the same path again does nothing, even if the file's contents have changed.
        m_readFor = {};
        update();
    }

    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { onDoubleClick(); }

    void paintEvent(QPaintEvent*) override
    {
        read();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf1, 0xf5, 0xf4));
        painter.drawRoundedRect(rect(), 6, 6);
        // The image is measured in device pixels and the painter in logical ones: at a ratio of 2,
        // an image of 320 by 220 is drawn 160 by 110.
        if (!m_image.isNull())
            return painter.drawImage(centred(m_image.size() / devicePixelRatioF()), m_image);

        const QColor faint(0xa9, 0xb4, 0xb5);
        icon("picture", faint).paint(&painter, centred({44, 44}).translated(0, -10));
        painter.setPen(faint.darker(130));
        painter.drawText(rect().translated(0, 26), Qt::AlignCenter,
                         m_file.isEmpty() ? "尚無照片" : "無法讀取照片");
    }

private:
    QRect centred(const QSize& size) const
    {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect());
    }

    /// A camera's picture is decoded at the size that it is shown in, which keeps paging through records
    /// quick.
    void read()
    {
        const QSize room = size() * devicePixelRatioF();
        // The size is noted before the file is tried, so a missing or unreadable one is not tried
        // again at every paint, but only after a change of size or path.
        if (std::exchange(m_readFor, room) == room)
            return;
        m_image = {};
        if (!QFileInfo(m_file).isFile())
            return;
        QImageReader reader(m_file);
        reader.setAutoTransform(true);
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        // Scaling happens before the rotation, so a picture to be turned by a quarter is fitted
        // into the room on its side. For a room of 320 by 220, one stored as 4000 by 3000 is
        // scaled to 220 by 165 and appears as 165 by 220.
        reader.setScaledSize(reader.size().scaled(turned ? room.transposed() : room, Qt::KeepAspectRatio));
        m_image = reader.read();
    }

    QString m_file;
    QImage m_image;
    QSize m_readFor;
};

/// It is no stop for the focus; it is a control so that it follows every refresh.
class PictureControl : public Control {
public:
    PictureControl(Screen& screen, const TextField& path) : m_screen(screen), m_path(path) {}

    QWidget* widget() const override { return picture; }
    bool canEnter() const override { return false; }
    void refresh() override
    {
        const QString stored = (*m_screen.rowFor(&m_path))[m_path].trimmed();
        // An empty path is passed on as it is, because Picture tells "no photo" from "unreadable"
        // by it.
        picture->setFile(stored.isEmpty() ? stored : m_screen.installation().path(stored));
    }

    Picture* const picture = new Picture;

private:
    Screen& m_screen;
    const TextField& m_path;
};

Input pathBox(Installation& installation, const TextField& path)
{
    const auto choose = [&installation](const QString& typed) {
        const QString start = installation.path(isBlank(typed) ? "jpg" : typed.trimmed());
        return installation.prompter.fileToOpen(
            {"請選一張圖形檔:", "JPG (*.jpg *.jpeg *.JPG *.JPEG)", start, "選擇"});
    };
    return field(path, installation.wording("照片檔名", "ImagePath")).search(choose, "選擇圖形檔");
}

} // namespace

Element getimage(const TextField& path, std::function<void()> enlarge)
{
    return Element(Element::Builder([&path, enlarge](Screen& screen) {
        Picture* picture = screen.make<PictureControl>(path).picture;
        // The widget calls this without testing it, so it is set even when there is nothing to
        // enlarge. A failed commit() skips the enlarging but not the refresh.
        picture->onDoubleClick = [&screen, enlarge] {
            if (enlarge && screen.commit())
                screen.guard(enlarge);
            screen.refresh();
        };
        Input box = pathBox(screen.installation(), path);
        if (enlarge)
            box.then(button("", enlarge).icon("zoom-in").key('G').tip("放大檢視"));
        return Stack{picture, box}.build(screen);
    }));
}

} // namespace workshop
