-- The attendance database, as far as Tovik Web reads and writes it.
-- Load it into an empty database:  mariadb DBNAME < schema.sql  (MariaDB or MySQL 5.7)
--
-- Unless a comment says otherwise, a moment is a Unix time, a day is the Unix time of its local
-- midnight, a month is year * 100 + month, and durations and times of day are seconds.
-- The database server must run in the same time zone as the web server.

SET NAMES utf8mb4;

-- The local midnight of the day that contains a moment.
CREATE FUNCTION midnightFromTs(ts BIGINT) RETURNS BIGINT
    DETERMINISTIC NO SQL SQL SECURITY INVOKER
    RETURN UNIX_TIMESTAMP(DATE(FROM_UNIXTIME(ts)));

-- The local month that contains a moment.
CREATE FUNCTION monthFromTimestamp(ts BIGINT) RETURNS INT
    DETERMINISTIC NO SQL SQL SECURITY INVOKER
    RETURN EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(ts));

-- Settings, shared by all programs of the attendance system.
CREATE TABLE vars (
    name  VARCHAR(190) NOT NULL,
    value TEXT,
    PRIMARY KEY (name)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Working time
-- ------------------------------------------------------------------------------------------------

-- A region has its own public holidays.
CREATE TABLE regions (
    rid  INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name VARCHAR(255) DEFAULT '',
    PRIMARY KEY (rid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE holidays (
    hid       INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `date`    INT UNSIGNED NOT NULL DEFAULT 0,
    name      VARCHAR(255) DEFAULT '',
    localName VARCHAR(255),
    freeDay   BOOL DEFAULT 1,
    country   VARCHAR(8),
    rid       INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (hid),
    UNIQUE KEY oncePerCountry (`date`, country, rid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Headings under which groups and branches are listed.
CREATE TABLE mastergroups (
    mgId INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name VARCHAR(255) DEFAULT '',
    PRIMARY KEY (mgId)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Work-time groups: the rules by which their members' days are evaluated.
CREATE TABLE `groups` (
    gid                 INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name                VARCHAR(255) DEFAULT '',
    parent              INT UNSIGNED NOT NULL DEFAULT 0,      -- master group, 0 for none
    rid                 INT UNSIGNED NOT NULL DEFAULT 0,      -- region whose holidays apply
    type                TINYINT UNSIGNED NOT NULL DEFAULT 0,  -- not 0: shifts vary by weekday
    shifts              TINYINT UNSIGNED NOT NULL DEFAULT 1,  -- number of shifts
    days                TINYINT UNSIGNED NOT NULL DEFAULT 96, -- days off, bit 0 is Monday
    refFund             BOOL NOT NULL DEFAULT 0,              -- a reference day fund applies
    refFundValue        INT NOT NULL DEFAULT 0,
    refFundAllDay       BOOL NOT NULL DEFAULT 0,              -- all-day absences last that long
    holiday             BOOL NOT NULL DEFAULT 0,              -- holidays count into the fund
    HAWD                BOOL NOT NULL DEFAULT 0,              -- holidays are working days
    hwFund              BOOL NOT NULL DEFAULT 0,
    holidayBonus        BOOL NOT NULL DEFAULT 0,
    noHolidays          BOOL NOT NULL DEFAULT 0,
    -- The rest is loaded with the group, but only the attendance calculation acts on it.
    flexi               BOOL NOT NULL DEFAULT 0,
    lunch               BOOL NOT NULL DEFAULT 0,
    lunch_val           INT UNSIGNED NOT NULL DEFAULT 0,
    lunch_len           INT UNSIGNED NOT NULL DEFAULT 0,
    lunch2              BOOL NOT NULL DEFAULT 0,
    lunch2_val          INT UNSIGNED NOT NULL DEFAULT 0,
    fixedLunch          BOOL NOT NULL DEFAULT 0,
    lunchBegin          INT UNSIGNED NOT NULL DEFAULT 0,
    lunchEnd            INT UNSIGNED NOT NULL DEFAULT 0,
    break2              SMALLINT UNSIGNED NOT NULL DEFAULT 0,
    breakLimit          BOOL NOT NULL DEFAULT 0,
    vouchers            TINYINT UNSIGNED NOT NULL DEFAULT 0,
    voucher_val         INT UNSIGNED NOT NULL DEFAULT 0,
    vouchers2           TINYINT UNSIGNED NOT NULL DEFAULT 0,
    voucher2_val        INT UNSIGNED NOT NULL DEFAULT 0,
    freeday_meal        BOOL NOT NULL DEFAULT 0,
    week                TINYINT UNSIGNED NOT NULL DEFAULT 0,
    month               TINYINT UNSIGNED NOT NULL DEFAULT 0,
    quarter             TINYINT UNSIGNED NOT NULL DEFAULT 0,
    annulYearly         TINYINT UNSIGNED NOT NULL DEFAULT 0,
    annulDaily          BOOL NOT NULL DEFAULT 0,
    annual              TINYINT UNSIGNED NOT NULL DEFAULT 0,
    annual_rest         TINYINT UNSIGNED NOT NULL DEFAULT 0,
    holiday_over        BOOL NOT NULL DEFAULT 0,
    holidayIncrease     BOOL NOT NULL DEFAULT 0,
    night               TINYINT UNSIGNED NOT NULL DEFAULT 0,
    night1              BOOL NOT NULL DEFAULT 0,
    night_begin         INT UNSIGNED NOT NULL DEFAULT 0,
    night_end           INT UNSIGNED NOT NULL DEFAULT 0,
    nightBreak          BOOL NOT NULL DEFAULT 0,
    wtnd                BOOL NOT NULL DEFAULT 0,
    round_entry         INT UNSIGNED NOT NULL DEFAULT 0,
    round_leave         INT UNSIGNED NOT NULL DEFAULT 0,
    round_work          INT UNSIGNED NOT NULL DEFAULT 0,
    adjust_entry        INT NOT NULL DEFAULT 0,
    adjust_leave        INT NOT NULL DEFAULT 0,
    entrancePenalty     INT UNSIGNED NOT NULL DEFAULT 0,
    checkLess           INT NOT NULL DEFAULT 0,
    checkGreat          INT NOT NULL DEFAULT 0,
    checkUnrecog        INT NOT NULL DEFAULT 0,
    disOverLess         INT NOT NULL DEFAULT 0,
    disOverLessType     TINYINT UNSIGNED NOT NULL DEFAULT 0,
    disOverLessInterval SMALLINT NOT NULL DEFAULT 0,
    disOverLessRest     SMALLINT NOT NULL DEFAULT 0,
    disOverGreat        INT NOT NULL DEFAULT 0,
    autoCalc            BOOL NOT NULL DEFAULT 0,
    DVOW                BOOL NOT NULL DEFAULT 0,
    worked              BOOL NOT NULL DEFAULT 0,
    irregularTime       BOOL NOT NULL DEFAULT 0,
    bonus               BOOL NOT NULL DEFAULT 0,
    bonusBegin          INT UNSIGNED NOT NULL DEFAULT 0,
    bonusEnd            INT UNSIGNED NOT NULL DEFAULT 0,
    bonusBreak          TINYINT UNSIGNED NOT NULL DEFAULT 0,
    wta                 BOOL NOT NULL DEFAULT 0,
    wta_limit           INT NOT NULL DEFAULT 0,
    wta_limitAct        TINYINT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (gid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The shifts of a group. A leave time below its entry time lies on the next day.
CREATE TABLE shifts (
    sid                 INT UNSIGNED NOT NULL AUTO_INCREMENT,
    gid                 INT UNSIGNED NOT NULL DEFAULT 0,
    shift               TINYINT UNSIGNED NOT NULL DEFAULT 1,
    dow                 TINYINT UNSIGNED NOT NULL DEFAULT 0, -- 1 Monday to 7 Sunday, 0 every day
    fond                INT UNSIGNED NOT NULL DEFAULT 0,     -- day fund: the time to be worked
    flexi_entry         INT UNSIGNED NOT NULL DEFAULT 0,
    fixed_entry         INT UNSIGNED NOT NULL DEFAULT 0,
    fixed_leave         INT UNSIGNED NOT NULL DEFAULT 0,
    flexi_leave         INT UNSIGNED NOT NULL DEFAULT 0,
    break_len           INT UNSIGNED NOT NULL DEFAULT 0,
    break_begin         INT UNSIGNED NOT NULL DEFAULT 0,
    break_end           INT UNSIGNED NOT NULL DEFAULT 0,
    break_auto          INT UNSIGNED NOT NULL DEFAULT 0,
    calculate_meal_unit BOOL NOT NULL DEFAULT 0,
    PRIMARY KEY (sid),
    KEY byGroup (gid, dow, shift)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Interruption types: work, lunch, leave, doctor and so on. Ids from 1000 up are reserved.
CREATE TABLE inters (
    iid               SMALLINT UNSIGNED NOT NULL AUTO_INCREMENT,
    name              VARCHAR(255) DEFAULT '',
    shortcut          VARCHAR(64) DEFAULT '',
    color             VARCHAR(64) DEFAULT '',
    weight            INT NOT NULL DEFAULT 0,               -- order on a terminal
    -- 0 when the type cannot be requested, else the largest `type` of its requests
    request           SMALLINT UNSIGNED NOT NULL DEFAULT 0,
    -- length of a whole day: 0 the reference fund, 1 the fixed window, 2 the day fund
    durat             TINYINT UNSIGNED NOT NULL DEFAULT 0,
    weekend           BOOL NOT NULL DEFAULT 0,              -- also taken on days off
    saldo             BOOL NOT NULL DEFAULT 0,              -- counts into the saldo
    -- The rest is loaded with the type, but only the attendance calculation acts on it.
    work              BOOL NOT NULL DEFAULT 0,
    aliasWork         BOOL NOT NULL DEFAULT 0,
    lunch             BOOL NOT NULL DEFAULT 0,
    `next`            BOOL NOT NULL DEFAULT 0,
    nextBreak         SMALLINT UNSIGNED NOT NULL DEFAULT 0,
    flexi             BOOL NOT NULL DEFAULT 0,
    noFlexi           BOOL NOT NULL DEFAULT 0,
    autoentry         TINYINT UNSIGNED NOT NULL DEFAULT 0,
    autoentry_val     INT UNSIGNED NOT NULL DEFAULT 0,
    autoleave         TINYINT UNSIGNED NOT NULL DEFAULT 0,
    autoleave_val     INT UNSIGNED NOT NULL DEFAULT 0,
    ignor             BOOL NOT NULL DEFAULT 0,
    vouchers          BOOL NOT NULL DEFAULT 0,
    ignore_shift_meal BOOL NOT NULL DEFAULT 0,
    `round`           INT UNSIGNED NOT NULL DEFAULT 0,
    checkDelay        INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (iid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- People and their administrators
-- ------------------------------------------------------------------------------------------------

CREATE TABLE people (
    uid       INT UNSIGNED NOT NULL AUTO_INCREMENT,
    pid       INT UNSIGNED NOT NULL DEFAULT 0,     -- personal number, the employee's login
    status    TINYINT UNSIGNED NOT NULL DEFAULT 1, -- 1 active
    title     VARCHAR(64),
    name      VARCHAR(255) DEFAULT '',
    surname   VARCHAR(255) DEFAULT '',
    title2    VARCHAR(64),                         -- title after the name
    email     VARCHAR(255),
    authstr   VARCHAR(64),                         -- PASSWORD() digest
    lng       VARCHAR(8),                          -- SK, EN or DE
    type      TINYINT UNSIGNED NOT NULL DEFAULT 0, -- kind of employment
    `begin`   INT UNSIGNED DEFAULT 0,              -- employment; an open one has no end
    `end`     INT UNSIGNED,
    rsBegin   INT UNSIGNED,                        -- period out of registration, such as
    rsEnd     INT UNSIGNED,                        -- parental leave
    rsText    VARCHAR(255),
    gid       INT UNSIGNED NOT NULL DEFAULT 0,     -- work-time group
    bid       INT UNSIGNED NOT NULL DEFAULT 0,     -- home branch
    did       INT UNSIGNED NOT NULL DEFAULT 0,     -- department
    card      VARCHAR(64) DEFAULT '',
    admin     TINYINT UNSIGNED NOT NULL DEFAULT 0,
    access    BOOL NOT NULL DEFAULT 0,
    lct       INT UNSIGNED NOT NULL DEFAULT 0,
    present   TINYINT UNSIGNED NOT NULL DEFAULT 0,
    presentID INT UNSIGNED,                        -- the entrance that last changed `present`
    wta       INT NOT NULL DEFAULT 0,              -- balance of the working-time account
    lastCalc  INT UNSIGNED NOT NULL DEFAULT 0,     -- the day up to which attendance is calculated
    PRIMARY KEY (uid),
    KEY byPersonalNumber (pid),
    KEY byGroup (gid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Changes of a person's group, each from a month on. Used with the setting groupsPlanEnabled.
CREATE TABLE groups_plan (
    uid   INT UNSIGNED NOT NULL DEFAULT 0,
    since INT UNSIGNED NOT NULL DEFAULT 0,
    gid   INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (uid, since)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The same, spelled out month by month.
CREATE TABLE groups_month (
    uid   INT UNSIGNED NOT NULL DEFAULT 0,
    month INT UNSIGNED NOT NULL DEFAULT 0,
    gid   INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (uid, month)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The administrator with aid 1 is the supervisor, and so is the login "system".
CREATE TABLE admins (
    aid    INT UNSIGNED NOT NULL AUTO_INCREMENT,
    login  VARCHAR(190) NOT NULL DEFAULT '',
    pass   VARCHAR(64),                         -- PASSWORD() digest
    name   VARCHAR(255),
    mail   VARCHAR(255),
    lng    VARCHAR(8),                          -- SK, EN or DE
    status TINYINT UNSIGNED NOT NULL DEFAULT 1, -- 0 inactive, 1 may read, 2 may edit
    perms  INT UNSIGNED NOT NULL DEFAULT 0,     -- bits: 1 present people, 2 attendance and plan
    PRIMARY KEY (aid),
    KEY byLogin (login)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The people an administrator manages.
CREATE TABLE admins_people (
    aid     INT UNSIGNED NOT NULL DEFAULT 0,
    uid     INT UNSIGNED NOT NULL DEFAULT 0,
    request BOOL NOT NULL DEFAULT 0, -- he also decides the person's requests
    PRIMARY KEY (aid, uid),
    KEY byPerson (uid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE branches (
    bid         INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name        VARCHAR(255) DEFAULT '',
    mgid        INT UNSIGNED NOT NULL DEFAULT 0, -- master group, 0 for none
    onlyRequest BOOL NOT NULL DEFAULT 0,         -- what can be requested must be requested
    PRIMARY KEY (bid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The branches of a person, each from a moment on.
CREATE TABLE brape (
    uid   INT UNSIGNED NOT NULL DEFAULT 0,
    bid   INT UNSIGNED NOT NULL DEFAULT 0,
    since INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (uid, bid, since),
    KEY byBranch (bid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The branches of an administrator.
CREATE TABLE bradm (
    aid INT UNSIGNED NOT NULL DEFAULT 0,
    bid INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (aid, bid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Terminals and attendance
-- ------------------------------------------------------------------------------------------------

-- Recording devices. Tovik Web is one of them and keeps its own row alive.
CREATE TABLE term (
    tid    INT UNSIGNED NOT NULL AUTO_INCREMENT,
    mac    VARCHAR(32),
    name   VARCHAR(255) DEFAULT '',
    type   VARCHAR(32) DEFAULT '',
    ip     VARCHAR(45) DEFAULT '',
    status TINYINT UNSIGNED NOT NULL DEFAULT 1,
    online INT UNSIGNED NOT NULL DEFAULT 0, -- the last heartbeat
    PRIMARY KEY (tid),
    UNIQUE KEY oncePerMac (mac)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Who may record on a terminal.
CREATE TABLE people_term (
    tid INT UNSIGNED NOT NULL DEFAULT 0,
    uid INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (tid, uid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The interruption types that a terminal offers.
CREATE TABLE inters_term (
    tid INT UNSIGNED NOT NULL DEFAULT 0,
    iid INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (tid, iid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Entrances: arrivals and departures as they were recorded. There is no unique key besides the id,
-- so that no passage replaces another and every deleted one stays on record.
CREATE TABLE inters_data (
    id          INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid         INT UNSIGNED NOT NULL DEFAULT 0,
    iid         INT UNSIGNED NOT NULL DEFAULT 0,
    type        TINYINT UNSIGNED NOT NULL DEFAULT 0, -- 1 arrival, 0 departure
    `date`      INT UNSIGNED NOT NULL DEFAULT 0,     -- the moment of the passage
    created     INT UNSIGNED NOT NULL DEFAULT 0,
    description VARCHAR(255),
    tid         INT UNSIGNED NOT NULL DEFAULT 0,     -- terminal, 0 when entered by hand
    aid         INT UNSIGNED NOT NULL DEFAULT 0,     -- administrator who entered or deleted it
    del         BOOL NOT NULL DEFAULT 0,
    latitude    DOUBLE,
    longitude   DOUBLE,
    photo       BLOB,
    PRIMARY KEY (id),
    KEY byPerson (uid, `date`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Interruption records: spans of time under one type, calculated or entered by hand.
CREATE TABLE atten_data (
    id       INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid      INT UNSIGNED NOT NULL DEFAULT 0,
    iid      INT UNSIGNED NOT NULL DEFAULT 0, -- from 1000 up a pseudo interruption
    `from`   INT UNSIGNED NOT NULL DEFAULT 0,
    duration INT NOT NULL DEFAULT 0,
    man      BOOL NOT NULL DEFAULT 0,         -- entered by hand
    del      BOOL NOT NULL DEFAULT 0,
    `lock`   TINYINT UNSIGNED NOT NULL DEFAULT 0,
    request  INT UNSIGNED,                    -- the request whose approval wrote it
    rounded  INT NOT NULL DEFAULT 0,
    flags    INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (id),
    UNIQUE KEY oncePerStart (uid, `from`, del),
    KEY byRequest (request)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- A person's day as the attendance calculation evaluated it.
CREATE TABLE atten (
    id           INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid          INT UNSIGNED NOT NULL DEFAULT 0,
    `date`       INT UNSIGNED NOT NULL DEFAULT 0,
    month        INT UNSIGNED NOT NULL DEFAULT 0,
    dom          TINYINT UNSIGNED NOT NULL DEFAULT 0, -- day of the month
    dow          TINYINT UNSIGNED NOT NULL DEFAULT 0, -- 1 Monday to 7 Sunday
    hid          INT UNSIGNED NOT NULL DEFAULT 0,     -- public holiday, 0 for none
    freeDay      BOOL NOT NULL DEFAULT 0,
    shift        TINYINT UNSIGNED NOT NULL DEFAULT 0,
    fond         INT NOT NULL DEFAULT 0,              -- day fund: the time to be worked
    entry        INT,                                 -- first arrival
    `leave`      INT,                                 -- last departure, may exceed 24 hours
    total        INT DEFAULT 0,
    work         INT DEFAULT 0,
    night        INT DEFAULT 0,
    lunch        INT DEFAULT 0,
    bonus        INT DEFAULT 0,                       -- time with a surcharge
    vouchers     SMALLINT NOT NULL DEFAULT 0,         -- number of meal vouchers
    diff         INT DEFAULT 0,                       -- against the day fund
    saldo        INT DEFAULT 0,                       -- running sum of the differences
    saldo_p      INT DEFAULT 0,                       -- overtime paid out
    saldo_c      INT DEFAULT 0,                       -- overtime cancelled
    wta          INT DEFAULT 0,                       -- moved to the working-time account
    acWta        INT NOT NULL DEFAULT 0,              -- deducted from it besides
    manOvertime  TINYINT UNSIGNED NOT NULL DEFAULT 0, -- by hand: 1 saldo, 2 paid, 4 cancelled, 8 wta
    readBegin    INT NOT NULL DEFAULT 0,              -- standby, and the time worked in it
    readEnd      INT NOT NULL DEFAULT 0,
    wore         INT NOT NULL DEFAULT 0,
    inters       VARCHAR(255) DEFAULT '',             -- such as "[D = 01:30] [L = 00:30]"
    note         VARCHAR(255),
    employeeNote VARCHAR(1000),
    -- -1 to be calculated, 0 unfinished, 1 fine; bits: 2 check it, 32 and 64 outside the sums
    ok           SMALLINT NOT NULL DEFAULT 1,
    flags        INT UNSIGNED NOT NULL DEFAULT 0,     -- bits: 1 planned shift, 64 warning
    man          BOOL NOT NULL DEFAULT 0,             -- edited by hand
    checked      BOOL NOT NULL DEFAULT 0,
    -- 0 open, 1 finalised, 2 confirmed, 3 locked, 100 blocked by a later closed month
    `lock`       TINYINT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (id),
    UNIQUE KEY oncePerDay (uid, `date`),
    KEY byDate (`date`),
    KEY byMonth (month, uid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The sums of a person's month, written by the attendance calculation.
CREATE TABLE atten_month (
    id           INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid          INT UNSIGNED NOT NULL DEFAULT 0,
    month        INT UNSIGNED NOT NULL DEFAULT 0,
    gid          INT UNSIGNED NOT NULL DEFAULT 0,
    status       TINYINT UNSIGNED NOT NULL DEFAULT 0, -- the month's lock, as `lock` of a day
    -- Counts
    days         INT DEFAULT 0,
    oks          INT DEFAULT 0,
    checks       INT DEFAULT 0,
    workDays     INT DEFAULT 0,
    holidays     INT DEFAULT 0,
    ref_workDays INT DEFAULT 0,
    ref_holidays INT DEFAULT 0,
    vouchers     INT DEFAULT 0,
    -- Funds of the month and of a week, and the same by the group's reference day fund
    fond         INT DEFAULT 0,
    wFond        INT DEFAULT 0,
    refFund      INT DEFAULT 0,
    ref_fond     INT DEFAULT 0,
    ref_wFond    INT DEFAULT 0,
    holidayFond  INT DEFAULT 0,
    -- Time worked: in all, on working days, Saturdays, Sundays, holidays and at night
    work         INT DEFAULT 0,
    workDaysVal  INT DEFAULT 0,
    day6sum      INT DEFAULT 0,
    day7sum      INT DEFAULT 0,
    holidaySum   INT DEFAULT 0,
    night        INT DEFAULT 0,
    `break`      INT DEFAULT 0,
    bonus        INT DEFAULT 0,
    readiness    INT DEFAULT 0, -- standby, and the time worked in it
    readWorked   INT DEFAULT 0,
    saldo        INT DEFAULT 0, -- carried into the next month
    curSaldo     INT DEFAULT 0, -- as of yesterday
    planSaldo    INT DEFAULT 0, -- fund minus reference fund
    totalSaldo   INT DEFAULT 0, -- for reports and exports
    saldo_p      INT DEFAULT 0,
    saldo_c      INT DEFAULT 0,
    wta          INT DEFAULT 0, -- working-time account: wtaPlus minus wtaMinus
    wtaPlus      INT DEFAULT 0,
    wtaMinus     INT DEFAULT 0,
    wtaTotal     INT DEFAULT 0, -- its balance at the end of the month
    acv          TEXT,
    PRIMARY KEY (id),
    UNIQUE KEY oncePerMonth (uid, month)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Funds
-- ------------------------------------------------------------------------------------------------

-- A fund is a balance per person that one interruption type draws on or adds to.
CREATE TABLE funds (
    fid         INT UNSIGNED NOT NULL AUTO_INCREMENT,
    iid         SMALLINT UNSIGNED NOT NULL DEFAULT 0,
    -- 0 seconds and 1 hours are stored as seconds, 2 days as hundredths of a day
    unit        TINYINT UNSIGNED NOT NULL DEFAULT 0,
    type        TINYINT UNSIGNED NOT NULL DEFAULT 0, -- 0 the time is drawn, else it is credited
    annulYearly BOOL NOT NULL DEFAULT 0,
    info        BOOL NOT NULL DEFAULT 0,             -- shown in forms and on the plan
    noNegative  BOOL NOT NULL DEFAULT 0,
    PRIMARY KEY (fid),
    UNIQUE KEY oncePerType (iid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE funds_move (
    fmid   INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid    INT UNSIGNED NOT NULL DEFAULT 0,
    fid    INT UNSIGNED NOT NULL DEFAULT 0,
    day    INT UNSIGNED NOT NULL DEFAULT 0,
    type   TINYINT UNSIGNED NOT NULL DEFAULT 0, -- 0 from the day's records, 1 entered, 2 annulment
    value  INT NOT NULL DEFAULT 0,
    locked TINYINT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (fmid),
    UNIQUE KEY oncePerDay (uid, fid, day, type)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The balance at the end of a month. It holds for the following months that have no row.
CREATE TABLE funds_status (
    id    INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid   INT UNSIGNED NOT NULL DEFAULT 0,
    fid   INT UNSIGNED NOT NULL DEFAULT 0,
    month INT UNSIGNED NOT NULL DEFAULT 0,
    value INT NOT NULL DEFAULT 0,
    PRIMARY KEY (id),
    UNIQUE KEY oncePerMonth (uid, fid, month)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Requests and mail
-- ------------------------------------------------------------------------------------------------

CREATE TABLE requests (
    rid       INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid       INT UNSIGNED NOT NULL DEFAULT 0,
    iid       INT UNSIGNED NOT NULL DEFAULT 0,
    -- segment * 16 + kind. Segment: 0 whole days, 1 half of a shift, 2 time span.
    -- Kind: 1 interruption, 2 information.
    type      INT NOT NULL DEFAULT 1,
    status    CHAR(1) NOT NULL DEFAULT 'N',         -- New, Approved, D rejected, S cancelled
    `from`    INT UNSIGNED NOT NULL DEFAULT 0,
    `to`      INT UNSIGNED NOT NULL DEFAULT 0,      -- whole days end a second before midnight
    shift     SMALLINT UNSIGNED NOT NULL DEFAULT 0, -- shift number, plus 0x8000 for its second half
    reason    TEXT,
    created   INT UNSIGNED,
    aid       INT UNSIGNED,                         -- who closed it, why and when
    statement TEXT,
    doneTime  INT UNSIGNED,
    PRIMARY KEY (rid),
    KEY byStatus (status),
    KEY byPerson (uid, status)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Outgoing mail, one row per recipient. Another program delivers it.
CREATE TABLE emails (
    mid     INT UNSIGNED NOT NULL AUTO_INCREMENT,
    type    CHAR(1),                              -- R for a request
    status  VARCHAR(32) NOT NULL DEFAULT 'Q',     -- Q while it waits for delivery
    `from`  VARCHAR(255) DEFAULT '',
    `to`    VARCHAR(255) DEFAULT '',
    subject VARCHAR(255) DEFAULT '',
    body    MEDIUMTEXT,
    data    MEDIUMBLOB,                           -- attachments, as JSON
    created INT UNSIGNED NOT NULL DEFAULT 0,
    aid     INT UNSIGNED DEFAULT 0,               -- administrator who caused it
    uid     INT UNSIGNED,                         -- person whom it concerns
    sent    SMALLINT UNSIGNED DEFAULT 0,          -- these three belong to the delivery program
    done    INT UNSIGNED,
    apiID   VARCHAR(255),
    PRIMARY KEY (mid),
    KEY byStatus (status)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Work plan
-- ------------------------------------------------------------------------------------------------

-- A person's planned day. A leave time on the next day is either below its entry time or above
-- 24 hours; both forms occur.
CREATE TABLE plan (
    id          INT UNSIGNED NOT NULL AUTO_INCREMENT,
    uid         INT UNSIGNED NOT NULL DEFAULT 0,
    day         INT UNSIGNED NOT NULL DEFAULT 0,
    shift       TINYINT UNSIGNED NOT NULL DEFAULT 0,
    fond        INT UNSIGNED NOT NULL DEFAULT 0, -- 0 is a planned day off
    flexi_entry INT UNSIGNED NOT NULL DEFAULT 0,
    fixed_entry INT UNSIGNED NOT NULL DEFAULT 0,
    fixed_leave INT UNSIGNED NOT NULL DEFAULT 0,
    flexi_leave INT UNSIGNED NOT NULL DEFAULT 0,
    break_len   INT UNSIGNED NOT NULL DEFAULT 0,
    break_auto  INT UNSIGNED NOT NULL DEFAULT 0,
    secid       INT UNSIGNED,                    -- section in which the person works that day
    cycitid     INT UNSIGNED NOT NULL DEFAULT 0,
    locked      TINYINT UNSIGNED NOT NULL DEFAULT 0,
    del         BOOL NOT NULL DEFAULT 0,
    PRIMARY KEY (id),
    UNIQUE KEY oncePerDay (uid, day)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Workplaces within a branch.
CREATE TABLE sections (
    secid INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name  VARCHAR(255) DEFAULT '',
    color VARCHAR(64) DEFAULT '',
    PRIMARY KEY (secid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The attributes (qualifications) that a person holds.
CREATE TABLE people_attr (
    uid        INT UNSIGNED NOT NULL DEFAULT 0,
    attrid     INT UNSIGNED NOT NULL DEFAULT 0,
    expiration INT UNSIGNED, -- NULL for never
    PRIMARY KEY (uid, attrid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- In a branch, an attribute admits its holder to a section.
CREATE TABLE bas (
    bid    INT UNSIGNED NOT NULL DEFAULT 0,
    attrid INT UNSIGNED NOT NULL DEFAULT 0,
    secid  INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (bid, attrid, secid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- ------------------------------------------------------------------------------------------------
-- Catering
-- ------------------------------------------------------------------------------------------------

CREATE TABLE cat_suppliers (
    supplierID INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name       VARCHAR(255) DEFAULT '',
    shortcut   VARCHAR(64) DEFAULT '',
    daysto     INT NOT NULL DEFAULT 0, -- orders close this many days before the meal
    deadline   TIME,                   -- at this time of day
    PRIMARY KEY (supplierID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- Food types, such as soup or main dish.
CREATE TABLE cat_types (
    typeID      INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name        VARCHAR(255) DEFAULT '',
    informative BOOL NOT NULL DEFAULT 0,
    PRIMARY KEY (typeID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The times of day at which meals are served.
CREATE TABLE cat_segments (
    segmentID  INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name       VARCHAR(255) DEFAULT '',
    `start`    TIME DEFAULT '00:00:00',
    `stop`     TIME DEFAULT '00:00:00',
    `position` INT NOT NULL DEFAULT 0,
    PRIMARY KEY (segmentID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE cat_foods (
    foodID      INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name        VARCHAR(255) DEFAULT '',
    description TEXT,
    picture     MEDIUMBLOB, -- JPEG
    typeID      INT UNSIGNED,
    supplierID  INT UNSIGNED,
    PRIMARY KEY (foodID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE cat_alergens (
    alergenID INT UNSIGNED NOT NULL AUTO_INCREMENT,
    title     VARCHAR(255) DEFAULT '',
    PRIMARY KEY (alergenID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE cat_foodalergen (
    foodID    INT UNSIGNED NOT NULL DEFAULT 0,
    alergenID INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (foodID, alergenID)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

-- The menu: a food on offer on a day.
CREATE TABLE cat_orderables (
    orderableID INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `date`      DATE,
    foodID      INT UNSIGNED,
    segmentID   INT UNSIGNED,
    bid         INT UNSIGNED,               -- branch, NULL for the menu common to all
    price       DECIMAL(10, 2) DEFAULT 0,
    `limit`     INT DEFAULT 0,              -- pieces for all people together, 0 for no limit
    locked      TINYINT NOT NULL DEFAULT 1, -- 0 while it is a draft and not offered
    `position`  INT NOT NULL DEFAULT 0,
    PRIMARY KEY (orderableID),
    KEY byDate (`date`, bid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;

CREATE TABLE cat_orders (
    orderID     INT UNSIGNED NOT NULL AUTO_INCREMENT,
    orderableID INT UNSIGNED NOT NULL DEFAULT 0,
    uid         INT UNSIGNED NOT NULL DEFAULT 0,
    quantity    INT NOT NULL DEFAULT 1,
    ordered     VARCHAR(255), -- who changed the order last, and when
    delivered   VARCHAR(255),
    PRIMARY KEY (orderID),
    UNIQUE KEY oncePerItem (orderableID, uid),
    KEY byPerson (uid)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;
