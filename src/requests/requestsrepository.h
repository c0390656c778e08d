#pragma once

#include "logininfo.h"
#include "planrecord.h"
#include "requestmail.h"
#include "requestrecord.h"

#include <QSqlDatabase>
#include <QUrl>

#include <optional>

struct GroupRecord;
struct ShiftRecord;

/// Stores leave requests, closes them with a decision, writes the absences of an approval and queues the notifications.
///
/// `asAdmin` says who acts. An administrator's action is mailed to the person, an employee's to the administrators who
/// decide his requests. A notification that cannot be queued never fails an operation.
class RequestsRepository : public QObject
{
    Q_OBJECT

public:
    explicit RequestsRepository(QObject *parent = nullptr);

    void setDB(const QSqlDatabase &database);

    quint8 debugLevel = 0;
    LoginInfo curAdmin; ///< the administrator who acts

    // Requests (requestsrepository.cpp)

    /// The empty record when there is no such request, and after a failure.
    RequestRecord getRequest(uint rid) const;
    /// The same, and nobody else changes the request until the running transaction ends. Nothing after a failure.
    std::optional<RequestRecord> lockRequest(uint rid) const;
    /// Whether the span touches a locked day of the person; also true after a failure, which `failed` tells apart.
    bool isClosedAttendance(uint uid, qint64 from, qint64 to, bool *failed = nullptr);
    /// See markUncalculated().
    int dbSetAttenToUncalculated(uint uid, uint day);
    /// Deletes the request's unlocked absences; false after a failure.
    bool dbDeleteAttenData(uint rid);

    // Absences (requestabsences.cpp)

    /// What writing the absences of an approval came to.
    struct AbsencesWritten
    {
        bool failed = false;
        uint takenDay = 0; ///< a day on which another record starts where an absence would
        int count = 0;
    };

    /// Makes an absence for each working day of the request. With `save` it writes them, all or none, and the plan days
    /// that they were measured by; a failure spoils the caller's transaction. Without, it appends them to the list as
    /// maps with the keys of dbSaveADR(), "fond" and "plansDay" (whether the save would store the plan of that fund as
    /// the day's). True when there was at least one.
    bool makeAttenDataFromRequest(const RequestRecord &rec, bool save, QVariantList *list = nullptr);
    /// Writes the absences of an approval: all of them, or none when a failure or a taken start stops it. The caller's
    /// transaction is spoilt then.
    AbsencesWritten writeAbsences(const RequestRecord &rec);
    /// Places a whole-day absence by the plan or, when that has no day fund, by a shift of the group (the first unless
    /// a key is given), which then replaces the plan. False when neither gives it a length.
    bool calculateAllDayInter(uint day, uint &begin, uint &duration, const GroupRecord &group, quint8 mode,
                              const QString &shiftKey, PlanRecord *plan = nullptr, ShiftRecord *shift = nullptr);

    // The tables behind the absences (requestdays.cpp)

    /// By day, with the leave times of night shifts moved past midnight.
    QHash<uint, PlanRecord> dbLoadPlans(uint uid, qint64 from, qint64 to) const;
    /// The day numbers of the planned days off, or else of the planned working days.
    QSet<uint> dbLoadPlan(qint64 from, qint64 to, uint uid, bool freeDays) const;
    /// The day numbers of the holidays that are days off in the person's region.
    QSet<uint> dbLoadHolidays(qint64 from, qint64 to, int uid) const;
    /// Writes an interruption record given by column name and puts its "id" there. False also when another record of
    /// the person starts at the same moment: an absence of a request never takes another's place.
    bool dbSaveADR(QVariantMap &data);
    bool dbAddPlan(uint uid, uint day, const PlanRecord &plan);
    bool dbGetInterAttributes(uint iid, quint8 &mode, bool &weekend);
    int date2numDay(const QDate &date) const; ///< 20240315
    uint timestamp2numDay(qint64 ts) const;
    int getDayLength(uint day) const;

    // Notifications (requestnotifications.cpp)

    /// Queues one mail for each recipient. The custom list takes the place of the usual recipients.
    void sendRequestMail(MailRecipient recip, uint rid, MailAction action, const RequestRecord &rec, bool asAdmin,
                         bool useCustomEmails = false, const QString &customEmails = {});
    /// The usual recipients.
    QStringList getMailRecipients(const RequestRecord &rec, bool asAdmin) const;
    QStringList dbGetAdminMailsByUid(uint uid) const;
    QVariantHash dbGetPerson(uint uid) const;
    QString getPersonFullName(const QVariantHash &person) const;
    QString dbGetInter(uint iid);
    /// Takes the address for links from the settings, and their tenant prefix from the name of the database.
    void initUrl();
    QUrl getUrl() const { return url; }
    void setUrl(const QUrl &address);
    void setGlobalEmail(const QString &address);

    // Calendar invitations (requestinvitation.cpp)

    /// The attachment list of an approval's mails; empty when the template cannot be read.
    QByteArray makeInvitation(const MailRecord &mail, const RequestRecord &rec, const QStringList &recipients,
                              const QString &personName, const QString &interName);
    /// A text value of an invitation: backslash, ";" and "," escaped by a backslash, each line break written "\n", and
    /// no other control character.
    static QString icsEncode(const QString &text);
    bool getGenerateICS() const { return generateICS; }
    void setGenerateICS(bool on) { generateICS = on; }
    QString getICalendarDTFormat() const { return iCalendarDTFormat; }
    void setICalendarDTFormat(const QString &format) { iCalendarDTFormat = format; }

public slots:
    /// The id of the new request; -1 after a failure.
    int addRequest(const RequestRecord &rec, bool asAdmin = true);
    /// 1 when the row changed, 0 when it did not, -1 after a failure.
    qint8 updateRequest(const RequestRecord &rec, bool asAdmin = true);
    /// Gives the request the status `act`, together with its absences, marks and mails, in one transaction. When it
    /// refuses or fails it says why in `msg`, unless the request does not exist.
    bool closeRequest(uint rid, uint aid, QChar act, const QString &statement, bool asAdmin = true,
                      bool useCustomEmails = false, const QString &customEmails = {}, QString *msg = nullptr);

private:
    std::optional<RequestRecord> loadRequest(uint rid, const char *lockClause) const;
    /// Why the decision is not allowed; empty when it is.
    QString refusalOf(const RequestRecord &rec, QChar act, bool asAdmin);
    int countLockedAbsences(uint rid) const;
    /// Brings the attendance in line with the request's new status. Why it could not; empty when it could.
    QString applyDecision(const RequestRecord &rec);
    QString senderFor(const QString &actorsAddress) const;

    QSqlDatabase db;
    QUrl url;
    QString urlPrefix;
    bool generateICS = false;
    QString iCalendarDTFormat = "yyyyMMddThhmmss";
    QString defaultEmail;
    QString globalEmail;
};
