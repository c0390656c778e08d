'use strict';

const { execFileSync } = require('node:child_process');
const { randomBytes } = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const databaseFolder = path.join(__dirname, '../../../platform/database');
const { TOVIK_DB_PORT: port, TOVIK_DB_USER: user, TOVIK_DB_PASS: pass } = process.env;

function runClient(statements, ...args) {
    const options = ['--no-defaults', '--default-character-set=utf8mb4', '--batch', '--skip-column-names',
        '--host=127.0.0.1', `--port=${port}`, `--user=${user}`];
    return execFileSync('mariadb', [...options, ...args],
        { input: statements, encoding: 'utf8', env: { ...process.env, MYSQL_PWD: pass } });
}

/** The demo company in a database of its own, on the private server of scripts/with-database. */
class DemoDatabase {
    constructor() {
        if (!port)
            throw new Error('No test database: run the test through CTest or scripts/with-database');
        this.name = `browser_${randomBytes(8).toString('hex')}`;
        runClient(`CREATE DATABASE ${this.name} CHARACTER SET utf8mb4`);
        const demoFiles = fs.readdirSync(path.join(databaseFolder, 'demo')).filter((name) => name.endsWith('.sql'));
        const files = ['schema.sql', ...demoFiles.sort().map((name) => `demo/${name}`)];
        this.exec(files.map((file) => fs.readFileSync(path.join(databaseFolder, file), 'utf8')).join('\n'));
    }

    /** Runs statements, and throws when one fails. */
    exec(statements) {
        return runClient(statements, this.name);
    }

    /** One text for each row, such as "7|Nagy|NULL". */
    rows(statement) {
        return this.exec(statement).split('\n').slice(0, -1).map((row) => row.replaceAll('\t', '|'));
    }

    /** The first row as such a text; undefined without a row. */
    value(statement) {
        return this.rows(statement)[0];
    }

    /** The section of the server's settings that leads here. */
    get settings() {
        return `[DB]\nhost=127.0.0.1\nport=${port}\ndbName=${this.name}\nuser=${user}\npass=${pass}\n`;
    }

    drop() {
        runClient(`DROP DATABASE ${this.name}`);
    }
}

module.exports = { DemoDatabase };
