'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { siteTest, desktop, phone, employee, supervisor } = require('./support');

/** "/tovik/requests/0/edit" for the form of any request. */
const kindOf = (address) => new URL(address).pathname.replace(/-?\d+/g, '0');

/** Files, the way out and the link that deletes are no pages to look at. */
const isPage = (kind) => !/\.|\/pdf$|\/logout$|\/write\/del\//.test(kind);

/**
 * Pages that a link leads to only on some days, or after a post. The day is an open day of the person in view with an
 * entrance and an interruption record, whose forms link to their deletion; it is chosen by what it holds rather than by
 * the texts of the day, which other tests overwrite, or by the hour.
 */
function furtherPages(db, uid) {
    const day = db.value(`SELECT MAX(a.date) FROM atten a WHERE a.uid = ${uid} AND a.entry > 0 AND a.lock = 0
        AND EXISTS (SELECT 1 FROM atten_data d WHERE d.uid = a.uid AND d.del = 0 AND midnightFromTs(d.from) = a.date)
        AND EXISTS (SELECT 1 FROM inters_data e WHERE e.uid = a.uid AND e.del = 0 AND midnightFromTs(e.date) = a.date)`);
    const entrance = db.value('SELECT MAX(id) FROM inters_data WHERE uid = 1 AND del = 0');
    const menu = db.value('SELECT DATEDIFF(MAX(date), CURDATE()) FROM cat_orderables WHERE bid IS NULL');
    return [`attendance/detail/${day}`, `attendance/write/check/${entrance}`, `catering/${menu}`];
}

/** The person whose days the login sees: an administrator's first person, which the texts of the names decide. */
async function personInView(page) {
    await page.goto('/tovik/attendance');
    return Number(await page.locator('#personSel').count() ? await page.inputValue('#personSel') : 1);
}

/** Sets off whatever the page's scripts load or write into it. */
async function useScripts(page) {
    if (await page.locator('form[name=request] #personSel:enabled').count()) {
        await page.selectOption('#personSel', { index: 1 });
        await page.waitForSelector('form[name=request] [type=submit]:enabled');
    }
    if (await page.locator('#groupSel').count()) {
        await Promise.all([page.waitForEvent('load'), page.selectOption('#groupSel', { index: 1 })]);
        await page.locator('td.selectable').first().dispatchEvent('click');
    }
    await page.evaluate(() => {
        document.querySelectorAll('[data-toggle], .orderStep').forEach((element) => element.click());
        document.querySelectorAll('[title]').forEach((element) => window.jQuery(element).trigger('mouseenter'));
    });
}

/** Opens one page of every kind that links lead to, and gives the kinds. */
async function walk(site, login, device, inspect = async () => {}) {
    const page = await site.open(login, device);
    const home = page.url();
    const further = furtherPages(site.db, await personInView(page));
    const addresses = [home, ...further.map((rest) => `${site.url}/tovik/${rest}`)];
    const kinds = new Set();
    for (const address of addresses) {
        if (!address.startsWith(site.url) || kinds.has(kindOf(address)) || !isPage(kindOf(address)))
            continue;
        kinds.add(kindOf(address));
        await page.goto(address);
        addresses.push(...await page.$$eval('a[href]', (links) => links.map((link) => link.href.split('#')[0])));
        await useScripts(page);
        await inspect(page);
    }
    await page.close();
    return [...kinds];
}

async function walkAsBoth(site, device, inspect) {
    const [ofEmployee, ofSupervisor] =
        await Promise.all([employee, supervisor].map((login) => walk(site, login, device, inspect)));
    for (const kind of ['attendance/write/0', 'attendance/detail/0/add/note', 'requests/0/edit', 'password'])
        assert.ok(ofEmployee.includes(`/tovik/${kind}`), kind);
    for (const kind of ['attendance/detail/0/del/ent/0', 'attendance/detail/0/del/ad/0', 'requests/0/a', 'plan'])
        assert.ok(ofSupervisor.includes(`/tovik/${kind}`), kind);
}

siteTest('no page has a script error or a missing file', (site) => walkAsBoth(site, phone));

siteTest('markup in stored texts stays text, also where scripts insert it', async (site) => {
    site.db.exec(fs.readFileSync(path.join(__dirname, '../system/hostiletexts.sql'), 'utf8'));
    await walkAsBoth(site, desktop, async (page) => {
        assert.equal(await page.locator('img[src=x]').count(), 0, page.url());
        // Every page names the user.
        assert.ok((await page.textContent('body')).includes('⟦"\'\\%1[#head#]&lt;<img src=x >'), page.url());
    });
});

siteTest('every test of this folder would notice a script error and a missing file', async (site) => {
    const page = await site.open(null);
    await page.addScriptTag({ content: 'setTimeout(() => plantedFault())' });
    await assert.rejects(page.addStyleTag({ url: '/tovik/files/planted.css' }));
    await page.reload();

    site.tolerate(/planted/);
    assert.ok(site.problems.some((problem) => /^script error: .*plantedFault/.test(problem)));
    assert.ok(site.problems.some((problem) => /^status 404: .*planted\.css/.test(problem)));
});
