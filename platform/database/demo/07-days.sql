-- The days, as the attendance calculation would have evaluated the entrances and absences.

-- The values of `ok`.
SET @uncalculated = -1, @unfinished = 0, @fine = 1, @toCheck = 2, @notEmployed = 32,
    @notRegistered = 64;

INSERT INTO atten (uid, `date`, month, dom, dow, hid, freeDay, shift, fond, flags, ok)
SELECT s.uid, s.day, c.month, DAY(c.date), c.dow, c.hid,
       IF(s.gid = @production, s.shift = 0, c.workday IS NULL), s.shift, IFNULL(shifts.fond, 0),
       plan.id IS NOT NULL,
       CASE WHEN NOT employed THEN @notEmployed WHEN NOT registered THEN @notRegistered ELSE @fine END
FROM demo_schedule s
JOIN demo_calendar c ON c.day = s.day
LEFT JOIN shifts ON shifts.gid = s.gid AND shifts.shift = s.shift
LEFT JOIN plan ON plan.uid = s.uid AND plan.day = s.day
ORDER BY s.day, s.uid;

UPDATE atten a JOIN demo_visits v ON v.uid = a.uid AND v.day = a.date
SET a.entry = arrival - day,
    a.leave = IF(departure <= recordedUntil, departure - day, NULL),
    a.ok = IF(departure <= recordedUntil, @fine, @unfinished)
WHERE arrival <= recordedUntil;

-- Night work is what the third shift works between 22:00 and 6:00.
UPDATE atten a
JOIN (SELECT uid, day, SUM(IF(iid = @work, duration, 0)) AS work,
             SUM(IF(iid = @lunch, duration, 0)) AS lunch,
             SUM(IF(iid = @work, LEAST(`from` + duration, day + 30 * @hour)
                                     - GREATEST(`from`, day + 22 * @hour), 0)) AS night
      FROM demo_spans GROUP BY uid, day) sums ON sums.uid = a.uid AND sums.day = a.date
SET a.work = sums.work, a.total = sums.work, a.lunch = sums.lunch,
    a.night = IF(a.shift = 3, sums.night, 0), a.vouchers = sums.work > 5 * @hour;

UPDATE atten a
JOIN atten_data absence ON absence.uid = a.uid AND absence.man AND midnightFromTs(absence.from) = a.date
JOIN inters i USING (iid)
SET a.total = a.work + absence.duration,
    a.inters = CONCAT('[', i.shortcut, ' = ', TIME_FORMAT(SEC_TO_TIME(absence.duration), '%H:%i'), ']');

-- A day counts against its fund once it is over. Until then its plan vouches for it, so only a
-- working day without a plan is short of its fund in advance.
UPDATE atten SET diff = total - fond WHERE `leave` IS NOT NULL OR (fond > 0 AND flags = 0);

UPDATE atten
JOIN (SELECT id, SUM(diff) OVER (PARTITION BY uid ORDER BY `date`) AS running FROM atten) sums
    USING (id)
SET saldo = running;
