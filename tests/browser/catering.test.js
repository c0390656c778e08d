'use strict';

const assert = require('node:assert/strict');
const { siteTest, follow, phone, employee, manager } = require('./support');

const [lunchDish, otherLunchDish, lunchSoup, dinnerDish, branchDish] = [1, 2, 3, 4, 5];

/** A menu three days from now, whose two food types begin with the same word. */
function offerMenu(db, mode) {
    db.exec(`
        DELETE FROM cat_orders; DELETE FROM cat_orderables; DELETE FROM cat_foods;
        DELETE FROM vars WHERE name = 'catPro_skipFreeDays';
        REPLACE INTO vars (name, value) VALUES ('cat_orderLimit', ${mode});
        REPLACE INTO cat_types (typeID, name) VALUES (1, 'Hot dish'), (2, 'Hot soup');
        INSERT INTO cat_foods (foodID, name, description, typeID, supplierID)
            VALUES (1, 'Goulash', 'With dumplings', 1, 1), (2, 'Broth', '', 2, 1);
        INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid) VALUES
            (${lunchDish}, 1, 1, NULL), (${otherLunchDish}, 1, 1, NULL), (${lunchSoup}, 2, 1, NULL),
            (${dinnerDish}, 1, 2, NULL), (${branchDish}, 1, 1, (SELECT bid FROM people WHERE pid = ${employee}));
        UPDATE cat_orderables SET date = CURDATE() + INTERVAL 3 DAY`);
}

const row = (page, item) => page.locator(`tr:has(input[name="${item}"])`);
const press = (page, item, label) => row(page, item).getByRole('button', { name: label, exact: true }).click();
const lockedItems = (page) => page.locator('.orderInput:disabled')
    .evaluateAll((fields) => fields.map((field) => Number(field.name)).sort());

const modes = [
    { mode: 1, locked: [otherLunchDish] },
    { mode: 2, locked: [otherLunchDish, dinnerDish, branchDish] },
];

for (const { mode, locked } of modes) {
    siteTest(`an employee orders and deletes a meal in limit mode ${mode}`, async (site) => {
        offerMenu(site.db, mode);
        const orders = () => site.db.rows('SELECT orderableID, quantity FROM cat_orders ORDER BY orderableID');
        const page = await site.open(employee, phone);
        await page.goto('/tovik/catering/3');
        const ownBranch = page.locator('.card-header button').first();
        await page.click('#heading_0 button');

        await press(page, lunchDish, 'i');
        const details = page.locator(`#modal_${lunchDish}`);
        await details.getByText('With dumplings').waitFor();
        await details.locator('.modal-footer button').click();

        await press(page, lunchDish, '+');
        assert.deepEqual(await lockedItems(page), locked);
        assert.ok(await ownBranch.isDisabled());
        await press(page, lunchDish, '-');
        assert.deepEqual(await lockedItems(page), []);
        assert.ok(await ownBranch.isEnabled());

        for (const item of [lunchDish, otherLunchDish, lunchSoup])
            await press(page, item, '+');
        await follow(page, page.locator('#cateringOrderSubmit'));
        assert.deepEqual(orders(), [`${lunchDish}|1`, `${lunchSoup}|1`]);
        await row(page, lunchDish).locator('input.yellow').waitFor();
        assert.deepEqual(await lockedItems(page), locked);

        await follow(page, page.locator('#cateringOrderSubmit'));
        assert.deepEqual(orders(), []);
    });
}

siteTest('an administrator orders for the person he has chosen', async (site) => {
    offerMenu(site.db, 0);
    const page = await site.open(manager);
    await page.goto('/tovik/catering/3');
    for (const select of ['#branchSel', '#personSel'])
        await Promise.all([page.waitForEvent('load'), page.selectOption(select, { index: 1 })]);
    const person = await page.inputValue('#personSel');

    await page.click('#heading_0 button');
    await press(page, lunchDish, '+');
    await press(page, lunchDish, '+');
    await follow(page, page.locator('#cateringOrderSubmit'));
    assert.deepEqual(site.db.rows('SELECT uid, quantity FROM cat_orders'), [`${person}|2`]);
});
