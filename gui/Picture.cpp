#include "Picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <memory>

namespace {

// One renderer per picture id, made on first use and kept for the run: the backgrounds are
// played at every screen switch and parsing them again each time would be wasted work.
QSvgRenderer* rendererOf(int id)
{
    static QHash<int, std::shared_ptr<QSvgRenderer>> renderers;
    if (auto found = renderers.constFind(id); found != renderers.constEnd()) {
        return found->get();
    }
    const QString path = Picture::resourcePath(id);
    std::shared_ptr<QSvgRenderer> renderer;
    if (QFile::exists(path)) {
        renderer = std::make_shared<QSvgRenderer>(path);
        if (!renderer->isValid()) {
            renderer.reset();
        }
    }
    // A missing picture is kept as null, so it is reported once.
    if (!renderer) {
        std::fprintf(stderr, "Picture %d is missing or unreadable\n", id);
    }
    renderers.insert(id, renderer);
    return renderer.get();
}

} // namespace

QString Picture::resourcePath(int id)
{
    return QStringLiteral(":/pictures/%1.svg").arg(id);
}

bool Picture::exists(int id)
{
    return QFile::exists(resourcePath(id));
}

bool Picture::play(QPainter& painter, int id, const QRectF& target)
{
    QSvgRenderer* renderer = rendererOf(id);
    if (renderer == nullptr) {
        return false;
    }
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer->render(&painter, target);
    return true;
}

QImage Picture::render(int id, QSize size, Qt::GlobalColor fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    if (!size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        play(painter, id, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}
