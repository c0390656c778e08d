#pragma once

#include "dbmanager.h"
#include "httppluginworker.h"
#include "invalidlogins.h"
#include "linkdata.h"
#include "logindata.h"
#include "logininfo.h"
#include "ownedfile.h"
#include "tokentable.h"
#include "translator.h"

#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

class ComboModelPeople;
class PlanModel;
class PlanSelection;
class PresentPeopleModel;
class QColor;
class QDate;
class QDomDocument;
class QImage;
class RequestsRepository;
class TovikDbSettings;
class Transaction;
enum class MailAction;
enum class MailRecipient;
struct AllDayWrite;
struct BranchMenu;
struct ColorInfo;
struct HttpRequest;
struct InterruptionSpan;
struct MonthOverview;
struct OverviewOptions;
struct PlanRecord;
struct RequestFormValues;
struct RequestRecord;
struct ShiftRecord;

/// The named texts that a page builder fills and the page shell puts into the template.
enum class PagePart { Title, Head, Description, Header, MainNav, Body, FooterTop, Footer, Closure, Scripts };

/// A complete response that bypasses the page shell, such as a redirect. Without one, the page parts are rendered.
using DirectAnswer = std::optional<QByteArray>;

/// Answers every request of Tovik Web, one at a time. Pages, form handlers and their statements are its members; each
/// group below is defined in the file that its heading names. Start reading at web/router.cpp.
class WebWorker : public HttpPluginWorker
{
    Q_OBJECT

public:
    explicit WebWorker(QObject *parent = nullptr);
    ~WebWorker() override;

    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headers,
                             const QByteArray &body) override;
    void setDatabase(QSqlDatabase &db) override;
    void setDatabaseManager(DBManager *manager) override;
    bool useTextStream() const override { return false; }
    void setTenantPathName(const QString &name) { tenantPathName = name; }

    static TokenTable tokens;
    static InvalidLogins invalidLogins;
    /// The letters of a request's decisions: approve, reject, cancel.
    static inline const QStringList allowRequestStat{"A", "D", "S"};

    // web/webworker.cpp: what every page and handler uses
    void trace(int level, const char *format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    void resetGlobalVariables();
    void resetPageData();
    void addRawHeader(const QString &name, const QVariant &value);
    void setCookie(const QString &name, const QVariant &value, const QString &attributes = {});
    void setPageData(PagePart part, const Html &content);
    /// The body as UTF-8, for a page of megabytes that writes it so; a later body of markup replaces it.
    void setPageBody(QByteArray utf8);
    void appendPageDataStr(PagePart part, const Markup &content);
    /// Loads a script of resources/files after jQuery.
    void addScriptFile(const QString &name);
    void setMessage(const Html &text, Message::Type type);
    Markup getStatusMessages();
    int pathPartsFromUrl(const QString &url, QStringList &parts) const;
    QString withoutUrlPrefix(const QString &path) const;
    /// Emits recordCreated, after the commit when a transaction is running.
    void announceRecord(const QString &table, uint id, uchar flags);
    static bool validEmail(const QString &text);
    /// A posted value, decoded and without NUL characters.
    static QString decodePostedValue(const QByteArray &postedValue);
    /// A posted value, decoded, without NUL characters and without HTML tags.
    static QString stripHtmlTags(const QByteArray &postedValue);
    static QString stripHtmlTags(QString text);
    static QByteArray photo2ImgData(const QByteArray &jpeg);
    /// Where a text is stored as typed, a field that held a "<" or ">" refuses the whole form with a message.
    bool refuseBrackets(const QStringList &fields);
    void createDcWidget() {}
    void loadDCChatData(uint) {}
    void loadPrevReadinessAndShift(uint) {}

    // web/database.cpp
    DBManager *getDbMan() const { return dbManager; }
    void dbOpen();
    void dbClose();
    void loadGlobalEmail();
    DBManager::TenantConnection::State switchToTenant(const QString &schema);
    void releaseDatabase();

    // web/router.cpp
    QByteArray serve(HttpRequest &request);
    QByteArray refuseRequest(quint16 code, const QString &phrase, const QString &reason);
    DirectAnswer selectDatabase(HttpRequest &request);
    QString tenantPrefix(const QString &schemaName) const;
    void applyChoices(const HttpRequest &request);
    DirectAnswer serveUser(HttpRequest &request);
    bool loadPersonInView();
    void explainBusyDatabase();

    // web/routes.cpp
    /// The names of the sections and of the forms handled on every path, for the tests that visit them all.
    static QStringList sectionNames();
    static QStringList formNames();
    void dispatchForm(HttpRequest &request);
    DirectAnswer route(HttpRequest &request);
    void routeHome(const HttpRequest &request);

    // web/pageshell.cpp
    QByteArray renderPage(const quint16 &code, const QString &phrase);
    QByteArray renderErrorPage(const quint16 &code, const QString &phrase);
    QByteArray renderDatabaseFailure();
    /// The body of a page that could not read what it shows; it is sent as 503.
    Markup htmlDatabaseFailure();
    QByteArray httpRedirect(const QString &path);
    Markup htmlErrorPage(int code) const;
    /// Queues the reason as an error and gives the error box.
    Markup htmlRefusal(int code, const Html &reason);
    /// The refusal of a page that the user has no right to see; sets the page description too.
    Markup htmlAccessDenied();
    void unimplementedEntity();
    Markup htmlDefaultPage() const;
    QByteArray responseHead(int code, const QString &phrase) const;
    Markup htmlModal(const QString &id, const Html &title, const Markup &body, const Markup &footer) const;

    // web/templates.cpp
    QString tplFilePath(const QString &name) const;
    QByteArray tplFileContent(const QString &name) const;
    QString tplTextFileContent(const QString &name) const;
    Markup tplFill(const QString &name, const std::map<QString, Html> &values) const;
    static void tplReplaceToken(QString &text, const QString &token, const QString &value);

    // web/files.cpp
    static bool isFile(const QString &path);
    QByteArray getFileHtml(const QString &path);
    QByteArray readTemporaryFile(const QString &name, const QDateTime &expiry);
    /// Keeps a file for download by the login of this token and gives its path on the site. A login keeps only its
    /// newest files, fetched or not, and so does the worker.
    QString publishTemporaryFile(OwnedFile file, const QString &token);
    void makeRoomForFile(const QString &token);

    // web/logins.cpp
    DirectAnswer processLogin(const HttpRequest &request);
    QByteArray startLogin(const LoginData &login);
    QByteArray generateToken(uint id) const;
    LoginData dbUserLogin(uint pid, const QString &password, bool withoutPass) const;
    LoginData dbAdminLogin(const QString &login, const QString &password) const;
    qint64 overInvalidLoginsLimit(const QString &key) const;
    bool loginWithoutPass() const;

    // web/loginpage.cpp
    void showLoginPage(const HttpRequest &request);
    Markup htmlLoginForm(const QString &login, const QString &returnPath) const;
    QByteArray leaveEndedEmployment();

    // web/currentlogin.cpp
    void resumeLogin(const QString &token);
    void suspendLogin();
    void restoreState(const LoginState &state);
    QByteArray endLogin();
    void doLogout();
    bool checkEndOfEmployment(qint64 end) const;
    DirectAnswer checkCurrentEmployment();

    // web/people.cpp
    static bool isUsableAid(uint aid);
    LoginInfo dbGetAdmin(uint aid) const;
    DirectAnswer loadAdministrator();
    void loadPeopleModel();
    /// Whether an administrator is logged in who may work with the person, and with the flag, decide their requests.
    bool checkCurAdminUid(uint personUid, bool requestRights) const;
    QString getAdminFullName(const LoginInfo &admin) const;
    QVariantMap dbGetPerson(uint personUid, uint personMonth) const;
    QString getPersonFullName(const QVariantMap &person) const;

    // web/password.cpp
    DirectAnswer routePassword(HttpRequest &request);
    DirectAnswer processPasswordForm(const HttpRequest &request);
    qint8 dbCheckPass(const QString &password, bool withoutPass) const;
    bool dbChangePass(const QString &password);
    Markup htmlChangePassForm() const;

    // web/options.cpp
    bool changeLanguageTo(const QString &code);
    void chooseLanguage(const HttpRequest &request);
    void reportMissingLanguage();
    DirectAnswer routeOptions(HttpRequest &request);
    Markup htmlLanguageForm(const QVariantMap &cookies, const QVariantMap &post) const;
    Markup htmlOptionsForm(const QVariantMap &cookies, const QVariantMap &post) const;
    bool processOptionsForm(const QVariantMap &post);
    bool dbSaveLanguage(const QString &code);

    // web/menu.cpp
    void buildMenuLinks(const QStringList &pathParts);
    void addNavigation();
    Markup htmlMainMenu() const;
    Markup htmlHomePage() const;
    Markup htmlUserMenu() const;

    // web/months.cpp
    uint dbFindFirstMonth() const;
    /// Builds the month list and keeps the chosen index inside it.
    /// False when the first day of the attendance could not be read, which the list of months begins with.
    bool generateMonths();
    /// The first day of the month in view; of the current month when the list has no such entry.
    QDate chosenMonth() const;
    Markup htmlMonthOptions() const;
    Markup htmlMonthForm(uint from, uint to) const;

    // web/terminal.cpp
    bool dbLoadTerminalID();
    bool dbCheckPerson(uint personUid) const;
    bool dbCheckInter(uint iid) const;
    QString dbGetInter(uint iid) const;

    // ---- Funds ----

    // funds/fundtexts.cpp
    /// By interruption type, the person's coloured balance at the end of this year, of the funds shown in forms.
    QHash<uint, Markup> loadFundStatuses(uint personUid) const;

    // ---- Attendance: overview, day detail and present people ----

    // attendance/attendanceroutes.cpp
    bool mayOpenAttendance() const;
    bool mayEditAttendance() const;
    bool maySeePresentPeople() const;
    DirectAnswer routeAttendance(HttpRequest &request);
    void routeDayDetail(const HttpRequest &request);

    // attendance/overview/overviewpage.cpp
    Markup htmlOverviewPage(bool pdf);
    OverviewOptions loadOverviewOptions();
    Markup htmlPersonTable() const;
    Markup htmlAttendanceColorLegend() const;
    /// An entry is a text and the name of its colour.
    Markup htmlLegend(const QVector<QPair<QString, QString>> &entries) const;
    /// A small square of a colour that holds the text, and a blank.
    Markup getColorIcon(const QString &color, const QString &text) const;

    // attendance/overview/persongroup.cpp
    QVariantHash dbGetGroupData(uint personUid) const;
    uint dbGetRefFund(uint personUid) const;
    uint dbGetFreeDays(uint personUid) const;

    // attendance/detail/detailpage.cpp
    Markup htmlDetailPage(uint day);

    // attendance/present/presentpage.cpp
    Markup htmlPresentPage();
    Markup presentModelToHtml(const PresentPeopleModel *model, const QString &caption, const QString &eventTitle) const;
    bool dbGetPresentCount(uint &people) const;
    bool dbGetPresentCount(uint &present, uint &people) const;

    // ---- Attendance: the card ----

    // attendance/card/card.cpp
    /// Prints the month that the overview has loaded and redirects to the file, or else queues an error.
    void printAttenCard(const MonthOverview &overview);
    /// The path of the printed file on the site; empty after a failure.
    QString publishAttenCard(const QDomDocument &cardTemplate);
    bool cardShowsWta() const { return wtaEnabled && acardViewWta; }

    // attendance/card/cardvalues.cpp, with the slot rptAttenCard_SetValue
    /// The value of a name of the card's template outside the day rows; invalid for an unknown name.
    QVariant attenCardValue(const QString &name) const;

    // ---- Attendance: recording ----

    // attendance/store/recalculation.cpp
    int dbSetAttenToUncalculated(uint personUid, uint day);
    /// Marks each person's days from his first changed one on, and tells the host.
    bool setLastCalcMulti(const QMap<uint, uint> &firstDays);

    // attendance/store/plandays.cpp
    PlanRecord dbLoadPlan(uint personUid, uint day) const;
    bool dbAddPlan(uint personUid, uint day, const PlanRecord &plan);

    // attendance/selects.cpp
    /// The interruption types. `segment` gets the largest segment of the selected one, or -1. With a person, the labels
    /// show his balances, and the types that he has to request are left out unless `requestTypes` asks for them.
    Markup htmlSelectInters(uint selectedIid, bool requestTypes = false, bool disabled = false, int *segment = nullptr,
                            const QString &id = {}, uint personUid = 0) const;
    /// The shifts of the day's weekday in the group that the person in view has in the day's month; the values are keys
    /// of its shift map.
    Markup htmlSelectShifts(uint day, const QString &selected, const QString &id, bool readonly) const;

    // attendance/store/entrancestore.cpp
    bool dbSaveEntrance(QVariantMap &entrance);
    QVariantMap dbGetEntrance(uint id) const;
    QVariantMap dbGetDeletableEntrance(uint id) const;
    bool dbDeleteEntrance(uint id, bool realDelete);
    bool dbDelEntrance(uint id);
    static QString directionWord(uint type);
    QString getEntranceTitle(const QVariantMap &entrance) const;

    // attendance/store/employeenotes.cpp
    bool dbIsEmployeeNote() const;
    QString dbGetEmployeeNote(uint day, uint personUid) const;
    bool dbSaveEmployeeNote(QVariantMap &note);

    // attendance/store/interruptionrecords.cpp
    QVariantMap dbGetADR(uint id) const;
    bool dbSaveADR(QVariantMap &data);
    bool dbDelADR(uint id);
    bool checkDuplicateEntryError(const QString &errorText) const;
    QString getADRTitle(const QVariantMap &adr) const;
    quint8 dbGetInterAttrDurat(uint iid) const;

    // attendance/corrections/correctionroutes.cpp: the way to the forms below a day's detail, and their common steps
    bool routeDayForm(const HttpRequest &request);
    void describeDayForm(const QString &subject);
    bool checkPostedPerson(const QVariantMap &post, const QString &refusal);
    bool finishDayForm(Transaction &transaction, std::optional<uint> changed, const QString &success,
                       const QString &failure);
    bool dbIsDayOpen(uint moment) const;
    bool dbIsInter(uint iid) const;

    // attendance/corrections/interruptionforms.cpp
    Markup htmlInterForm(uint adrId, const QVariantMap &post, bool allDay);
    Markup htmlDeleteInterForm(uint adrId);
    bool processInterForm(const QVariantMap &post);
    std::optional<InterruptionSpan> postedSpan(const QVariantMap &post) const;
    QString fundCheckRefusal(uint iid, const InterruptionSpan &span) const;
    std::optional<QString> newRecordRefusal(const InterruptionSpan &span, bool allDay, QString &replaced) const;
    static QString requestAbsenceReason(uint rid);
    bool processDeleteInterForm(const QVariantMap &post);

    // attendance/corrections/entranceforms.cpp
    Markup htmlEntranceForm(uint id, const QVariantMap &post);
    Markup htmlSelectInterTypes(qint8 selected) const;
    Markup htmlDeleteEntranceForm(uint id);
    bool processEntranceForm(const QVariantMap &post);
    std::optional<uint> savePostedEntrance(const QVariantMap &post, const QVariantMap &old);
    bool dbReplaceEntrance(uint id, QVariantMap &entrance);
    bool processDeleteEntranceForm(const QVariantMap &post);

    // attendance/corrections/noteform.cpp
    Markup htmlEmployeeNoteForm(const QVariantMap &post);
    bool processEmployeeNoteForm(const QVariantMap &post);

    // attendance/phone/phoneroutes.cpp
    DirectAnswer routePhone(const HttpRequest &request);
    bool mayRecordByPhone() const;
    uint writePhoneEntrance(uint iid, quint8 type, const HttpRequest &request);
    Markup deletePhoneEntrance(uint id);
    uint dbAddEntrance(uint iid, quint8 type, double latitude, double longitude, const QByteArray &imgData);
    bool processWriteEntranceForm(const QVariantMap &post);

    // attendance/phone/phonepages.cpp
    Markup htmlInterruptsList();
    Markup htmlWriteEntrance(uint iid);
    QString getClockJS() const;
    Markup htmlWriteEntranceForm(uint iid) const;
    Markup htmlDisplayEntrance(uint id);
    Markup htmlNextEntranceButton() const;

    // attendance/phone/photo.cpp
    QByteArray storablePhoto(const QByteArray &imgData) const;
    QByteArray reducePhotoSize(const QByteArray &photo, int maxSize, int startQuality) const;
    QByteArray image2JPGData(const QImage &image, int quality) const;

    // ---- Requests ----

    // requests/requestroutes.cpp: the routes and their rights
    DirectAnswer routeRequests(HttpRequest &request);
    bool maySeeRequestChoices(uint personUid) const;
    bool mayOpenRequestForm(uint personUid) const;
    bool mayFileRequest(uint personUid) const;
    bool mayChangeRequest(const RequestRecord &stored) const;
    bool maySetRequestStatus() const;
    bool mayReadRequest(uint personUid) const;
    bool mayDecideRequest(uint personUid, QChar decision) const;

    // requests/requeststore.cpp
    void initRequestRepository(RequestsRepository *repository) const;
    std::unique_ptr<RequestsRepository> createRequestRepository() const;
    QVariantHash dbGetRequest(uint rid) const;
    /// The new id, or the number of rows changed; below 0 when it failed or `fundCheck` refused it.
    int dbSaveRequest(const QVariantHash &request, short &fundCheck);
    /// A RequestFund::Check. A balance that was computed is traced under the caller's name.
    short checkRequestFund(RequestsRepository &repository, const RequestRecord &rec, const char *caller) const;
    void sendRequestMail(MailRecipient recip, uint rid, MailAction action, const QVariantHash &request);
    QStringList dbGetAdminMailsByUid(uint personUid) const;

    // requests/requestspage.cpp
    Markup htmlRequestsPage(const QVariantMap &post);
    Markup htmlRequestsFilter(uint personUid, const QString &status) const;
    bool processRequestsFilter(const QVariantMap &post, QVariantHash &filter) const;
    Markup htmlColorLegend(const QList<QColor> &colors, const QStringList &names) const;

    // requests/requestform.cpp
    /// Adds a request when the first part is "add", edits one when the second is "edit", and else only shows it.
    Markup htmlRequestForm(const QString &first, const QString &second, const QVariantMap &values);
    Markup htmlEditableRequest(const Markup &column, uint rid, const QVariantMap &values);
    Markup htmlRequestFields(const RequestFormValues &values, bool readOnly, bool personFixed);

    // requests/requestselects.cpp
    Markup htmlPeopleSelect(uint personUid, bool disabled, bool requestPeopleOnly);
    Markup htmlPeopleOptions(uint selectedUid) const;
    Markup htmlRequestStatusSelect(const QString &status, bool disabled, bool withAll) const;
    Markup htmlSelectRequestSegment(int largestSegment, const QString &id, int selected, bool disabled) const;
    Markup htmlSelectShiftsHalfs(int half, bool disabled) const;
    /// The shift select of a day, for the person in view unless another is given.
    QByteArray htmlShiftsCallback(const QString &date, bool withHeaders, const QString &selected, bool disabled,
                                  std::optional<uint> personUid = std::nullopt);
    Markup htmlShiftsOfDay(uint personUid, const QString &date, const QString &selected, bool disabled);
    QByteArray htmlIntersCallback(uint personUid, bool requestTypes);

    // requests/requestfiling.cpp
    bool processRequestForm(const QVariantMap &post);
    /// Completes a request, which has its person, from the post. Gives the refusal, if any.
    QString readPostedRequest(const QVariantMap &post, RequestRecord &rec);
    bool readPostedPeriod(const QVariantMap &post, RequestRecord &rec);

    // requests/requestshifts.cpp
    /// False for a shift key that the day does not have, where no plan gives the day its shift.
    bool calculateHalfDayInterrupt(uint personUid, const QDate &day, const QString &shiftKey, uint half, uint iid,
                                   uint &from, uint &to, quint8 &shift);
    bool calculateAllDayInter(uint personUid, uint day, uint iid, uint &from, uint &duration, const QString &shiftKey,
                              PlanRecord *plan, ShiftRecord *shiftRecord);

    // requests/requestdetail.cpp
    Markup htmlRequestDetail(uint rid);
    Markup htmlRequestNotFound(const QString &reason);

    // requests/requestdecision.cpp
    Markup htmlRequestStatementForm(uint rid, const QString &letter);
    bool processRequestStatementForm(const QVariantMap &post);
    bool decideRequest(RequestsRepository &repository, const RequestRecord &rec, const QVariantMap &post,
                       Transaction &transaction);

    // ---- Plan ----

    // plan/planpage.cpp
    bool maySeePlan() const;
    /// The right to the toolbar and to all-day interruptions.
    bool mayUsePlanToolbar() const;
    /// The right to plan and to delete plans. For this one the supervisor too needs an editor's status.
    bool mayEditPlan() const;
    void reportMissingPlanRight();
    DirectAnswer routePlan(HttpRequest &request);
    /// The body of the plan page, the grid as UTF-8 or else the refusal as markup.
    void setPlanPage();
    std::unique_ptr<PlanModel> refreshedPlanModel();
    Markup htmlPlanFilterForm();
    Markup htmlColorLegend(const QList<ColorInfo> &entries) const;

    // plan/plantools.cpp
    Markup htmlPlanToolbar();
    Markup htmlPlanEntranceForm(const Markup &shiftOptions) const;
    Markup htmlPlanEditTools() const;
    Markup htmlPlanEditModalQuestion(const QString &idSuffix, const QString &title, const Html &question) const;
    Markup htmlPlanEditForm() const;

    // plan/planeditform.cpp. The writes take the posted selection, and return the affected rows; 0 after a failure.
    bool processPlanEditForm(const QVariantMap &post);
    /// Says nothing for a negative count, which stands for a refusal that has been explained.
    void reportPlanWrite(int changedRows, const QString &success, const QString &failure);
    /// The posted days of the administrator's own people. Logs under the operation's name, also what it leaves out.
    PlanSelection selectedDays(const QString &days, const char *operation);
    /// Holds the selection's people until the transaction ends, and then leaves out those who do not exist, and the
    /// locked days. False when no day is left, and after a failure.
    bool holdWritableDays(PlanSelection &selection, const char *operation);
    /// A shift that the group lacks on a day, such as shift 0, is planned as a day off.
    int dbMakePlanFromShift(uint gid, quint8 shift, const QString &days);
    /// Deletes the days' manual interruption records too.
    int dbDeletePlan(const QString &days);

    // plan/planentranceform.cpp
    bool processPlanEntranceForm(const QVariantMap &post);
    /// Negative when it was refused and the reason has been queued.
    int dbMakeAllDayInter(uint gid, uint iid, quint8 shift, const QString &days);
    bool fundsAllow(uint iid, const AllDayWrite &write);
    int dbSaveAllDayInter(const AllDayWrite &write);

    // ---- Catering ----

    // catering/deadlines.cpp
    bool isHoliday(const QDate &day) const;
    bool supplierSkipsFreeDays(int supplierId) const;
    QDate computeWorkingToday(bool skipFreeDays) const;
    QDate computePseudoToday(int supplierId) const;
    QDate computeDeadlineDate(const QDate &mealDay, int daysAhead, bool skipFreeDays) const;
    bool canOrderFood(int supplierId, const QDate &mealDay, int daysAhead, const QTime &deadline) const;

    // catering/orderlimits.cpp
    void dbLoadOrderLimit();
    bool checkComboLimit(int mode, uint personUid, uint orderableId) const;
    bool dbCheckOrderableLimit(uint orderableId, uint personUid, uint quantity, int &remaining, uint &limit) const;

    // catering/orderstore.cpp
    int dbAddUpdateDeleteOrder(int orderableId, int quantity);
    QString dbGetFoodName(uint orderableId) const;
    QString dbGetSupplierName(uint orderableId, const QString &fallback) const;

    // catering/orderform.cpp
    bool processOrderForm(const QVariantMap &post);
    void saveAllOrdersFromForm(const QVariantMap &post);
    std::optional<Message> brokenOrderLimit(uint orderableId, uint quantity) const;
    void reportLateItem(const QList<uint> &saved, const QList<uint> &unsaved);
    void clearAllOrdersFromForm(const QVariantMap &post);

    // catering/selectform.cpp
    bool processSelectForm(const QVariantMap &post);
    bool mayChooseBranch(uint bid) const;
    void chooseBranch(uint bid);
    Markup htmlCateringSelectForm(int dayOffset);

    // catering/daymenu.cpp
    QVector<QPair<uint, QString>> dbGetUserBranches(uint personUid, const QDate &day) const;
    QVector<QVector<QVariant>> dbGetDayMenu(const QDate &day, uint bid, uint personUid) const;

    // catering/cateringpage.cpp
    DirectAnswer routeCatering(HttpRequest &request);
    int lastCateringDayOffset() const;
    Markup htmlCateringPage(int dayOffset);
    Markup htmlItemModals(const QVector<BranchMenu> &menus) const;
    Markup makeInfoButton(int orderableId) const;

signals:
    /// Tells the host that attendance data has changed. The token is the tenant's.
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

public slots:
    bool dbSetTerminal();

private slots:
    void deleteExpiredFiles();
    void rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);

private:
    // The request
    QUrl requestUrl;
    QString urlPrefix;   ///< goes before every link to a page: empty, or "/zir/<tenant>"
    QString requestPath; ///< the rest of the path, percent-encoded, without its leading slash
    QString schemaToken; ///< the tenant; empty without tenants
    QString browserLng;
    QString wantedLng; ///< differs from curLng when there is no such language
    /// The posted fields whose value held a "<" or ">", which the posted data no longer holds as typed.
    QSet<QString> bracketedFields;

    // Who asks, and about whom
    QString loginToken;
    LoginData loginData;
    LoginInfo curAdmin; ///< empty unless an administrator asks
    QStringList curAdminPeople;
    ComboModelPeople *peopleModel = nullptr; ///< null unless an administrator asks
    uint uid = 0;                            ///< the person in view
    QVariantMap personMap;
    QStringList months;      ///< "MM / yyyy", newest first
    bool monthsRead = false; ///< the list begins where the attendance does, and not where a failed read left it
    int curMonthIdx = -1;
    uint month = 0; ///< yyyyMM

    // The response
    quint16 statusCode = 200;
    QString statusText = "OK";
    bool keepsTitle = false; ///< a page of an error status is titled after it, unless the route says otherwise
    /// The status of a page that has no database to work with.
    static constexpr quint16 unavailable = 503;
    static constexpr char unavailablePhrase[] = "Service Unavailable";
    QMultiMap<QString, QVariant> rawHeaders;
    QMap<PagePart, Markup> pageData;
    QByteArray pageBody; ///< set by setPageBody, in place of the part Body; given away with the page
    QList<LinkData> menuLinks;

    // Kept for each login from one request to the next, as its LoginState
    QVector<Message> messages;
    uint groupId = 0;
    uint branchId = 0;
    uint peopleFilterBid = 0; ///< as the request found it; peopleModel has the current one
    int cateringDayOffset = 1;

    // Copies of table vars
    std::unique_ptr<TovikDbSettings> settings;
    QString globalEmail;
    uint attenPlusMonths = 0;
    bool groupsPlanEnabled = false;
    bool advancedOvertime = false;
    bool wtaEnabled = false;
    bool acardViewWta = false;
    int orderLimit = 0;

    // The card that is being printed
    QVariantList attenCardRows;
    QVariantMap attenCardValues;
    QList<QPair<QString, QString>> attenCardInters;

    // The worker's own
    const QString tplRoot = ":/tpl";
    const QString tplName = "sadaka";
    const QString terminalMac = "T:O:V:I:K:W:E:B";
    const QString defaultEmail;
    QString tenantPathName = "zir";
    bool mainDbMode = false; ///< the manager serves one attendance database, not tenants
    uint terminalId = 0;
    Translator translator;
    QString curLng;
    /// A file for download, which the sweeper removes once its expiry has passed.
    struct TemporaryFile
    {
        OwnedFile file;
        QString loginToken; ///< of the login that it was made for
        quint64 serial = 0; ///< in the order in which they were made
    };
    std::map<QString, TemporaryFile> tmpFiles;
    /// Unix seconds by file name: an hour after the file was made, or after its last download.
    QHash<QString, uint> tmpFileExpiry;
    quint64 tmpFilesMade = 0;
    QTimer expiredFilesTimer{this};
};
