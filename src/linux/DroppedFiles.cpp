#include "DroppedFiles.h"

#include <QByteArray>
#include <QDropEvent>
#include <QFile>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

// GNOME's file manager copies files as "copy" or "cut" and one URL a line,
// sometimes without a URL list beside it.
const QString gnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");

QList<QUrl> carriedUrls(const QMimeData& data)
{
    if (data.hasUrls())
        return data.urls();
    QList<QUrl> urls;
    if (!data.hasFormat(gnomeCopiedFiles))
        return urls;
    const QList<QByteArray> lines = data.data(gnomeCopiedFiles).split('\n');
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QByteArray line = lines[at].trimmed();
        if (!line.isEmpty())
            urls.append(QUrl::fromEncoded(line));
    }
    return urls;
}

}  // namespace

std::vector<std::string> localFilePaths(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (data == nullptr)
        return paths;
    for (const QUrl& url : carriedUrls(*data)) {
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

FileDropTarget::FileDropTarget(QWidget& target, Accepts accepts, Take take)
    : QObject(&target), accepts_(std::move(accepts)), take_(std::move(take))
{
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    // Only ever a copy: a file manager told its files were moved would delete
    // them itself, before the user ever pressed Next.
    const bool copies = drag->possibleActions().testFlag(Qt::CopyAction);
    std::vector<std::string> paths;
    if (copies && accepts_())
        paths = localFilePaths(drag->mimeData());
    if (paths.empty()) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop)
        take_(std::move(paths));
    return true;
}
