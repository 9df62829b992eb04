#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

// The local files a drag from a file manager, or its copy on the clipboard,
// carries: their paths as the file system names them, in the order given.
// Anything that is not a local file is left out.
std::vector<std::string> localFilePaths(const QMimeData* data);

// Takes files dropped on a widget. A drag is accepted only when `accepts`
// says files are taken now and it carries local files, so the cursor tells
// the user before the drop whether it will be taken.
class FileDropTarget final : public QObject {
    Q_OBJECT
public:
    using Accepts = std::function<bool()>;
    using Take = std::function<void(std::vector<std::string>)>;

    FileDropTarget(QWidget& target, Accepts accepts, Take take);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Accepts accepts_;
    Take take_;
};
