#include "ownedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

OwnedFile OwnedFile::create(const QString &pattern, QString *error)
{
    QTemporaryFile file(pattern);
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return {};
    }
    // The system may make the file without a name, and asking for it gives it one. The descriptor closes here.
    return OwnedFile(file.fileName());
}

OwnedFile::OwnedFile(OwnedFile &&other) noexcept
    : filePath(std::exchange(other.filePath, {}))
{}

OwnedFile &OwnedFile::operator=(OwnedFile &&other) noexcept
{
    if (this != &other) {
        remove();
        filePath = std::exchange(other.filePath, {});
    }
    return *this;
}

OwnedFile::~OwnedFile()
{
    remove();
}

QString OwnedFile::name() const
{
    return QFileInfo(filePath).fileName();
}

void OwnedFile::remove()
{
    if (!filePath.isEmpty() && !QFile::remove(filePath) && QFile::exists(filePath))
        qWarning("Cannot remove the file '%s'", qUtf8Printable(filePath));
}
