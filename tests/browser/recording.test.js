'use strict';

const assert = require('node:assert/strict');
const { siteTest, follow, phone, employee } = require('./support');

const newestEntrance = (columns) => `SELECT ${columns} FROM inters_data ORDER BY id DESC LIMIT 1`;

async function openWritePage(site, options) {
    const page = await site.open(employee, { ...phone, ...options });
    await page.goto('/tovik/attendance/write');
    await follow(page, page.locator('a.btn-primary.btn-home').first());
    return page;
}

siteTest('an employee clocks in, sees photo and place, and takes the entrance back', async (site) => {
    const page = await openWritePage(site, {
        permissions: ['camera', 'geolocation'],
        geolocation: { latitude: 48.377391, longitude: 17.587234 },
        timezoneId: 'Pacific/Honolulu',
    });

    // The clock goes on from the server's time, not from the phone's.
    const [, , , hours, minutes, seconds] = (await page.textContent('#begin-date-js')).split(',').map(Number);
    const secondsOfDay = (time) => time.split(':').reduce((sum, part) => sum * 60 + Number(part), 0);
    const first = await page.textContent('#clock1');
    await page.waitForFunction((text) => document.querySelector('#clock1').textContent !== text, first);
    const ahead = secondsOfDay(await page.textContent('#clock1')) - secondsOfDay(`${hours}:${minutes}:${seconds}`);
    assert.ok((ahead + 86400 + 60) % 86400 < 3600, `the clock is ${ahead} s ahead`);

    await page.waitForFunction(() => document.querySelector('video').videoWidth > 0);
    await follow(page, page.locator('#write-entry1'));
    assert.ok(await page.locator('img.camera-image').evaluate((image) => image.naturalWidth > 0));
    assert.equal(await page.innerText('a[href$="q=48.377391,17.587234"]'), '48.377391, 17.587234');
    assert.equal(site.db.value(newestEntrance('type, description, del')), '1|Tovik Web|0');

    await follow(page, page.locator('a.btn-danger'));
    assert.equal(site.db.value(newestEntrance('del')), '1');
});

siteTest('with camera and position refused he clocks in all the same', async (site) => {
    const page = await openWritePage(site, { permissions: [] });
    await page.locator('.video-alert').waitFor();

    await follow(page, page.locator('#write-entry1'));
    assert.match(page.url(), /write\/check\/\d+$/);
    assert.equal(site.db.value(newestEntrance('type, description, photo, latitude')), '1|Tovik Web|NULL|NULL');
});
