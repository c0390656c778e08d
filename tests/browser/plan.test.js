'use strict';

const assert = require('node:assert/strict');
const { siteTest, follow, manager } = require('./support');

const production = 'SELECT gid FROM people WHERE uid = 18';
const people = ['18', '21'];

siteTest('an administrator plans a shift, marks leave and deletes the plan of two people', async (site) => {
    const page = await site.open(manager);
    await page.goto('/tovik/plan');
    await Promise.all([page.waitForEvent('load'), page.selectOption('#groupSel', site.db.value(production))]);

    const cell = (uid, nth = 9) => page.locator(`#plan tr[id="${uid}"] td.selectable`).nth(nth);
    const button = (dialog) => page.locator(`#planToolbar [data-target="#${dialog}"]`);
    const day = await cell(people[0]).getAttribute('id');
    const plans = () => site.db.rows(`SELECT uid, shift FROM plan WHERE day = ${day} ORDER BY uid`);
    const records = () => site.db.rows(`SELECT uid, iid FROM atten_data WHERE man ORDER BY uid`);
    site.db.exec('DELETE FROM plan; DELETE FROM atten_data');

    async function selectBoth() {
        for (const uid of people)
            await cell(uid).click();
    }
    async function confirm(dialog) {
        await follow(page, page.locator(`#${dialog} [id=submit]`));
        assert.equal(await page.locator('.alert-info').count(), 1);
    }

    // A cell that is clicked twice is no part of the selection.
    await cell(people[0], 3).click();
    assert.ok(await button('planEditModalDelete').isEnabled());
    await cell(people[0], 3).click();
    assert.ok(await button('planEditModalDelete').isDisabled());

    await selectBoth();
    await page.click('#dropdownShiftsBtn');
    await page.click('#dropdownShiftsMenu [id="2"]');
    assert.match(await page.textContent('#planShiftTextContainer'), /^Shift 2 /);
    await confirm('planEditModalShift');
    assert.deepEqual(site.db.rows('SELECT uid, day, shift FROM plan ORDER BY uid'), [`18|${day}|2`, `21|${day}|2`]);

    const leave = site.db.value("SELECT iid FROM funds WHERE noNegative AND unit = 2");
    await selectBoth();
    await button('planEntranceModal').click();
    await page.selectOption('#planEntranceForm [name=iid]', leave);
    await confirm('planEntranceModal');
    assert.deepEqual(records(), [`18|${leave}`, `21|${leave}`]);

    await cell('18').click();
    await button('planEditModalDelete').click();
    await confirm('planEditModalDelete');
    assert.deepEqual(plans(), ['21|2']);
    assert.deepEqual(records(), [`21|${leave}`]);

    await cell('18').click();
    await button('planEditModalFreeDay').click();
    await confirm('planEditModalFreeDay');
    assert.deepEqual(plans(), ['18|0', '21|2']);
    assert.equal(await cell('18').innerText(), 'PV');
});

siteTest('the plan offers a shift only where every selected day has it', async (site) => {
    // Shift 1 runs every day, shift 2 only on Mondays.
    const gid = site.db.value(production);
    site.db.exec(`UPDATE \`groups\` SET type = 1, shifts = 2 WHERE gid = ${gid}; DELETE FROM shifts WHERE gid = ${gid}`);
    for (let dow = 1; dow <= 7; ++dow)
        site.db.exec(`INSERT INTO shifts (gid, shift, dow, fond, fixed_entry, fixed_leave) VALUES (${gid}, 1, ${dow}, 28800, 21600, 50400)`);
    site.db.exec(`INSERT INTO shifts (gid, shift, dow, fond, fixed_entry, fixed_leave) VALUES (${gid}, 2, 1, 28800, 50400, 79200)`);

    const page = await site.open(manager);
    await page.goto('/tovik/plan');
    await Promise.all([page.waitForEvent('load'), page.selectOption('#groupSel', gid)]);
    const cells = page.locator(`#plan tr[id="${people[0]}"] td.selectable`);
    const weekdays = await cells.evaluateAll((tds) => tds.map((td) => new Date((Number(td.id) + 43200) * 1000).getDay()));
    const monday = weekdays.indexOf(1);
    const offered = async () => {
        await page.click('#dropdownShiftsBtn');
        const items = await page.locator('#dropdownShiftsMenu .dropdown-item:visible').allInnerTexts();
        await page.keyboard.press('Escape');
        return items;
    };

    await cells.nth(monday).click();
    assert.deepEqual(await offered(), ['Shift 1 (06:00 - 14:00)', 'Shift 2 (14:00 - 22:00)']);
    assert.deepEqual(
        await page.locator('#planEntranceForm [name=shift] option:not([disabled])').allInnerTexts(),
        ['Shift 1 (06:00 - 14:00)', 'Shift 2 (14:00 - 22:00)'],
    );
    await cells.nth(monday + 1).click();
    assert.deepEqual(await offered(), ['Shift 1 (06:00 - 14:00)']);
});
