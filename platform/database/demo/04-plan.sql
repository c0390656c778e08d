-- The work plan, with the sections of production and warehouse.

INSERT INTO sections (secid, name, color) VALUES
    (1, 'Assembly',   '#1e88e5'),
    (2, 'Paint shop', '#8e24aa'),
    (3, 'Packing',    '#43a047'),
    (4, 'Receiving',  '#fb8c00'),
    (5, 'Dispatch',   '#00897b');

-- Each section asks for the attribute of the same number, and each worker holds two.
INSERT INTO bas (bid, attrid, secid)
SELECT IF(secid <= 3, @trnava, @bratislava), secid, secid FROM sections;

INSERT INTO people_attr (uid, attrid)
SELECT uid, secid FROM people JOIN sections
WHERE (gid = @production AND secid IN (1 + uid % 2, 3)) OR (gid = @warehouse AND secid IN (4, 5));

-- Every person's every day, with the shift to be worked; 0 is a day off. Production has four crews
-- of two that go through two mornings, two afternoons, two nights and two days off.
CREATE TEMPORARY TABLE demo_schedule (PRIMARY KEY (uid, day)) AS
SELECT uid, gid, day, `date`, employed, registered,
       CASE WHEN NOT (employed AND registered) THEN 0
            WHEN gid = @production THEN (TO_DAYS(`date`) DIV 2 + uid DIV 2) % 4
            ELSE workday IS NOT NULL END AS shift
FROM (SELECT uid, gid, day, `date`, workday,
             day BETWEEN `begin` AND IFNULL(`end`, day) AS employed,
             (day BETWEEN rsBegin AND rsEnd) IS NOT TRUE AS registered
      FROM people JOIN demo_calendar) days;

INSERT INTO plan (uid, day, shift, fond, flexi_entry, fixed_entry, fixed_leave, flexi_leave, locked)
SELECT uid, day, shift, fond, flexi_entry, fixed_entry, fixed_leave, flexi_leave, 1
FROM demo_schedule JOIN shifts USING (gid, shift)
ORDER BY day, uid;

INSERT INTO plan (uid, day, locked)
SELECT uid, day, 1 FROM demo_schedule WHERE gid = @production AND shift = 0 ORDER BY day, uid;

-- Workers change between their two sections every week.
UPDATE plan
JOIN demo_schedule s USING (uid, day)
JOIN (SELECT uid, MIN(attrid) AS one, MAX(attrid) AS other FROM people_attr GROUP BY uid) allowed
    USING (uid)
SET secid = IF((WEEK(s.date, 3) + uid) % 2, one, other)
WHERE plan.fond > 0;

-- Three days of one warehouseman are not planned yet, which leaves something to do on the plan page.
DELETE FROM plan WHERE uid = 17 AND day IN (SELECT day FROM demo_calendar WHERE workday BETWEEN 2 AND 4);

-- The planned working days, each with the start of an all-day absence: it is centred in the fixed
-- window, or starts with the window when it is the longer of the two.
CREATE TEMPORARY TABLE demo_planned (PRIMARY KEY (uid, day)) AS
SELECT uid, day, shift, fond, day + fixed_entry AS shiftFrom,
       day + fixed_entry + GREATEST(fixedWindow, fond) DIV 2 - fond DIV 2 AS absenceFrom
FROM (SELECT *, (fixed_leave + 24 * @hour - fixed_entry) % (24 * @hour) AS fixedWindow
      FROM plan WHERE fond > 0) working;
