/*
 * Builds, as plain data, the list of requests to try on the site; nothing is sent from here. The
 * small builders each return a group of Visit values, and allVisits() joins them in a fixed order.
 * Paths, field values and even field names hold names in braces, which stand for rows chosen by
 * the queries in the placeholder table. Each visit also carries what is expected of it: the table
 * it changes and a bit mask of the logins it is open to. Both default to nothing, so a visit that
 * leaves them out changes no table and is for the supervisor alone.
 */
#pragma once

#include <QVariantMap>
#include <QVector>

/// The logins besides the supervisor whose rights each visit is tried with, all with the employee in view: the
/// employee himself, an administrator of his who only reads, and one who edits but may not open the attendance.
enum Login : unsigned { Himself = 1, Reader = 2, NoAttendance = 4, Anyone = Himself | Reader | NoAttendance };

/// The page of a form that the router handles although no page posts it.
inline const QString noPage = "none";

/// One request as a page's link, script or form would make it. DemoSite::fill() replaces the placeholders.
struct Visit
{
    // May carry a query string as well as placeholders, as in "/tovik/login?r=/tovik/requests".
    QString path;
    QVariantMap fields = {};      ///< posted, if there are any
    // Null when no change of a table is expected, as for all of pageVisits().
    const char *writes = nullptr; ///< the table that the supervisor changes by it
    // A mask of Login bits: 5 is Himself | NoAttendance, and 0 leaves the supervisor alone.
    unsigned openTo = 0;          ///< the logins that may see its page and make its change, besides the supervisor
    // Empty means that the form stands on the page at the visit's own path.
    QString page = {};            ///< whose form posts it, when that is not its own path; noPage for none

    // The lookup is the const one, so a missing "formName" gives an empty text and adds no key;
    // trimmed() then drops the space left at the end. Names are not unique: the three visits with
    // "planEditForm" are all called "/tovik/plan planEditForm".
    QString name() const { return (path + ' ' + fields["formName"].toString()).trimmed(); }
};

/// What each placeholder stands for: a choice among the rows of the person @uid. A choice is a variable of its name for
/// those that come after it in this order, within one visit.
inline const QMap<QString, QString> placeholders{
    {"uid", "SELECT @uid"},
    {"gid", "SELECT gid FROM people WHERE uid = @uid"},
    {"bid", "SELECT bid FROM people WHERE uid = @uid"},
    {"day", "SELECT `date` FROM atten WHERE uid = @uid AND `lock` = 0 AND entry > 0"},
    {"entrance", "SELECT id FROM inters_data WHERE uid = @uid AND del = 0 AND `date` > @thisMonth"},
    {"webEntrance", "SELECT id FROM inters_data WHERE uid = @uid AND del = 0 AND `date` > @thisMonth AND tid = 3"},
    {"record", "SELECT id FROM atten_data WHERE uid = @uid AND del = 0 AND `from` > @thisMonth AND iid <> 5"},
    {"request", "SELECT rid FROM requests WHERE uid = @uid"},
    {"newRequest", "SELECT rid FROM requests WHERE uid = @uid AND status = 'N' AND type & 1"},
    {"newRequestShown",
     "SELECT CONCAT_WS('.', uid, iid, type, `from`, `to`, shift) FROM requests WHERE rid = @newRequest"},
    {"leave", "SELECT rid FROM requests WHERE uid = @uid AND status = 'A' AND `from` > UNIX_TIMESTAMP()"},
    {"leaveShown", "SELECT CONCAT_WS('.', uid, iid, type, `from`, `to`, shift) FROM requests WHERE rid = @leave"},
    {"leaveDay", "SELECT midnightFromTs(`from`) FROM atten_data WHERE uid = @uid AND man AND `from` > @thisMonth"},
    {"nextDay", "SELECT `date` FROM atten WHERE uid = @uid AND `date` > UNIX_TIMESTAMP() AND fond "
                "AND `date` NOT IN (SELECT midnightFromTs(`from`) FROM atten_data WHERE uid = @uid)"},
    {"nextDate",
     "SELECT DATE(FROM_UNIXTIME(`date`)) FROM atten WHERE uid = @uid AND `date` > UNIX_TIMESTAMP() AND fond"},
    {"openDay", "SELECT `date` FROM atten WHERE uid = @uid AND `lock` = 0 AND `date` >= @thisMonth "
                "AND `date` < UNIX_TIMESTAMP(FROM_UNIXTIME(@thisMonth) + INTERVAL 1 MONTH)"},
    // The page "/tovik/catering/5" shows the day five days ahead.
    {"meal", "SELECT orderableID FROM cat_orderables WHERE `date` = CURDATE() + INTERVAL 5 DAY AND bid IS NULL"},
    {"order", "SELECT orderableID FROM cat_orders JOIN cat_orderables USING (orderableID) "
              "WHERE uid = @uid AND `date` = CURDATE() + INTERVAL @orderDay DAY"},
    {"orderDay", "SELECT DATEDIFF(`date`, CURDATE()) FROM cat_orders JOIN cat_orderables USING (orderableID) "
                 "WHERE uid = @uid"},
};

// The visits that only open a page: they have no fields and name no table. Whoever adds a route
// here has to choose its mask with care, since it states both who gets in and who is kept out.
inline QVector<Visit> pageVisits()
{
    // 1 | 2 = 3, that is, Anyone without the NoAttendance bit.
    const unsigned attendance = Himself | Reader; // who may open the attendance
    // Paths stand here without the "/tovik" that the loop below puts before them, so "" becomes
    // the home page "/tovik". A mask of 0 marks the pages for adding, editing and deleting
    // records, which are the supervisor's only; the one for a note is open to attendance as well.
    // The pages "a" and "d" of a new request leave out Himself, as an employee doesn't decide on
    // his own request.
    const std::pair<const char *, unsigned> pages[] = {
        {"", Anyone},
        {"/login", Anyone},
        {"/logout", Anyone},
        {"/password", Anyone},
        {"/options", Anyone},
        {"/options?redir=tovik/requests", Anyone},
        {"/files/style.css", Anyone},
        {"/tmpf/card.pdf", Anyone},
        {"/attendance", attendance},
        {"/attendance/pdf", attendance},
        {"/attendance/write", attendance},
        {"/attendance/write/1", attendance},
        {"/attendance/write/check/{webEntrance}", attendance},
        {"/requests", Anyone},
        {"/requests/add", Himself | NoAttendance},
        {"/requests/{request}", Anyone},
        {"/requests/{newRequest}/edit", Himself | NoAttendance},
        {"/requests/{newRequest}/a", Reader | NoAttendance},
        {"/requests/{newRequest}/d", Reader | NoAttendance},
        {"/requests/{leave}/s", Anyone},
        {"/requests/inters/{uid}", Anyone},
        {"/requests/shifts/{nextDate}", Anyone},
        {"/requests/shifts/{nextDate}/{uid}", Anyone},
        {"/plan", Reader},
        {"/catering", Anyone},
        {"/catering/2", Anyone},
        {"/attendance/detail/{day}", attendance},
        {"/attendance/detail/{day}/add/ent", 0},
        {"/attendance/detail/{day}/add/ad", 0},
        {"/attendance/detail/{day}/add/adf", 0},
        {"/attendance/detail/{day}/add/note", attendance},
        {"/attendance/detail/{day}/edit/ent/{entrance}", 0},
        {"/attendance/detail/{day}/del/ent/{entrance}", 0},
        {"/attendance/detail/{day}/edit/ad/{record}", 0},
        {"/attendance/detail/{day}/del/ad/{record}", 0},
    };
    QVector<Visit> visits;
    // The page member is not given and stays empty, which suits a visit without a form.
    for (const auto &[path, openTo] : pages)
        visits.append({QString("/tovik") + path, {}, nullptr, openTo});
    return visits;
}

// The fields come by value, so the form's name is added to a copy and a caller can go on using its
// own map.
inline Visit formVisit(const QString &path, const char *formName, const char *writes, QVariantMap fields,
                       unsigned openTo = 0)
{
    // Replaces a "formName" that the caller may have put in already.
    fields.insert("formName", formName);
    // Leaves the page empty; a form that stands on another page than the one it posts to must have
    // it set afterwards, as the note in recordingVisits() does.
    return {path, fields, writes, openTo};
}

// The visits that change entrances, attendance records and the day's note, first from the day's
// detail and then from the employee's own writing page.
inline QVector<Visit> recordingVisits()
{
    // Posted as "img_data" by the check of a written entrance below. The two literals are joined
    // into one string.
    const char *photo = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA"
                        "60e6kgAAAABJRU5ErkJggg==";
    // The placeholder stays in the text, so the path, the "url" field and the "day" field of one
    // visit all speak of the same chosen day.
    const QString detail = "/tovik/attendance/detail/{day}";
    // Passes no mask on, so everything made by this helper is for the supervisor alone.
    const auto form = [&](const char *page, const char *formName, const char *writes, QVariantMap fields) {
        // Inserting a whole map overwrites equal keys: a "url", "day" or "uid" given by the caller
        // would be lost.
        fields.insert({{"url", detail}, {"day", "{day}"}, {"uid", "{uid}"}});
        return formVisit(detail + page, formName, writes, fields);
    };
    // The note's form, on a page of its own, leads back to the day by its address.
    Visit note = formVisit(detail, "addEmployeeNote", "atten",
                           {{"day", "{day}"}, {"uid", "{uid}"}, {"note", "Forgot my card"}}, Himself | Reader);
    // Needed because the form posts to the detail itself, not to the page it stands on.
    note.page = detail + "/add/note";
    // An id of 0 goes with adding, while editing and deleting name an existing row by "{entrance}"
    // or "{record}". The entries in bare braces fill the members in their declared order: path,
    // fields, table, mask, page. The one that deletes a web entrance has no fields and is thus not
    // posted, yet it changes a table.
    return {
        form("/add/ent", "entranceForm", "inters_data", {{"entId", 0}, {"iid", 1}, {"type", 1}, {"time", "07:30"}}),
        form("/edit/ent/{entrance}", "entranceForm", "inters_data",
             {{"entId", "{entrance}"}, {"iid", 4}, {"type", 0}, {"time", "15:10"}}),
        form("/del/ent/{entrance}", "deleteEntranceForm", "inters_data", {{"entId", "{entrance}"}}),
        form("/add/ad", "interForm", "atten_data",
             {{"adrId", 0}, {"iid", 4}, {"allDay", 0}, {"time1", "17:01"}, {"time2", "18:00"}}),
        form("/add/adf", "interForm", "atten_data", {{"adrId", 0}, {"iid", 3}, {"allDay", 1}, {"shift", "1_0"}}),
        form("/edit/ad/{record}", "interForm", "atten_data",
             {{"adrId", "{record}"}, {"iid", 5}, {"from", "{day}"}, {"durat", 3600}}),
        form("/del/ad/{record}", "deleteInterForm", "atten_data", {{"adrId", "{record}"}}),
        note,
        {"/tovik/attendance/write/check",
         {{"uid", "{uid}"},
          {"iid", 1},
          {"type", 1},
          {"latitude", 48.4},
          {"longitude", 17.6},
          {"location_error", ""},
          {"error_text", ""},
          {"img_data", photo}},
         "inters_data",
         Himself,
         "/tovik/attendance/write/1"},
        {"/tovik/attendance/write/del/{webEntrance}", {}, "inters_data", Himself},
        {"/tovik/attendance/write/1", {{"formName", "writeEntranceForm"}, {"type", 1}}, nullptr, Anyone, noPage},
    };
}

// The visits that file, edit and decide requests, with the list's filter as the last. Filing is
// open to Himself and decisions on new requests are not, so the two helpers take their masks
// differently.
inline QVector<Visit> requestVisits()
{
    // Here rid is the finished value, "0" for a new request or "{newRequest}" with its braces,
    // unlike in the helper below. The mask 1 | 4 = 5 keeps Reader out.
    const auto filing = [](const char *page, const char *rid, int iid, int segment) {
        // Sends the same full set of day and time fields whatever the segment is; only the path,
        // rid, iid and segment differ. For example, filing("add/half", "0", 3, 1) posts to
        // "/tovik/requests/add/half" with segment 1.
        return formVisit(QString("/tovik/requests/") + page, "requestForm", "requests",
                         {{"url", "/tovik/requests"},
                          {"rid", rid},
                          {"uid", "{uid}"},
                          {"aid", 0},
                          {"status", "N"},
                          {"type", 1},
                          {"iid", iid},
                          {"segment", segment},
                          {"reason", "Family matters"},
                          {"dateFrom", "{nextDate}"},
                          {"dateTo", "{nextDate}"},
                          {"day1", "{nextDate}"},
                          {"shift", "1_0"},
                          {"shiftHalf", 2},
                          {"day2", "{nextDate}"},
                          {"timeFrom", "08:00"},
                          {"timeTo", "10:00"}},
                         Himself | NoAttendance);
    };
    // Here rid is the bare name of a placeholder. That name with "Shown" after it must also be in
    // the placeholder table, as "newRequestShown" and "leaveShown" are.
    const auto decision = [](const QString &rid, const QString &status, const char *writes, unsigned openTo) {
        // Puts the braces on: "newRequest" gives "/tovik/requests/{newRequest}".
        const QString detail = "/tovik/requests/{" + rid + '}';
        // The status goes both into the path and into the fields, so the two can't disagree.
        return formVisit(detail + '/' + status, "requestStatForm", writes,
                         {{"url", detail},
                          {"rid", '{' + rid + '}'},
                          {"shown", '{' + rid + "Shown}"},
                          {"aid", 1},
                          {"status", status},
                          {"statement", "As agreed"},
                          {"emails", "team@example.com"}},
                         openTo);
    };
    // Of the decisions, "A" and "S" are expected to change atten_data, but "D" only the request
    // itself. The filter changes nothing and so names no table.
    return {
        filing("add", "0", 3, 0),
        filing("add/half", "0", 3, 1),
        filing("add/span", "0", 4, 2),
        filing("{newRequest}/edit", "{newRequest}", 6, 0),
        decision("newRequest", "A", "atten_data", Reader | NoAttendance),
        decision("newRequest", "D", "requests", Reader | NoAttendance),
        decision("leave", "S", "atten_data", Anyone),
        formVisit("/tovik/requests", "requestsFilter", nullptr, {{"rUid", "{uid}"}, {"status", "-"}}),
    };
}

// The visits to the plan: one switches month and group, the others change days. None passes a
// mask, though Reader may open the page itself.
inline QVector<Visit> planVisits()
{
    const auto form = [](const char *formName, const char *writes, const char *day, QVariantMap fields) {
        // arg() replaces only %1 and leaves "{uid}" for later. With "{nextDay}" the text becomes
        // {"u{uid}":["{nextDay}"]}, so for the person 7 its key ends up as "u7".
        fields.insert({{"gid", 4}, {"shift", 2}, {"days", QString(R"({"u{uid}":["%1"]})").arg(day)}});
        return formVisit("/tovik/plan", formName, writes, fields);
    };
    // The first three changes need different days: "{nextDay}" is picked among days without a
    // record in atten_data, so that one can be planned, while "delete" needs "{leaveDay}", which
    // has one.
    return {
        {"/tovik/plan", {{"monthIdx", 1}, {"groupId", "{gid}"}}},
        form("planEditForm", "plan", "{nextDay}", {{"mode", "shift"}}),
        form("planEditForm", "plan", "{nextDay}", {{"mode", "free"}}),
        form("planEditForm", "atten_data", "{leaveDay}", {{"mode", "delete"}}),
        form("planEntranceForm", "atten_data", "{nextDay}", {{"iid", 8}}),
    };
}

/// Every route and every form of the site.
inline QVector<Visit> allVisits()
{
    // In the two order forms the field's name is itself a placeholder, the id of the meal. The 5
    // in the first path has to match the five days in the query for "{meal}", while the second
    // takes its day from an existing order. Its mask 2 | 4 = 6 leaves out Himself.
    const QVector<Visit> others{
        {"/tovik/login?r=/tovik/requests", {{"wasLogin", "ok"}, {"loginID", "1001"}, {"loginPwd", "secret"}}},
        {"/tovik/password",
         {{"changePass", "ok"}, {"oldPass", "secret"}, {"newPass", "other"}, {"newPass2", "other"}},
         "admins",
         Anyone},
        formVisit("/tovik/options", "optionsForm", "admins",
                  {{"url", "/tovik"}, {"applyOpt", ""}, {"lng", "DE"}, {"cbOptSec", "on"}}, Anyone),
        {"/tovik/attendance/read", {{"personUid", "{uid}"}, {"monthIdx", 2}}},
        formVisit("/tovik/catering/1", "selectForm", nullptr, {{"personUid", "{uid}"}, {"branchId", "{bid}"}}),
        formVisit("/tovik/catering/5", "orderForm", "cat_orders",
                  {{"action", "save"}, {"personUid", "{uid}"}, {"orderLimit", 1}, {"{meal}", 1}}, Anyone),
        formVisit("/tovik/catering/{orderDay}", "orderForm", "cat_orders",
                  {{"action", "delete"}, {"personUid", "{uid}"}, {"{order}", 1}}, Reader | NoAttendance),
    };
    // Builds the whole list anew at each call and keeps the order of the groups, so a visit that
    // relies on rows left by others depends on this line.
    return pageVisits() + recordingVisits() + requestVisits() + planVisits() + others;
}
