#pragma once

#include <QString>

/// What the path of a request names, by the one rule that the plugin and tovik-server share, so that the server sends
/// to its lane of files just the requests that the plugin answers as files that every worker holds. The path is fully
/// decoded.

/// A path with a dot names a file, which needs neither the database nor a login; any other path names a page.
bool isFilePath(const QString &path);
/// The path within the product's folder "/tovik", or the path itself outside it.
QString pathWithinProduct(const QString &path);
/// A temporary file, such as a printed card, which only the worker that made it holds.
bool isTemporaryFilePath(const QString &path);
/// The name of a temporary file within its folder, for a path of one.
QString temporaryFileName(const QString &path);
/// The path under which a temporary file of this name is fetched.
QString temporaryFilePath(const QString &name);
/// A file that every worker holds alike: the site's own style sheets, scripts, images and fonts.
bool isSharedFilePath(const QString &path);
