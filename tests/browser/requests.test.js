'use strict';

const assert = require('node:assert/strict');
const { siteTest, follow, phone, employee, supervisor, manager } = require('./support');

const vacation = '3'; // up to half a shift
const doctor = '4'; // any segment
const training = '6'; // whole days only
const shiftWorker = '18';

/** A Wednesday beyond the demo's plans and requests, as "yyyy-MM-dd". */
const wednesday = (db, weeks = 0) =>
    db.value(`SELECT CURDATE() + INTERVAL 7 * (30 + ${weeks}) + 2 - WEEKDAY(CURDATE()) DAY`);

const values = (page, selector) => page.locator(selector).evaluateAll((options) => options.map((o) => o.value));
const offeredSegments = (page) => values(page, '#seeTimeSegment option:not([disabled])');
const shownSegments = (page) => page.locator('.segment:visible').evaluateAll((rows) => rows.map((row) => row.id));
const submit = (page) => follow(page, page.locator('button[name=apply]'));

/** Runs an action that makes the form load choices, and waits until it has them. */
async function loading(page, action) {
    await action;
    await page.locator('button[name=apply]:enabled').waitFor();
}

siteTest('the form follows the interruption type, the person and the day', async (site) => {
    const [plannedDay, openDay] = [wednesday(site.db), wednesday(site.db, 1)];
    site.db.exec(`INSERT INTO plan (uid, day, shift, fond, fixed_entry, fixed_leave)
                  VALUES (${shiftWorker}, UNIX_TIMESTAMP('${plannedDay}'), 2, 27000, 50400, 79200)`);
    const page = await site.open(supervisor);
    await page.goto('/tovik/requests/add');
    assert.deepEqual(await shownSegments(page), ['segment0']);

    await page.selectOption('[name=iid]', doctor);
    await page.selectOption('[name=segment]', '2');
    assert.deepEqual(await shownSegments(page), ['segment2']);

    await loading(page, page.selectOption('#personSel', shiftWorker));
    assert.equal(await page.inputValue('[name=iid]'), doctor);
    await page.selectOption('[name=iid]', vacation);
    assert.deepEqual(await offeredSegments(page), ['0', '1']);
    assert.deepEqual(await shownSegments(page), ['segment1']);
    await page.selectOption('[name=iid]', training);
    assert.deepEqual(await offeredSegments(page), ['0']);
    assert.deepEqual(await shownSegments(page), ['segment0']);

    await page.selectOption('[name=iid]', doctor);
    await page.selectOption('[name=segment]', '1');
    await loading(page, page.fill('#dateday1', plannedDay));
    assert.deepEqual(await values(page, '[name=shift] option'), ['2_0']);
    await loading(page, page.fill('#dateday1', openDay));
    assert.deepEqual(await values(page, '[name=shift] option'), ['1_0', '2_0', '3_0']);

    await page.selectOption('[name=shift]', '3_0');
    await submit(page);
    assert.equal(site.db.value('SELECT uid, type, shift, FROM_UNIXTIME(`from`) FROM requests ORDER BY rid DESC'),
        `${shiftWorker}|17|3|${openDay} 22:15:00`);
});

siteTest('an employee files a request on a phone, and the manager approves it', async (site) => {
    const page = await site.open(employee, phone);
    await page.goto('/tovik/requests/add');
    await page.fill('[name=dateTo]', ''); // a hidden field must not hold the form back
    await page.selectOption('[name=iid]', doctor);
    await page.selectOption('[name=segment]', '2');
    await page.fill('[name=day2]', wednesday(site.db));
    await page.fill('[name=timeFrom]', '09:00');
    await page.fill('[name=timeTo]', '10:30');
    await submit(page);
    const rid = site.db.value('SELECT MAX(rid) FROM requests');
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), phone.viewport.width);

    const boss = await site.open(manager);
    await boss.goto('/tovik/requests');
    await Promise.all([boss.waitForEvent('load'), boss.selectOption('#statusSel', '-')]);
    await follow(boss, boss.locator(`tr[id="${rid}"]`));
    assert.deepEqual(await shownSegments(boss), ['segment2']);
    await follow(boss, boss.locator('a[href$="/a"]'));
    await submit(boss);

    assert.equal(await boss.inputValue('#statusSel'), 'A');
    assert.equal(site.db.value('SELECT data IS NOT NULL FROM emails ORDER BY mid DESC'), '1');
});

siteTest('the form cannot be sent with shifts that failed to load', async (site) => {
    site.tolerate(/shifts/);
    const page = await site.open(employee);
    await page.goto('/tovik/requests/add');
    await page.selectOption('[name=segment]', '1');

    await page.route('**/shifts/**', (route) => route.abort(), { times: 1 });
    const alerted = page.waitForEvent('dialog').then((dialog) => dialog.dismiss().then(() => dialog.message()));
    await page.fill('#dateday1', wednesday(site.db));
    assert.match(await alerted, /^Request failed: /);
    assert.ok(await page.isDisabled('button[name=apply]'));

    await loading(page, page.fill('#dateday1', wednesday(site.db, 1)));
    assert.ok(await page.isEnabled('[name=shift]'));
});
