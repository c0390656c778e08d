-- The sums of each person's months, from the days on which the person was employed and registered.

INSERT INTO atten_month (uid, month, gid, refFund, status, days, oks, checks, workDays, holidays,
                         ref_workDays, ref_holidays, vouchers, fond, work, workDaysVal, day6sum,
                         day7sum, holidaySum, night, `break`)
SELECT a.uid, a.month, g.gid, g.refFundValue, MIN(a.lock), SUM(a.fond > 0), SUM(a.ok = @fine),
       SUM(a.checked), SUM(NOT a.freeDay), SUM(a.hid AND a.freeDay),
       SUM(a.dow <= 5 AND NOT a.hid), SUM(a.dow <= 5 AND a.hid), SUM(a.vouchers), SUM(a.fond),
       SUM(a.work), SUM(IF(a.freeDay, 0, a.work)), SUM(IF(a.dow = 6, a.work, 0)),
       SUM(IF(a.dow = 7, a.work, 0)), SUM(IF(a.hid, a.work, 0)), SUM(a.night), SUM(a.lunch)
FROM atten a JOIN people USING (uid) JOIN `groups` g USING (gid)
WHERE a.ok < @notEmployed
GROUP BY a.month, a.uid, g.gid, g.refFundValue;

UPDATE atten_month m
SET wFond = 5 * (fond DIV days),
    ref_wFond = 5 * refFund,
    ref_fond = ref_workDays * refFund,
    holidayFond = IF(gid = @production, holidays, ref_holidays) * (fond DIV days),
    saldo = (SELECT SUM(a.diff) FROM atten a WHERE a.uid = m.uid AND a.month <= m.month),
    curSaldo = (SELECT SUM(a.diff) FROM atten a
                WHERE a.uid = m.uid AND a.month <= m.month AND a.date < midnightFromTs(@now));

UPDATE atten_month SET planSaldo = fond - ref_fond WHERE refFund > 0;
UPDATE atten_month SET totalSaldo = saldo + planSaldo;
