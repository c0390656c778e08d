-- Closed months, and every day colour and lock icon within the employee's last two months.

SET @finalised = 1, @confirmed = 2, @locked = 3, @blocked = 100;
SET @lastMonth = PERIOD_ADD(EXTRACT(YEAR_MONTH FROM @today), -1);

UPDATE atten SET `lock` = @locked WHERE month = PERIOD_ADD(@lastMonth, -2);
UPDATE atten SET `lock` = @confirmed WHERE month = PERIOD_ADD(@lastMonth, -1);

-- Her last month starts with three days under each lock.
UPDATE atten SET `lock` = ELT((dom + 2) DIV 3, @blocked, @locked, @confirmed, @finalised)
WHERE uid = @employee AND month = @lastMonth AND dom <= 12;

UPDATE atten_data record
JOIN atten a ON a.uid = record.uid AND a.date = midnightFromTs(record.from)
SET record.lock = a.lock;

UPDATE atten SET checked = 1, note = 'Checked by the team leader'
WHERE uid = @employee AND `date` = @checkedDay;

UPDATE atten SET man = 1, note = 'Entered by hand', employeeNote = 'I left my card at home.'
WHERE uid = @employee AND `date` = @correctedDay;

UPDATE atten SET ok = @toCheck, employeeNote = 'Stocktaking went on until the evening.'
WHERE uid = @employee AND `date` = @longDay;

UPDATE atten SET ok = @uncalculated WHERE uid = @employee AND `date` = @uncalculatedDay;
UPDATE people SET lastCalc = midnightFromTs(@uncalculatedDay - 1) WHERE uid = @employee;
