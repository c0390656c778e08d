'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { chromium } = require('playwright-core');
const { DemoDatabase } = require('./database');
const { Server, timeZone } = require('./server');

/** Logins of the demo company. */
const employee = '1001';
const supervisor = 'admin';
const manager = 'manager';

const desktop = { viewport: { width: 1280, height: 900 } };
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

function launchChromium() {
    const candidates = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, 'chromium'));
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? candidates.find((file) => fs.existsSync(file)),
        // A page that is given the permission "camera" sees a test picture.
        args: ['--use-fake-device-for-media-stream', '--disable-quic'],
    });
}

/** Fills in and sends the login form that the page shows. */
async function logIn(page, login, password = 'demo') {
    await page.fill('[name=loginID]', login);
    await page.fill('[name=loginPwd]', password);
    await follow(page, page.locator('button[name=login]'));
}

/** Clicks a link or button, and waits until the page that it leads to has loaded. */
async function follow(page, locator) {
    await Promise.all([page.waitForEvent('load'), locator.click()]);
}

/** What a test works with: `db`, `server` (and its `log`), and the pages that it opens. */
class Site {
    problems = [];
    tolerated = [];

    /**
     * A page at /tovik in a browser profile of its own, logged in unless the login is null. The options are those of a
     * Playwright context: `desktop`, `phone`, or such as `{ ...phone, permissions: ['camera'] }`.
     */
    async open(login, options = desktop) {
        const context = await this.browser.newContext({ baseURL: this.url, timezoneId: timeZone, ...options });
        this.#watch(context);
        const page = await context.newPage();
        await page.goto('/tovik');
        if (login !== null)
            await logIn(page, login);
        return page;
    }

    /** Says that problems whose text matches are part of the test. */
    tolerate(pattern) {
        this.tolerated.push(pattern);
    }

    #watch(context) {
        const report = (problem) => this.problems.push(problem);
        context.on('weberror', (error) => report(`script error: ${error.error().stack}`));
        context.on('console', (message) => {
            if (message.type() === 'error')
                report(`console error: ${message.text()} (${message.location().url})`);
        });
        context.on('response', (response) => {
            if (response.status() >= 400)
                report(`status ${response.status()}: ${response.url()}`);
        });
        context.on('request', (request) => {
            if (request.url().startsWith('http') && new URL(request.url()).origin !== this.url)
                report(`request to another site: ${request.url()}`);
        });
    }
}

/**
 * A test with a demo company, a server and a Chromium of its own. It also fails on a script error, a console error, a
 * missing file, a request to another site and a critical message of the server.
 */
function siteTest(name, body) {
    test(name, async (context) => {
        const site = new Site();
        site.db = new DemoDatabase();
        site.server = new Server();
        try {
            site.url = await site.server.start(site.db);
            site.browser = await launchChromium();
            await body(site);
        } catch (error) {
            context.diagnostic([...site.problems, site.server.log].join('\n'));
            throw error;
        } finally {
            await site.browser?.close();
            site.problems.push(...await site.server.stop());
            site.db.drop();
        }
        const isTolerated = (problem) => site.tolerated.some((pattern) => pattern.test(problem));
        assert.deepEqual(site.problems.filter((problem) => !isTolerated(problem)), []);
    });
}

module.exports = { siteTest, logIn, follow, desktop, phone, employee, supervisor, manager };
