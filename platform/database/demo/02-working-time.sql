-- Settings, work-time groups with their shifts, and interruption types.

INSERT INTO vars (name, value) VALUES
    ('attenPlusMonths', '1'),
    ('globalEmail',     'attendance@example.com');

INSERT INTO mastergroups (mgId, name) VALUES (1, 'Administration'), (2, 'Operations');

SET @office = 1, @partTime = 2, @warehouse = 3, @production = 4;
SET @lunchBreak = 30 * @minute;

-- Production runs around the clock: its days off come from the plan alone, and its month is
-- compared with a reference week of five days.
INSERT INTO `groups` (gid, name, parent, rid, shifts, days, flexi, refFund, refFundValue, holidayBonus)
VALUES (@office,     'Office, flexible time',    1, 1, 1, 96, 1, 0, 0,           0),
       (@partTime,   'Part time, mornings',      1, 1, 1, 96, 0, 0, 0,           0),
       (@warehouse,  'Warehouse, fixed time',    2, 1, 1, 96, 0, 0, 0,           0),
       (@production, 'Production, three shifts', 2, 1, 3, 0,  0, 1, 7.5 * @hour, 1);

INSERT INTO shifts (gid, shift, fond, flexi_entry, fixed_entry, fixed_leave, flexi_leave) VALUES
    (@office,     1, 8 * @hour,   6 * @hour, 9 * @hour,  15 * @hour,   19 * @hour),
    (@partTime,   1, 4 * @hour,   0,         8 * @hour,  12 * @hour,   0),
    (@warehouse,  1, 8 * @hour,   0,         7 * @hour,  15.5 * @hour, 0),
    (@production, 1, 7.5 * @hour, 0,         6 * @hour,  14 * @hour,   0),
    (@production, 2, 7.5 * @hour, 0,         14 * @hour, 22 * @hour,   0),
    (@production, 3, 7.5 * @hour, 0,         22 * @hour, 6 * @hour,    0);

SET @work = 1, @lunch = 2, @vacation = 3, @doctor = 4, @trip = 5, @training = 6, @homeOffice = 7,
    @sick = 8;

-- The time segments of a request, and its kinds.
SET @days = 0, @half = 16, @span = 32, @absence = 1, @information = 2;

INSERT INTO inters (iid, shortcut, name, color, weight, request, durat, saldo, work, lunch) VALUES
    (@work,       'W',  'Work',          '#5cb85c', 1, 0,                    2, 0, 1, 0),
    (@lunch,      'L',  'Lunch',         '#f0ad4e', 2, 0,                    2, 0, 0, 1),
    (@vacation,   'V',  'Vacation',      '#5bc0de', 5, @half + @absence,     2, 1, 0, 0),
    (@doctor,     'D',  'Doctor',        '#f4a6b8', 3, @span + @absence,     2, 1, 0, 0),
    (@trip,       'BT', 'Business trip', '#b39ddb', 4, @span + @absence,     2, 1, 0, 0),
    (@training,   'T',  'Training',      '#ffe082', 6, @days + @absence,     2, 1, 0, 0),
    (@homeOffice, 'HO', 'Home office',   '#a5d6a7', 7, @span + @information, 2, 0, 0, 0),
    (@sick,       'S',  'Sick leave',    '#e57373', 8, 0,                    2, 1, 0, 0);
