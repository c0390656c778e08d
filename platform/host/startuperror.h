#pragma once

#include <QString>

#include <stdexcept>

/// Why the server cannot start, in one line for its operator.
class StartupError : public std::runtime_error
{
public:
    explicit StartupError(const QString &reason)
        : std::runtime_error(reason.simplified().toStdString())
    {}
};
