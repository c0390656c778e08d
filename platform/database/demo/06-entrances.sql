-- What people recorded on the terminals up to now, and the spans of work and lunch in between.

-- One row for each planned day that an absence does not fill. `luck` is a number that looks random
-- but is the same at every load; nothing after `recordedUntil` has been recorded.
CREATE TEMPORARY TABLE demo_visits (
    uid INT, day INT UNSIGNED, toWork INT, lunch INT, luck BIGINT, arrival BIGINT, departure BIGINT,
    lunchFrom BIGINT, recordedUntil BIGINT, PRIMARY KEY (uid, day)
);
INSERT INTO demo_visits (uid, day, toWork, arrival, luck, recordedUntil)
SELECT p.uid, p.day, p.fond - IFNULL(a.duration, 0), p.shiftFrom,
       CRC32(MD5(CONCAT(p.uid, '/', p.day))), @now
FROM demo_planned p
LEFT JOIN atten_data a ON a.uid = p.uid AND midnightFromTs(a.from) = p.day
WHERE p.day <= @now AND p.fond > IFNULL(a.duration, 0);

UPDATE demo_visits SET lunch = IF(toWork >= 6 * @hour, @lunchBreak, 0);
UPDATE demo_visits SET departure = arrival + toWork + lunch;

-- On fixed time people come a little early and leave a little late.
UPDATE demo_visits JOIN people USING (uid)
SET arrival = arrival - luck % 6 * @minute, departure = departure + luck DIV 100 % 4 * @minute
WHERE gid <> @office;

-- On flexible time they come between 7:15 and 8:45 and stay for about a day's fund.
UPDATE demo_visits JOIN people USING (uid)
SET arrival = day + (435 + luck % 90) * @minute,
    departure = day + (435 + luck % 90 + luck DIV 100 % 70 - 30) * @minute + toWork + lunch
WHERE gid = @office;

-- Work follows a morning's absence, and ends where an afternoon's begins.
UPDATE demo_visits v JOIN atten_data a ON a.uid = v.uid AND midnightFromTs(a.from) = v.day
SET arrival = IF(a.from < day + 11 * @hour, a.from + a.duration, a.from - toWork - lunch),
    departure = IF(a.from < day + 11 * @hour, a.from + a.duration + toWork + lunch, a.from);

UPDATE demo_visits SET lunchFrom = arrival + (210 + luck DIV 10000 % 45) * @minute WHERE lunch > 0;

-- The employee's recent days have a story each, which gives them their colours later on.
SET @checkedDay      = (SELECT day FROM demo_calendar WHERE workday = -7),
    @correctedDay    = (SELECT day FROM demo_calendar WHERE workday = -5),
    @longDay         = (SELECT day FROM demo_calendar WHERE workday = -4),
    @unfinishedDay   = (SELECT day FROM demo_calendar WHERE workday = -3),
    @uncalculatedDay = (SELECT day FROM demo_calendar WHERE workday = -1);

UPDATE demo_visits SET departure = arrival + 11.5 * @hour WHERE uid = @employee AND day = @longDay;
UPDATE demo_visits SET recordedUntil = departure - 1 WHERE uid = @employee AND day = @unfinishedDay;

CREATE TEMPORARY TABLE demo_passages AS
SELECT * FROM (
    SELECT uid, day, recordedUntil, @work AS iid, 1 AS type, arrival AS moment FROM demo_visits
    UNION ALL SELECT uid, day, recordedUntil, @lunch, 0, lunchFrom FROM demo_visits
    UNION ALL SELECT uid, day, recordedUntil, @work, 1, lunchFrom + lunch FROM demo_visits
    UNION ALL SELECT uid, day, recordedUntil, @work, 0, departure FROM demo_visits
) passages
WHERE moment <= recordedUntil;

INSERT INTO inters_data (uid, iid, type, `date`, created, tid)
SELECT uid, iid, p.type, moment, moment, bid FROM demo_passages p JOIN people USING (uid)
ORDER BY moment, uid;

-- On a day of home office the entrances come from the phone.
UPDATE inters_data e
JOIN requests r ON r.uid = e.uid AND e.date BETWEEN r.from AND r.to
SET e.tid = @webTerminal, e.description = 'Tovik Web', e.latitude = 48.3774, e.longitude = 17.5872
WHERE r.iid = @homeOffice AND r.status = 'A';

UPDATE inters_data SET tid = 0, aid = @manager, description = 'Tovik Web'
WHERE uid = @employee AND midnightFromTs(`date`) = @correctedDay;

UPDATE people
JOIN (SELECT MAX(id) AS id FROM inters_data GROUP BY uid) latest
JOIN inters_data e ON e.id = latest.id AND e.uid = people.uid
SET present = e.type, presentID = e.id;

-- A span runs from a passage to the next one of the same visit. After midnight, the spans of a
-- night shift still count for the day on which it began.
CREATE TEMPORARY TABLE demo_spans AS
SELECT * FROM (
    SELECT uid, day, iid, moment AS `from`,
           LEAD(moment) OVER (PARTITION BY uid, day ORDER BY moment) - moment AS duration
    FROM demo_passages
) spans
WHERE duration IS NOT NULL;

INSERT INTO atten_data (uid, iid, `from`, duration)
SELECT uid, iid, `from`, duration FROM demo_spans ORDER BY `from`, uid;
