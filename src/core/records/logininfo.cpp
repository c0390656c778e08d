/*
 * Answers questions about an administrator's rights from the fields of the record alone.
 */
#include "logininfo.h"

#include <QStringList>

bool LoginInfo::isSupervisor() const
{
    return aid == supervisorAid || login.toLower() == QLatin1String("system");
}

QString LoginInfo::getName() const
{
    return name.isEmpty() ? login : QString("%1 (%2)").arg(name, login);
}

bool LoginInfo::checkPerm(AdminPerms perm) const
{
    return perm == PermNone ? perms == 0 : (perms & perm) != 0;
}

bool LoginInfo::checkPersonAccess(uint uid) const
{
    // Whole entries are compared, so uid 1 is not found in "12,15".
    return isSupervisor() || peopleUids.split(',').contains(QString::number(uid));
}

quint8 LoginInfo::closurePerms() const
{
    constexpr int firstClosureBit = 8;
    // Takes bits 8 and 9 of `perms`: 0x200 gives 2.
    return (perms >> firstClosureBit) & 0b11;
}
