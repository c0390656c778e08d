'use strict';

const assert = require('node:assert/strict');
const { siteTest, follow, phone, employee, supervisor } = require('./support');

async function choose(page, select, index) {
    const label = await page.locator(`${select} option`).nth(index).innerText();
    await Promise.all([page.waitForEvent('load'), page.selectOption(select, { index })]);
    return label;
}

function fitsTheScreen(page) {
    return page.evaluate(() => document.documentElement.scrollWidth <= screen.width);
}

siteTest('an employee on a phone chooses a month and opens one of its days', async (site) => {
    const page = await site.open(employee, phone);
    await page.goto('/tovik/attendance');
    assert.ok(await page.locator('#monthBut').isHidden());

    const current = Number(await page.inputValue('#monthSel'));
    const month = await choose(page, '#monthSel', current + 1);
    assert.ok((await page.innerText('.page-description')).startsWith(month));
    assert.ok(await fitsTheScreen(page));

    const row = page.locator('#month-overview tbody tr').nth(14);
    const day = await row.getAttribute('id');
    await follow(page, row.locator('td').first());
    assert.equal(await page.getAttribute('#month-overview-detail tbody tr', 'id'), day);
    assert.ok(await fitsTheScreen(page));
});

siteTest('an administrator chooses a person and reaches the form of an entrance by its row', async (site) => {
    const page = await site.open(supervisor);
    await page.goto('/tovik/attendance');
    const [, personalNumber] = (await choose(page, '#personSel', 1)).match(/\[(\d+)\]/);
    assert.ok((await page.innerText('#person-info')).includes(personalNumber));

    const day = site.db.value(`SELECT MAX(a.date) FROM atten a JOIN people p USING (uid)
        WHERE p.pid = ${personalNumber} AND a.lock = 0 AND a.entry IS NOT NULL`);
    await page.goto(`/tovik/attendance/detail/${day}`);
    const row = page.locator('#entrances-info tbody tr').first();
    const id = await row.getAttribute('id');
    assert.ok(await row.locator('.no-js').isHidden());
    await follow(page, row);
    assert.ok(page.url().endsWith(`/detail/${day}/edit/ent/${id}`));
});
