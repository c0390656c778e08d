-- The demo company: three past months, this one and the next, counted from the moment of loading.
-- The files build on each other through variables and temporary tables, so they are loaded in name
-- order and in one session, after schema.sql, on a MariaDB that runs in Europe/Bratislava:
--
--     cat demo/*.sql | mariadb DBNAME
--
-- This first one holds the public holidays and the calendar.

SET NAMES utf8mb4;

SET @minute = 60, @hour = 3600;
SET @now = UNIX_TIMESTAMP(), @today = CURDATE();
SET @thisMonth = @today - INTERVAL DAY(@today) - 1 DAY;
SET @firstDate = @thisMonth - INTERVAL 3 MONTH, @lastDate = LAST_DAY(@thisMonth + INTERVAL 1 MONTH);

INSERT INTO regions (rid, name) VALUES (1, 'Slovakia');

-- Easter Sunday by Gauss's rule, in its form for the years 1900 to 2099.
CREATE TEMPORARY TABLE demo_years AS
SELECT year, DATE(CONCAT(year, '-03-22')) + INTERVAL
           moon + toSunday - 7 * (toSunday = 6 AND moon >= 28) DAY AS easter
FROM (SELECT year, moon, (2 * (year % 4) + 4 * (year % 7) + 6 * moon + 5) % 7 AS toSunday
      FROM (SELECT year, (19 * (year % 19) + 24) % 30 AS moon
            FROM (SELECT YEAR(@today) - 1 + seq AS year FROM seq_0_to_2) years) moons) sundays;

-- The firm's own day off fills the long gap before Easter: any two months then show a holiday.
CREATE TEMPORARY TABLE demo_feasts (
    monthAndDay CHAR(5), afterEaster INT, name VARCHAR(64), localName VARCHAR(64)
) DEFAULT CHARSET = utf8mb4;
INSERT INTO demo_feasts VALUES
    ('01-01', NULL, 'Republic Day',              'Deň vzniku Slovenskej republiky'),
    ('01-06', NULL, 'Epiphany',                  'Zjavenie Pána'),
    ('02-20', NULL, 'Company Anniversary',       NULL),
    (NULL,    -2,   'Good Friday',               'Veľký piatok'),
    (NULL,    1,    'Easter Monday',             'Veľkonočný pondelok'),
    ('05-01', NULL, 'Labour Day',                'Sviatok práce'),
    ('05-08', NULL, 'Victory Day',               'Deň víťazstva nad fašizmom'),
    ('07-05', NULL, 'Saints Cyril and Methodius', 'Sviatok svätého Cyrila a Metoda'),
    ('08-29', NULL, 'National Uprising Day',     'Výročie SNP'),
    ('09-15', NULL, 'Our Lady of Sorrows',       'Sedembolestná Panna Mária'),
    ('11-01', NULL, 'All Saints'' Day',          'Sviatok všetkých svätých'),
    ('12-24', NULL, 'Christmas Eve',             'Štedrý deň'),
    ('12-25', NULL, 'Christmas Day',             'Prvý sviatok vianočný'),
    ('12-26', NULL, 'St Stephen''s Day',         'Druhý sviatok vianočný');

INSERT INTO holidays (`date`, name, localName, freeDay, country, rid)
SELECT UNIX_TIMESTAMP(IF(monthAndDay IS NULL, easter + INTERVAL afterEaster DAY,
                         DATE(CONCAT(year, '-', monthAndDay)))) AS midnight,
       name, localName, 1, 'SK', 1
FROM demo_years JOIN demo_feasts
ORDER BY midnight;

-- `workday` numbers the working days from today: -1 is the last one before it, 1 the first one
-- after it. It is NULL on weekends and holidays, and reaches at least from -55 to 18.
CREATE TEMPORARY TABLE demo_calendar (
    `date` DATE, day INT UNSIGNED PRIMARY KEY, month INT, dow INT, hid INT, workday INT UNIQUE
);
INSERT INTO demo_calendar (`date`, day, month, dow, hid)
SELECT dates.date, UNIX_TIMESTAMP(dates.date), EXTRACT(YEAR_MONTH FROM dates.date),
       WEEKDAY(dates.date) + 1, IFNULL(h.hid, 0)
FROM (SELECT DATE(@firstDate) + INTERVAL seq DAY AS `date` FROM seq_0_to_160) dates
LEFT JOIN holidays h ON h.date = UNIX_TIMESTAMP(dates.date)
WHERE dates.date <= @lastDate;

UPDATE demo_calendar
JOIN (SELECT day, SIGN(DATEDIFF(`date`, @today)) AS side,
             ROW_NUMBER() OVER (PARTITION BY SIGN(DATEDIFF(`date`, @today))
                                ORDER BY ABS(DATEDIFF(`date`, @today))) AS distance
      FROM demo_calendar WHERE dow <= 5 AND hid = 0) working USING (day)
SET workday = side * distance;
