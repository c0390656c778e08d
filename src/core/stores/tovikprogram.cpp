/*
 * Answers what the current administrator may see and supplies a few values of the installation.
 * managesEverybody() is the common test: it opens the screens in guiAccess() and widens the list
 * in loadCurrentAdminPeopleUids(). The rest relies on `curAdmin`, whose permissions and name have
 * to be filled in before they are asked for here.
 */
#include "attendays.h"
#include "connection.h"
#include "installation.h"
#include "logininfo.h"
#include "sql.h"
#include "tovik.h"

namespace {

bool managesEverybody()
{
    return TOVIK::curAdminID <= LoginInfo::supervisorAid;
}

} // namespace

LoginInfo TOVIK::curAdmin;

QString TOVIK::getProgramName()
{
    return "TOVIK";
}

bool TOVIK::guiAccess(GUIStates state)
{
    constexpr int openToAll = 15;
    // The position in the outer list is the bit number in `perms`: state 18 stands at position 2,
    // so it needs the bit of value 4. Inserting a list in the middle would shift the meaning of
    // the later bits.
    static const QVector<QVector<int>> statesByPermissionBit{
        {2}, {8, 9, 11, 21}, {18}, {3, 4, 6, 7, 12, 16, 17, 22}, {13}, {14}, {19, 20}, {1}};

    if (managesEverybody() || state == openToAll)
        return true;
    for (int bit = 0; bit < statesByPermissionBit.size(); ++bit) {
        // No state stands in two lists, so the first match decides.
        if (statesByPermissionBit[bit].contains(state))
            return curAdmin.perms & (1U << bit);
    }
    // A state in no list, such as 5, stays closed to those who do not manage everybody.
    return false;
}

bool TOVIK::loadCurrentAdminPeopleUids()
{
    const Sql sql(defaultConnection(), "Cannot load from admin_people, ERROR:");
    SqlResult row = managesEverybody() ? sql.exec("SELECT uid FROM people WHERE status=1")
                                       : sql.exec("SELECT uid FROM admins_people WHERE aid=?", curAdminID);
    // After a failure the earlier `peopleUids` stays in place.
    if (!row)
        return false;
    QStringList uids;
    while (row.next())
        uids.append(row.value(0).toString());
    // Uids 4, 7 and 9 become "4,7,9"; no rows give an empty string.
    curAdmin.peopleUids = uids.join(',');
    return true;
}

uint TOVIK::findFirstMonth()
{
    return firstAttendanceDay(defaultConnection());
}

QPixmap TOVIK::terminalImageByType(const QString &type)
{
    // The pictures are resources of the programs that show terminals; this library brings none.
    for (const QString &model : QStringList("WEB") + Installation::current().terminalModels) {
        // The first model found in the type wins, and "WEB" is tried before the installation's
        // models. Case matters here, although the file name is in lower case.
        if (type.contains(model))
            return QPixmap(":/images/terminals/" + model.toLower() + ".png");
    }
    return {};
}

QUrl TOVIK::getSupportChatUrl()
{
    const Installation &installation = Installation::current();
    // Encoding each value keeps an "&" in a name from starting a new parameter: "A&B" becomes
    // "A%26B".
    const auto encoded = [](const QString &text) { return QString(QUrl::toPercentEncoding(text)); };
    QUrl url(installation.supportChatUrl);
    url.setQuery("company=" + encoded(installation.companyName) + "&mail=" + encoded(installation.companyEmail)
                 + "&name=" + encoded(curAdmin.getName()));
    return url;
}
