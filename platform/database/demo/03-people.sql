-- Branches, people, administrators and terminals. Every password is "demo".

SET @trnava = 1, @bratislava = 2;

INSERT INTO branches (bid, name, mgid) VALUES
    (@trnava,     'Trnava plant',           2),
    (@bratislava, 'Bratislava head office', 1);

-- The demo's employee. She comes first by name, so administrators start with her too.
SET @employee = 1;

INSERT INTO people (uid, title, name, surname, title2, gid, bid) VALUES
    (1,  'Ing.', 'Zuzana',    'Adamčíková', NULL,   @office,     @trnava),
    (2,  'Ing.', 'Ľubomír',   'Kováč',      'PhD.', @office,     @trnava),
    (3,  NULL,   'Mária',     'Šimková',    NULL,   @office,     @trnava),
    (4,  'Bc.',  'Tomáš',     'Hudák',      NULL,   @office,     @trnava),
    (5,  'Mgr.', 'Katarína',  'Horváthová', NULL,   @office,     @bratislava),
    (6,  'Ing.', 'Matúš',     'Ďurica',     'MBA',  @office,     @bratislava),
    (7,  NULL,   'Soňa',      'Kráľová',    NULL,   @office,     @bratislava),
    (8,  'JUDr.', 'Róbert',   'Žiak',       NULL,   @office,     @bratislava),
    (9,  'Mgr.', 'Lucia',     'Benčíková',  NULL,   @office,     @bratislava),
    (10, 'Bc.',  'Dávid',     'Mráz',       NULL,   @office,     @bratislava),
    (11, NULL,   'Oľga',      'Černáková',  NULL,   @partTime,   @bratislava),
    (12, NULL,   'Natália',   'Vargová',    NULL,   @partTime,   @bratislava),
    (13, NULL,   'Ján',       'Baláž',      NULL,   @warehouse,  @bratislava),
    (14, NULL,   'Štefan',    'Tóth',       NULL,   @warehouse,  @bratislava),
    (15, NULL,   'Alžbeta',   'Lukáčová',   NULL,   @warehouse,  @bratislava),
    (16, NULL,   'Miloš',     'Oravec',     NULL,   @warehouse,  @bratislava),
    (17, NULL,   'Ľuboš',     'Sedlák',     NULL,   @warehouse,  @bratislava),
    (18, NULL,   'František', 'Gašpar',     NULL,   @production, @trnava),
    (19, NULL,   'Viera',     'Poláková',   NULL,   @production, @trnava),
    (20, NULL,   'Dušan',     'Krajčí',     NULL,   @production, @trnava),
    (21, NULL,   'Božena',    'Molnárová',  NULL,   @production, @trnava),
    (22, NULL,   'Marián',    'Šťastný',    NULL,   @production, @trnava),
    (23, NULL,   'Lukáš',     'Novák',      NULL,   @production, @trnava),
    (24, NULL,   'Žofia',     'Rusnáková',  NULL,   @production, @trnava),
    (25, NULL,   'Vladimír',  'Ježík',      NULL,   @production, @trnava);

UPDATE people
SET pid = 1000 + uid, authstr = PASSWORD('demo'), lng = 'EN', type = 1, access = 1,
    email = CONCAT('employee', 1000 + uid, '@example.com'), card = HEX(CRC32(uid)),
    `begin` = UNIX_TIMESTAMP(DATE(@firstDate) - INTERVAL 6 + uid * 37 % 100 MONTH),
    lastCalc = UNIX_TIMESTAMP(DATE(@today) - INTERVAL 1 DAY);

-- A newcomer, a student whose agreement runs out next month, and a parental leave.
UPDATE people SET `begin` = UNIX_TIMESTAMP(DATE(@thisMonth) - INTERVAL 1 MONTH + INTERVAL 14 DAY)
WHERE uid = 10;
UPDATE people
SET type = 5, `end` = UNIX_TIMESTAMP(DATE(@thisMonth) + INTERVAL 1 MONTH + INTERVAL 15 DAY) - 1
WHERE uid = 12;
UPDATE people
SET rsText = 'Parental leave', rsBegin = UNIX_TIMESTAMP(DATE(@thisMonth) - INTERVAL 1 MONTH),
    rsEnd = UNIX_TIMESTAMP(DATE(@thisMonth) + INTERVAL 2 YEAR) - 1
WHERE uid = 9;

INSERT INTO brape (uid, bid, since) SELECT uid, bid, `begin` FROM people;
INSERT INTO groups_plan (uid, since, gid) SELECT uid, monthFromTimestamp(`begin`), gid FROM people;
INSERT INTO groups_month (uid, month, gid)
SELECT DISTINCT uid, month, gid FROM people JOIN demo_calendar;

-- The supervisor manages everybody, the team leader the people of the plant.
SET @supervisor = 1, @manager = 2;

INSERT INTO admins (aid, login, pass, name, mail, lng, status, perms) VALUES
    (@supervisor, 'admin',   PASSWORD('demo'), 'Eva Bieliková', 'admin@example.com',   'EN', 2, 3),
    (@manager,    'manager', PASSWORD('demo'), 'Peter Záhorák', 'manager@example.com', 'EN', 2, 3);

INSERT INTO admins_people (aid, uid, request)
SELECT IF(bid = @trnava, @manager, @supervisor), uid, 1 FROM people;

INSERT INTO bradm (aid, bid) VALUES
    (@supervisor, @trnava), (@supervisor, @bratislava), (@manager, @trnava);

-- Each branch has a card reader under its own id, and everybody may use the web terminal.
SET @webTerminal = 3;

INSERT INTO term (tid, mac, name, type, ip, status, online) VALUES
    (@trnava,      '02:00:00:00:00:01', 'Plant gate', 'CARD', '192.0.2.11', 1, @now),
    (@bratislava,  '02:00:00:00:00:02', 'Reception',  'CARD', '192.0.2.12', 1, @now),
    (@webTerminal, 'T:O:V:I:K:W:E:B',   'Tovik Web',  'WEB',  '0.0.0.0',    1, @now);

INSERT INTO people_term (tid, uid)
SELECT tid, uid FROM people JOIN term ON tid IN (bid, @webTerminal);

INSERT INTO inters_term (tid, iid)
SELECT tid, iid FROM term JOIN inters WHERE iid IN (@work, @lunch, @doctor, @trip);
