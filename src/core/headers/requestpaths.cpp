/*
 * Sorts request paths into pages, shared files and temporary files, ignoring the product folder in
 * front and the letter case of the folders.
 */
#include "requestpaths.h"

namespace {

const QLatin1String productFolder("/tovik");
const QLatin1String temporaryFolder("/tmpf/");

QStringRef withinProduct(const QString &path)
{
    // The result points into the caller's string, so it must not outlive it.
    return path.startsWith(productFolder, Qt::CaseInsensitive) ? path.midRef(productFolder.size()) : QStringRef(&path);
}

} // namespace

QString pathWithinProduct(const QString &path)
{
    return withinProduct(path).toString();
}

bool isFilePath(const QString &path)
{
    return path.contains('.');
}

bool isTemporaryFilePath(const QString &path)
{
    return withinProduct(path).startsWith(temporaryFolder, Qt::CaseInsensitive);
}

QString temporaryFileName(const QString &path)
{
    // Cuts by length without checking the folder, so ask isTemporaryFilePath() first:
    // "/tovik/tmpf/card.pdf" gives "card.pdf".
    return withinProduct(path).mid(temporaryFolder.size()).toString();
}

QString temporaryFilePath(const QString &name)
{
    return productFolder + (temporaryFolder + name);
}

bool isSharedFilePath(const QString &path)
{
    return isFilePath(path) && !isTemporaryFilePath(path);
}
