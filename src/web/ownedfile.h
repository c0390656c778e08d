#pragma once

#include <QString>

/// A file on disk that is removed with this object. It keeps the file's path, not an open descriptor, so that the
/// files that wait for their download cost the server nothing but their room on the disk.
class OwnedFile
{
public:
    /// Makes an empty file whose name is the pattern with its "XXXXXX" replaced by a part of its own. A null file when
    /// it cannot, with the reason in the error if one is given.
    static OwnedFile create(const QString &pattern, QString *error = nullptr);

    OwnedFile() = default;
    OwnedFile(OwnedFile &&other) noexcept;
    OwnedFile &operator=(OwnedFile &&other) noexcept;
    ~OwnedFile();
    Q_DISABLE_COPY(OwnedFile)

    bool isNull() const { return filePath.isEmpty(); }
    const QString &path() const { return filePath; }
    /// Without its folder.
    QString name() const;

private:
    explicit OwnedFile(QString path)
        : filePath(std::move(path))
    {}
    void remove();

    QString filePath;
};
