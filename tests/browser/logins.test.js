'use strict';

const assert = require('node:assert/strict');
const { siteTest, logIn, follow, desktop, phone, employee, manager } = require('./support');

const users = [
    { kind: 'an employee on a phone', login: employee, device: phone, row: `people WHERE pid = ${employee}` },
    { kind: 'an administrator', login: manager, device: desktop, row: `admins WHERE login = '${manager}'` },
];
const newPassword = 'Žltý kôň + 100% & viac';

async function changePassword(page) {
    await follow(page, page.locator('a[href$="/password"]'));
    await page.fill('[name=oldPass]', 'demo');
    await page.fill('[name=newPass]', newPassword);
    await page.fill('[name=newPass2]', newPassword);
    await follow(page, page.locator('button[name=apply]'));
}

async function chooseGerman(page) {
    await follow(page, page.locator('a[href*="/options"]'));
    await page.check('#lngDe');
    await follow(page, page.locator('button[name=applyOpt]'));
}

for (const { kind, login, device, row } of users) {
    siteTest(`${kind} logs in, changes password and language, and logs out`, async (site) => {
        const page = await site.open(login, device);
        const logout = page.locator('a[href$="/logout"]');
        const english = await logout.innerText();

        await changePassword(page);
        assert.equal(await page.locator('.alert-success').count(), 1);

        await chooseGerman(page);
        const german = await logout.innerText();
        assert.notEqual(german, english);
        assert.equal(site.db.value(`SELECT lng FROM ${row}`), 'DE');

        await follow(page, logout);
        await page.goto('/tovik/password');
        await logIn(page, login, 'demo');
        assert.equal(await page.locator('.alert-danger').count(), 1);

        // Another browser has no cookies, so the language comes from the account.
        const other = await site.open(null, device);
        await logIn(other, login, newPassword);
        assert.equal(await other.locator('a[href$="/logout"]').innerText(), german);
    });
}
