-- Menus from a week ago to two weeks ahead, and the orders placed so far.

SET @canteen = 1, @bistro = 2;
SET @soup = 1, @mainDish = 2, @salad = 3, @dessert = 4;
SET @lunchTime = 1, @dinnerTime = 2;

-- One piece of a food type per serving. The bistro takes no orders on weekends and holidays.
INSERT INTO vars (name, value) VALUES
    ('cat_shownWeeks',      '2'),
    ('cat_orderLimit',      '1'),
    ('catPro_skipFreeDays', CONCAT('{"', @bistro, '": true}'));

INSERT INTO cat_suppliers (supplierID, name, shortcut, daysto, deadline) VALUES
    (@canteen, 'Company canteen',    'CC', 0, '10:00'),
    (@bistro,  'Linden Tree Bistro', 'LT', 1, '14:00');

INSERT INTO cat_types (typeID, name) VALUES
    (@soup, 'Soup'), (@mainDish, 'Main dish'), (@salad, 'Salad'), (@dessert, 'Dessert');

INSERT INTO cat_segments (segmentID, name, `start`, `stop`, `position`) VALUES
    (@lunchTime,  'Lunch',  '11:00', '13:30', 1),
    (@dinnerTime, 'Dinner', '17:30', '18:30', 2);

-- Numbered as on European menus.
INSERT INTO cat_alergens (alergenID, title) VALUES
    (1, 'Gluten'), (3, 'Eggs'), (4, 'Fish'), (6, 'Soy'), (7, 'Milk'), (8, 'Nuts'), (9, 'Celery'),
    (10, 'Mustard');

-- Each line of the menu goes through its foods, one a day.
CREATE TEMPORARY TABLE demo_foods (
    foodID INT AUTO_INCREMENT PRIMARY KEY, line INT, name VARCHAR(64), description VARCHAR(128),
    allergens VARCHAR(32)
) DEFAULT CHARSET = utf8mb4;
INSERT INTO demo_foods (line, name, description, allergens) VALUES
    (1, 'Chicken broth',          'With noodles and root vegetables, 0.33 l',   '1,3,9'),
    (1, 'Sauerkraut soup',        'With smoked sausage and mushrooms, 0.33 l',  '1'),
    (1, 'Cream of garlic',        'With toasted bread cubes, 0.33 l',           '1,7'),
    (1, 'Bean soup',              'With marjoram and a slice of bread, 0.33 l', '1,9'),
    (1, 'Tomato soup',            'With basil and grated cheese, 0.33 l',       '7,9'),
    (2, 'Pork schnitzel',         'With potato salad, 350 g',                   '1,3,7,10'),
    (2, 'Beef goulash',           'With bread dumplings, 380 g',                '1,3,7'),
    (2, 'Roast chicken leg',      'With rice and stewed fruit, 400 g',          ''),
    (2, 'Sirloin in cream sauce', 'With dumplings and cranberries, 380 g',      '1,3,7,9,10'),
    (2, 'Stuffed peppers',        'In tomato sauce, with potatoes, 400 g',      '1,3'),
    (2, 'Chicken paprikash',      'With pasta, 380 g',                          '1,3,7'),
    (3, 'Sheep cheese dumplings', 'With chives and sour milk, 350 g',           '1,7'),
    (3, 'Fried cheese',           'With chips and tartar sauce, 330 g',         '1,3,7,10'),
    (3, 'Mushroom risotto',       'With parmesan, 350 g',                       '7,9'),
    (3, 'Lentil stew',            'With a fried egg and bread, 380 g',          '1,3'),
    (4, 'Grilled salmon',         'With buttered potatoes; five portions only', '4,7'),
    (4, 'Roast duck',             'With red cabbage; five portions only',       '1'),
    (5, 'Baked pasta',            'With ham and cheese, 350 g',                 '1,3,7'),
    (5, 'Sausage with bread',     'With mustard and horseradish, 250 g',        '1,10'),
    (5, 'Potato pancakes',        'With garlic and sour cream, 300 g',          '1,3,7'),
    (6, 'Caesar salad',           'With grilled chicken, 320 g',                '1,3,4,7,10'),
    (6, 'Beetroot salad',         'With goat cheese and walnuts, 300 g',        '7,8'),
    (6, 'Tofu bowl',              'With rice and crisp vegetables, 350 g',      '6'),
    (7, 'Apple strudel',          'With raisins and walnuts, 120 g',            '1,3,8'),
    (7, 'Poppy seed cake',        'With sour cherries, 110 g',                  '1,3,7');

CREATE TEMPORARY TABLE demo_lines (
    line INT, supplierID INT, typeID INT, segmentID INT, price DECIMAL(4, 2), `limit` INT
);
INSERT INTO demo_lines VALUES
    (1, @canteen, @soup,     @lunchTime,  1.20, 0),
    (2, @canteen, @mainDish, @lunchTime,  5.40, 0),
    (3, @canteen, @mainDish, @lunchTime,  4.80, 0),
    (4, @canteen, @mainDish, @lunchTime,  7.90, 5),
    (5, @canteen, @mainDish, @dinnerTime, 4.20, 0),
    (6, @bistro,  @salad,    @lunchTime,  6.50, 0),
    (7, @bistro,  @dessert,  @lunchTime,  2.30, 0);

INSERT INTO cat_foods (foodID, name, description, typeID, supplierID)
SELECT foodID, name, description, typeID, supplierID FROM demo_foods JOIN demo_lines USING (line);

INSERT INTO cat_foodalergen (foodID, alergenID)
SELECT foodID, alergenID FROM demo_foods JOIN cat_alergens ON FIND_IN_SET(alergenID, allergens);

-- The canteen cooks for the plant every day, and lunch for the head office on working days, when
-- the bistro also delivers to everybody.
INSERT INTO cat_orderables (`date`, foodID, segmentID, bid, price, `limit`, locked, `position`)
SELECT c.date, f.foodID, l.segmentID, b.bid, l.price, l.limit, 1, l.line
FROM demo_calendar c
JOIN (SELECT foodID, line, COUNT(*) OVER (PARTITION BY line) AS foods FROM demo_foods) f
    ON f.foodID % f.foods = TO_DAYS(c.date) % f.foods
JOIN demo_lines l USING (line)
LEFT JOIN branches b ON l.supplierID = @canteen
WHERE DATEDIFF(c.date, @today) BETWEEN -7 AND 14
  AND (b.bid = @trnava OR (c.workday IS NOT NULL AND l.segmentID = @lunchTime))
ORDER BY c.date, b.bid, l.line;

-- Whoever works a day shift has soup and a main dish, ordered up to three days ahead; every sixth
-- person takes the limited one. The employee has yet to order from today on.
INSERT INTO cat_orders (orderableID, uid, quantity, ordered)
SELECT o.orderableID, p.uid, 1,
       CONCAT('TOVIK:WEB-uid: ', p.uid,
              DATE_FORMAT(o.date - INTERVAL 4 DAY, ', %e.%c.%Y, 12:'), 10 + p.uid, ':30')
FROM cat_orderables o
JOIN people p USING (bid)
JOIN atten a ON a.uid = p.uid AND a.date = UNIX_TIMESTAMP(o.date)
WHERE a.shift = 1 AND a.inters = ''
  AND o.position IN (1, IF(p.uid % 6 = 2, 4, 2 + (p.uid + a.dom) % 2))
  AND DATEDIFF(o.date, @today) <= IF(p.uid = @employee, -1, 3)
ORDER BY o.orderableID, p.uid;
