#pragma once

#include <QSet>
#include <QString>

/// The bits of admins.perms that the web interface tests.
enum AdminPerms : quint32 {
    PermNone = 0,
    PermPresentPeople = 1, ///< the present people are his home page
    PermAttendance = 2,    ///< the attendance section and the work plan
};

/// The logged-in administrator, his rights and the people assigned to him.
struct LoginInfo
{
    static constexpr quint8 supervisorAid = 1;
    static constexpr quint8 editorStatus = 2; ///< pages allow editing from this status on

    quint8 aid = 0;
    QString login;
    QString name;
    QString mail;
    quint8 status = 0;
    quint32 perms = 0;
    QString peopleUids;     ///< the people he may see, as in "12,15"
    QSet<uint> requestUids; ///< those of them whose requests he decides

    bool isSupervisor() const;
    /// "Name (login)", or the login alone.
    QString getName() const;
    /// Whether he has any of the bits; for PermNone, whether he has no permission at all.
    bool checkPerm(AdminPerms perm) const;
    bool checkPersonAccess(uint uid) const;
    /// His closure level, 0 to 3.
    quint8 closurePerms() const;
};
