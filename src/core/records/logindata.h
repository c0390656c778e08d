#pragma once

#include <QString>

/// The login behind a login token.
struct LoginData
{
    uint id = 0; ///< an employee's uid or an administrator's aid
    bool isAdmin = false;
    uint loginTime = 0;
    QString login;  ///< empty for employees
    QString lng;    ///< "SK", "EN", "DE" or empty
    qint64 end = 0; ///< the end of employment; 0 when there is none

    bool isValid() const { return id != 0 || login.toLower() == QLatin1String("system"); }
};
