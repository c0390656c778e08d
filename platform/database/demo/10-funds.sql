-- Vacation in days, which carries over and must not be overdrawn, and paid time at the doctor's in
-- hours, which starts anew every year.

SET @vacationFund = 1, @doctorFund = 2;
SET @inHours = 1, @inDays = 2;
SET @dayMove = 0, @enteredMove = 1, @annulment = 2;

INSERT INTO funds (fid, iid, unit, type, annulYearly, info, noNegative) VALUES
    (@vacationFund, @vacation, @inDays,  0, 0, 1, 1),
    (@doctorFund,   @doctor,   @inHours, 0, 1, 1, 0);

-- On their first day in the demo, people hold what is left of that year's entitlement.
INSERT INTO funds_move (uid, fid, day, type, value)
SELECT uid, fid, day, @enteredMove,
       IF(fid = @vacationFund, 100 * (12 + monthsLeft), 4 * @hour * (3 + monthsLeft))
FROM (SELECT uid, MIN(day) AS day, 12 - MONTH(MIN(`date`)) AS monthsLeft
      FROM demo_schedule WHERE employed GROUP BY uid) starts
JOIN funds;

INSERT INTO funds_move (uid, fid, day, type, value)
SELECT uid, fid, day, @enteredMove, IF(fid = @vacationFund, 100 * 25, 56 * @hour)
FROM demo_schedule JOIN funds
WHERE employed AND DAYOFYEAR(`date`) = 1 AND `date` > @firstDate;

INSERT INTO funds_move (uid, fid, day, type, value)
SELECT a.uid, f.fid, a.date, @dayMove, -IF(f.unit = @inDays, 100 * duration DIV a.fond, duration)
FROM atten_data record
JOIN funds f USING (iid)
JOIN atten a ON a.uid = record.uid AND a.date = midnightFromTs(record.from);

INSERT INTO funds_move (uid, fid, day, type, value)
SELECT m.uid, m.fid, newYear.day, @annulment, -SUM(m.value)
FROM funds_move m
JOIN funds f USING (fid)
JOIN demo_calendar newYear ON DAYOFYEAR(newYear.date) = 1 AND m.day < newYear.day
WHERE f.annulYearly
GROUP BY m.uid, m.fid, newYear.day;

UPDATE funds_move m JOIN atten a ON a.uid = m.uid AND a.date = m.day SET m.locked = a.lock;

-- A balance for each month with moves. Annulments do not count: the sum starts anew instead.
INSERT INTO funds_status (uid, fid, month, value)
SELECT uid, fid, month,
       SUM(moved) OVER (PARTITION BY uid, fid, IF(annulYearly, month DIV 100, 0) ORDER BY month)
FROM (SELECT uid, fid, monthFromTimestamp(day) AS month, SUM(value) AS moved
      FROM funds_move WHERE type <> @annulment GROUP BY uid, fid, month) months
JOIN funds USING (fid);
