-- Requests in every state and time segment, and the absences that the approved ones wrote.

-- `fromDay` and `toDay` are working days counted from today. A half shift is the first or the
-- second `half`; a time span has its two hours.
CREATE TEMPORARY TABLE demo_requests (
    uid INT, iid INT, status CHAR(1), fromDay INT, toDay INT, reason TEXT, statement TEXT,
    segment INT DEFAULT 0, half INT, fromHour DECIMAL(4, 2), toHour DECIMAL(4, 2)
) DEFAULT CHARSET = utf8mb4;

INSERT INTO demo_requests (uid, iid, status, fromDay, toDay, reason, statement) VALUES
    (1,  @vacation,   'A', -42, -40, 'Hiking in the Tatras',      'Enjoy it!'),
    (1,  @training,   'D', -30, -29, 'Lean production course',    'Please take the next term.'),
    (1,  @trip,       'A', -24, -23, 'Supplier audit in Žilina',  ''),
    (1,  @vacation,   'S', -18, -18, 'Moving house',              'The move was put off.'),
    (1,  @homeOffice, 'A', -10, -10, 'Waiting for a plumber',     ''),
    (1,  @vacation,   'A', 6,   7,   'A visit to my parents',     ''),
    (1,  @vacation,   'N', 14,  16,  'A few days in Vienna',      NULL),
    (1,  @homeOffice, 'N', 9,   9,   'Writing the yearly report', NULL),
    (2,  @trip,       'A', -35, -33, 'Trade fair in Brno',        ''),
    (2,  @vacation,   'N', 8,   12,  'Family holiday',            NULL),
    (3,  @vacation,   'A', -2,  2,   'A week at the spa',         ''),
    (4,  @vacation,   'A', -27, -23, 'Renovating the flat',       ''),
    (4,  @training,   'N', 10,  11,  'First aid course',          NULL),
    (5,  @vacation,   'A', -16, -12, 'Holiday',                   ''),
    (6,  @trip,       'A', -1,  1,   'Customer visit in Košice',  ''),
    (7,  @vacation,   'D', 3,   5,   'A long weekend',            'We have the audit that week.'),
    (8,  @vacation,   'N', 11,  15,  'Holiday',                   NULL),
    (11, @vacation,   'A', -20, -19, 'My grandchildren visit',    ''),
    (13, @vacation,   'A', -48, -44, 'Holiday',                   ''),
    (14, @training,   'A', 4,   5,   'Forklift licence renewal',  ''),
    (15, @vacation,   'S', 7,   9,   'A wedding in the family',   'The date has changed.'),
    (16, @vacation,   'N', 5,   6,   'Fishing trip',              NULL),
    (18, @vacation,   'A', -33, -29, 'Holiday',                   ''),
    (20, @vacation,   'A', -9,  -6,  'Work on the house',         ''),
    (21, @vacation,   'N', 7,   10,  'Holiday',                   NULL),
    (23, @vacation,   'A', 3,   6,   'Holiday',                   'Dušan will stand in.'),
    (24, @vacation,   'D', 3,   6,   'Holiday',                   'Too many are away that week.');

INSERT INTO demo_requests (segment, uid, iid, status, fromDay, half, reason, statement) VALUES
    (@half, 1,  @vacation, 'A', -8, 2, 'School concert',           ''),
    (@half, 1,  @vacation, 'N', 4,  1, 'Collecting a new car',     NULL),
    (@half, 2,  @vacation, 'D', -5, 2, 'A free afternoon',         'The customer comes at two.'),
    (@half, 7,  @vacation, 'A', -4, 1, 'An errand at the council', ''),
    (@half, 13, @vacation, 'S', 2,  2, 'Football match',           'The match is off.');

INSERT INTO demo_requests (segment, uid, iid, status, fromDay, fromHour, toHour, reason, statement)
VALUES
    (@span, 1,  @doctor, 'A', -6,  7.5, 9.5,  'Check-up',           ''),
    (@span, 1,  @doctor, 'N', 11,  13,  15,   'Dentist',            NULL),
    (@span, 1,  @trip,   'S', -13, 12,  16,   'Meeting in Nitra',   'It was held online.'),
    (@span, 4,  @doctor, 'N', 3,   8,   10,   'Eye test',           NULL),
    (@span, 5,  @trip,   'D', 2,   10,  14,   'Tax office',         'It can be filed by post.'),
    (@span, 15, @doctor, 'A', -11, 13,  15.5, 'Physiotherapy',      '');

-- A request was filed some days ahead, and in any case before today.
INSERT INTO requests (uid, iid, type, status, `from`, `to`, shift, reason, statement, created)
SELECT r.uid, r.iid, r.segment + (i.request & 3), r.status,
       CASE r.segment WHEN @days THEN f.day
                      WHEN @half THEN p.absenceFrom + (r.half - 1) * p.fond DIV 2
                      ELSE f.day + r.fromHour * @hour END,
       CASE r.segment WHEN @days THEN UNIX_TIMESTAMP(t.date + INTERVAL 1 DAY) - 1
                      WHEN @half THEN p.absenceFrom + r.half * p.fond DIV 2
                      ELSE f.day + r.toHour * @hour END,
       IF(r.segment = @half, p.shift + (r.half - 1) * 0x8000, 0), r.reason, r.statement,
       filed.day + 9 * @hour + CRC32(CONCAT(r.uid, r.reason)) % 180 * @minute AS created
FROM demo_requests r
JOIN inters i USING (iid)
JOIN demo_calendar f ON f.workday = r.fromDay
JOIN demo_calendar t ON t.workday = IFNULL(r.toDay, r.fromDay)
JOIN demo_calendar filed ON filed.workday = LEAST(r.fromDay - 5, IF(r.status = 'N', -1, -3))
LEFT JOIN demo_planned p ON p.uid = r.uid AND p.day = f.day
ORDER BY created, r.uid;

-- People cancelled their requests themselves; the rest was decided by their administrator.
UPDATE requests r JOIN admins_people a USING (uid)
SET r.aid = IF(r.status = 'S', 0, a.aid), r.doneTime = r.created + 2 * @hour
WHERE r.status <> 'N';

INSERT INTO atten_data (uid, iid, `from`, duration, man, request)
SELECT r.uid, r.iid, IF(r.type < @half, p.absenceFrom, r.from),
       IF(r.type < @half, p.fond, r.to - r.from), 1, r.rid
FROM requests r
JOIN demo_planned p ON p.uid = r.uid AND p.day BETWEEN midnightFromTs(r.from) AND r.to
WHERE r.status = 'A' AND r.type & @absence
ORDER BY r.rid, p.day;

-- Sick leave is not requested: an administrator enters it.
INSERT INTO atten_data (uid, iid, `from`, duration, man)
SELECT uid, @sick, absenceFrom, fond, 1
FROM demo_planned JOIN demo_calendar USING (day)
WHERE (uid = 14 AND workday BETWEEN -7 AND -3) OR (uid = 7 AND workday BETWEEN -38 AND -34)
ORDER BY uid, day;
