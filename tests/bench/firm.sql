-- A firm of @people people with 24 months of days, up to the end of this month. It follows the
-- demo's calendar and working time in the same session. Rows are written day by day, as they would
-- have come, so that one person's rows lie as far apart as in a real database.

SET @firstDate = DATE(@thisMonth) - INTERVAL 23 MONTH, @lastDate = LAST_DAY(@thisMonth);
SET @firstDay = UNIX_TIMESTAMP(DATE(@firstDate));
SET @lastMonth = PERIOD_ADD(EXTRACT(YEAR_MONTH FROM @today), -1), @locked = 3;
SET unique_checks = 0, foreign_key_checks = 0;

-- Without its cache, a straight join keeps the order of its first table.
SET join_cache_level = 0;

DELETE FROM vars WHERE name = 'attenPlusMonths';

CREATE TEMPORARY TABLE bench_calendar (PRIMARY KEY (day)) AS
SELECT seq AS number, CAST(UNIX_TIMESTAMP(d.date) AS UNSIGNED) AS day, DAY(d.date) AS dom,
       EXTRACT(YEAR_MONTH FROM d.date) AS month, WEEKDAY(d.date) + 1 AS dow, IFNULL(h.hid, 0) AS hid
FROM (SELECT seq, DATE(@firstDate) + INTERVAL seq DAY AS `date` FROM seq_0_to_731) d
LEFT JOIN holidays h ON h.date = UNIX_TIMESTAMP(d.date)
WHERE d.date <= @lastDate;

-- People: four in ten work in the office, three in production, two in the warehouse.
INSERT INTO branches (bid, name) SELECT seq, CONCAT('Branch ', seq) FROM seq_1_to_4;
INSERT INTO sections (secid, name, color) VALUES (1, 'Assembly', '#1e88e5'), (2, 'Packing', '#43a047');

INSERT INTO people (uid, pid, title, name, surname, gid, bid, authstr, lng, type, `begin`, lastCalc)
SELECT seq, 1000 + seq, IF(seq % 5, NULL, 'Ing.'),
       ELT(1 + seq % 7, 'Ján', 'Ľubomír', 'Tomáš', 'Matúš', 'Róbert', 'Dušan', 'Štefan'),
       CONCAT(ELT(1 + CRC32(seq) % 6, 'Kováč', 'Hudák', 'Ďurica', 'Žiak', 'Baláž', 'Novák'), seq),
       CASE WHEN seq % 10 < 4 THEN @office WHEN seq % 10 < 7 THEN @production
            WHEN seq % 10 < 9 THEN @warehouse ELSE @partTime END,
       1 + seq % 4, PASSWORD('bench'), 'EN', 1, @firstDay, UNIX_TIMESTAMP(DATE(@today))
FROM seq_1_to_100000 WHERE seq <= @people;

INSERT INTO brape (uid, bid, since) SELECT uid, bid, `begin` FROM people;
INSERT INTO bas (bid, attrid, secid) SELECT bid, secid, secid FROM branches JOIN sections;
INSERT INTO people_attr (uid, attrid) SELECT uid, secid FROM people JOIN sections WHERE gid = @production;

INSERT INTO admins (aid, login, pass, name, lng, status, perms)
VALUES (1, 'admin', PASSWORD('bench'), 'Eva Bieliková', 'EN', 2, 3);
INSERT INTO admins_people (aid, uid, request) SELECT 1, uid, 1 FROM people;
INSERT INTO bradm (aid, bid) SELECT 1, bid FROM branches;
INSERT INTO term (tid, mac, name, type) SELECT bid, CONCAT('02:00:00:00:00:0', bid), name, 'CARD' FROM branches;

-- Ten requests each, of one to five days: nine closed ones over the past, and a new one ahead.
CREATE TEMPORARY TABLE bench_requests (PRIMARY KEY (uid, turn)) AS
SELECT uid, CAST(seq AS SIGNED) AS turn, uid * 10 + seq AS rid, 1 + (uid + seq) % 5 AS length,
       IF(seq < 9, 80 * seq + uid * 13 % 70, DATEDIFF(@today, @firstDate) + 1 + uid % 30) AS start,
       ELT(1 + (uid + seq) % 4, @vacation, @vacation, @doctor, @trip) + 0 AS iid,
       CASE seq WHEN 9 THEN 'N' WHEN 3 THEN 'D' WHEN 5 THEN 'S' ELSE 'A' END AS status
FROM people JOIN seq_0_to_9;

INSERT INTO requests (rid, uid, iid, status, `from`, `to`, reason, created)
SELECT rid, uid, iid, status, UNIX_TIMESTAMP(DATE(@firstDate) + INTERVAL start DAY),
       UNIX_TIMESTAMP(DATE(@firstDate) + INTERVAL start + length DAY) - 1, 'A few days with the family',
       LEAST(@firstDay + start * 24 * @hour, @now) - 7 * 24 * @hour + rid * 61 % (8 * @hour)
FROM bench_requests;
UPDATE requests SET aid = 1, statement = 'Noted', doneTime = created + @hour WHERE status <> 'N';

-- Everybody's every day: the shift, an approved absence, or else the times of a visit that is over.
CREATE TEMPORARY TABLE bench_days (
    day INT UNSIGNED, uid INT, month INT, dom INT, dow INT, hid INT, gid INT, bid INT, shift INT,
    fond INT, start INT, rid INT, absence INT, arrival INT, lunch INT, work INT, `lock` INT,
    PRIMARY KEY (day, uid)
) ENGINE = Aria;
INSERT INTO bench_days
SELECT STRAIGHT_JOIN c.day, p.uid, c.month, c.dom, c.dow, c.hid, p.gid, p.bid, IFNULL(s.shift, 0),
       IFNULL(s.fond, 0), s.fixed_entry, r.rid, r.iid,
       s.fixed_entry - CRC32(c.day + p.uid) % 20 * @minute,
       IF(s.fond >= 6 * @hour, @lunchBreak, 0),
       IF(r.rid IS NULL AND c.day + s.fixed_entry + 9 * @hour < @now,
          s.fond + (CRC32(c.day - p.uid) % 41) * @minute - 20 * @minute, NULL),
       IF(c.month < @lastMonth, @locked, 0)
FROM bench_calendar c
JOIN people p
LEFT JOIN shifts s ON s.gid = p.gid
    AND s.shift = IF(p.gid = @production, (c.number DIV 2 + p.uid) % 4, c.dow <= 5 AND c.hid = 0)
LEFT JOIN bench_requests r ON r.uid = p.uid AND r.turn = c.number DIV 80 AND r.status = 'A'
    AND s.fond > 0 AND c.number >= r.start AND c.number < r.start + r.length;

INSERT INTO plan (uid, day, shift, fond, flexi_entry, fixed_entry, fixed_leave, flexi_leave, secid, locked)
SELECT STRAIGHT_JOIN uid, day, d.shift, d.fond, IFNULL(flexi_entry, 0), IFNULL(fixed_entry, 0),
       IFNULL(fixed_leave, 0), IFNULL(flexi_leave, 0),
       IF(d.gid = @production AND d.fond > 0, 1 + uid % 2, NULL), 1
FROM bench_days d LEFT JOIN shifts s ON s.gid = d.gid AND s.shift = d.shift
WHERE d.fond > 0 OR d.gid = @production;

INSERT INTO atten (uid, `date`, month, dom, dow, hid, freeDay, shift, fond, entry, `leave`, total,
                   work, night, lunch, vouchers, diff, saldo, inters, flags, `lock`)
SELECT STRAIGHT_JOIN uid, day, month, dom, dow, hid, fond = 0, shift, fond, IF(d.work, arrival, NULL),
       arrival + d.work + d.lunch, IF(rid, fond, IFNULL(d.work, 0)), IFNULL(d.work, 0),
       IF(shift = 3, IFNULL(d.work, 0), 0), IF(d.work, d.lunch, 0), IFNULL(d.work > 5 * @hour, 0),
       IFNULL(d.work - fond, 0), (uid + dom * 7) % 90 * @minute,
       IF(rid, CONCAT('[', i.shortcut, ' = ', TIME_FORMAT(SEC_TO_TIME(fond), '%H:%i'), ']'), ''),
       fond > 0, `lock`
FROM bench_days d LEFT JOIN inters i ON i.iid = d.absence;

-- A visit is an arrival, a departure for lunch after four hours, the return, and the departure.
INSERT INTO inters_data (uid, iid, type, `date`, created, tid)
SELECT STRAIGHT_JOIN uid, IF(seq = 2, @lunch, @work), seq % 2,
       @moment := day + arrival + CASE seq WHEN 1 THEN 0 WHEN 2 THEN 4 * @hour
                                           WHEN 3 THEN 4 * @hour + lunch ELSE work + lunch END,
       @moment, bid
FROM bench_days JOIN seq_1_to_4
WHERE work IS NOT NULL AND (lunch > 0 OR seq IN (1, 4));

INSERT INTO atten_data (uid, iid, `from`, duration, man, request, `lock`)
SELECT STRAIGHT_JOIN uid, IFNULL(absence, IF(seq = 2, @lunch, @work)),
       day + IF(rid, start, arrival + (seq > 1) * 4 * @hour + (seq > 2) * lunch),
       CASE WHEN rid THEN fond WHEN lunch = 0 THEN work WHEN seq = 1 THEN 4 * @hour
            WHEN seq = 2 THEN lunch ELSE work - 4 * @hour END,
       rid IS NOT NULL, rid, `lock`
FROM bench_days JOIN seq_1_to_3
WHERE (rid AND seq = 1) OR (work IS NOT NULL AND (lunch > 0 OR seq = 1));

-- Two in three came to work within the last hour. The others were last seen leaving.
INSERT INTO inters_data (uid, iid, type, `date`, created, tid)
SELECT uid, @work, 1, @now - uid % 60 * @minute, @now, bid FROM people WHERE uid % 3 > 0;
UPDATE people p
SET present = uid % 3 > 0,
    presentID = (SELECT id FROM inters_data e WHERE e.uid = p.uid ORDER BY e.date DESC LIMIT 1);

INSERT INTO atten_month (uid, month, gid, status, days, oks, workDays, holidays, vouchers, fond,
                         wFond, work, workDaysVal, night, `break`, saldo, curSaldo, totalSaldo)
SELECT uid, month, MIN(gid), MIN(`lock`), SUM(fond > 0), COUNT(*), SUM(fond > 0), SUM(hid > 0),
       COUNT(work), SUM(fond), 5 * MAX(fond), SUM(work), SUM(work), SUM(IF(shift = 3, work, 0)),
       SUM(IF(work, lunch, 0)), SUM(work - fond), SUM(work - fond), SUM(work - fond)
FROM bench_days GROUP BY month, uid;

-- Vacation in hundredths of a day, and time at the doctor's in seconds.
INSERT INTO funds (fid, iid, unit, info, noNegative) VALUES (1, @vacation, 2, 1, 1), (2, @doctor, 1, 1, 0);
INSERT INTO funds_move (uid, fid, day, type, value)
SELECT uid, fid, @firstDay, 1, IF(fid = 1, 50 * 100, 112 * @hour) FROM people JOIN funds
UNION ALL
SELECT uid, fid, day, 0, -IF(fid = 1, 100, fond) FROM bench_days JOIN funds ON iid = absence;
INSERT INTO funds_status (uid, fid, month, value)
SELECT uid, fid, month, SUM(moved) OVER (PARTITION BY uid, fid ORDER BY month)
FROM (SELECT uid, fid, monthFromTimestamp(day) AS month, SUM(value) AS moved
      FROM funds_move GROUP BY uid, fid, month) months;

DROP TEMPORARY TABLE bench_days;
ANALYZE TABLE people, brape, requests, plan, atten, atten_data, atten_month, inters_data, funds_move,
              funds_status;
